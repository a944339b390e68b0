#ifndef VELMO_IMAGING_DETAIL_WORDS_H
#define VELMO_IMAGING_DETAIL_WORDS_H

#include <cstdint>
#include <cstring>

#include "imaging/detail/Intrinsics.h"

namespace geometric {
namespace detail {

// Words of bytes as the pixel loops read them: bitonal rows as big-endian
// words (the first pixel in the most significant bit), byte pixels as
// little-endian words (the first pixel in the lowest byte).

inline std::uint32_t load_be32(unsigned char const* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

inline void store_be32(std::uint32_t word, unsigned char* p) {
    p[0] = static_cast<unsigned char>(word >> 24);
    p[1] = static_cast<unsigned char>(word >> 16);
    p[2] = static_cast<unsigned char>(word >> 8);
    p[3] = static_cast<unsigned char>(word);
}

inline std::uint64_t load_native64(unsigned char const* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

inline std::uint64_t load_be64(unsigned char const* p) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return byte_swap(load_native64(p));
#else
    return load_native64(p);
#endif
}

// The first `bytes` bytes at p (at most 8 are taken) in the high bytes of a
// big-endian word, the rest of it zero; no byte past them is read.
inline std::uint64_t load_be64_prefix(unsigned char const* p, int bytes) {
    if (bytes >= 8)
        return load_be64(p);
    std::uint64_t word = 0;
    for (int k = 0; k < bytes; ++k)
        word |= std::uint64_t{p[k]} << (56 - 8 * k);
    return word;
}

inline void store_be64(std::uint64_t word, unsigned char* p) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    word = byte_swap(word);
#endif
    std::memcpy(p, &word, sizeof word);
}

inline std::uint64_t load_le64(unsigned char const* p) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return load_native64(p);
#else
    return byte_swap(load_native64(p));
#endif
}

constexpr std::uint64_t kLowBytes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// The high bit of each byte of the word whose value is at least t (0 .. 255),
// all eight compared at once: the low seven bits are compared without a
// borrow leaving a byte, the high bits decide where they differ.
inline std::uint64_t bytes_at_least(std::uint64_t word, unsigned t) {
    std::uint64_t const bound = t * kLowBytes;
    std::uint64_t const low = (word | kHighBits) - (bound & ~kHighBits);
    return ((word & ~bound) | (~(word ^ bound) & low)) & kHighBits;
}

// The high bits of a little-endian word's bytes as one byte, the first byte's
// in bit 7: eight pixels of a bitonal row.
inline unsigned char gather_high_bits(std::uint64_t high_bits) {
    return static_cast<unsigned char>(((high_bits >> 7) * 0x8040201008040201ull) >> 56);
}

}  // namespace detail
}  // namespace geometric

#endif
