#ifndef VELMO_IMAGING_GEOMETRY_LINEANGLECOMPARATOR_H
#define VELMO_IMAGING_GEOMETRY_LINEANGLECOMPARATOR_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Direction.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// Comparisons of line angles in degrees; differences above 90 are folded to
// 180 minus the difference.
class VELMO_API LineAngleComparator {
public:
    // |angle1 - angle2| folded into [0, 90].
    static double calculate_angle_disparity(double angle1, double angle2);
    static bool is_large_disparity(double angle1, double angle2, double tolerance);
    static bool is_large_disparity(GeolineBase const& line1, GeolineBase const& line2, double tolerance);
    static bool is_small_disparity(double angle1, double angle2, double tolerance);

    // Whether the line lies within tolerance of the axis: any non-zero
    // direction means the vertical axis.
    static bool is_near_coordinate_axes(GeolineBase const& line, double tolerance, Direction direction);
    // Whether the angle lies in the range of the bounds: for the vertical
    // direction between them in either order; otherwise [bound2, bound1], or
    // wrapping through 180/0 when bound1 > 90 >= bound2.
    static bool is_near_coordinate_axes(double bound1, double bound2, double angle, Direction direction);

    // How far the two angles differ in their tilt from the vertical; lines
    // tilted symmetrically about it (other side) differ by 0.
    static double calculate_vertical_disparity_difference(double angle1, double angle2, bool& same_side);

    // The sample deviation of the lines' angles; 0 for one line or none.
    static double calculate_angle_standard_derivation(std::vector<GeolineBase> const& lines);
};

}  // namespace geometric

#endif
