#include "velmo/imaging/geometry/BoundingLineProperty.h"

namespace geometric {

BoundingLineProperty::BoundingLineProperty()
    : top_bottom_distance(0.0),
      left_right_distance(0.0),
      left(-1),
      right(-1),
      top(-1),
      bottom(-1),
      top_bottom_angle_disparity(45.0),
      left_right_angle_disparity(45.0) {}

bool BoundingLineProperty::is_four_boundaries_complete() const {
    // Two left and two right lines make four entries but no top or bottom.
    return horizontal_indices.size() + vertical_indices.size() == 4 && left >= 0 && right >= 0 && top >= 0 &&
           bottom >= 0;
}

}  // namespace geometric
