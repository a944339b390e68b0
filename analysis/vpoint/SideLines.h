#ifndef VELMO_ANALYSIS_VPOINT_SIDELINES_H
#define VELMO_ANALYSIS_VPOINT_SIDELINES_H

#include <vector>

#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// The page sides of the corner calculators and the corners they make.
namespace side_lines {

using Corners = std::vector<Geocoordinate<float>>;

// (tan a, -1, y - x·tan a) for the angle a in degrees through p.
GeolineBase at_angle(double angle, Geocoordinate<float> const& p);
GeolineBase vertical_through(float x);
GeolineBase horizontal_through(float y);
// The line through the vanishing point and the anchor; vertical when their x
// differ by at most DBL_EPSILON.
GeolineBase through_point(Geocoordinate<double> const& vp, Geocoordinate<float> const& anchor);

// Side angles this close to 90 degrees make vertical sides.
bool is_nearly_vertical(float angle);

// Writes top-left, top-right, bottom-right and bottom-left into corners[0..3]
// (which must hold four); a pair of sides that does not meet leaves its corner
// as it was. True when all four meet.
bool intersect(GeolineBase const& left, GeolineBase const& top, GeolineBase const& right,
               GeolineBase const& bottom, Corners& corners);

// The constructions from one anchor point per side. Each empties the corners
// and appends four; true when all four sides meet.
// Top and bottom through the horizontal point; left and right at the vertical angle.
bool mixed_horizontal(Geocoordinate<double> const& horizontal_point, Geocoordinate<float> const& left,
                      Geocoordinate<float> const& right, Geocoordinate<float> const& top,
                      Geocoordinate<float> const& bottom, Corners& corners, float vertical_angle);
// Left and right through the vertical point; top and bottom at the horizontal angle.
bool mixed_vertical(Geocoordinate<double> const& vertical_point, Geocoordinate<float> const& left,
                    Geocoordinate<float> const& right, Geocoordinate<float> const& top,
                    Geocoordinate<float> const& bottom, Corners& corners, float horizontal_angle);
bool mixed_two_direction(Geocoordinate<double> const& horizontal_point, Geocoordinate<double> const& vertical_point,
                         Geocoordinate<float> const& left, Geocoordinate<float> const& right,
                         Geocoordinate<float> const& top, Geocoordinate<float> const& bottom, Corners& corners);

}  // namespace side_lines

}  // namespace geometric

#endif
