/*
 * Relates the detected lines to each other and to the image: the gaps at the corners per unit of
 * segment length and, in the longer overload, the box's share of the area and the segments' share
 * of the perimeter. The longer overload runs the shorter one first.
 */
#include "velmo/imaging/geometry/BoundingLineRatios.h"

#include "velmo/imaging/geometry/BoundingLinesOperator.h"

namespace geometric {

void calculate_bounding_line_ratios(BoundingLineRatios& ratios, std::vector<BoundingLine> const& lines,
                                    BoundingLineProperty const& property) {
    float const segments = static_cast<float>(BoundingLinesOperator::obtainSegmentLenSum(lines));
    // Gaps of 20 over segments of 400 give 0.05; a missing side makes the distance, and so the
    // ratio, infinite.
    ratios.unclosed_ratio = BoundingLinesOperator::obtainUnclosedDistance(lines, property) / segments;
}

void calculate_bounding_line_ratios(BoundingLineRatios& ratios, int image_width, int image_height, int box_width,
                                    int box_height, std::vector<BoundingLine> const& lines,
                                    BoundingLineProperty const& property) {
    calculate_bounding_line_ratios(ratios, lines, property);
    float const segments = static_cast<float>(BoundingLinesOperator::obtainSegmentLenSum(lines));
    ratios.area_ratio = static_cast<float>(box_width) * static_cast<float>(box_height) /
                        static_cast<float>(image_width * image_height);
    ratios.perimeter_ratio = segments / static_cast<float>((image_width + image_height) * 2);
    // Both counts are read here and not set, so they must be in ratios before the call.
    ratios.near_parallel = static_cast<double>(ratios.top_bottom_count) > property.top_bottom_angle_disparity &&
                           static_cast<double>(ratios.left_right_count) > property.left_right_angle_disparity;
}

}  // namespace geometric
