#ifndef VELMO_IMAGING_DETAIL_ANGLES_H
#define VELMO_IMAGING_DETAIL_ANGLES_H

namespace geometric {
namespace detail {

// The one value of pi in the library (the double nearest to it, M_PI's value).
constexpr double pi = 3.14159265358979323846;

// Degrees to radians as d * pi / 180 and back as r * 180 / pi, in that order
// of operations; code whose rounding is pinned otherwise writes its own steps
// with pi.
inline double degrees_to_radians(double d) { return d * pi / 180.0; }
inline double radians_to_degrees(double r) { return r * 180.0 / pi; }

}  // namespace detail
}  // namespace geometric

#endif
