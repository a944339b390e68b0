#ifndef VELMO_IMAGING_DETAIL_ANGLES_H
#define VELMO_IMAGING_DETAIL_ANGLES_H

namespace geometric {
namespace detail {

constexpr double pi = 3.14159265358979323846;

inline double degrees_to_radians(double d) { return d * pi / 180.0; }

inline double radians_to_degrees(double r) { return r * 180.0 / pi; }

}  // namespace detail
}  // namespace geometric

#endif
