/*
 * Decides from two opposite page borders whether a direction has a vanishing point, is parallel,
 * or gives no answer. For either direction the search first validates the border indices, then
 * runs an angle check, then compares the disparity with a parallel limit, and only then intersects
 * the two lines. The angle checks pass their disparity to the search through member fields, so
 * they must run before the limits are tested. Distances between the borders go back to the caller
 * through the property argument.
 */
#include "velmo/analysis/vpoint/VpointBoundingLineSolver.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "analysis/vpoint/DualLines.h"
#include "velmo/imaging/geometry/LineAngleComparator.h"

namespace geometric {

namespace {

// The sign is tested first because a negative index cast to size_t would become a huge number.
bool names_a_line(int index, std::vector<BoundingLine> const& lines) {
    return index >= 0 && static_cast<std::size_t>(index) < lines.size();
}

// Where the line crosses y = 0 (x = -c/a) or x = 0 (y = -c/b), in single precision.
float x_at_top(GeolineBase const& line) { return -static_cast<float>(line.c) / static_cast<float>(line.a); }
float y_at_left(GeolineBase const& line) { return -static_cast<float>(line.c) / static_cast<float>(line.b); }

VanishingPointOutput crossing_or_parallel(GeolineBase const& first, GeolineBase const& second,
                                          Geocoordinate<double>& vp) {
    return dual_lines::crossing(first, second, vp) ? VANISHING_POINT_FOUND : PARALLEL_DIRECTION;
}

}  // namespace

VpointBoundingLineSolver::VpointBoundingLineSolver(int width_value, int height_value)
    : width(width_value), height(height_value), horizontal_disparity(0.0f), vertical_disparity(0.0f) {}

VanishingPointOutput VpointBoundingLineSolver::perform_boundingline_vpoint_searching(
    std::vector<BoundingLine> const& lines, BoundingLineProperty& property, Direction direction,
    Geocoordinate<double>& vp) {
    if (direction == VERTICAL_DIRECTION) {
        // The index list is only counted here; the lines themselves come from left and right,
        // which must both be valid.
        if (property.vertical_indices.size() != 2 || !names_a_line(property.left, lines) ||
            !names_a_line(property.right, lines))
            return NO_VANISHING_POINT;
        BoundingLine const& left = lines[static_cast<std::size_t>(property.left)];
        BoundingLine const& right = lines[static_cast<std::size_t>(property.right)];
        // This call also sets vertical_disparity, which the parallel test below reads.
        if (!check_vertical_line_angle_disparity(left, right))
            return NO_VANISHING_POINT;
        // Stored only once the angles have passed, unlike top_bottom_distance, which the
        // horizontal check writes even when it fails.
        property.left_right_distance = std::fabs(x_at_top(left.line) - x_at_top(right.line));
        if (para.vertical_parallel_limit >= vertical_disparity)
            return PARALLEL_DIRECTION;
        return crossing_or_parallel(left.line, right.line, vp);
    }
    if (property.horizontal_indices.size() != 2 || !names_a_line(property.top, lines) ||
        !names_a_line(property.bottom, lines))
        return NO_VANISHING_POINT;
    GeolineBase const& top = lines[static_cast<std::size_t>(property.top)].line;
    GeolineBase const& bottom = lines[static_cast<std::size_t>(property.bottom)].line;
    if (!check_horizontal_line_angle_disparity(top, bottom, property))
        return NO_VANISHING_POINT;
    if (para.horizontal_parallel_limit >= horizontal_disparity)
        return PARALLEL_DIRECTION;
    return crossing_or_parallel(top, bottom, vp);
}

bool VpointBoundingLineSolver::check_horizontal_line_angle_disparity(GeolineBase const& first,
                                                                     GeolineBase const& second,
                                                                     BoundingLineProperty& property) {
    // The distance is taken along the left image edge, x = 0, so it depends on the slopes as well
    // as the positions.
    float const distance = std::fabs(y_at_left(first) - y_at_left(second));
    property.top_bottom_distance = distance;
    // Borders far apart are allowed 5 degrees more: at height 1000 the bonus starts above a
    // distance of 650.
    float const bonus = distance > 0.65 * height ? 5.0f : 0.0f;
    float const angle1 = static_cast<float>(first.angle());
    float const angle2 = static_cast<float>(second.angle());
    float const difference = std::max(angle1, angle2) - std::min(angle1, angle2);
    // Angles 178 and 3 differ by 175 but are only 5 degrees apart as directions, so the folded
    // value 5 is stored and tested against its own tolerance.
    if (difference > 90.0f) {
        horizontal_disparity = 180.0f - difference;
        return para.folded_horizontal_tolerance + bonus > 180.0f - difference;
    }
    horizontal_disparity = difference;
    return para.horizontal_tolerance + bonus > difference;
}

bool VpointBoundingLineSolver::check_vertical_line_angle_disparity(BoundingLine const& first,
                                                                   BoundingLine const& second) {
    bool same_side = false;
    double const d =
        LineAngleComparator::calculate_vertical_disparity_difference(first.line.angle(), second.line.angle(), same_side);
    vertical_disparity = static_cast<float>(d);
    // Segment length and lean together pick one of four tolerances.
    bool const long_pair = is_large_vertical_blob(first, second);
    float const tolerance = long_pair ? (same_side ? para.long_same_side_tolerance : para.long_opposite_tolerance)
                                      : (same_side ? para.short_same_side_tolerance : para.short_opposite_tolerance);
    // The test uses the measured d, because the stored disparity may be replaced next. With a
    // limit of 0.5 it becomes 1.0, the caller's parallel test fails, and the lines are
    // intersected.
    bool const passes = tolerance > d;
    // A pair leaning symmetrically can still meet: keep it off the parallel limit.
    if (passes && !same_side)
        vertical_disparity = 2.0f * para.vertical_parallel_limit;
    return passes;
}

bool VpointBoundingLineSolver::is_large_vertical_blob(BoundingLine const& first, BoundingLine const& second) const {
    float const h = static_cast<float>(height);
    float const long_length = para.long_ratio * h;
    float const l1 = static_cast<float>(first.segment_length);
    float const l2 = static_cast<float>(second.segment_length);
    // Two long segments qualify outright. Otherwise a long one can make up for a shorter one: with
    // ratios of 0.5 and 1.0 and height 1000, lengths 800 and 300 pass, since 1100 exceeds 1000 and
    // both exceed 250.
    if (l1 > long_length && l2 > long_length)
        return true;
    return l1 + l2 > para.combined_ratio * h && l1 > 0.5f * long_length && l2 > 0.5f * long_length;
}

}  // namespace geometric
