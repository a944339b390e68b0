/*
 * Computes one row of Sobel gradients with their squared lengths and, in a separate call, turns
 * such squares into rounded 8-bit magnitudes. Each entry point runs the vector kernel its
 * InstructionSet argument selects, which returns the first index left undone, and scalar code
 * finishes from there. Scalar and vector code must agree on every value, so a change to rounding
 * or clamping has to be made in the plain, SSE2 and AVX2 forms together. The clamp to 127 links
 * the two calls: it keeps the squares inside the 32768 entries of kRoot.
 */
#include "imaging/pixelops/CannyGradients.h"

#include <array>
#include <cstddef>

#if VELMO_X86_KERNELS
#include <immintrin.h>
#endif

namespace geometric {
namespace detail {

namespace {

// Entry i is sqrt(i) rounded to the nearest integer: k for k^2 - k < i <= k^2 + k.
constexpr std::array<std::uint8_t, 32768> make_root_table() {
    std::array<std::uint8_t, 32768> table{};
    int k = 0;
    for (int i = 0; i < 32768; ++i) {
        // k only grows with i, so one pass fills the table without a square root. At i = 3 the
        // limit for k = 1 is 2, so k steps to 2, which then holds up to i = 6. The last entry,
        // 32767, gets 181, well inside a byte.
        while (i > k * k + k)
            ++k;
        table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(k);
    }
    return table;
}

constexpr std::array<std::uint8_t, 32768> kRoot = make_root_table();

// Gradient sums stay within +-1020, so the whole pass runs in 16-bit lanes.
int sobel_gradient(int sum) {
    // Integer division truncates toward zero: -7 gives -1, where an arithmetic shift would give
    // -2. The largest sum, 1020, gives 255 and is cut to 127; -128 never occurs, so both signs
    // have the same reach.
    int const g = sum / 4;
    return g < -127 ? -127 : g > 127 ? 127 : g;
}

void store_gradient(int x, int sum_x, int sum_y, std::int8_t* gx, std::int8_t* gy, std::uint16_t* squared) {
    int const vx = sobel_gradient(sum_x);
    int const vy = sobel_gradient(sum_y);
    gx[x] = static_cast<std::int8_t>(vx);
    gy[x] = static_cast<std::int8_t>(vy);
    // At most 2 * 127 * 127 = 32258, which fits a signed 16-bit lane as well as the root table.
    squared[x] = static_cast<std::uint16_t>(vx * vx + vy * vy);
}

// Smoothing 1-2-1 down column c, at most 4 * 255 = 1020. It reads up where dy reads up_for_dy,
// because the first row replaces the row above it differently for each.
int weighted(GradientRows const& r, int c) { return r.up[c] + 2 * r.mid[c] + r.down[c]; }
int dy(GradientRows const& r, int c) { return r.down[c] - r.up_for_dy[c]; }

// Columns from..width - 2 (from >= 1), one at a time.
void gradients_plain(GradientRows const& r, int from, int width, std::int8_t* gx, std::int8_t* gy,
                     std::uint16_t* squared) {
    // Column width - 1 is only read as a right neighbour and gets no gradient of its own.
    for (int x = from; x < width - 1; ++x)
        store_gradient(x, weighted(r, x + 1) - weighted(r, x - 1), dy(r, x - 1) + 2 * dy(r, x) + dy(r, x + 1), gx,
                       gy, squared);
}

#if VELMO_X86_KERNELS

// Columns 1 ... in blocks of 8 while the block's right neighbours exist;
// returns the first column not done.
int gradients_sse2(GradientRows const& r, int width, std::int8_t* gx, std::int8_t* gy, std::uint16_t* squared) {
    __m128i const zero = _mm_setzero_si128();
    // Interleaving 8 bytes with zeros widens them unsigned, so levels above 127 do not turn
    // negative.
    auto load = [&](unsigned char const* p) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<__m128i const*>(p)), zero);
    };
    __m128i const three = _mm_set1_epi16(3), high = _mm_set1_epi16(127), low = _mm_set1_epi16(-127);
    auto quarter = [&](__m128i s) {
        // The shift by 15 yields all ones for negative lanes only, which the mask turns into 3.
        // Adding it makes the rounding shift truncate toward zero like sobel_gradient: -7 + 3 =
        // -4, and -4 >> 2 = -1.
        __m128i const q = _mm_srai_epi16(_mm_add_epi16(s, _mm_and_si128(_mm_srai_epi16(s, 15), three)), 2);
        return _mm_max_epi16(_mm_min_epi16(q, high), low);
    };
    int x = 1;
    // The right neighbours reach byte x + 8, hence x + 9 <= width. A width of 10 allows one block,
    // columns 1 to 8, and returns 9; a width of 9 allows none and returns 1.
    for (; x + 9 <= width; x += 8) {
        __m128i const left = _mm_add_epi16(_mm_add_epi16(load(r.up + x - 1), load(r.down + x - 1)),
                                           _mm_slli_epi16(load(r.mid + x - 1), 1));
        __m128i const right = _mm_add_epi16(_mm_add_epi16(load(r.up + x + 1), load(r.down + x + 1)),
                                            _mm_slli_epi16(load(r.mid + x + 1), 1));
        __m128i const d_left = _mm_sub_epi16(load(r.down + x - 1), load(r.up_for_dy + x - 1));
        __m128i const d_mid = _mm_sub_epi16(load(r.down + x), load(r.up_for_dy + x));
        __m128i const d_right = _mm_sub_epi16(load(r.down + x + 1), load(r.up_for_dy + x + 1));
        __m128i const vx = quarter(_mm_sub_epi16(right, left));
        __m128i const vy = quarter(_mm_add_epi16(_mm_add_epi16(d_left, d_right), _mm_slli_epi16(d_mid, 1)));
        // The lanes already lie in [-127, 127], so the saturating pack changes no value; its low 8
        // bytes are the block.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(gx + x), _mm_packs_epi16(vx, vx));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(gy + x), _mm_packs_epi16(vy, vy));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(squared + x),
                         _mm_add_epi16(_mm_mullo_epi16(vx, vx), _mm_mullo_epi16(vy, vy)));
    }
    return x;
}

VELMO_TARGET_AVX2 __m256i load16_avx2(unsigned char const* p) {
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<__m128i const*>(p)));
}

VELMO_TARGET_AVX2 __m256i quarter_avx2(__m256i s) {
    __m256i const q =
        _mm256_srai_epi16(_mm256_add_epi16(s, _mm256_and_si256(_mm256_srai_epi16(s, 15), _mm256_set1_epi16(3))), 2);
    return _mm256_max_epi16(_mm256_min_epi16(q, _mm256_set1_epi16(127)), _mm256_set1_epi16(-127));
}

// Sixteen signed bytes in column order from sixteen 16-bit lanes.
VELMO_TARGET_AVX2 __m128i pack16_avx2(__m256i v) {
    // Passing the two 128-bit halves as separate operands keeps the column order; a 256-bit pack
    // works within each half and would interleave them.
    return _mm_packs_epi16(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
}

VELMO_TARGET_AVX2 int gradients_avx2(GradientRows const& r, int width, std::int8_t* gx, std::int8_t* gy,
                                     std::uint16_t* squared) {
    int x = 1;
    // A block reads up to byte x + 16, so the first one needs a width of at least 18; narrower
    // rows fall to gradients_plain.
    for (; x + 17 <= width; x += 16) {
        __m256i const left = _mm256_add_epi16(_mm256_add_epi16(load16_avx2(r.up + x - 1), load16_avx2(r.down + x - 1)),
                                              _mm256_slli_epi16(load16_avx2(r.mid + x - 1), 1));
        __m256i const right =
            _mm256_add_epi16(_mm256_add_epi16(load16_avx2(r.up + x + 1), load16_avx2(r.down + x + 1)),
                             _mm256_slli_epi16(load16_avx2(r.mid + x + 1), 1));
        __m256i const d_left = _mm256_sub_epi16(load16_avx2(r.down + x - 1), load16_avx2(r.up_for_dy + x - 1));
        __m256i const d_mid = _mm256_sub_epi16(load16_avx2(r.down + x), load16_avx2(r.up_for_dy + x));
        __m256i const d_right = _mm256_sub_epi16(load16_avx2(r.down + x + 1), load16_avx2(r.up_for_dy + x + 1));
        __m256i const vx = quarter_avx2(_mm256_sub_epi16(right, left));
        __m256i const vy =
            quarter_avx2(_mm256_add_epi16(_mm256_add_epi16(d_left, d_right), _mm256_slli_epi16(d_mid, 1)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(gx + x), pack16_avx2(vx));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(gy + x), pack16_avx2(vy));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(squared + x),
                            _mm256_add_epi16(_mm256_mullo_epi16(vx, vx), _mm256_mullo_epi16(vy, vy)));
    }
    return x;
}

// sqrt(i) + 0.5 cut toward zero: the root of an integer below 32768 lies at
// least 0.25 / 361 away from a half, far more than a float's error there.
__m128i rounded_roots_sse2(__m128i squares) {
    // Matches kRoot: 2 gives 1.41 + 0.5 = 1.91, cut to 1, and 3 gives 1.73 + 0.5 = 2.23, cut to 2.
    __m128 const roots = _mm_add_ps(_mm_sqrt_ps(_mm_cvtepi32_ps(squares)), _mm_set1_ps(0.5f));
    return _mm_cvttps_epi32(roots);
}

int magnitudes_sse2(std::uint16_t const* squared, int count, std::uint8_t* magnitude) {
    __m128i const zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m128i const squares = _mm_loadu_si128(reinterpret_cast<__m128i const*>(squared + i));
        // Interleaving with zero widens the unsigned squares to the 32 bits the float conversion
        // takes. Roots of squares below 32768 are at most 181, so neither pack below saturates.
        __m128i const lo = rounded_roots_sse2(_mm_unpacklo_epi16(squares, zero));
        __m128i const hi = rounded_roots_sse2(_mm_unpackhi_epi16(squares, zero));
        __m128i const words = _mm_packs_epi32(lo, hi);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(magnitude + i), _mm_packus_epi16(words, words));
    }
    return i;
}

VELMO_TARGET_AVX2 int magnitudes_avx2(std::uint16_t const* squared, int count, std::uint8_t* magnitude) {
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        __m256i roots[2];
        for (int h = 0; h < 2; ++h) {
            __m256i const squares =
                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<__m128i const*>(squared + i + 8 * h)));
            roots[h] = _mm256_cvttps_epi32(
                _mm256_add_ps(_mm256_sqrt_ps(_mm256_cvtepi32_ps(squares)), _mm256_set1_ps(0.5f)));
        }
        // Lanes of 0 ... 7 and 8 ... 15, packed within halves: reorder the quarters.
        __m256i const words = _mm256_permute4x64_epi64(_mm256_packs_epi32(roots[0], roots[1]), _MM_SHUFFLE(3, 1, 2, 0));
        __m128i const bytes = _mm_packus_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(magnitude + i), bytes);
    }
    return i;
}

#endif

}  // namespace

// Nothing here checks set against the processor, so the caller must pass one that it can run.
void canny_gradient_row(InstructionSet set, GradientRows const& rows, int width, std::int8_t* gx, std::int8_t* gy,
                        std::uint16_t* squared) {
    // The first column repeats itself for the x difference and mirrors its
    // one neighbour for the y smoothing.
    store_gradient(0, weighted(rows, 1) - weighted(rows, 0), 2 * (dy(rows, 0) + dy(rows, 1)), gx, gy, squared);
    int from = 1;
#if VELMO_X86_KERNELS
    if (set == InstructionSet::avx2)
        from = gradients_avx2(rows, width, gx, gy, squared);
    else if (set == InstructionSet::sse2)
        from = gradients_sse2(rows, width, gx, gy, squared);
#else
    (void)set;
#endif
    // Covers the columns too few for another block, or all from column 1 on when no kernel ran.
    gradients_plain(rows, from, width, gx, gy, squared);
}

void canny_magnitudes(InstructionSet set, std::uint16_t const* squared, int count, std::uint8_t* magnitude) {
    int done = 0;
#if VELMO_X86_KERNELS
    if (set == InstructionSet::avx2)
        done = magnitudes_avx2(squared, count, magnitude);
    else if (set == InstructionSet::sse2)
        done = magnitudes_sse2(squared, count, magnitude);
#else
    (void)set;
#endif
    // The lookup is unchecked and relies on squares below 32768; those from canny_gradient_row end
    // at 32258.
    for (int i = done; i < count; ++i)
        magnitude[i] = kRoot[squared[i]];
}

}  // namespace detail
}  // namespace geometric
