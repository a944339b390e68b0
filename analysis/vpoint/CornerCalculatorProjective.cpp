#include "velmo/analysis/vpoint/CornerCalculatorProjective.h"

#include "analysis/vpoint/SideLines.h"

namespace geometric {

CornerCalculatorProjective::CornerCalculatorProjective(int width_value, int height_value)
    : width(width_value), height(height_value) {}

void CornerCalculatorProjective::estimate_vp_position(Geocoordinate<double> const& point,
                                                      VpPosition& position) const {
    int const column = point.x < 0.0 ? 0 : (point.x >= width ? 2 : 1);
    int const row = point.y < 0.0 ? 0 : (point.y >= height ? 2 : 1);
    position = static_cast<VpPosition>(3 * row + column);
}

bool CornerCalculatorProjective::horizontal_anchors(Geocoordinate<double> const& point, Geocoordinate<float>& top,
                                                    Geocoordinate<float>& bottom) const {
    float const right_x = static_cast<float>(width - 1);
    float const bottom_y = static_cast<float>(height - 1);
    VpPosition position = VP_INSIDE;
    estimate_vp_position(point, position);
    switch (position) {
        case VP_ABOVE_LEFT:
        case VP_BELOW_RIGHT:
            top.set(right_x, 0.0f);
            bottom.set(0.0f, bottom_y);
            return true;
        case VP_ABOVE_RIGHT:
        case VP_BELOW_LEFT:
            top.set(0.0f, 0.0f);
            bottom.set(right_x, bottom_y);
            return true;
        case VP_LEFT:
            top.set(0.0f, 0.0f);
            bottom.set(0.0f, bottom_y);
            return true;
        case VP_RIGHT:
            top.set(right_x, 0.0f);
            bottom.set(right_x, bottom_y);
            return true;
        default:
            return false;
    }
}

bool CornerCalculatorProjective::vertical_anchors(Geocoordinate<double> const& point, Geocoordinate<float>& left,
                                                  Geocoordinate<float>& right) const {
    float const right_x = static_cast<float>(width - 1);
    float const bottom_y = static_cast<float>(height - 1);
    VpPosition position = VP_INSIDE;
    estimate_vp_position(point, position);
    switch (position) {
        case VP_ABOVE_LEFT:
        case VP_BELOW_RIGHT:
            left.set(0.0f, bottom_y);
            right.set(right_x, 0.0f);
            return true;
        case VP_ABOVE:
            left.set(0.0f, 0.0f);
            right.set(right_x, 0.0f);
            return true;
        case VP_ABOVE_RIGHT:
        case VP_BELOW_LEFT:
            left.set(0.0f, 0.0f);
            right.set(right_x, bottom_y);
            return true;
        case VP_BELOW:
            left.set(0.0f, bottom_y);
            right.set(right_x, bottom_y);
            return true;
        default:
            return false;
    }
}

bool CornerCalculatorProjective::calculate_horizontal_virtual_reference_point(
    Geocoordinate<double> const& point, Geocoordinate<float>& left, Geocoordinate<float>& right,
    Geocoordinate<float>& top, Geocoordinate<float>& bottom) const {
    if (!horizontal_anchors(point, top, bottom))
        return false;
    left.set(0.0f, 0.0f);
    right.set(static_cast<float>(width - 1), 0.0f);
    return true;
}

bool CornerCalculatorProjective::calculate_vertical_virtual_reference_point(
    Geocoordinate<double> const& point, Geocoordinate<float>& left, Geocoordinate<float>& right,
    Geocoordinate<float>& top, Geocoordinate<float>& bottom) const {
    if (!vertical_anchors(point, left, right))
        return false;
    top.set(0.0f, 0.0f);
    bottom.set(0.0f, static_cast<float>(height - 1));
    return true;
}

bool CornerCalculatorProjective::calculate_two_direction_virtual_reference_point(
    Geocoordinate<double> const& horizontal_point, Geocoordinate<double> const& vertical_point,
    Geocoordinate<float>& left, Geocoordinate<float>& right, Geocoordinate<float>& top,
    Geocoordinate<float>& bottom) const {
    Geocoordinate<float> l, r, t, b;
    if (!vertical_anchors(vertical_point, l, r) || !horizontal_anchors(horizontal_point, t, b))
        return false;
    left = l;
    right = r;
    top = t;
    bottom = b;
    return true;
}

bool CornerCalculatorProjective::estimate_horizontal_virtual_corners(Geocoordinate<double> const& point,
                                                                     std::vector<Geocoordinate<float>>& corners) const {
    Geocoordinate<float> left, right, top, bottom;
    if (!calculate_horizontal_virtual_reference_point(point, left, right, top, bottom))
        return false;
    return side_lines::mixed_horizontal(point, left, right, top, bottom, corners, 90.0f);
}

bool CornerCalculatorProjective::estimate_vertical_virtual_corners(Geocoordinate<double> const& point,
                                                                   std::vector<Geocoordinate<float>>& corners) const {
    Geocoordinate<float> left, right, top, bottom;
    if (!calculate_vertical_virtual_reference_point(point, left, right, top, bottom))
        return false;
    return side_lines::mixed_vertical(point, left, right, top, bottom, corners, 0.0f);
}

bool CornerCalculatorProjective::estimate_two_direction_virtual_corners(
    Geocoordinate<double> const& horizontal_point, Geocoordinate<double> const& vertical_point,
    std::vector<Geocoordinate<float>>& corners) const {
    Geocoordinate<float> left, right, top, bottom;
    if (!calculate_two_direction_virtual_reference_point(horizontal_point, vertical_point, left, right, top, bottom))
        return false;
    return side_lines::mixed_two_direction(horizontal_point, vertical_point, left, right, top, bottom, corners);
}

bool CornerCalculatorProjective::estimate_virtual_corners(Geocoordinate<double> const& horizontal_point,
                                                          Geocoordinate<double> const& vertical_point,
                                                          bool horizontal_found, bool vertical_found,
                                                          std::vector<Geocoordinate<float>>& corners) const {
    if (horizontal_found && vertical_found)
        return estimate_two_direction_virtual_corners(horizontal_point, vertical_point, corners);
    if (vertical_found)
        return estimate_vertical_virtual_corners(vertical_point, corners);
    if (horizontal_found)
        return estimate_horizontal_virtual_corners(horizontal_point, corners);
    return false;
}

void CornerCalculatorProjective::obtain_reference_corners(std::vector<Geocoordinate<float>>& corners) const {
    float const right_x = static_cast<float>(width - 1);
    float const bottom_y = static_cast<float>(height - 1);
    corners.resize(4);
    corners[0].set(0.0f, 0.0f);
    corners[1].set(right_x, 0.0f);
    corners[2].set(right_x, bottom_y);
    corners[3].set(0.0f, bottom_y);
}

bool CornerCalculatorProjective::estimate_cp_pairs(Geocoordinate<double> const& point, Direction direction,
                                                   std::vector<Geocoordinate<float>>& virtual_corners,
                                                   std::vector<Geocoordinate<float>>& image_corners) const {
    obtain_reference_corners(image_corners);
    if (direction == HORIZONTAL_DIRECTION)
        return estimate_horizontal_virtual_corners(point, virtual_corners);
    return estimate_vertical_virtual_corners(point, virtual_corners);
}

}  // namespace geometric
