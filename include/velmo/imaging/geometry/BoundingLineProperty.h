#ifndef VELMO_IMAGING_GEOMETRY_BOUNDINGLINEPROPERTY_H
#define VELMO_IMAGING_GEOMETRY_BOUNDINGLINEPROPERTY_H

#include <vector>

#include "velmo/export.h"

namespace geometric {

// Which line of a set of boundary lines is which side of the page.
class VELMO_API BoundingLineProperty {
public:
    BoundingLineProperty();

    // Four sides listed and every side present.
    bool is_four_boundaries_complete() const;

    // Measured by the registrations: top to bottom at x = 0, left to right at y = 0.
    double top_bottom_distance;
    double left_right_distance;
    // Positions in the set of the top and bottom lines, and of the left and
    // right lines, in set order.
    std::vector<int> horizontal_indices;
    std::vector<int> vertical_indices;
    // The index of each side in the set, -1 when absent.
    int left;
    int right;
    int top;
    int bottom;
    // Angle disparities in degrees of the top/bottom and the left/right pair.
    double top_bottom_angle_disparity;
    double left_right_angle_disparity;
};

}  // namespace geometric

#endif
