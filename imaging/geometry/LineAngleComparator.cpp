/*
 * Compares line directions given in degrees, where 0 and 180 mean the same direction. The line
 * overloads take angle() from each line and pass it to the same arithmetic as the plain angle
 * overloads. Tolerance tests differ at the limit: a disparity equal to the tolerance is small, but
 * an axis distance equal to it is not near.
 */
#include "velmo/imaging/geometry/LineAngleComparator.h"

#include <algorithm>
#include <cmath>

#include "velmo/imaging/geometry/MeanAndDeviation.h"

namespace geometric {

// Differences above 90 are folded back: 170 and 10 differ by 160, which becomes 20. Inputs are
// expected within 0 to 180.
double LineAngleComparator::calculate_angle_disparity(double angle1, double angle2) {
    double const d = std::fabs(angle1 - angle2);
    return d > 90.0 ? 180.0 - d : d;
}

bool LineAngleComparator::is_large_disparity(double angle1, double angle2, double tolerance) {
    return calculate_angle_disparity(angle1, angle2) > tolerance;
}

bool LineAngleComparator::is_large_disparity(GeolineBase const& line1, GeolineBase const& line2, double tolerance) {
    return is_large_disparity(line1.angle(), line2.angle(), tolerance);
}

bool LineAngleComparator::is_small_disparity(double angle1, double angle2, double tolerance) {
    return calculate_angle_disparity(angle1, angle2) <= tolerance;
}

bool LineAngleComparator::is_near_coordinate_axes(GeolineBase const& line, double tolerance, Direction direction) {
    double const angle = line.angle();
    if (direction != HORIZONTAL_DIRECTION)
        return tolerance > std::fabs(angle - 90.0);
    // A horizontal line may read as just above 0 or just below 180, so the nearer end counts: 178
    // is 2 away.
    return tolerance > std::min(std::fabs(180.0 - angle), std::fabs(angle));
}

bool LineAngleComparator::is_near_coordinate_axes(double bound1, double bound2, double angle, Direction direction) {
    if (direction == VERTICAL_DIRECTION)
        return std::min(bound1, bound2) <= angle && angle <= std::max(bound1, bound2);
    // Here the accepted range wraps through 180: bounds 170 and 10 accept both 175 and 5.
    if (bound1 > 90.0 && bound2 <= 90.0)
        return (bound1 <= angle && angle <= 180.0) || (0.0 <= angle && angle <= bound2);
    return bound2 <= angle && angle <= bound1;
}

// Compares how far two angles tilt from 90, ignoring the side: 80 and 95 give -10 and 5, opposite
// sides, so the sum -5 yields 5.
double LineAngleComparator::calculate_vertical_disparity_difference(double angle1, double angle2, bool& same_side) {
    double const d1 = angle1 - 90.0;
    double const d2 = angle2 - 90.0;
    same_side = d1 * d2 >= 0.0;
    float const difference = static_cast<float>(same_side ? d1 - d2 : d1 + d2);
    return std::fabs(difference);
}

double LineAngleComparator::calculate_angle_standard_derivation(std::vector<GeolineBase> const& lines) {
    std::vector<double> angles;
    angles.reserve(lines.size());
    for (GeolineBase const& line : lines)
        angles.push_back(line.angle());
    double mean = 0.0;
    double deviation = 0.0;
    calculate_mean_and_deviation(angles.data(), angles.size(), mean, deviation);
    return deviation;
}

}  // namespace geometric
