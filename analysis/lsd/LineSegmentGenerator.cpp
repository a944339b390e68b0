/*
 * Turns one grey image into line segments: it resamples unless the scale is 1, computes the
 * level-line angles, searches rectangles in them, merges these and appends the outcome to the
 * caller's list. Search and merging both work in sampled coordinates, so the division by the scale
 * has to come last.
 */
#include "velmo/analysis/lsd/LineSegmentGenerator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/lsd/GaussianSampling.h"
#include "analysis/lsd/LevelLineAngles.h"
#include "analysis/lsd/LineSegmentSearch.h"
#include "analysis/lsd/RectangleGeometry.h"
#include "imaging/detail/Angles.h"
#include "velmo/analysis/lsd/LineSegmentMerging.h"

namespace geometric {

namespace {

void rescale(std::vector<LineSegmentRect>& segments, double scale) {
    for (LineSegmentRect& rect : segments) {
        rect.x1 /= scale;
        rect.y1 /= scale;
        rect.x2 /= scale;
        rect.y2 /= scale;
        rect.width /= scale;
        // The search measures the length before it cuts the end points to whole pixels, so the
        // length is taken from the ends again rather than divided.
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
    double const prec = detail::degrees_to_radians(ang_th);
    // A grey-level error of quant can turn a gradient of norm g by asin(quant / g), so weaker
    // gradients could be off by more than ang_th. For 2.0 and 22.5 degrees this gives about 5.23.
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
    // The length and gap limits count sampled pixels here: 5.0 at scale 0.8 means 6.25 pixels of
    // the input.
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

}  // namespace geometric
