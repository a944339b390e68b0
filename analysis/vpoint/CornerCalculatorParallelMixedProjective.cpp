/*
 * Computes virtual corners when one direction has a vanishing point and the other only has
 * parallel lines at a known angle. The projective calculator supplies the anchors of the sides
 * that meet at the point. The anchors of the other two sides are then replaced by image corners
 * chosen from the angle.
 */
#include "velmo/analysis/vpoint/CornerCalculatorParallelMixedProjective.h"

#include "analysis/vpoint/SideLines.h"
#include "velmo/analysis/vpoint/CornerCalculatorProjective.h"

namespace geometric {

CornerCalculatorParallelMixedProjective::CornerCalculatorParallelMixedProjective(int width_value, int height_value)
    : width(width_value), height(height_value) {}

bool CornerCalculatorParallelMixedProjective::estimate_mixed_virtual_corners(
    Direction direction, Geocoordinate<double> const& point, float angle,
    std::vector<Geocoordinate<float>>& corners) const {
    CornerCalculatorProjective const projective(width, height);
    Geocoordinate<float> left, right, top, bottom;
    Geocoordinate<float> const top_left(0.0f, 0.0f);
    Geocoordinate<float> const top_right(static_cast<float>(width - 1), 0.0f);
    Geocoordinate<float> const bottom_right(static_cast<float>(width - 1), static_cast<float>(height - 1));
    Geocoordinate<float> const bottom_left(0.0f, static_cast<float>(height - 1));
    bool const tilted = angle > 90.0f;
    if (direction == HORIZONTAL_DIRECTION) {
        if (!projective.calculate_horizontal_virtual_reference_point(point, left, right, top, bottom))
            return false;
        // This must follow the call above, which also writes left and right. At exactly 90 degrees
        // the bottom-left and top-right corners are taken, and an upright line through them is the
        // image border.
        left = tilted ? top_left : bottom_left;
        right = tilted ? bottom_right : top_right;
        return side_lines::mixed_horizontal(point, left, right, top, bottom, corners, angle);
    }
    if (!projective.calculate_vertical_virtual_reference_point(point, left, right, top, bottom))
        return false;
    top = tilted ? top_left : top_right;
    bottom = tilted ? bottom_right : bottom_left;
    return side_lines::mixed_vertical(point, left, right, top, bottom, corners, angle);
}

}  // namespace geometric
