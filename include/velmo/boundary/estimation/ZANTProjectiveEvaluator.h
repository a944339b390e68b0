#ifndef VELMO_BOUNDARY_ESTIMATION_ZANTPROJECTIVEEVALUATOR_H
#define VELMO_BOUNDARY_ESTIMATION_ZANTPROJECTIVEEVALUATOR_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// Judges four corners (top-left, top-right, bottom-right, bottom-left) against
// the page they were found on. Both are borrowed.
class VELMO_API ZANTProjectiveEvaluator {
public:
    ZANTProjectiveEvaluator(geometric::Geoimage const* image,
                            std::vector<geometric::Geocoordinate<float>> const* corners);

    // Longer over shorter side of the rectified page.
    static float calculate_aspect_ratio(std::vector<geometric::Geocoordinate<float>> const& corners);
    // A side ratio of at most 7 and a shorter side of at least 10 pixels.
    static bool is_camera_document_image(geometric::Geoimage const& image);

    // Each corner is tested on its two outer sides only.
    bool is_corners_within_image() const;
    bool is_largest_dimension_percentage_large(double threshold) const;
    // Area share above the threshold; outside aspect ratios 1.2 to 1.4 the
    // threshold is lowered by 0.1.
    bool is_quadrangle_large(float threshold) const;

protected:
    float obtain_aspect_ratio_from_input_corners() const;

private:
    geometric::Geoimage const* image_;
    std::vector<geometric::Geocoordinate<float>> const* corners_;
};

}  // namespace geometric_test

#endif
