#include "imaging/pixelops/LuminanceRows.h"

#if VELMO_X86_KERNELS
#include <immintrin.h>
#endif

namespace geometric {
namespace detail {

namespace {

// Pixels from `done` on, one at a time.
template <int step, int r, int g, int b>
void luminance_plain(unsigned char const* src, std::size_t done, std::size_t n, unsigned char* dst) {
    for (std::size_t i = done; i < n; ++i) {
        unsigned char const* p = src + step * i;
        dst[i] = static_cast<unsigned char>(luminance(p[r], p[g], p[b]));
    }
}

#if VELMO_X86_KERNELS

// The vector forms give each pixel a 32-bit lane, form the weighted sum with
// 16-bit multiply-adds, and divide n <= 255000 by 1000 exactly as
// ((n >> 3) * 33555) >> 22 in 16-bit lanes.

// Sixteen pixels at a time. Each pixel sits in a 32-bit lane with R, G, B at
// the given byte offsets.
class LuminanceLanes {
public:
    LuminanceLanes(int r, int g, int b) : weights_(weights(r, g, b)) {}

    // Luminance of four pixels, one per 32-bit lane; lane byte 3 is ignored.
    __m128i sums(__m128i pixels) const {
        __m128i const zero = _mm_setzero_si128();
        __m128 const lo = _mm_castsi128_ps(_mm_madd_epi16(_mm_unpacklo_epi8(pixels, zero), weights_));
        __m128 const hi = _mm_castsi128_ps(_mm_madd_epi16(_mm_unpackhi_epi8(pixels, zero), weights_));
        return _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0))),
                             _mm_castps_si128(_mm_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1))));
    }

    // Sixteen grey bytes from four groups of four sums.
    static __m128i grey(__m128i s0, __m128i s1, __m128i s2, __m128i s3) {
        return _mm_packus_epi16(thousandths(s0, s1), thousandths(s2, s3));
    }

private:
    static __m128i weights(int r, int g, int b) {
        short w[4] = {0, 0, 0, 0};
        w[r] = 299;
        w[g] = 587;
        w[b] = 114;
        return _mm_setr_epi16(w[0], w[1], w[2], w[3], w[0], w[1], w[2], w[3]);
    }

    static __m128i thousandths(__m128i a, __m128i b) {
        __m128i const eighths = _mm_packs_epi32(_mm_srli_epi32(a, 3), _mm_srli_epi32(b, 3));
        return _mm_srli_epi16(_mm_mulhi_epu16(eighths, _mm_set1_epi16(static_cast<short>(33555))), 6);
    }

    __m128i weights_;
};

// Four packed three-byte pixels (the first 12 of 16 bytes) spread to one per
// 32-bit lane: lane k takes bytes 3k .. 3k + 2.
__m128i spread_rgb(__m128i x) {
    __m128 const p0 = _mm_castsi128_ps(x);
    __m128 const p1 = _mm_castsi128_ps(_mm_slli_si128(x, 1));
    __m128 const p2 = _mm_castsi128_ps(_mm_slli_si128(x, 2));
    __m128 const p3 = _mm_castsi128_ps(_mm_slli_si128(x, 3));
    __m128 const first = _mm_shuffle_ps(p0, p1, _MM_SHUFFLE(1, 1, 0, 0));
    __m128 const second = _mm_shuffle_ps(p2, p3, _MM_SHUFFLE(3, 3, 2, 2));
    return _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
}

__m128i load(unsigned char const* p) { return _mm_loadu_si128(reinterpret_cast<__m128i const*>(p)); }

// The pixels the loop converts; its last load of 16 bytes ends inside the
// row of n pixels. All loads of a group come before its store: in place,
// dst + i never reaches bytes still to be read.
template <int step>
std::size_t luminance_sse2(unsigned char const* src, unsigned char* dst, std::size_t n, int r, int g, int b) {
    LuminanceLanes const lanes(r, g, b);
    auto group = [&](unsigned char const* p) { return lanes.sums(step == 3 ? spread_rgb(load(p)) : load(p)); };
    std::size_t i = 0;
    for (; step * (i + 16) + (16 - 4 * step) <= step * n; i += 16) {
        unsigned char const* p = src + step * i;
        __m128i const s0 = group(p);
        __m128i const s1 = group(p + 4 * step);
        __m128i const s2 = group(p + 8 * step);
        __m128i const s3 = group(p + 12 * step);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), LuminanceLanes::grey(s0, s1, s2, s3));
    }
    return i;
}

// Thirty-two pixels at a time, eight per group: the group's pixels 0 ... 3
// in the low half of the register and 4 ... 7 in the high half, each as
// 16-bit R, G, B (or B, G, R) and a zero, two pixels per multiply-add.
class WideLuminance {
public:
    VELMO_TARGET_AVX2 explicit WideLuminance(PixelOrder order)
        : weights_(order == PixelOrder::rgb ? _mm256_setr_epi16(299, 587, 114, 0, 299, 587, 114, 0, 299, 587, 114, 0,
                                                                299, 587, 114, 0)
                                            : _mm256_setr_epi16(114, 587, 299, 0, 114, 587, 299, 0, 114, 587, 299, 0,
                                                                114, 587, 299, 0)) {}

    // Sums of the eight pixels of a group: pixel k of each half holds its
    // bytes at 4k (colour spread to four bytes first).
    VELMO_TARGET_AVX2 __m256i sums(__m256i pixels) const {
        __m256i const zero = _mm256_setzero_si256();
        __m256i const lo = _mm256_madd_epi16(_mm256_unpacklo_epi8(pixels, zero), weights_);
        __m256i const hi = _mm256_madd_epi16(_mm256_unpackhi_epi8(pixels, zero), weights_);
        return _mm256_hadd_epi32(lo, hi);
    }

    // Thirty-two grey bytes in pixel order from four groups of sums.
    VELMO_TARGET_AVX2 static __m256i grey(__m256i s0, __m256i s1, __m256i s2, __m256i s3) {
        __m256i const bytes = _mm256_packus_epi16(thousandths(s0, s1), thousandths(s2, s3));
        // Each half holds four pixels of each group: put the groups in order.
        return _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
    }

private:
    VELMO_TARGET_AVX2 static __m256i thousandths(__m256i a, __m256i b) {
        __m256i const eighths = _mm256_packs_epi32(_mm256_srli_epi32(a, 3), _mm256_srli_epi32(b, 3));
        return _mm256_srli_epi16(_mm256_mulhi_epu16(eighths, _mm256_set1_epi16(static_cast<short>(33555))), 6);
    }

    __m256i weights_;
};

// Eight colour pixels at p: pixels 0 ... 3 spread to 32-bit lanes in the low
// half, 4 ... 7 in the high half. Reads p ... p + 27.
VELMO_TARGET_AVX2 __m256i spread_rgb_avx2(unsigned char const* p) {
    __m256i const bytes = _mm256_loadu2_m128i(reinterpret_cast<__m128i const*>(p + 12),
                                              reinterpret_cast<__m128i const*>(p));
    return _mm256_shuffle_epi8(bytes, _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2,
                                                       -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1));
}

// Eight four-byte pixels at p: 0 ... 3 in the low half, 4 ... 7 in the high half.
VELMO_TARGET_AVX2 __m256i load_bgra_avx2(unsigned char const* p) {
    return _mm256_loadu_si256(reinterpret_cast<__m256i const*>(p));
}

template <int step>
VELMO_TARGET_AVX2 __m256i group_sums_avx2(WideLuminance const& lanes, unsigned char const* p) {
    return lanes.sums(step == 3 ? spread_rgb_avx2(p) : load_bgra_avx2(p));
}

template <int step>
VELMO_TARGET_AVX2 std::size_t luminance_avx2(unsigned char const* src, unsigned char* dst, std::size_t n) {
    WideLuminance const lanes(step == 3 ? PixelOrder::rgb : PixelOrder::bgra);
    std::size_t i = 0;
    // The last group's load ends 28 (colour) or 32 bytes after its start.
    for (; step * (i + 24) + (step == 3 ? 28 : 32) <= step * n; i += 32) {
        unsigned char const* p = src + step * i;
        __m256i const s0 = group_sums_avx2<step>(lanes, p);
        __m256i const s1 = group_sums_avx2<step>(lanes, p + 8 * step);
        __m256i const s2 = group_sums_avx2<step>(lanes, p + 16 * step);
        __m256i const s3 = group_sums_avx2<step>(lanes, p + 24 * step);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), WideLuminance::grey(s0, s1, s2, s3));
    }
    return i;
}

#endif

template <int step, int r, int g, int b>
void luminance_pixels(InstructionSet set, unsigned char const* src, std::size_t n, unsigned char* dst) {
    std::size_t done = 0;
#if VELMO_X86_KERNELS
    if (set == InstructionSet::avx2)
        done = luminance_avx2<step>(src, dst, n);
    if (set != InstructionSet::plain)
        done += luminance_sse2<step>(src + step * done, dst + done, n - done, r, g, b);
#else
    (void)set;
#endif
    luminance_plain<step, r, g, b>(src, done, n, dst);
}

}  // namespace

void luminance_row(InstructionSet set, PixelOrder order, unsigned char const* src, std::size_t count,
                   unsigned char* dst) {
    if (order == PixelOrder::rgb)
        luminance_pixels<3, 0, 1, 2>(set, src, count, dst);
    else
        luminance_pixels<4, 2, 1, 0>(set, src, count, dst);
}

}  // namespace detail
}  // namespace geometric
