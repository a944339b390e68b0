#ifndef VELMO_ANALYSIS_LSD_ANGLETOLERANCE_H
#define VELMO_ANALYSIS_LSD_ANGLETOLERANCE_H

#include <cmath>

#include "imaging/detail/Angles.h"

namespace geometric {

// The detector's own rounded constants for 3 pi / 2 and 2 pi.
constexpr double kThreeHalvesPi = 4.71238898038;
constexpr double kTwoPi = 6.28318530718;

// True when the angles a and b (radians) differ by at most tolerance, the
// wrap-around at 2 pi included.
inline bool is_within_angle_tolerance(double a, double b, double tolerance) {
    double difference = std::fabs(a - b);
    if (difference > kThreeHalvesPi)
        difference = std::fabs(difference - kTwoPi);
    return difference <= tolerance;
}

// a - b brought into (-pi, pi].
inline double signed_angle_difference(double a, double b) {
    double difference = a - b;
    while (difference <= -detail::pi)
        difference += kTwoPi;
    while (difference > detail::pi)
        difference -= kTwoPi;
    return difference;
}

}  // namespace geometric

#endif
