#include "imaging/detail/BitRows.h"

#include <array>
#include <cstdint>

#include "imaging/detail/Words.h"

#if VELMO_X86_KERNELS
#include <immintrin.h>
#endif

namespace geometric {
namespace detail {

namespace {

// Columns from `done` (a multiple of 8) on, eight at a time, then the rest.
void pack_plain(unsigned char const* bytes, int done, int count, unsigned char* bits, unsigned t) {
    int i = done;
    for (; i + 8 <= count; i += 8)
        bits[i / 8] = gather_high_bits(bytes_at_least(load_le64(bytes + i), t));
    if (i >= count)
        return;
    unsigned packed = 0;
    for (int k = 0; k < count - i; ++k)
        packed |= bytes[i + k] >= t ? 0x80u >> k : 0u;
    unsigned const present = 0xFF00u >> (count - i);
    bits[i / 8] = static_cast<unsigned char>((bits[i / 8] & ~present) | packed);
}

#if VELMO_X86_KERNELS

// Byte b with its bits in the opposite order: a comparison mask has the
// first column in bit 0, a bitonal row wants it in bit 7.
constexpr std::array<unsigned char, 256> make_reversed_bits() {
    std::array<unsigned char, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        unsigned r = 0;
        for (int k = 0; k < 8; ++k)
            r |= ((b >> k) & 1u) << (7 - k);
        table[b] = static_cast<unsigned char>(r);
    }
    return table;
}

constexpr std::array<unsigned char, 256> kReversedBits = make_reversed_bits();

// Whole groups of 16 columns; returns how many columns it packed.
int pack_sse2(unsigned char const* bytes, int count, unsigned char* bits, unsigned t) {
    __m128i const bound = _mm_set1_epi8(static_cast<char>(t));
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        __m128i const x = _mm_loadu_si128(reinterpret_cast<__m128i const*>(bytes + i));
        unsigned const mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(x, bound), x)));
        bits[i / 8] = kReversedBits[mask & 0xff];
        bits[i / 8 + 1] = kReversedBits[mask >> 8];
    }
    return i;
}

// Whole groups of 32 columns. Reversing each group of eight bytes first puts
// column 8k + j at mask bit 8k + 7 - j: the mask is the four row bytes.
VELMO_TARGET_AVX2 int pack_avx2(unsigned char const* bytes, int count, unsigned char* bits, unsigned t) {
    __m256i const bound = _mm256_set1_epi8(static_cast<char>(t));
    __m256i const reverse = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2,
                                             1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
    int i = 0;
    for (; i + 32 <= count; i += 32) {
        __m256i const x =
            _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<__m256i const*>(bytes + i)), reverse);
        std::uint32_t const mask =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(x, bound), x)));
        std::memcpy(bits + i / 8, &mask, sizeof mask);
    }
    return i;
}

#endif

}  // namespace

void pack_bits_at_least(InstructionSet set, unsigned char const* bytes, int count, unsigned char* bits, unsigned t) {
    int done = 0;
#if VELMO_X86_KERNELS
    if (set == InstructionSet::avx2)
        done = pack_avx2(bytes, count, bits, t);
    if (set != InstructionSet::plain)
        done += pack_sse2(bytes + done, count - done, bits + done / 8, t);
#else
    (void)set;
#endif
    pack_plain(bytes, done, count, bits, t);
}

}  // namespace detail
}  // namespace geometric
