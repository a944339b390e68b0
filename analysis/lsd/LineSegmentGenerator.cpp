#include "velmo/analysis/lsd/LineSegmentGenerator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/lsd/NumberOfTests.h"
#include "analysis/lsd/RectangleGeometry.h"
#include "velmo/analysis/lsd/GaussianSampling.h"
#include "velmo/analysis/lsd/LineSegmentMerging.h"
#include "velmo/analysis/lsd/NFAEnhancer.h"
#include "velmo/analysis/lsd/RegionGrow.h"
#include "velmo/analysis/lsd/RegionRectangle.h"

namespace geometric {

namespace {

// Gradients sit between pixels: shift the end points by half a pixel, measure
// the length, then keep the end points on whole pixels.
void place_on_pixels(LineSegmentRect& rect) {
    rect.x1 += 0.5;
    rect.y1 += 0.5;
    rect.x2 += 0.5;
    rect.y2 += 0.5;
    rect.length = end_point_distance(rect);
    rect.x1 = std::trunc(rect.x1);
    rect.y1 = std::trunc(rect.y1);
    rect.x2 = std::trunc(rect.x2);
    rect.y2 = std::trunc(rect.y2);
}

void rescale(std::vector<LineSegmentRect>& segments, double scale) {
    for (LineSegmentRect& rect : segments) {
        rect.x1 /= scale;
        rect.y1 /= scale;
        rect.x2 /= scale;
        rect.y2 /= scale;
        rect.width /= scale;
        rect.length = end_point_distance(rect);
    }
}

}  // namespace

LineSegmentGenerator::LineSegmentGenerator()
    : scale(0.8),
      sigma_scale(0.6),
      quant(2.0),
      ang_th(22.5),
      log_eps(0.0),
      density_th(0.7),
      n_bins(1024),
      merge_segments(true),
      merge_angle_tolerance(7.0),
      validate_merged_segments(true),
      merge_log_eps(0.0),
      minimum_length(5.0),
      maximum_gap(5.0) {}

int LineSegmentGenerator::generate_line_segments(ImageObject<unsigned char> const& image,
                                                 std::vector<LineSegmentRect>& segments) const {
    double const prec = ang_th * M_PI / 180.0;
    double const threshold = quant / std::sin(prec);
    LevelLineField field;
    if (scale == 1.0) {
        calculate_level_line_angles(image, threshold, n_bins, field);
    } else {
        ImageObject<double> sampled;
        perform_gaussian_sampling(image, scale, sigma_scale, sampled);
        calculate_level_line_angles(sampled, threshold, n_bins, field);
    }

    // Only the segments of this image are merged and rescaled; the caller's
    // entries stay untouched.
    std::vector<LineSegmentRect> found;
    perform_line_segment_search(*this, field, found);
    if (merge_segments) {
        std::vector<LineSegmentRect> merged;
        post_process_line_segments(*this, field.angles, found, merged);
        found = std::move(merged);
    }
    if (scale != 1.0)
        rescale(found, scale);
    segments.insert(segments.end(), found.begin(), found.end());
    return 0;
}

void perform_line_segment_search(LineSegmentGenerator const& para, LevelLineField const& field,
                                 std::vector<LineSegmentRect>& segments) {
    ImageObject<double> const& angles = field.angles;
    int const width = angles.width;
    int const height = angles.height;
    // Narrower or lower than two pixels there is no gradient, and no count
    // of tests to measure significance against.
    if (width < 2 || height < 2)
        return;
    double const prec = para.ang_th * M_PI / 180.0;
    double const p = para.ang_th / 180.0;
    int const minimum_region = static_cast<int>(-log_number_of_tests(width, height) / std::log10(p));

    ImageObject<unsigned char> used;
    used.initialize(width, height);
    std::fill(used.data, used.data + used.size(), static_cast<unsigned char>(0));
    BlobCoordinatesWrapper region(width, height);
    RegionGrow const grow(angles, used, prec);
    NFAEnhancer const enhancer(angles, para.log_eps);

    for (RegionPoint const& seed : field.ordered_pixels) {
        // A used seed grows nothing, and an undefined one only itself: a
        // region below the minimum size (at least two pixels at the
        // detector's angle tolerance), whose mark no later growth reads.
        std::size_t const at = angles.index(seed.x, seed.y);
        if (used.data[at] || angles.data[at] == NOTDEF)
            continue;
        double region_angle = 0.0;
        grow.perform_region_grow(seed.x, seed.y, region, region_angle);
        if (region.count < minimum_region)
            continue;
        LineSegmentRect rect;
        convert_region_to_rectangle(region, field.gradient, region_angle, prec, rect);
        if (refine_region(region, region_angle, rect, grow, field.gradient, para.density_th) < 0)
            continue;
        double log_nfa = 0.0;
        if (enhancer.enhance_nfa(rect, log_nfa) < 0)
            continue;
        place_on_pixels(rect);
        rect.log_nfa = log_nfa;
        segments.push_back(rect);
    }
}

}  // namespace geometric
