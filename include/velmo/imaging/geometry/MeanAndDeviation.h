#ifndef VELMO_IMAGING_GEOMETRY_MEANANDDEVIATION_H
#define VELMO_IMAGING_GEOMETRY_MEANANDDEVIATION_H

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>

#include "velmo/export.h"

namespace geometric {

// float values are measured in single precision, everything else in double.
template <class Iterator>
using MeanAndDeviationReal =
    std::conditional_t<std::is_same_v<typename std::iterator_traits<Iterator>::value_type, float>,
                       float, double>;

// The mean and the sample deviation (divided by n - 1) of count values. One
// value gives that value and 0; no values give 0 and 0. Built with the
// library, so that the sums round the same in every caller.
VELMO_API void calculate_mean_and_deviation(double const* values, std::size_t count, double& mean,
                                            double& deviation);
VELMO_API void calculate_mean_and_deviation(float const* values, std::size_t count, float& mean, float& deviation);

// The same over a range, its values taken in the measuring precision.
template <class Iterator>
void calculate_mean_and_deviation(Iterator first, Iterator last, MeanAndDeviationReal<Iterator>& mean,
                                  MeanAndDeviationReal<Iterator>& deviation) {
    std::vector<MeanAndDeviationReal<Iterator>> const values(first, last);
    calculate_mean_and_deviation(values.data(), values.size(), mean, deviation);
}

}  // namespace geometric

#endif
