#ifndef VELMO_IMAGING_DETAIL_INTRINSICS_H
#define VELMO_IMAGING_DETAIL_INTRINSICS_H

#include <cstdint>

namespace geometric {
namespace detail {

// Compiler intrinsics, with a portable form for compilers without them.

// Leading zero bits of a word that is not 0.
inline int count_leading_zeros(std::uint64_t word) {
#if defined(__GNUC__)
    return __builtin_clzll(word);
#else
    int n = 0;
    for (std::uint64_t bit = std::uint64_t{1} << 63; (word & bit) == 0; bit >>= 1)
        ++n;
    return n;
#endif
}

// Trailing zero bits of a word that is not 0.
inline int count_trailing_zeros(std::uint32_t word) {
#if defined(__GNUC__)
    return __builtin_ctz(word);
#else
    int n = 0;
    for (; (word & 1u) == 0; word >>= 1)
        ++n;
    return n;
#endif
}

inline std::uint64_t byte_swap(std::uint64_t word) {
#if defined(__GNUC__)
    return __builtin_bswap64(word);
#else
    std::uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i, word >>= 8)
        swapped = (swapped << 8) | (word & 0xff);
    return swapped;
#endif
}

}  // namespace detail
}  // namespace geometric

#endif
