/*
 * Finds the quadrilateral around the image whose sides run towards one or two vanishing points. A
 * point is first placed in one of nine zones around the image, and a table then gives the image
 * corners that the converging sides must pass. Those anchors go to the side_lines helpers, which
 * produce the virtual corners. A position without anchors ends the chain with false. The tables,
 * the reference corners and the single-corner lookup share one corner numbering, so it cannot be
 * changed in one place alone.
 */
#include "velmo/analysis/vpoint/CornerCalculatorProjective.h"

#include "analysis/vpoint/SideLines.h"

namespace geometric {

CornerCalculatorProjective::CornerCalculatorProjective(int width_value, int height_value)
    : width(width_value), height(height_value) {}

void CornerCalculatorProjective::estimate_vp_position(Geocoordinate<double> const& point,
                                                      VpPosition& position) const {
    // Rows and columns run from 0 to 2, giving positions 0 to 8 row by row. In a 100 by 50 image
    // the point (150, -20) has column 2 and row 0, hence position 2. A NaN coordinate fails both
    // comparisons and lands in the middle column or row.
    int const column = point.x < 0.0 ? 0 : (point.x >= width ? 2 : 1);
    int const row = point.y < 0.0 ? 0 : (point.y >= height ? 2 : 1);
    position = static_cast<VpPosition>(3 * row + column);
}

bool CornerCalculatorProjective::anchors_by_position(AnchorTable const& table, Geocoordinate<double> const& point,
                                                     Geocoordinate<float>& first, Geocoordinate<float>& second) const {
    VpPosition position = VP_INSIDE;
    estimate_vp_position(point, position);
    int const first_corner = table[position][0];
    int const second_corner = table[position][1];
    // Checking the first entry is enough because the tables mark a missing pair with -1 in both
    // places. The outputs are written only after this check, so they keep their values on failure.
    if (first_corner < 0)
        return false;
    first = image_corner(first_corner);
    second = image_corner(second_corner);
    return true;
}

bool CornerCalculatorProjective::horizontal_anchors(Geocoordinate<double> const& point, Geocoordinate<float>& top,
                                                    Geocoordinate<float>& bottom) const {
    // The image corners (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left)
    // that the top and bottom sides pass, by the point's position.
    static AnchorTable const table = {{{1, 3}, {-1, -1}, {0, 2}, {0, 3}, {-1, -1}, {1, 2}, {0, 2}, {-1, -1}, {1, 3}}};
    return anchors_by_position(table, point, top, bottom);
}

bool CornerCalculatorProjective::vertical_anchors(Geocoordinate<double> const& point, Geocoordinate<float>& left,
                                                  Geocoordinate<float>& right) const {
    // Those the left and right sides pass.
    static AnchorTable const table = {{{3, 1}, {0, 1}, {0, 2}, {-1, -1}, {-1, -1}, {-1, -1}, {0, 2}, {3, 2}, {3, 1}}};
    return anchors_by_position(table, point, left, right);
}

bool CornerCalculatorProjective::calculate_horizontal_virtual_reference_point(
    Geocoordinate<double> const& point, Geocoordinate<float>& left, Geocoordinate<float>& right,
    Geocoordinate<float>& top, Geocoordinate<float>& bottom) const {
    if (!horizontal_anchors(point, top, bottom))
        return false;
    // Only the top and bottom sides converge on the point. The top-left and top-right corners
    // merely fix the x of the other two sides, 0 and width - 1, when those are upright.
    left = image_corner(0);
    right = image_corner(1);
    return true;
}

bool CornerCalculatorProjective::calculate_vertical_virtual_reference_point(
    Geocoordinate<double> const& point, Geocoordinate<float>& left, Geocoordinate<float>& right,
    Geocoordinate<float>& top, Geocoordinate<float>& bottom) const {
    if (!vertical_anchors(point, left, right))
        return false;
    // Corners 0 and 3 fix the level sides at y = 0 and y = height - 1.
    top = image_corner(0);
    bottom = image_corner(3);
    return true;
}

bool CornerCalculatorProjective::calculate_two_direction_virtual_reference_point(
    Geocoordinate<double> const& horizontal_point, Geocoordinate<double> const& vertical_point,
    Geocoordinate<float>& left, Geocoordinate<float>& right, Geocoordinate<float>& top,
    Geocoordinate<float>& bottom) const {
    // The locals keep the caller's anchors whole: the vertical lookup may succeed and the
    // horizontal one still fail, which would otherwise leave left and right changed but top and
    // bottom old.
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
    // The 90 degrees stand for the sides that have no vanishing point, which stay upright; the
    // vertical counterpart passes 0 for level sides.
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
    // Both points together take precedence, and a failure there is returned as it is, without a
    // retry using only one of them. With neither found corners is left alone.
    if (horizontal_found && vertical_found)
        return estimate_two_direction_virtual_corners(horizontal_point, vertical_point, corners);
    if (vertical_found)
        return estimate_vertical_virtual_corners(vertical_point, corners);
    if (horizontal_found)
        return estimate_horizontal_virtual_corners(horizontal_point, corners);
    return false;
}

// Expects 0 to 3, clockwise from the top-left. Index 2 is both right and bottom, so a 100 by 50
// image gives (99, 49), the last pixel rather than the size.
Geocoordinate<float> CornerCalculatorProjective::image_corner(int index) const {
    bool const right = index == 1 || index == 2;
    bool const bottom = index >= 2;
    return Geocoordinate<float>(right ? static_cast<float>(width - 1) : 0.0f,
                                bottom ? static_cast<float>(height - 1) : 0.0f);
}

void CornerCalculatorProjective::obtain_reference_corners(std::vector<Geocoordinate<float>>& corners) const {
    corners.resize(4);
    for (int i = 0; i < 4; ++i)
        corners[static_cast<std::size_t>(i)] = image_corner(i);
}

bool CornerCalculatorProjective::estimate_cp_pairs(Geocoordinate<double> const& point, Direction direction,
                                                   std::vector<Geocoordinate<float>>& virtual_corners,
                                                   std::vector<Geocoordinate<float>>& image_corners) const {
    // The reference corners are filled in before the virtual ones are tried, so image_corners
    // holds four points even when the result is false. Entry i of both lists is later treated as
    // one pair.
    obtain_reference_corners(image_corners);
    if (direction == HORIZONTAL_DIRECTION)
        return estimate_horizontal_virtual_corners(point, virtual_corners);
    return estimate_vertical_virtual_corners(point, virtual_corners);
}

}  // namespace geometric
