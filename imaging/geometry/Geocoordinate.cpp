/*
 * Measures the straight distance between two points.
 */
#include "velmo/imaging/geometry/Geocoordinate.h"

#include <cmath>

namespace geometric {

float float_point_distance(Geocoordinate<float> const& a, Geocoordinate<float> const& b) {
    float const dx = a.x - b.x;
    float const dy = a.y - b.y;
    // The squares are rounded to float before the sum and root are taken in double.
    float const dx2 = dx * dx;
    float const dy2 = dy * dy;
    return static_cast<float>(std::sqrt(static_cast<double>(dx2) + static_cast<double>(dy2)));
}

}  // namespace geometric
