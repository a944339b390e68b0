/*
 * Turns four anchor points, one per side, into the corners of a quadrilateral. The two parallel
 * flags select which sides follow an angle; the other sides are upright or level lines through
 * their anchors. Each path then builds four lines and intersects them through one shared helper,
 * which also sizes the output.
 */
#include "velmo/analysis/vpoint/CornerCalculatorParallelFromAnchorPoints.h"

#include "analysis/vpoint/SideLines.h"

namespace geometric {

namespace {

using side_lines::Corners;

// The arguments go round the shape as left, top, right, bottom. Swapping two of them would pair
// the wrong sides at the corners.
void resize_and_intersect(GeolineBase const& left, GeolineBase const& top, GeolineBase const& right,
                          GeolineBase const& bottom, Corners& corners) {
    corners.resize(4);
    side_lines::intersect(left, top, right, bottom, corners);
}

// Left and right sides at the vertical angle, or vertical near 90 degrees.
void vertical_sides(float vertical_angle, Geocoordinate<float> const& left, Geocoordinate<float> const& right,
                    GeolineBase& left_side, GeolineBase& right_side) {
    // The tangent grows without bound near 90 degrees, so there the side becomes the upright line
    // through the anchor and the anchor's y no longer matters.
    if (side_lines::is_nearly_vertical(vertical_angle)) {
        left_side = side_lines::vertical_through(left.x);
        right_side = side_lines::vertical_through(right.x);
    } else {
        left_side = side_lines::at_angle(vertical_angle, left);
        right_side = side_lines::at_angle(vertical_angle, right);
    }
}

}  // namespace

void CornerCalculatorParallelFromAnchorPoints::identifyInputCorners(
    float horizontal_angle, float vertical_angle, bool horizontal_parallel, bool vertical_parallel,
    Geocoordinate<float> const& left, Geocoordinate<float> const& right, Geocoordinate<float> const& top,
    Geocoordinate<float> const& bottom, std::vector<Geocoordinate<float>>& corners) {
    // The case with both flags must be tested first, or one of the single-direction branches would
    // take it and ignore the other angle. With neither flag set corners keeps whatever the caller
    // had in it.
    if (horizontal_parallel && vertical_parallel)
        identifyTwoDirectionInputCorners(horizontal_angle, vertical_angle, left, right, top, bottom, corners);
    else if (vertical_parallel)
        identifyVerticalInputCorners(vertical_angle, left, right, top, bottom, corners);
    else if (horizontal_parallel)
        identifyHorizontalInputCorners(horizontal_angle, left, right, top, bottom, corners);
}

void CornerCalculatorParallelFromAnchorPoints::identifyHorizontalInputCorners(
    float horizontal_angle, Geocoordinate<float> const& left, Geocoordinate<float> const& right,
    Geocoordinate<float> const& top, Geocoordinate<float> const& bottom, std::vector<Geocoordinate<float>>& corners) {
    // The left and right anchors contribute only their x here, while the top and bottom anchors
    // count with both coordinates because a tilted line depends on both.
    resize_and_intersect(side_lines::vertical_through(left.x), side_lines::at_angle(horizontal_angle, top),
                         side_lines::vertical_through(right.x), side_lines::at_angle(horizontal_angle, bottom),
                         corners);
}

void CornerCalculatorParallelFromAnchorPoints::identifyVerticalInputCorners(
    float vertical_angle, Geocoordinate<float> const& left, Geocoordinate<float> const& right,
    Geocoordinate<float> const& top, Geocoordinate<float> const& bottom, std::vector<Geocoordinate<float>>& corners) {
    GeolineBase left_side, right_side;
    vertical_sides(vertical_angle, left, right, left_side, right_side);
    // The reverse of the horizontal case: the top and bottom anchors contribute only their y, so
    // moving them sideways changes nothing.
    resize_and_intersect(left_side, side_lines::horizontal_through(top.y), right_side,
                         side_lines::horizontal_through(bottom.y), corners);
}

void CornerCalculatorParallelFromAnchorPoints::identifyTwoDirectionInputCorners(
    float horizontal_angle, float vertical_angle, Geocoordinate<float> const& left, Geocoordinate<float> const& right,
    Geocoordinate<float> const& top, Geocoordinate<float> const& bottom, std::vector<Geocoordinate<float>>& corners) {
    GeolineBase left_side, right_side;
    vertical_sides(vertical_angle, left, right, left_side, right_side);
    // No side falls back to a level line here, even for a horizontal angle of 0; only the left and
    // right sides have a special case, near 90 degrees.
    resize_and_intersect(left_side, side_lines::at_angle(horizontal_angle, top), right_side,
                         side_lines::at_angle(horizontal_angle, bottom), corners);
}

}  // namespace geometric
