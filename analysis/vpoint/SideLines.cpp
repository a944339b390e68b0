/*
 * Builds the four sides of a page as lines a·x + b·y + c = 0 and cuts neighbouring sides to get
 * the corners. Each mixed construction picks a side's line from its anchor point and either a
 * vanishing point or a fixed angle, then hands the four lines to intersect_appended. That helper
 * resets the corner list and calls intersect, which reports whether all four pairs met. No state
 * is kept between calls.
 */
#include "analysis/vpoint/SideLines.h"

#include <cfloat>
#include <cmath>

#include "imaging/detail/Angles.h"
#include "velmo/imaging/geometry/LineFunctions.h"

namespace geometric {
namespace side_lines {

namespace {

// Side angles this close to 0 or 180 degrees make horizontal sides.
bool is_nearly_horizontal(float angle) { return angle < 0.2 || angle > 179.8; }

bool intersect_appended(GeolineBase const& left, GeolineBase const& top, GeolineBase const& right,
                        GeolineBase const& bottom, Corners& corners) {
    // Four fresh entries give intersect the size it needs and drop corners of an earlier call, so
    // a pair that does not meet leaves a default corner, not a stale one.
    corners.assign(4, Geocoordinate<float>());
    return intersect(left, top, right, bottom, corners);
}

}  // namespace

GeolineBase at_angle(double angle, Geocoordinate<float> const& p) {
    // For 45 degrees through (2, 5) the slope is 1 and c is 5 - 2 = 3, which is y = x + 3.
    double const t = std::tan(detail::degrees_to_radians(angle));
    return GeolineBase(t, -1.0, static_cast<double>(p.y) - static_cast<double>(p.x) * t);
}

GeolineBase vertical_through(float x) { return GeolineBase(1.0, 0.0, -static_cast<double>(x)); }

GeolineBase horizontal_through(float y) { return GeolineBase(0.0, -1.0, static_cast<double>(y)); }

GeolineBase through_point(Geocoordinate<double> const& vp, Geocoordinate<float> const& anchor) {
    double const px = static_cast<double>(anchor.x);
    double const py = static_cast<double>(anchor.y);
    // The slope below divides by this x difference, so a line with both points on one x needs the
    // vertical form.
    if (std::fabs(vp.x - px) <= DBL_EPSILON)
        return GeolineBase(1.0, 0.0, -vp.x);
    // A vanishing point (10, 0) and an anchor (0, 5) give m = -0.5 and c = 5, which is y = 5 -
    // 0.5x.
    double const m = (vp.y - py) / (vp.x - px);
    return GeolineBase(m, -1.0, py - px * m);
}

bool is_nearly_vertical(float angle) { return angle >= 89.6 && angle <= 90.4; }

bool intersect(GeolineBase const& left, GeolineBase const& top, GeolineBase const& right,
               GeolineBase const& bottom, Corners& corners) {
    // All four calls run before the results are combined; a short-circuit would leave later
    // corners unwritten after the first miss.
    bool const top_left = calculate_line_intersection(left, top, corners[0]);
    bool const top_right = calculate_line_intersection(top, right, corners[1]);
    bool const bottom_right = calculate_line_intersection(right, bottom, corners[2]);
    bool const bottom_left = calculate_line_intersection(bottom, left, corners[3]);
    return top_left && top_right && bottom_right && bottom_left;
}

bool mixed_horizontal(Geocoordinate<double> const& horizontal_point, Geocoordinate<float> const& left,
                      Geocoordinate<float> const& right, Geocoordinate<float> const& top,
                      Geocoordinate<float> const& bottom, Corners& corners, float vertical_angle) {
    // The tangent grows without bound towards 90 degrees, so from 89.6 to 90.4 the sides become
    // exactly vertical through their anchors' x.
    bool const vertical = is_nearly_vertical(vertical_angle);
    GeolineBase const left_side = vertical ? vertical_through(left.x) : at_angle(vertical_angle, left);
    GeolineBase const right_side = vertical ? vertical_through(right.x) : at_angle(vertical_angle, right);
    return intersect_appended(left_side, through_point(horizontal_point, top), right_side,
                              through_point(horizontal_point, bottom), corners);
}

bool mixed_vertical(Geocoordinate<double> const& vertical_point, Geocoordinate<float> const& left,
                    Geocoordinate<float> const& right, Geocoordinate<float> const& top,
                    Geocoordinate<float> const& bottom, Corners& corners, float horizontal_angle) {
    // An angle of 179.9 gives exactly level sides through the anchors' y; 179.5 keeps its slight
    // slope.
    bool const horizontal = is_nearly_horizontal(horizontal_angle);
    GeolineBase const top_side = horizontal ? horizontal_through(top.y) : at_angle(horizontal_angle, top);
    GeolineBase const bottom_side = horizontal ? horizontal_through(bottom.y) : at_angle(horizontal_angle, bottom);
    return intersect_appended(through_point(vertical_point, left), top_side, through_point(vertical_point, right),
                              bottom_side, corners);
}

bool mixed_two_direction(Geocoordinate<double> const& horizontal_point, Geocoordinate<double> const& vertical_point,
                         Geocoordinate<float> const& left, Geocoordinate<float> const& right,
                         Geocoordinate<float> const& top, Geocoordinate<float> const& bottom, Corners& corners) {
    return intersect_appended(through_point(vertical_point, left), through_point(horizontal_point, top),
                              through_point(vertical_point, right), through_point(horizontal_point, bottom),
                              corners);
}

}  // namespace side_lines
}  // namespace geometric
