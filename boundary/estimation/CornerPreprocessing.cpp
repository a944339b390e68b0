/*
 * Makes bitonal images for the boundary search in two ways: binarization against a windowed mean,
 * and Canny edges whose smoothing and thresholds follow the page's own statistics. The edge entry
 * points of both namespaces measure the background deviation, map it to a Smoothing and end in
 * detect_edges. They differ in the filter for deviations between 2 and 3, in the switch that turns
 * smoothing off and in who sets the number of dilations.
 */
#include "velmo/boundary/estimation/CornerPreprocessing.h"

#include "velmo/imaging/binarization/OtsuBinarization.h"
#include "velmo/imaging/image/GeoimageTypeTransformer.h"
#include "velmo/imaging/image/ImageOperator.h"
#include "velmo/imaging/pixelops/AverageFiltering.h"
#include "velmo/imaging/pixelops/CannyEdgeDetector.h"
#include "velmo/imaging/pixelops/GeoMorphIterativeDilation.h"
#include "velmo/imaging/pixelops/WeightedFiltering.h"

namespace geometric {

namespace {

enum class Smoothing { none, weighted_3, mean_3, mean_5, mean_7 };

// The smoothing a page of background deviation s gets; between 2 and 3 the
// two variants differ.
Smoothing smoothing_for(float s, Smoothing between_2_and_3) {
    // Tested from the highest deviation down, so the bounds fall to the weaker filter: 5.0 gets
    // mean_5, 3.0 the caller's variant and 2.0 none.
    if (s > 5.0f)
        return Smoothing::mean_7;
    if (s > 3.0f)
        return Smoothing::mean_5;
    if (s <= 2.0f)
        return Smoothing::none;
    return between_2_and_3;
}

void smooth(Geoimage const& grey, Smoothing smoothing, Geoimage& out) {
    switch (smoothing) {
    case Smoothing::weighted_3:
        WeightedFiltering::perform_filtering_3_by_3(grey, out, 4);
        return;
    case Smoothing::mean_3:
        AverageFiltering::use_opencv_algorithm(grey, out, 3, 3);
        return;
    case Smoothing::mean_5:
        AverageFiltering::use_opencv_algorithm(grey, out, 5, 5);
        return;
    case Smoothing::mean_7:
        AverageFiltering::use_opencv_algorithm(grey, out, 7, 7);
        return;
    // Leaves out untouched; detect_edges skips the call in this case and reads the grey page
    // directly.
    case Smoothing::none:
        return;
    }
}

// Canny edges of the (smoothed) page at thresholds that follow its mean,
// into out as bitonal, dilated.
void detect_edges(Geoimage const& grey, Smoothing smoothing, Geoimage& out, int dilations) {
    Geoimage smoothed;
    Geoimage const* source = &grey;
    // The Canny thresholds are shares of the mean, cut to whole numbers: a mean of 205 gives 10
    // and 20 on the plain page, 8 and 16 on a smoothed one. Smoothing flattens the gradients,
    // hence the lower shares.
    float low_share = 0.05f;
    float high_share = 0.1f;
    if (smoothing != Smoothing::none) {
        smooth(grey, smoothing, smoothed);
        source = &smoothed;
        low_share = 0.04f;
        high_share = 0.08f;
    }
    // Taken from the image that Canny will see, so it has to follow the choice of source.
    float const mean = ImageOperator::mean(*source);
    Geoimage edges;
    CannyEdgeDetector::perform_edge_detect(static_cast<int>(low_share * mean), static_cast<int>(high_share * mean),
                                           *source, edges);
    GeoimageTypeTransformer::transform_geo_gray_2_binary(edges, out);
    GeoMorphIterativeDilation(dilations, true).dilate_image_iterative(out);
}

}  // namespace

void CornerPreprocessing::perform_adaptive_binarization(Geoimage const& grey, Geoimage& out, int window) {
    Geoimage brighter;
    AverageFiltering::use_opencv_algorithm(grey, brighter, window, window);
    // Taking the windowed mean into account removes slow changes of light across the page, so that
    // a single Otsu threshold can serve the whole image.
    ImageOperator::substract(grey, brighter);
    OtsuBinarization otsu(&brighter, &out);
    otsu.despeckle_flag = false;
    otsu.reverse_flag = false;
    otsu.run_binarization();
}

bool CornerPreprocessing::perform_edge_detection(Geoimage const& grey, Geoimage& out, bool& smoothed_7,
                                                 int dilations) {
    Smoothing const smoothing =
        smoothing_for(ImageOperator::calculate_background_std(grey), Smoothing::weighted_3);
    // Reports only the strongest filter; false covers the weaker ones as well as no smoothing.
    smoothed_7 = smoothing == Smoothing::mean_7;
    detect_edges(grey, smoothing, out, dilations);
    return true;
}

}  // namespace geometric

namespace geometric_test {

using geometric::Geoimage;

void CornerPreprocessing::perform_adaptive_binarization(Geoimage const& grey, Geoimage& out, int window) {
    geometric::CornerPreprocessing::perform_adaptive_binarization(grey, out, window);
}

bool CornerPreprocessing::perform_edge_detection(Geoimage const& grey, Geoimage& out, bool no_smoothing) {
    float const deviation = geometric::ImageOperator::calculate_background_std(grey);
    // no_smoothing overrides the deviation. Otherwise a deviation of 2.5 gives mean_3 here, but
    // weighted_3 in the geometric entry point.
    geometric::Smoothing const smoothing =
        no_smoothing ? geometric::Smoothing::none : geometric::smoothing_for(deviation, geometric::Smoothing::mean_3);
    geometric::detect_edges(grey, smoothing, out, 1);
    return true;
}

}  // namespace geometric_test
