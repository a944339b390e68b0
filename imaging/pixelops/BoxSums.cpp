/*
 * Keeps running pixel sums and turns window sums into rounded byte means, either from a row of
 * column sums that slides down the page or from two rows of a summed-area table. Each entry point
 * at the end runs an AVX2 or SSE2 loop over whole blocks, gets back the index reached, and lets a
 * plain loop finish from there with the same integer arithmetic. On the sliding path,
 * add_row_to_columns must bring the column sums up to date before box_row_means reads them; on the
 * table path, integrate_row builds each row from the one above before table_row_means takes
 * differences. No state is kept here between calls.
 */
#include "imaging/pixelops/BoxSums.h"

#include <cstring>

#if VELMO_X86_KERNELS
#include <immintrin.h>
#endif

namespace geometric {
namespace detail {

namespace {

// A negative difference wraps modulo 2^32 and the addition wraps back: column 10, entering 3,
// leaving 5 adds 2^32 - 2 and gives 8. With from equal to count nothing is touched.
void add_plain(std::uint32_t* column, unsigned char const* entering, unsigned char const* leaving, std::size_t from,
               std::size_t count) {
    for (std::size_t j = from; j < count; ++j)
        column[j] += static_cast<std::uint32_t>(entering[j]) - (leaving != nullptr ? leaving[j] : 0u);
}

// Needs prefix[from] to be set already, which is how it carries on from a vector loop; writes up
// to prefix[count], so prefix holds one value more than values.
void prefix_plain(std::uint32_t const* values, std::size_t from, std::size_t count, std::uint32_t* prefix) {
    for (std::size_t j = from; j < count; ++j)
        prefix[j + 1] = prefix[j] + values[j];
}

// On entry running must be the sum of row[0] to row[from - 1], without the share of the row above,
// which is added separately for each column.
void integrate_plain(std::uint32_t const* above, unsigned char const* row, std::size_t from, std::size_t count,
                     std::uint32_t running, std::uint32_t* t) {
    for (std::size_t c = from; c < count; ++c) {
        running += row[c];
        t[c + 1] = above[c + 1] + running;
    }
}

// Reads both table rows up to index count + wx - 1. Entries may have wrapped; the four-corner
// difference is still exact while the true window sum fits in 32 bits.
void table_means_plain(std::uint32_t const* top, std::uint32_t const* bottom, int wx, int from, int count,
                       RoundedMeanDivision const& mean, unsigned char* out) {
    for (int c = from; c < count; ++c)
        out[c] = static_cast<unsigned char>(mean(bottom[c + wx] - top[c + wx] - bottom[c] + top[c]));
}

void window_means_plain(std::uint32_t const* prefix, int wx, int from, int count, RoundedMeanDivision const& mean,
                        unsigned char* out) {
    for (int j = from; j < count; ++j)
        out[j] = static_cast<unsigned char>(mean(prefix[j + wx] - prefix[j]));
}

#if VELMO_X86_KERNELS

// The vector forms need the multiply-shift with a multiplier of 32 bits.
bool vector_mean(RoundedMeanDivision const& mean) {
    // A multiplier of 0 asks for a real division, which the vector forms do not do, and
    // _mm256_mul_epu32 reads just the low 32 bits of each 64-bit lane, so a larger multiplier
    // would be cut off silently.
    return mean.multiplier != 0 && mean.multiplier >> 32 == 0;
}

VELMO_TARGET_AVX2 __m256i load8_bytes(unsigned char const* p) {
    return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<__m128i const*>(p)));
}

VELMO_TARGET_AVX2 __m256i load8(std::uint32_t const* p) {
    return _mm256_loadu_si256(reinterpret_cast<__m256i const*>(p));
}

// ((2 S + N) * m) >> s in eight lanes: the even and the odd lanes' 64-bit
// products apart, then the low words of the quotients together.
struct WideMean {
    __m256i n, multiplier;
    __m128i shift;

    // The multiplier is spread as 64-bit values so that it sits in the low half of each 64-bit
    // lane, where the multiplication reads it.
    VELMO_TARGET_AVX2 explicit WideMean(RoundedMeanDivision const& mean)
        : n(_mm256_set1_epi32(static_cast<int>(mean.n))),
          multiplier(_mm256_set1_epi64x(static_cast<long long>(mean.multiplier))),
          shift(_mm_cvtsi32_si128(mean.shift)) {}

    VELMO_TARGET_AVX2 __m256i operator()(__m256i sums) const {
        // Adding N before dividing by 2 N rounds to nearest: for N = 3, a sum of 10 gives 23 / 6 =
        // 3 and a sum of 11 gives 25 / 6 = 4.
        __m256i const numerator = _mm256_add_epi32(_mm256_add_epi32(sums, sums), n);
        __m256i const even = _mm256_srl_epi64(_mm256_mul_epu32(numerator, multiplier), shift);
        // The multiplication sees even lanes only, so the odd ones are first moved down into their
        // places.
        __m256i const odd = _mm256_srl_epi64(_mm256_mul_epu32(_mm256_srli_epi64(numerator, 32), multiplier), shift);
        // 0xAA has bits 1, 3, 5 and 7 set: those lanes come from the odd quotients, shifted back
        // up, and the others from the even ones.
        return _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xAA);
    }
};

// Eight means 0 ... 255 as eight bytes at out.
VELMO_TARGET_AVX2 void store8_bytes(__m256i values, unsigned char* out) {
    // The 256-bit pack works within each 128-bit half and would interleave the lanes, so the
    // halves are split and packed in order. Saturation leaves values of 0 to 255 unchanged.
    __m128i const words = _mm_packs_epi32(_mm256_castsi256_si128(values), _mm256_extracti128_si256(values, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(words, words));
}

// Running sums of eight lanes.
VELMO_TARGET_AVX2 __m256i prefix8(__m256i x) {
    // The byte shifts stay within each 128-bit half, so the two halves are summed apart: eight
    // ones become 1 2 2 2 | 1 2 2 2 here, then 1 2 3 4 | 1 2 3 4.
    x = _mm256_add_epi32(x, _mm256_slli_si256(x, 4));
    x = _mm256_add_epi32(x, _mm256_slli_si256(x, 8));
    // Adds the low half's total to the high half. Selector 0x08 zeroes the low half and copies the
    // low half of low_total into the high one, so eight ones end as 1 to 8.
    __m256i const low_total = _mm256_shuffle_epi32(x, _MM_SHUFFLE(3, 3, 3, 3));
    return _mm256_add_epi32(x, _mm256_permute2x128_si256(low_total, low_total, 0x08));
}

// Lane 7 has to cross into the other 128-bit half, which a plain shuffle cannot do.
VELMO_TARGET_AVX2 __m256i last_lane(__m256i x) { return _mm256_permutevar8x32_epi32(x, _mm256_set1_epi32(7)); }

// The sums so far: carry (in every lane) plus each lane's running sum. The
// carry moves on by the block's total, so that blocks wait on one addition
// only.
struct WideRunningSum {
    __m256i carry;

    VELMO_TARGET_AVX2 __m256i operator()(__m256i x) {
        __m256i const local = prefix8(x);
        __m256i const sums = _mm256_add_epi32(local, carry);
        carry = _mm256_add_epi32(carry, last_lane(local));
        return sums;
    }
};

// Returns how many columns are done, a multiple of 8: for a count of 21 it returns 16 and leaves
// 16 to 20 to add_plain.
VELMO_TARGET_AVX2 std::size_t add_avx2(std::uint32_t* column, unsigned char const* entering,
                                       unsigned char const* leaving, std::size_t count) {
    std::size_t j = 0;
    for (; j + 8 <= count; j += 8) {
        __m256i sum = _mm256_add_epi32(load8(column + j), load8_bytes(entering + j));
        if (leaving != nullptr)
            sum = _mm256_sub_epi32(sum, load8_bytes(leaving + j));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(column + j), sum);
    }
    return j;
}

VELMO_TARGET_AVX2 std::size_t prefix_avx2(std::uint32_t const* values, std::size_t count, std::uint32_t* prefix) {
    // Starts from prefix[0], so the caller must set that before the call; the stores begin at
    // prefix[1] and leave it alone.
    WideRunningSum running{_mm256_set1_epi32(static_cast<int>(prefix[0]))};
    std::size_t j = 0;
    for (; j + 8 <= count; j += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(prefix + j + 1), running(load8(values + j)));
    return j;
}

// The last load ends at or before prefix[count - 1 + wx], so no block reads past what the plain
// loop would read.
VELMO_TARGET_AVX2 int window_means_avx2(std::uint32_t const* prefix, int wx, int count,
                                        RoundedMeanDivision const& mean, unsigned char* out) {
    WideMean const divide(mean);
    int j = 0;
    for (; j + 8 <= count; j += 8)
        store8_bytes(divide(_mm256_sub_epi32(load8(prefix + j + wx), load8(prefix + j))), out + j);
    return j;
}

VELMO_TARGET_AVX2 std::size_t integrate_avx2(std::uint32_t const* above, unsigned char const* row,
                                             std::size_t count, std::uint32_t* t, std::uint32_t& running) {
    WideRunningSum sums{_mm256_setzero_si256()};
    std::size_t c = 0;
    for (; c + 8 <= count; c += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(t + c + 1),
                            _mm256_add_epi32(load8(above + c + 1), sums(load8_bytes(row + c))));
    // The lanes of carry are all equal, so lane 0 is the row's sum over the columns done, ready
    // for integrate_plain. It is 0 when the row is shorter than one block.
    running = static_cast<std::uint32_t>(_mm256_extract_epi32(sums.carry, 0));
    return c;
}

VELMO_TARGET_AVX2 int table_means_avx2(std::uint32_t const* top, std::uint32_t const* bottom, int wx, int count,
                                       RoundedMeanDivision const& mean, unsigned char* out) {
    WideMean const divide(mean);
    int c = 0;
    for (; c + 8 <= count; c += 8) {
        // The corners are paired into two differences; with wrapping addition the order does not
        // change the result.
        __m256i const sums = _mm256_add_epi32(_mm256_sub_epi32(load8(bottom + c + wx), load8(top + c + wx)),
                                              _mm256_sub_epi32(load8(top + c), load8(bottom + c)));
        store8_bytes(divide(sums), out + c);
    }
    return c;
}

// The SSE2 forms: four lanes.
__m128i load4_bytes(unsigned char const* p) {
    // Copying through an integer reads exactly four bytes at any alignment. SSE2 has no direct
    // byte-to-32-bit widening, so zeros are interleaved twice instead.
    std::uint32_t four;
    std::memcpy(&four, p, sizeof four);
    __m128i const zero = _mm_setzero_si128();
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero), zero);
}

__m128i load4(std::uint32_t const* p) { return _mm_loadu_si128(reinterpret_cast<__m128i const*>(p)); }

// The four-lane counterpart of WideMean, with the same condition on the multiplier.
struct NarrowMean {
    __m128i n, multiplier, shift;

    explicit NarrowMean(RoundedMeanDivision const& mean)
        : n(_mm_set1_epi32(static_cast<int>(mean.n))),
          multiplier(_mm_set1_epi64x(static_cast<long long>(mean.multiplier))),
          shift(_mm_cvtsi32_si128(mean.shift)) {}

    __m128i operator()(__m128i sums) const {
        __m128i const numerator = _mm_add_epi32(_mm_add_epi32(sums, sums), n);
        __m128i const even = _mm_srl_epi64(_mm_mul_epu32(numerator, multiplier), shift);
        __m128i const odd = _mm_srl_epi64(_mm_mul_epu32(_mm_srli_epi64(numerator, 32), multiplier), shift);
        // Lanes 0 and 2 from the even quotients, 1 and 3 from the odd ones.
        __m128i const low_words = _mm_set_epi32(0, -1, 0, -1);
        // Mask and OR replace the blend that SSE2 lacks; the shift has already cleared the low
        // words of the odd quotients.
        return _mm_or_si128(_mm_and_si128(even, low_words), _mm_slli_epi64(odd, 32));
    }
};

void store4_bytes(__m128i values, unsigned char* out) {
    __m128i const words = _mm_packs_epi32(values, values);
    std::uint32_t const four = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    std::memcpy(out, &four, sizeof four);
}

// With carry 10 in every lane, 1 2 3 4 becomes 11 13 16 20.
__m128i prefix4(__m128i x, __m128i carry) {
    x = _mm_add_epi32(x, _mm_slli_si128(x, 4));
    x = _mm_add_epi32(x, _mm_slli_si128(x, 8));
    return _mm_add_epi32(x, carry);
}

__m128i last_lane(__m128i x) { return _mm_shuffle_epi32(x, _MM_SHUFFLE(3, 3, 3, 3)); }

std::size_t add_sse2(std::uint32_t* column, unsigned char const* entering, unsigned char const* leaving,
                     std::size_t count) {
    std::size_t j = 0;
    for (; j + 4 <= count; j += 4) {
        __m128i sum = _mm_add_epi32(load4(column + j), load4_bytes(entering + j));
        if (leaving != nullptr)
            sum = _mm_sub_epi32(sum, load4_bytes(leaving + j));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(column + j), sum);
    }
    return j;
}

std::size_t prefix_sse2(std::uint32_t const* values, std::size_t count, std::uint32_t* prefix) {
    __m128i carry = _mm_set1_epi32(static_cast<int>(prefix[0]));
    std::size_t j = 0;
    for (; j + 4 <= count; j += 4) {
        __m128i const sums = prefix4(load4(values + j), carry);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(prefix + j + 1), sums);
        // The carry is already included in sums, so the last lane replaces it; adding it again
        // would count earlier blocks twice.
        carry = last_lane(sums);
    }
    return j;
}

int window_means_sse2(std::uint32_t const* prefix, int wx, int count, RoundedMeanDivision const& mean,
                      unsigned char* out) {
    NarrowMean const divide(mean);
    int j = 0;
    for (; j + 4 <= count; j += 4)
        store4_bytes(divide(_mm_sub_epi32(load4(prefix + j + wx), load4(prefix + j))), out + j);
    return j;
}

std::size_t integrate_sse2(std::uint32_t const* above, unsigned char const* row, std::size_t count, std::uint32_t* t,
                           std::uint32_t& running) {
    __m128i carry = _mm_setzero_si128();
    std::size_t c = 0;
    for (; c + 4 <= count; c += 4) {
        __m128i const sums = prefix4(load4_bytes(row + c), carry);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(t + c + 1), _mm_add_epi32(load4(above + c + 1), sums));
        // Taken from sums before the row above is added, so that running stays a sum of this row
        // alone.
        carry = last_lane(sums);
    }
    running = static_cast<std::uint32_t>(_mm_cvtsi128_si32(carry));
    return c;
}

int table_means_sse2(std::uint32_t const* top, std::uint32_t const* bottom, int wx, int count,
                     RoundedMeanDivision const& mean, unsigned char* out) {
    NarrowMean const divide(mean);
    int c = 0;
    for (; c + 4 <= count; c += 4) {
        __m128i const sums = _mm_add_epi32(_mm_sub_epi32(load4(bottom + c + wx), load4(top + c + wx)),
                                           _mm_sub_epi32(load4(top + c), load4(bottom + c)));
        store4_bytes(divide(sums), out + c);
    }
    return c;
}

#endif

}  // namespace

// For an instruction set without a branch here, done stays 0 and the plain loop does the whole
// row.
void add_row_to_columns(InstructionSet set, std::uint32_t* column, unsigned char const* entering,
                        unsigned char const* leaving, std::size_t count) {
    std::size_t done = 0;
#if VELMO_X86_KERNELS
    if (set == InstructionSet::avx2)
        done = add_avx2(column, entering, leaving, count);
    else if (set == InstructionSet::sse2)
        done = add_sse2(column, entering, leaving, count);
#else
    (void)set;
#endif
    add_plain(column, entering, leaving, done, count);
}

void box_row_means(InstructionSet set, std::uint32_t const* column, int out_width, int wx,
                   RoundedMeanDivision const& mean, std::uint32_t* prefix, unsigned char* out) {
    // The last window starts at out_width - 1 and covers wx columns. For out_width 5 and wx 3 that
    // is 7 columns and 8 prefix values, which fills the scratch exactly.
    std::size_t const sums = static_cast<std::size_t>(out_width) + static_cast<std::size_t>(wx) - 1;
    // Must come first, as the vector and plain prefix loops both build on this value.
    prefix[0] = 0;
    std::size_t summed = 0;
    int meant = 0;
#if VELMO_X86_KERNELS
    if (set == InstructionSet::avx2) {
        summed = prefix_avx2(column, sums, prefix);
    } else if (set == InstructionSet::sse2) {
        summed = prefix_sse2(column, sums, prefix);
    }
#endif
    // The prefix row has to be complete before any mean is taken, because the windows near the
    // right end read its last values.
    prefix_plain(column, summed, sums, prefix);
#if VELMO_X86_KERNELS
    // Checked apart from the prefix step: with an unsuitable multiplier the sums are still
    // vectorised and only the means fall back to the plain loop.
    if (set == InstructionSet::avx2 && vector_mean(mean))
        meant = window_means_avx2(prefix, wx, out_width, mean, out);
    else if (set == InstructionSet::sse2 && vector_mean(mean))
        meant = window_means_sse2(prefix, wx, out_width, mean, out);
#else
    (void)set;
#endif
    window_means_plain(prefix, wx, meant, out_width, mean, out);
}

void integrate_row(InstructionSet set, std::uint32_t const* above, unsigned char const* row, std::size_t count,
                   std::uint32_t* t) {
    t[0] = 0;
    std::uint32_t running = 0;
    std::size_t done = 0;
#if VELMO_X86_KERNELS
    if (set == InstructionSet::avx2)
        done = integrate_avx2(above, row, count, t, running);
    else if (set == InstructionSet::sse2)
        done = integrate_sse2(above, row, count, t, running);
#else
    (void)set;
#endif
    // Both done and running come from the vector loop and must belong together; if none ran, both
    // are 0 and the row is summed from its start.
    integrate_plain(above, row, done, count, running, t);
}

void table_row_means(InstructionSet set, std::uint32_t const* top, std::uint32_t const* bottom, int wx, int count,
                     RoundedMeanDivision const& mean, unsigned char* out) {
    int done = 0;
#if VELMO_X86_KERNELS
    if (set == InstructionSet::avx2 && vector_mean(mean))
        done = table_means_avx2(top, bottom, wx, count, mean, out);
    else if (set == InstructionSet::sse2 && vector_mean(mean))
        done = table_means_sse2(top, bottom, wx, count, mean, out);
#else
    (void)set;
#endif
    // With done still 0, as when vector_mean refuses the multiplier, this computes the whole row.
    table_means_plain(top, bottom, wx, done, count, mean, out);
}

}  // namespace detail
}  // namespace geometric
