/*
 * Computes the mean and the sample standard deviation in two passes, in the precision of the input
 * type. No values give 0 for both, and a single value gives itself with deviation 0.
 */
#include "velmo/imaging/geometry/MeanAndDeviation.h"

#include <cmath>

namespace geometric {

namespace {

template <class Real>
void mean_and_deviation(Real const* values, std::size_t count, Real& mean, Real& deviation) {
    deviation = 0;
    if (count < 1) {
        mean = 0;
        return;
    }
    if (count == 1) {
        mean = values[0];
        return;
    }
    Real sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += values[i];
    mean = sum / static_cast<Real>(count);
    Real squares = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Real const difference = values[i] - mean;
        squares += difference * difference;
    }
    // Dividing by count - 1 is why one value is handled earlier. For 2, 4, 6 the mean is 4, the
    // squares add to 8, and the result is the root of 8 / 2, which is 2.
    deviation = std::sqrt(squares / static_cast<Real>(count - 1));
}

}  // namespace

void calculate_mean_and_deviation(double const* values, std::size_t count, double& mean, double& deviation) {
    mean_and_deviation(values, count, mean, deviation);
}

void calculate_mean_and_deviation(float const* values, std::size_t count, float& mean, float& deviation) {
    mean_and_deviation(values, count, mean, deviation);
}

}  // namespace geometric
