#include "velmo/imaging/pixelops/Color2gray.h"

#include <algorithm>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/Checks.h"
#include "imaging/detail/Sizes.h"
#include "velmo/imaging/image/GeoimageTypeTransformer.h"

namespace geometric {

namespace {

unsigned luminance(unsigned r, unsigned g, unsigned b) { return (299u * r + 587u * g + 114u * b) / 1000u; }

#if defined(__SSE2__)
// Sixteen pixels at a time. Each pixel sits in a 32-bit lane with R, G, B at
// the given byte offsets; one multiply-add gives pairs of its weighted bytes,
// and n / 1000 is computed exactly for n <= 255000 as
// ((n >> 3) * 33555) >> 22 in 16-bit lanes.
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

// The pixels a vector loop converts before the scalar loop takes the rest;
// its last load of 16 bytes must end inside the row of n pixels.
template <int step>
std::size_t luminance_vectors(unsigned char const* src, unsigned char* dst, std::size_t n, int r, int g, int b) {
    LuminanceLanes const lanes(r, g, b);
    auto group = [&](unsigned char const* p) { return lanes.sums(step == 3 ? spread_rgb(load(p)) : load(p)); };
    std::size_t i = 0;
    for (; step * (i + 16) + (16 - 4 * step) <= step * n; i += 16) {
        unsigned char const* p = src + step * i;
        // All loads come before the store: in place, dst + i never reaches
        // bytes still to be read.
        __m128i const s0 = group(p);
        __m128i const s1 = group(p + 4 * step);
        __m128i const s2 = group(p + 8 * step);
        __m128i const s3 = group(p + 12 * step);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), LuminanceLanes::grey(s0, s1, s2, s3));
    }
    return i;
}
#endif

// Grey byte i from the pixel of step bytes at i * step, whose R, G, B bytes
// sit at the given offsets. Writing may run over the bytes being read as long
// as dst is at or before src (in-place colour conversion).
template <int step, int r, int g, int b>
void luminance_row(unsigned char const* src, unsigned char* dst, std::size_t n) {
    std::size_t i = 0;
#if defined(__SSE2__)
    i = luminance_vectors<step>(src, dst, n, r, g, b);
#endif
    for (; i < n; ++i) {
        unsigned char const* p = src + step * i;
        dst[i] = static_cast<unsigned char>(luminance(p[r], p[g], p[b]));
    }
}

constexpr int luminance_method = 0;

}  // namespace

void Color2gray::transform_color_gray(Geoimage& image) const {
    if (gray_method_ == luminance_method)
        norm_color_gray(image);
}

void Color2gray::transform_color_gray(Geoimage const& in, Geoimage& out) const {
    if (gray_method_ != luminance_method)
        return;
    // A grey input is only aliased and needs no care.
    if (in.obtain_type() == Geoimage::GREY)
        norm_color_gray(in, out);
    else
        detail::produce_apart(in, out, [](Geoimage const& page, Geoimage& grey) { norm_color_gray(page, grey); });
}

void Color2gray::norm_color_gray(Geoimage& image) {
    if (image.obtain_type() != Geoimage::COLOR)
        return;
    detail::require_pixels(image);
    luminance_row<3, 0, 1, 2>(image.begin(), image.begin(), detail::pixel_count(image));
    image.color_2_gray_type();
}

void Color2gray::norm_color_gray(Geoimage const& in, Geoimage& out) {
    bool const colours = in.obtain_type() == Geoimage::COLOR || in.obtain_type() == Geoimage::BGRA;
    if (colours)
        detail::require_pixels(in);
    switch (in.obtain_type()) {
    case Geoimage::COLOR:
        out.new_grey_img(in.Height(), in.Width());
        luminance_row<3, 0, 1, 2>(in.begin(), out.begin(), detail::pixel_count(in));
        break;
    case Geoimage::BGRA:
        out.new_grey_img(in.Height(), in.Width());
        luminance_row<4, 2, 1, 0>(in.begin(), out.begin(), detail::pixel_count(in));
        break;
    case Geoimage::GREY:
        in.shallow_copy_to(out);
        break;
    case Geoimage::BITONAL:
        // Black 1 becomes 255, white 0 stays 0: the grey page is inverted.
        GeoimageTypeTransformer::transform_geo_binary_2_gray(in, out);
        for (unsigned char* p = out.begin(); p != out.end(); ++p)
            *p = static_cast<unsigned char>(0u - *p);
        break;
    default:
        // No pixel format: there are no bits to read behind the pixels.
        detail::require(in.PixelNum() == 0, detail::Fact::unknown_type);
        out.new_grey_img(in.Height(), in.Width());
        break;
    }
}

void Color2gray::find_bright_color(int n, unsigned char const* rgb, unsigned char* out) {
    detail::require(n >= 1, "find_bright_color needs at least one colour");
    unsigned char const* best = rgb;
    for (int i = 1; i < n; ++i) {
        unsigned char const* c = rgb + 3 * i;
        if (luminance(c[0], c[1], c[2]) > luminance(best[0], best[1], best[2]))
            best = c;
    }
    std::copy(best, best + 3, out);
}

void Color2gray::find_above_median_color(int n, unsigned char const* rgb, unsigned char* out) {
    if (n < 1)
        return;
    std::vector<std::pair<unsigned, int>> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        unsigned char const* c = rgb + 3 * i;
        order[i] = {luminance(c[0], c[1], c[2]), i};
    }
    std::stable_sort(order.begin(), order.end(),
                     [](std::pair<unsigned, int> const& a, std::pair<unsigned, int> const& b) {
                         return a.first > b.first;
                     });
    int const k = std::max(n / 2, 1);
    int sum[3] = {0, 0, 0};
    for (int i = 0; i < k; ++i)
        for (int band = 0; band < 3; ++band)
            sum[band] += rgb[3 * order[i].second + band];
    for (int band = 0; band < 3; ++band)
        out[band] = static_cast<unsigned char>(sum[band] / k);
}

}  // namespace geometric
