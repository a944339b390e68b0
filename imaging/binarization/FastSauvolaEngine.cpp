#include "imaging/binarization/FastSauvolaEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "imaging/detail/BitRows.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

namespace {

constexpr std::uint64_t integer_sqrt(std::uint64_t n) {
    std::uint64_t low = 0;
    std::uint64_t high = 1u << 20;
    while (low < high) {
        std::uint64_t const mid = (low + high + 1) / 2;
        if (mid * mid <= n)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

// t[i] = sqrt(v(i)) rounded down to three decimals, from v(i) * 10^6 exactly.
template <std::size_t N, class Millionfold>
constexpr std::array<float, N> deviation_table(Millionfold millionfold) {
    std::array<float, N> table{};
    for (std::size_t i = 0; i < N; ++i)
        table[i] = static_cast<float>(integer_sqrt(millionfold(i))) / 1000.0f;
    return table;
}

// sqrt(i / 10), sqrt(100 + 2 i) and sqrt(1000 + 10 i).
constexpr auto kFine = deviation_table<1001>([](std::uint64_t i) { return i * 100000; });
constexpr auto kMiddle = deviation_table<451>([](std::uint64_t i) { return (100 + 2 * i) * 1000000; });
constexpr auto kCoarse = deviation_table<1539>([](std::uint64_t i) { return (1000 + 10 * i) * 1000000; });

// The deviation of a variance from the tables; a negative variance counts as
// 0. Grey levels keep variances below 16256.25, index 1526 of the coarse
// table; the bound only guards rounding.
float table_deviation(float variance) {
    if (!(variance > 0.0f))
        return kFine[0];
    if (variance <= 100.0f)
        return kFine[static_cast<std::size_t>(variance * 10.0f)];
    if (variance <= 1000.0f)
        return kMiddle[static_cast<std::size_t>((static_cast<double>(variance) - 100.0) * 0.5)];
    std::size_t const index = static_cast<std::size_t>((static_cast<double>(variance) - 1000.0) / 10.0 + 0.5);
    return kCoarse[std::min(index, kCoarse.size() - 1)];
}

// Window sum of rows a ... b and columns c ... d, from integral rows a - 1
// (top) and b (bottom) and columns c - 1 (left) and d (right). Unsigned
// arithmetic wraps, so the sum is exact whenever it fits the type.
template <class Sum>
inline Sum window_sum(Sum const* top, Sum const* bottom, int left, int right) {
    return static_cast<Sum>(bottom[right] - bottom[left] - top[right] + top[left]);
}

// Window sums stay below 2^31 (narrow) or 2^63 (wide), so they convert to
// float as signed values, which is cheaper.
template <class Sum>
inline float to_float(Sum v) {
    return static_cast<float>(static_cast<std::make_signed_t<Sum>>(v));
}

// 1/128, exactly: multiplying by it rounds as dividing by 128 does.
constexpr float kOneOver128 = 0.0078125f;

class SauvolaThreshold {
public:
    explicit SauvolaThreshold(SauvolaPara const& para)
        : low(para.low_grey_level), high(para.high_grey_level), k(para.k), one_minus_k(1.0f - para.k) {}

    // 1 when v <= (s k / 128 + (1 - k)) m, the threshold truncated;
    // thresholds beyond the grey levels (or NaN, from an odd k) are held at
    // -1 and 255, which decides every grey level as they would.
    template <bool kExactDeviation>
    bool is_black(int v, float sum, float squares, float area) const {
        float const mean = sum / area;
        float const variance = squares / area - mean * mean;
        float const s = kExactDeviation ? std::sqrt(std::fabs(variance)) : table_deviation(variance);
        float threshold = (s * k * kOneOver128 + one_minus_k) * mean;
        if (!(threshold >= -1.0f))
            threshold = -1.0f;
        else if (threshold > 255.0f)
            threshold = 255.0f;
        return v <= static_cast<int>(threshold);
    }

    // Only grey levels from low to high need their window.
    template <class WindowRule>
    unsigned char decide(int v, WindowRule const& window_black) const {
        if (v > high)
            return 0;
        return v < low || window_black() ? 1 : 0;
    }

    int low;
    int high;
    float k;
    float one_minus_k;
};

#if defined(__SSE2__)
// The middle rule for columns x0 ... x1 - 1, four at a time, with the same
// single-precision steps as SauvolaThreshold::is_black<true>; returns the
// first column left to the scalar rule.
int middle_flags_sse2(SauvolaThreshold const& rule, unsigned char const* g, std::uint32_t const* st,
                      std::uint32_t const* sb, std::uint32_t const* qt, std::uint32_t const* qb, int x0, int x1,
                      int h, int w, float area, unsigned char* flags) {
    __m128i const low = _mm_set1_epi32(rule.low);
    __m128i const high = _mm_set1_epi32(rule.high);
    __m128i const zero = _mm_setzero_si128();
    __m128i const one = _mm_set1_epi8(1);
    __m128 const divisor = _mm_set1_ps(area);
    __m128 const k = _mm_set1_ps(rule.k);
    __m128 const one_minus_k = _mm_set1_ps(rule.one_minus_k);
    __m128 const scale = _mm_set1_ps(kOneOver128);
    __m128 const lowest = _mm_set1_ps(-1.0f);
    __m128 const highest = _mm_set1_ps(255.0f);
    __m128 const magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    auto load = [](std::uint32_t const* p) { return _mm_loadu_si128(reinterpret_cast<__m128i const*>(p)); };
    auto window = [&](std::uint32_t const* top, std::uint32_t const* bottom, int x) {
        __m128i const right = _mm_sub_epi32(load(bottom + x - h + w), load(top + x - h + w));
        __m128i const left = _mm_sub_epi32(load(bottom + x - h), load(top + x - h));
        return _mm_cvtepi32_ps(_mm_sub_epi32(right, left));
    };
    int x = x0;
    for (; x + 4 <= x1; x += 4) {
        std::int32_t four;
        std::memcpy(&four, g + x, sizeof four);
        __m128i const v = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), zero);
        __m128i const dark = _mm_cmplt_epi32(v, low);
        __m128i const bright = _mm_cmpgt_epi32(v, high);
        __m128i black = dark;
        // Windows only where a level lies between low and high.
        if (_mm_movemask_epi8(_mm_or_si128(dark, bright)) != 0xffff) {
            __m128 const mean = _mm_div_ps(window(st, sb, x), divisor);
            __m128 const variance = _mm_sub_ps(_mm_div_ps(window(qt, qb, x), divisor), _mm_mul_ps(mean, mean));
            __m128 const s = _mm_sqrt_ps(_mm_and_ps(variance, magnitude));
            __m128 threshold = _mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_mul_ps(s, k), scale), one_minus_k), mean);
            // max gives its second operand for a NaN, as the scalar rule.
            threshold = _mm_min_ps(_mm_max_ps(threshold, lowest), highest);
            __m128i const above = _mm_cmpgt_epi32(v, _mm_cvttps_epi32(threshold));
            black = _mm_or_si128(dark, _mm_andnot_si128(_mm_or_si128(bright, above), _mm_set1_epi32(-1)));
        }
        __m128i const bytes = _mm_and_si128(_mm_packs_epi16(_mm_packs_epi32(black, zero), zero), one);
        std::int32_t const packed = _mm_cvtsi128_si32(bytes);
        std::memcpy(flags + x, &packed, sizeof packed);
    }
    return x;
}
#endif

template <class Sum>
class Engine {
public:
    Engine(Geoimage const& grey, Geoimage& output, SauvolaPara const& para, SauvolaWindow const& window,
           IntegralRing<Sum>& ring, std::vector<unsigned char>& flags)
        : grey_(grey),
          output_(output),
          rule_(para),
          width_(grey.Width()),
          height_(grey.Height()),
          w_(window.side),
          h_(window.half),
          ring_rows_(window.ring_rows),
          band_(window.band) {
        std::size_t const cells = static_cast<std::size_t>(ring_rows_) * static_cast<std::size_t>(width_);
        ring.sums.resize(cells);
        ring.squares.resize(cells);
        sums_ = ring.sums.data();
        squares_ = ring.squares.data();
        // Whole bytes of flags; those past the last column stay 0.
        flags.assign(static_cast<std::size_t>(width_) + 8, 0);
        flags_ = flags.data();
    }

    void run() {
        for (int row = 0; row < ring_rows_; ++row)
            integrate_row(row);
        for (int y = 0; y < band_; ++y)
            band_row(y);
        for (int y = band_; y <= height_ - band_ - 2; ++y) {
            main_row(y);
            // Takes the slot of row y - B, which no later row reads.
            integrate_row(y + band_ + 1);
        }
        for (int y = height_ - band_ - 1; y < height_; ++y)
            band_row(y);
    }

private:
    std::size_t slot(int row) const {
        return static_cast<std::size_t>(row % ring_rows_) * static_cast<std::size_t>(width_);
    }
    Sum* sums_row(int row) const { return sums_ + slot(row); }
    Sum* squares_row(int row) const { return squares_ + slot(row); }

    // Integral row i from row i - 1 and the grey row i.
    void integrate_row(int i) {
        if (i == 0)
            accumulate_row<true>(0);
        else
            accumulate_row<false>(i);
    }

    template <bool kFirstRow>
    void accumulate_row(int i) {
        unsigned char const* g = grey_.get_nth_line(i);
        Sum* s = sums_row(i);
        Sum* q = squares_row(i);
        Sum const* above_s = kFirstRow ? nullptr : sums_row(i - 1);
        Sum const* above_q = kFirstRow ? nullptr : squares_row(i - 1);
        Sum run = 0;
        Sum run_squares = 0;
        for (int x = 0; x < width_; ++x) {
            run = static_cast<Sum>(run + g[x]);
            run_squares = static_cast<Sum>(run_squares + static_cast<std::uint32_t>(g[x]) * g[x]);
            s[x] = kFirstRow ? run : static_cast<Sum>(above_s[x] + run);
            q[x] = kFirstRow ? run_squares : static_cast<Sum>(above_q[x] + run_squares);
        }
    }

    template <bool kExactDeviation>
    bool window_black(int v, Sum const* st, Sum const* sb, Sum const* qt, Sum const* qb, int left, int right,
                      float area) const {
        return rule_.is_black<kExactDeviation>(v, to_float(window_sum(st, sb, left, right)),
                                               to_float(window_sum(qt, qb, left, right)), area);
    }

    // Rows and columns of the window clipped to the page; the divisor is
    // the clipped window's pixel count.
    void band_row(int y) {
        int const top = std::max(0, y - h_);
        int const bottom = std::min(height_ - 1, y + h_);
        int const rows = bottom - top;
        Sum const* st = sums_row(top);
        Sum const* sb = sums_row(bottom);
        Sum const* qt = squares_row(top);
        Sum const* qb = squares_row(bottom);
        unsigned char const* g = grey_.get_nth_line(y);
        for (int x = 0; x < width_; ++x)
            flags_[x] = rule_.decide(g[x], [&] {
                int const left = std::max(0, x - h_);
                int const right = std::min(width_ - 1, x + h_);
                float const area = static_cast<float>(rows * (right - left));
                return window_black<false>(g[x], st, sb, qt, qb, left, right, area);
            });
        store_flags(y);
    }

    // Left columns: rows y - h + 1 ... y + h, columns 1 ... x + h, divisor
    // (x + h) w. Middle: the w x w square from (x - h + 1, y - h + 1), with
    // the exact deviation. Right: rows as on the left, columns x ... W - 1,
    // divisor (W - x) w.
    void main_row(int y) {
        Sum const* st = sums_row(y - h_);
        Sum const* qt = squares_row(y - h_);
        Sum const* s_side = sums_row(y + h_);
        Sum const* q_side = squares_row(y + h_);
        Sum const* s_square = sums_row(y - h_ + w_);
        Sum const* q_square = squares_row(y - h_ + w_);
        unsigned char const* g = grey_.get_nth_line(y);
        int const right_start = width_ - band_;
        for (int x = 0; x < band_; ++x)
            flags_[x] = rule_.decide(g[x], [&] {
                float const area = static_cast<float>((x + h_) * w_);
                return window_black<false>(g[x], st, s_side, qt, q_side, 0, x + h_, area);
            });
        float const square_area = static_cast<float>(w_ * w_);
        int x = band_;
#if defined(__SSE2__)
        if constexpr (std::is_same_v<Sum, std::uint32_t>)
            x = middle_flags_sse2(rule_, g, st, s_square, qt, q_square, x, right_start, h_, w_, square_area, flags_);
#endif
        for (; x < right_start; ++x)
            flags_[x] = rule_.decide(g[x], [&] {
                return window_black<true>(g[x], st, s_square, qt, q_square, x - h_, x - h_ + w_, square_area);
            });
        for (x = right_start; x < width_; ++x)
            flags_[x] = rule_.decide(g[x], [&] {
                float const area = static_cast<float>((width_ - x) * w_);
                return window_black<false>(g[x], st, s_side, qt, q_side, x - 1, width_ - 1, area);
            });
        store_flags(y);
    }

    // The output row was white; its padding stays white.
    void store_flags(int y) {
        detail::pack_bits_at_least(flags_, width_, output_.get_nth_line(y), 1);
    }

    Geoimage const& grey_;
    Geoimage& output_;
    SauvolaThreshold rule_;
    int width_;
    int height_;
    int w_;
    int h_;
    int ring_rows_;
    int band_;
    Sum* sums_ = nullptr;
    Sum* squares_ = nullptr;
    unsigned char* flags_ = nullptr;
};

// The most pixels a window sums: the middle square, or the side windows of
// 2h rows reaching B + h columns.
long long largest_window(SauvolaWindow const& window) {
    long long const side = window.side;
    long long const rows = 2ll * window.half;
    return std::max(side * side, rows * (window.band + window.half));
}

}  // namespace

SauvolaWindow sauvola_window(int width, int height, SauvolaPara const& para) {
    int const shorter = std::min(width, height);
    int w = para.window;
    if (11ll * w > shorter)
        w = shorter / 11;
    if (!para.border_flag && w % 2 != 0)
        w += 1;
    w = std::max(w, 2);
    int const depth = para.border_flag ? 4 * w : w;
    return SauvolaWindow{w, w / 2, depth, depth + 1, depth / 2};
}

void run_fast_sauvola(Geoimage const& grey, Geoimage& output, SauvolaPara const& para, SauvolaWorkspace& workspace) {
    SauvolaWindow const window = sauvola_window(grey.Width(), grey.Height(), para);
    if (2ll * window.depth > std::min(grey.Width(), grey.Height()))
        throw Geometricexception(" The window size is too large");
    if (largest_window(window) * 255 * 255 <= 0x7fffffffll)
        Engine<std::uint32_t>(grey, output, para, window, workspace.narrow, workspace.flags).run();
    else
        Engine<std::uint64_t>(grey, output, para, window, workspace.wide, workspace.flags).run();
}

}  // namespace geometric
