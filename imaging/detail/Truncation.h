#ifndef VELMO_IMAGING_DETAIL_TRUNCATION_H
#define VELMO_IMAGING_DETAIL_TRUNCATION_H

#include <cmath>
#include <limits>

namespace geometric {
namespace detail {

// v truncated toward zero and held to the range of Int; NaN gives 0. For a
// value that fits, this is the plain conversion.
template <class Int>
Int truncate_saturating(double v) {
    double const low = static_cast<double>(std::numeric_limits<Int>::min());
    // Int's maximum + 1, a power of two and so exact.
    double const past_high = -low;
    if (std::isnan(v))
        return 0;
    if (v <= low)
        return std::numeric_limits<Int>::min();
    if (v >= past_high)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

}  // namespace detail
}  // namespace geometric

#endif
