/*
 * Turns a grey page into a binary image of thickened objects, in one of two ways. One binarizes
 * the page adaptively; the other measures its brightness and noise, derives Canny thresholds from
 * them and keeps the edges. Both check the input first and end with the same dilation of the
 * output image. The object keeps only pointers to the two images, so both must outlive it.
 */
#include "velmo/boundary/estimation/AdaptiveContourGenerator.h"

#include <algorithm>

#include "imaging/detail/Checks.h"
#include "velmo/boundary/estimation/CornerPreprocessing.h"
#include "velmo/imaging/image/GeoimageTypeTransformer.h"
#include "velmo/imaging/image/ImageOperator.h"
#include "velmo/imaging/pixelops/AverageFiltering.h"
#include "velmo/imaging/pixelops/CannyEdgeDetector.h"
#include "velmo/imaging/pixelops/GeoMorphIterativeDilation.h"

namespace geometric_test {

using geometric::Geoimage;

AdaptiveContourGenerator::AdaptiveContourGenerator(Geoimage const& input_page, Geoimage& output_page)
    : input(&input_page), output(&output_page), mean(0.0f), noise(0.0f), dilations(2) {}

void AdaptiveContourGenerator::require_grey_input() const {
    geometric::detail::require(input->obtain_type() == Geoimage::GREY, geometric::detail::Fact::needs_grey);
    geometric::detail::require(!(input->Empty() && input->size() > 0), geometric::detail::Fact::no_pixels);
}

void AdaptiveContourGenerator::dilate_objects(Geoimage& objects) const {
    geometric::GeoMorphIterativeDilation(dilations, true).dilate_image_iterative(objects);
}

void AdaptiveContourGenerator::generate_binary_objects() {
    require_grey_input();
    adaptive_binarize();
}

void AdaptiveContourGenerator::generate_edge_objects() {
    require_grey_input();
    float smallest = 0.0f;
    float const deviation = geometric::ImageOperator::calculate_background_std(*input, &smallest);
    // noise and mean must be set before perform_canny, which reads them from the members.
    noise = estimate_noise(deviation, smallest);
    mean = geometric::ImageOperator::mean(*input);
    perform_canny(1.0f);
}

void AdaptiveContourGenerator::adaptive_binarize() {
    geometric::CornerPreprocessing::perform_adaptive_binarization(*input, *output, 77);
    dilate_objects(*output);
}

float AdaptiveContourGenerator::estimate_noise(float deviation, float smallest_deviation) {
    // The result never exceeds 2: a deviation up to 2 is used as it is, a larger one is replaced
    // by the smallest deviation held between 1 and 2. Deviation 5 with smallest 0.4 gives 1.
    if (deviation <= 2.0f)
        return deviation;
    return std::min(std::max(smallest_deviation, 1.0f), 2.0f);
}

void AdaptiveContourGenerator::canny_thresholds(float mean, float noise, float scale, int& low, int& high) {
    float f = scale;
    // Bright pages get halved thresholds. With noise 2 and scale 1, mean 120 gives high 9 and low
    // 4, while mean 160 gives only 6 and 3.
    if (mean >= 140.0f)
        f = f * 0.5f;
    high = static_cast<int>(mean * (noise * 0.04f) * f);
    low = static_cast<int>(mean * (noise * 0.02f) * f);
    // When low is cut to 0, high is at most 1; the pair 1 and 2 keeps both positive and apart.
    if (low < 1) {
        low = 1;
        high = 2;
    }
}

void AdaptiveContourGenerator::perform_canny(float scale) {
    int low = 0;
    int high = 0;
    canny_thresholds(mean, noise, scale, low, high);
    canny_edge_detector(*input, *output, low, high, 3);
}

void AdaptiveContourGenerator::canny_edge_detector(Geoimage const& in, Geoimage& out, int low, int high, int smooth) {
    // Declared outside the branch because source may point to it until the edge detection is done.
    Geoimage smoothed;
    Geoimage const* source = &in;
    // smooth acts only as a switch: any value but 0 selects the same 5 by 5 averaging.
    if (smooth != 0) {
        geometric::AverageFiltering::use_opencv_algorithm(in, smoothed, 5, 5);
        source = &smoothed;
    }
    Geoimage edges;
    geometric::CannyEdgeDetector::perform_edge_detect(low, high, *source, edges);
    geometric::GeoimageTypeTransformer::transform_geo_gray_2_binary(edges, out);
    dilate_objects(out);
}

}  // namespace geometric_test
