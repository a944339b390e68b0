/*
 * Builds a quadrilateral around a width by height image, with sides that are either image borders
 * or lines at given angles through image corners. The sides are chosen first and then intersected
 * into corners ordered top-left, top-right, bottom-right, bottom-left. A second method runs the
 * first and picks the outermost corner in each direction, relying on that order.
 */
#include "velmo/analysis/vpoint/CornerCalculatorParallel.h"

#include "analysis/vpoint/SideLines.h"

namespace geometric {

CornerCalculatorParallel::CornerCalculatorParallel(int width_value, int height_value)
    : width(width_value), height(height_value) {}

bool CornerCalculatorParallel::estimate_parallel_virtual_corners(bool horizontal_parallel, bool vertical_parallel,
                                                                 float horizontal_angle, float vertical_angle,
                                                                 std::vector<Geocoordinate<float>>& corners) const {
    using namespace side_lines;
    float const right_x = static_cast<float>(width - 1);
    float const bottom_y = static_cast<float>(height - 1);
    Geocoordinate<float> const top_left(0.0f, 0.0f);
    Geocoordinate<float> const top_right(right_x, 0.0f);
    Geocoordinate<float> const bottom_right(right_x, bottom_y);
    Geocoordinate<float> const bottom_left(0.0f, bottom_y);

    GeolineBase left = vertical_through(0.0f);
    GeolineBase right = vertical_through(right_x);
    // The border stays when the direction is not parallel or the angle is exactly upright.
    // Otherwise the anchors keep the image between the two sides: taking the angle's tangent as
    // dy/dx, a 100-degree line through (0, 0) has slope -5.67 and is left of x = 0 at the bottom
    // row, so the left side hangs from the top-left corner.
    if (vertical_parallel && vertical_angle != 90.0f) {
        bool const leaning_left = vertical_angle > 90.0f;
        left = at_angle(vertical_angle, leaning_left ? top_left : bottom_left);
        right = at_angle(vertical_angle, leaning_left ? bottom_right : top_right);
    }
    GeolineBase top = horizontal_through(0.0f);
    GeolineBase bottom = horizontal_through(bottom_y);
    if (horizontal_parallel && horizontal_angle != 0.0f) {
        bool const rising = horizontal_angle > 90.0f;
        top = at_angle(horizontal_angle, rising ? top_left : top_right);
        bottom = at_angle(horizontal_angle, rising ? bottom_right : bottom_left);
    }
    corners.resize(4);
    return intersect(left, top, right, bottom, corners);
}

bool CornerCalculatorParallel::estimate_anchor_corners(bool horizontal_parallel, bool vertical_parallel,
                                                       float horizontal_angle, float vertical_angle,
                                                       Geocoordinate<float>& top, Geocoordinate<float>& bottom,
                                                       Geocoordinate<float>& left,
                                                       Geocoordinate<float>& right) const {
    std::vector<Geocoordinate<float>> corners;
    bool const met = estimate_parallel_virtual_corners(horizontal_parallel, vertical_parallel, horizontal_angle,
                                                       vertical_angle, corners);
    Geocoordinate<float> const& top_left = corners[0];
    Geocoordinate<float> const& top_right = corners[1];
    Geocoordinate<float> const& bottom_right = corners[2];
    Geocoordinate<float> const& bottom_left = corners[3];
    // Strict comparisons settle ties. For an untilted 100 by 50 image the results are top (99, 0),
    // bottom (0, 49), left (0, 49) and right (99, 49). They are assigned even when met is false,
    // so the return value has to be checked before they are used.
    top = top_left.y < top_right.y ? top_left : top_right;
    bottom = bottom_right.y > bottom_left.y ? bottom_right : bottom_left;
    left = top_left.x < bottom_left.x ? top_left : bottom_left;
    right = top_right.x > bottom_right.x ? top_right : bottom_right;
    return met;
}

}  // namespace geometric
