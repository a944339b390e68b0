/*
 * Measures the gap between two lines that are parallel or nearly so. One method uses the
 * coefficients directly, the other the points where the lines cross an axis.
 */
#include "velmo/imaging/geometry/LineDistanceCalculator.h"

#include <cmath>

namespace geometric {

namespace {

// Where the line meets y = 0 (vertical lines) or x = 0.
float intercept(GeolineBase const& line, Direction direction) {
    if (direction == VERTICAL_DIRECTION)
        return static_cast<float>(-(line.b * 0.0 + line.c) / line.a);
    return static_cast<float>(-(line.a * 0.0 + line.c) / line.b);
}

}  // namespace

// Divides by the norm of line1 only, so both lines need equally scaled a and b: with a = 3, b = 4,
// offsets 10 and 0 lie 10 / 5 = 2 apart.
double LineDistanceCalculator::parallel_line_distance(GeolineBase const& line1, GeolineBase const& line2) {
    return std::fabs(line1.c - line2.c) / std::sqrt(line1.a * line1.a + line1.b * line1.b);
}

float LineDistanceCalculator::nearly_parallel_line_distance_intersection_method(GeolineBase const& line1,
                                                                                GeolineBase const& line2, bool& sign,
                                                                                Direction direction) {
    float const t = intercept(line1, direction) - intercept(line2, direction);
    // Written as a negation so that a NaN difference also sets sign.
    sign = !(t >= 0.0f);
    return sign ? -t : t;
}

}  // namespace geometric
