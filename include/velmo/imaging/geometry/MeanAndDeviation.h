#ifndef VELMO_IMAGING_GEOMETRY_MEANANDDEVIATION_H
#define VELMO_IMAGING_GEOMETRY_MEANANDDEVIATION_H

#include <cmath>
#include <iterator>
#include <type_traits>

namespace geometric {

// float values are measured in single precision, everything else in double.
template <class Iterator>
using MeanAndDeviationReal =
    std::conditional_t<std::is_same_v<typename std::iterator_traits<Iterator>::value_type, float>,
                       float, double>;

// The mean and the sample deviation (divided by n - 1) of a range. One value
// gives that value and 0; an empty range gives 0 and 0.
template <class Iterator>
void calculate_mean_and_deviation(Iterator first, Iterator last, MeanAndDeviationReal<Iterator>& mean,
                                  MeanAndDeviationReal<Iterator>& deviation) {
    using Real = MeanAndDeviationReal<Iterator>;
    auto const n = std::distance(first, last);
    deviation = 0;
    if (n < 1) {
        mean = 0;
        return;
    }
    if (n == 1) {
        mean = static_cast<Real>(*first);
        return;
    }
    Real sum = 0;
    for (Iterator it = first; it != last; ++it)
        sum += static_cast<Real>(*it);
    mean = sum / static_cast<Real>(n);
    Real squares = 0;
    for (Iterator it = first; it != last; ++it) {
        Real const difference = static_cast<Real>(*it) - mean;
        squares += difference * difference;
    }
    deviation = std::sqrt(squares / static_cast<Real>(n - 1));
}

}  // namespace geometric

#endif
