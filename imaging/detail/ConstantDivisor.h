#ifndef VELMO_IMAGING_DETAIL_CONSTANTDIVISOR_H
#define VELMO_IMAGING_DETAIL_CONSTANTDIVISOR_H

#include <cstdint>

namespace geometric {
namespace detail {

// floor(n / d) for every n up to a known bound, by one multiply and shift.
// Pixel filters divide millions of window sums by the same window size; a
// hardware division per pixel would cost more than the rest of the filter.
// When no multiplier is exact over the whole range it falls back to dividing.
class ConstantDivisor {
public:
    ConstantDivisor(std::uint32_t divisor, std::uint64_t max_numerator) : divisor_(divisor) {
        // m = ceil(2^s / d) is exact for n <= N when N * d <= 2^s, and the
        // product n * m must fit 64 bits.
        unsigned __int128 const bound = static_cast<unsigned __int128>(max_numerator) * divisor;
        int shift = 0;
        while (shift < 64 && (static_cast<unsigned __int128>(1) << shift) < bound)
            ++shift;
        if (shift >= 64)
            return;
        unsigned __int128 const m = ((static_cast<unsigned __int128>(1) << shift) + divisor - 1) / divisor;
        if (m * max_numerator >> 64)
            return;
        multiplier_ = static_cast<std::uint64_t>(m);
        shift_ = shift;
        exact_ = true;
    }

    std::uint32_t operator()(std::uint32_t n) const {
        if (exact_)
            return static_cast<std::uint32_t>((n * multiplier_) >> shift_);
        return n / divisor_;
    }

    // The multiply-shift for vector forms: 0 when the quotient is divided out.
    std::uint64_t multiplier() const { return exact_ ? multiplier_ : 0; }
    int shift() const { return shift_; }

private:
    std::uint32_t divisor_;
    std::uint64_t multiplier_ = 0;
    int shift_ = 0;
    bool exact_ = false;
};

}  // namespace detail
}  // namespace geometric

#endif
