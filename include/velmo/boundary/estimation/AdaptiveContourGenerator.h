#ifndef VELMO_BOUNDARY_ESTIMATION_ADAPTIVECONTOURGENERATOR_H
#define VELMO_BOUNDARY_ESTIMATION_ADAPTIVECONTOURGENERATOR_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// Turns a grey page photo into a bitonal "objects" image whose large
// components outline the page: by adaptive binarization (regions brighter
// than their surroundings) or by Canny edges with thresholds that follow the
// page's brightness and noise. Either way the objects are dilated twice.
class VELMO_API AdaptiveContourGenerator {
public:
    // Neither image is owned; both must outlive the generator. output may be
    // input.
    AdaptiveContourGenerator(geometric::Geoimage const& input_page, geometric::Geoimage& output_page);

    // The input less its 77 x 77 mean (never below 0), split by Otsu's
    // threshold, bright parts set. Throws Geometricexception for an input
    // that is not a grey image with pixels.
    void generate_binary_objects();
    // Sets mean and noise, then Canny edges of the 5 x 5 mean of the input.
    // Throws as generate_binary_objects.
    void generate_edge_objects();

    geometric::Geoimage const* input;
    geometric::Geoimage* output;
    float mean;       // grey mean of the input, set by generate_edge_objects
    float noise;      // background noise estimate, set by generate_edge_objects
    int dilations;    // dilation passes on every objects image

protected:
    void adaptive_binarize();
    // Thresholds from mean and noise at the scale, halved on bright pages.
    void perform_canny(float scale);
    // Canny edges of input (first smoothed by a 5 x 5 mean unless smooth is
    // 0) into output as bitonal objects, dilated.
    void canny_edge_detector(geometric::Geoimage const& in, geometric::Geoimage& out, int low, int high, int smooth);

    // The background deviation when it is at most 2, else the smallest patch
    // deviation held to 1 ... 2.
    static float estimate_noise(float deviation, float smallest_deviation);
    // high = mean (noise 0.04) f and low = mean (noise 0.02) f in single
    // precision, truncated, f being the scale halved when mean >= 140; a low
    // below 1 gives 1 and 2.
    static void canny_thresholds(float mean, float noise, float scale, int& low, int& high);

private:
    void require_grey_input() const;
    void dilate_objects(geometric::Geoimage& objects) const;
};

}  // namespace geometric_test

#endif
