/*
 * Checks the Sauvola binarizer against a slow reference built here from the same rules, then its
 * handling of failures, reuse and unusual parameters. The reference smooths a page, derives the
 * window from the page size, sums grey levels and their squares over the whole page and decides
 * pixel by pixel. The same page goes through the library with despeckling off, and both results
 * become row-by-row vectors of 0 and 1 that must be equal. Seeded random pages make a failing case
 * repeatable. Because the comparison is exact, a changed rounding or border rule in the library
 * has to be changed in the reference too.
 */
#include <velmo/imaging/binarization/SauvolaBinarization.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "imaging/binarization/FastSauvolaEngine.h"
#include "support/TestImages.h"

using geometric::Geoimage;
using geometric::Geometricexception;
using geometric::SauvolaBinarization;
using geometric::SauvolaPara;

namespace {

// ---- A direct transcription of the rules, pixel by pixel, over a full
// integral image, as the reference the ring-buffered binarizer must match.

struct Window {
    // Side, half side rounded down, depth, ring rows (depth + 1) and the width of the border bands
    // (depth / 2), in the order the expected values of the geometry test are written.
    int w, h, depth, ring, band;
};

// The side is capped at an eleventh of the shorter page side, made even when the border flag is
// off, then raised to at least 2. For 300 x 200 and window 35, 385 > 200 gives 200 / 11 = 18; with
// the border flag the depth is 72, the ring 73 and the band 36.
Window reference_window(int width, int height, SauvolaPara const& para) {
    // 64-bit, so that 11 * w cannot overflow for a large window field.
    long long const shorter = std::min(width, height);
    long long w = para.window;
    if (11 * w > shorter)
        w = shorter / 11;
    // The cap is not applied again after this step: on 400 x 390 a window of 35 passes it (385 <=
    // 390) and then runs as 36. The test != 0 also catches negative odd values, whose remainder is
    // -1.
    if (!para.border_flag && w % 2 != 0)
        ++w;
    if (w < 2)
        w = 2;
    int const side = static_cast<int>(w);
    int const depth = para.border_flag ? 4 * side : side;
    return {side, side / 2, depth, depth + 1, depth / 2};
}

// Exact integer square root, rounded down. The floating-point root is a first guess that may be
// off by rounding; the two loops move it until r * r <= n < (r + 1) * (r + 1).
long long floor_sqrt(long long n) {
    long long r = static_cast<long long>(std::sqrt(static_cast<long double>(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

// Takes a value multiplied by a million and returns its root cut to three decimals: for 2 the
// argument is 2000000, the integer root 1414 and the result 1.414.
float rounded_down(long long millionfold) { return static_cast<float>(floor_sqrt(millionfold)) / 1000.0f; }

// Deviation from a variance that is first put on a grid: steps of 0.1 up to 100, steps of 2 up to
// 1000, steps of 10 above. The first two ranges round down and the last rounds to the nearest
// step, so 103 counts as 102 and 1006 as 1010.
float table_deviation(float variance) {
    // The mean of squares minus the squared mean can fall slightly below zero in float arithmetic,
    // and floor_sqrt needs an argument that is not negative.
    if (variance < 0.0f)
        variance = 0.0f;
    // The product is cut to whole tenths before scaling: 2.57 becomes 25, then 2500000, and the
    // result is 1.581.
    if (variance <= 100.0f)
        return rounded_down(static_cast<long long>(variance * 10.0f) * 100000);
    if (variance <= 1000.0f)
        return rounded_down((100 + 2 * static_cast<long long>((static_cast<double>(variance) - 100.0) * 0.5)) * 1000000);
    return rounded_down(
        (1000 + 10 * static_cast<long long>((static_cast<double>(variance) - 1000.0) / 10.0 + 0.5)) * 1000000);
}

// The smoothing exactly as written: in place, border pixels reading what the
// image holds at that moment, interior pixels the unsmoothed 3 x 3 sums.
void reference_smooth(std::vector<int>& g, int width, int height, long long c) {
    // The interior sums need the levels from before smoothing, while g is overwritten as the loops
    // advance. Reading g in their place would feed smoothed neighbours into the sums.
    std::vector<int> const original = g;
    auto at = [&](int x, int y) -> int& { return g[static_cast<std::size_t>(y) * width + x]; };
    // Sum of three neighbours in a row of the unsmoothed image. It reads x - 1 and x + 1, so x
    // must lie in 1 ... width - 2.
    auto r = [&](int x, int y) {
        std::size_t const i = static_cast<std::size_t>(y) * width + x;
        return original[i - 1] + original[i] + original[i + 1];
    };
    int const last = width - 1;
    // The corner must come first, since the first column of row 1 later reads its smoothed value.
    // The weights 3 + 1 + 1 + 1 add up to the divisor 6, so a constant area keeps its level.
    at(0, 0) = (3 * at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) / 6;
    for (int x = 1; x < last; ++x)
        at(x, 0) = (4 * at(x, 0) + r(x, 0) + r(x, 1)) / 10;
    // Runs after the loop over the first row, so at(last - 1, 0) is already smoothed here while
    // both pixels of row 1 are not.
    at(last, 0) = (3 * at(last, 0) + at(last - 1, 0) + at(last - 1, 1) + at(last, 1)) / 6;
    // Stops before the last row, which keeps its original levels.
    for (int y = 1; y < height - 1; ++y) {
        // The two pixels above are already smoothed; the right neighbour and the two below still
        // hold original levels. Changing the loop order would change the result.
        at(0, y) = (5 * at(0, y) + at(0, y - 1) + at(1, y - 1) + at(1, y) + at(0, y + 1) + at(1, y + 1)) / 10;
        // The centre counts c + 1 times, once through its own row sum, which makes the weights c +
        // 9 in total. As c is 64-bit, a weight of 2000000000 times a level of 255 does not
        // overflow.
        for (int x = 1; x < last; ++x)
            at(x, y) = static_cast<int>((c * at(x, y) + r(x, y - 1) + r(x, y) + r(x, y + 1)) / (c + 9));
        // Unlike the first column, this pixel reads a row neighbour that has just been smoothed,
        // because the interior loop of the same row runs before it.
        at(last, y) = (5 * at(last, y) + at(last - 1, y - 1) + at(last, y - 1) + at(last - 1, y) +
                       at(last - 1, y + 1) + at(last, y + 1)) /
                      10;
    }
}

// Flattens the page row by row, so pixel (x, y) lands at y * width + x, the index used throughout
// the reference.
std::vector<int> pixels_of(Geoimage const& grey) {
    std::vector<int> g;
    for (int y = 0; y < grey.Height(); ++y)
        for (int x = 0; x < grey.Width(); ++x)
            g.push_back(grey.get_nth_line(y)[x]);
    return g;
}

Geoimage grey_of(std::vector<int> const& g, int width, int height) {
    return velmo_test::grey_image(width, height,
                                  [&](int x, int y) { return g[static_cast<std::size_t>(y) * width + x]; });
}

// 0/1 per pixel, 1 black.
std::vector<int> bits_of(Geoimage const& bitonal) {
    std::vector<int> b;
    for (int y = 0; y < bitonal.Height(); ++y)
        for (int x = 0; x < bitonal.Width(); ++x)
            b.push_back(bitonal.fast_get_pixel_binary_image(x, y));
    return b;
}

// Returns 1 for black and 0 for white per pixel. Smoothing works on a copy of the levels, so the
// page is left as it was.
std::vector<int> reference_sauvola(Geoimage const& page, SauvolaPara const& para) {
    int const width = page.Width();
    int const height = page.Height();
    std::vector<int> g = pixels_of(page);
    if (para.smoothing_flag)
        reference_smooth(g, width, height, para.smoothing_weight);
    Window const win = reference_window(width, height, para);
    // I(y, x): sums over rows 0 ... y and columns 0 ... x.
    std::vector<std::uint64_t> sums(static_cast<std::size_t>(width) * height);
    // Page-wide sums of squares outgrow 32 bits: 1300 x 1280 pixels of level 255 would reach about
    // 1.08e11.
    std::vector<std::uint64_t> squares(sums.size());
    for (int y = 0; y < height; ++y) {
        std::uint64_t row = 0;
        std::uint64_t row_squares = 0;
        for (int x = 0; x < width; ++x) {
            std::size_t const i = static_cast<std::size_t>(y) * width + x;
            row += static_cast<std::uint64_t>(g[i]);
            row_squares += static_cast<std::uint64_t>(g[i] * g[i]);
            // Adding the sum of the row above to the running row sum gives the total of the whole
            // rectangle down to this pixel.
            sums[i] = row + (y > 0 ? sums[i - width] : 0);
            squares[i] = row_squares + (y > 0 ? squares[i - width] : 0);
        }
    }
    // Rows a ... b and columns c ... d as I(b) - I(a - 1); a - 1 and c - 1 are never below 0.
    auto box = [&](std::vector<std::uint64_t> const& I, int a, int b, int c, int d) {
        auto v = [&](int y, int x) { return I[static_cast<std::size_t>(y) * width + x]; };
        // The unsigned intermediate value may wrap below zero when two rectangles are taken off
        // before their overlap is added back. Arithmetic modulo 2^64 still ends at the right sum.
        return v(b, d) - v(a - 1, d) - v(b, c - 1) + v(a - 1, c - 1);
    };
    std::vector<int> black(g.size(), 0);
    int const w = win.w, h = win.h, B = win.band;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int const v = g[static_cast<std::size_t>(y) * width + x];
            int& out = black[static_cast<std::size_t>(y) * width + x];
            // Both fixed levels are compared strictly and before any window is formed, so with the
            // defaults 49 is black and 201 white, while 50 and 200 go by their window.
            if (v < para.low_grey_level) {
                out = 1;
                continue;
            }
            if (v > para.high_grey_level)
                continue;
            int a, b, c, d;
            long long area;
            bool exact = false;
            // Top and bottom bands, tested before the side bands and therefore covering the page
            // corners. The window is cut at the page edge and the area counts the pixels left. The
            // + 1 keeps a - 1 and c - 1 at 0 or above, so row 0 and column 0 are left out of the
            // sums: with h = 9, y = 0 uses rows 1 ... 9.
            if (y < B || y > height - B - 2) {
                a = std::max(0, y - h) + 1;
                b = std::min(height - 1, y + h);
                c = std::max(0, x - h) + 1;
                d = std::min(width - 1, x + h);
                area = static_cast<long long>(b - a + 1) * (d - c + 1);
            } else if (x < B) {
                // Left band: the columns run from 1 to x + h, which makes x + h of them. With w =
                // 18 and x = 5 that is 14 columns and an area of 14 * 18 = 252.
                a = y - h + 1, b = y + h, c = 1, d = x + h;
                area = static_cast<long long>(x + h) * w;
            } else if (x < width - B) {
                // Full window of w by w pixels. Writing the end as y - h + w keeps the count right
                // for odd sides: w = 35 and h = 17 give rows y - 16 ... y + 18. Only this case
                // takes the true square root instead of the stepped one.
                a = y - h + 1, b = y - h + w, c = x - h + 1, d = x - h + w;
                area = static_cast<long long>(w) * w;
                exact = true;
            } else {
                // Right band: the columns start at x itself and run to the page edge. On a
                // 300-pixel width, x = 290 gives 10 columns.
                a = y - h + 1, b = y + h, c = x, d = width - 1;
                area = static_cast<long long>(width - x) * w;
            }
            // The types and the order of the float operations matter from here on. The threshold
            // is cut to an integer, so a tiny rounding difference can move it by one level and
            // flip a pixel.
            float const A = static_cast<float>(area);
            float const m = static_cast<float>(box(sums, a, b, c, d)) / A;
            float const variance = static_cast<float>(box(squares, a, b, c, d)) / A - m * m;
            // The absolute value guards the root against a variance that rounding has pushed just
            // below zero.
            float const s = exact ? std::sqrt(std::fabs(variance)) : table_deviation(variance);
            // Without contrast the threshold is (1 - k) times the mean: about 96 for a flat area
            // of 120 and k = 0.2, so the area stays white. The conversion needs a value that fits
            // an int; the test with NaN and infinite factors does not call this function.
            int const T = static_cast<int>((s * para.k / 128.0f + (1.0f - para.k)) * m);
            // A level equal to the threshold counts as black.
            out = v <= T ? 1 : 0;
        }
    return black;
}

// Structure at every scale and many grey levels between the low and high
// levels: a wavy background, noise, dark and bright patches, pure black and
// white specks.
Geoimage test_page(int width, int height, unsigned seed) {
    std::uint32_t state = seed;
    // Linear congruential generator modulo 2^32 that returns bits 8 to 23 of its state. Each call
    // advances the state, so adding or reordering draws changes every later pixel of a page.
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xffffu;
    };
    std::vector<int> g(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Ranges over 50 ... 190, and the noise adds -30 ... 30. The levels thus fall on both
            // sides of the default low and high levels.
            double const wave = 120.0 + 70.0 * std::sin(x / 17.0) * std::cos(y / 23.0);
            int v = static_cast<int>(wave) + static_cast<int>(next() % 61) - 30;
            if ((x / 9 + y / 7) % 5 == 0)
                v -= 60;
            // About one pixel in 97 becomes a speck, and a second draw chooses between 10 and 250.
            if (next() % 97 == 0)
                v = next() % 2 == 0 ? 10 : 250;
            // The dark patches can take the sum down to 50 - 30 - 60 = -40, which has to be
            // brought back to 0 for an 8-bit level.
            g[static_cast<std::size_t>(y) * width + x] = std::min(255, std::max(0, v));
        }
    return grey_of(g, width, height);
}

// Despeckling is turned off so that the output holds the bare threshold decisions. The image is
// returned after a failed run as well, which lets the failure test look at it.
Geoimage run_sauvola(Geoimage const& page, SauvolaPara const& para, bool* result = nullptr) {
    Geoimage out;
    SauvolaBinarization sauvola(&page, &out);
    sauvola.para = para;
    sauvola.despeckle_flag = false;
    bool const ok = sauvola.run_binarization();
    if (result != nullptr)
        *result = ok;
    return out;
}

bool all_white(Geoimage const& bitonal) {
    std::vector<int> const bits = bits_of(bitonal);
    return std::all_of(bits.begin(), bits.end(), [](int b) { return b == 0; });
}

}  // namespace

// Other tests lean on these defaults: they pass a smoothing weight of 2 to the reference and
// compare with 50 and 200 as plain numbers.
TEST(SauvolaBinarization, ParameterDefaults) {
    SauvolaPara const p;
    EXPECT_EQ(2, p.smoothing_weight);
    EXPECT_TRUE(p.smoothing_flag);
    EXPECT_EQ(50, p.low_grey_level);
    EXPECT_EQ(200, p.high_grey_level);
    EXPECT_EQ(35, p.window);
    EXPECT_FLOAT_EQ(0.2f, p.k);
    EXPECT_TRUE(p.border_flag);
}

// The window, ring and bands of a run, and the reference's the same.
TEST(SauvolaBinarization, WindowGeometry) {
    struct Case {
        int width, height;
        bool border;
        int window;
        Window expected;
    };
    Case const cases[] = {
        {300, 200, true, 35, {18, 9, 72, 73, 36}},    // 11 * 35 > 200: 200 / 11
        {300, 200, false, 35, {18, 9, 18, 19, 9}},
        {400, 390, false, 35, {36, 18, 36, 37, 18}},  // raised to even
        {400, 390, true, 35, {35, 17, 140, 141, 70}},
        {400, 390, true, 1, {2, 1, 8, 9, 4}},         // windows below 2 run as 2
        {400, 390, false, 0, {2, 1, 2, 3, 1}},
        {400, 390, true, -7, {2, 1, 8, 9, 4}},
        {20, 21, true, 35, {2, 1, 8, 9, 4}},          // 20 / 11 = 1
        {10, 300, true, 35, {2, 1, 8, 9, 4}},         // 10 / 11 = 0
    };
    for (Case const& c : cases) {
        SauvolaPara para;
        para.border_flag = c.border;
        para.window = c.window;
        geometric::SauvolaWindow const win = geometric::sauvola_window(c.width, c.height, para);
        Window const ref = reference_window(c.width, c.height, para);
        // Library and reference are each held against the written-out numbers, not just against
        // one another, so an error common to both would still show.
        for (Window const& w : {Window{win.side, win.half, win.depth, win.ring_rows, win.band}, ref}) {
            EXPECT_EQ(c.expected.w, w.w) << c.width << " x " << c.height << " window " << c.window;
            EXPECT_EQ(c.expected.h, w.h);
            EXPECT_EQ(c.expected.depth, w.depth);
            EXPECT_EQ(c.expected.ring, w.ring);
            EXPECT_EQ(c.expected.band, w.band);
        }
    }
}

TEST(SauvolaBinarization, MatchesTheRulesPixelForPixel) {
    struct Case {
        int width, height;
        bool border;
        int window;
        int weight;
        bool smoothing;
        int low, high;
    };
    Case const cases[] = {
        {300, 200, true, 35, 2, true, 50, 200},    // window 18, bands of 36
        {300, 200, false, 35, 2, true, 50, 200},   // window 18, bands of 9
        {400, 390, false, 35, 2, true, 50, 200},   // window 35 runs as 36
        {401, 397, true, 35, 2, true, 50, 200},    // odd window 35, D = 140
        {97, 203, true, 35, 0, true, 0, 255},      // every level by its window
        {120, 64, false, 6, 2, false, 50, 200},    // no smoothing
        {23, 30, true, 35, 2, true, 50, 200},      // window 2 on a 23-pixel page
        {20, 21, true, 35, 2, true, 50, 200},      // window 1 by the page's size runs as 2
        {21, 13, false, 35, 2, true, 50, 200},     // window 1 without the border flag is raised to 2
        {64, 50, true, 0, 2, true, 50, 200},       // window field 0 runs as 2
        {64, 50, false, -7, 2, true, 50, 200},     // negative window runs as 2
        {60, 120, true, 1, 2, true, 50, 200},      // window field 1 runs as 2
        {5, 4, false, 35, 2, true, 50, 200},       // window 2, a 4-row page
        {80, 90, false, 4, 500, true, 0, 255},         // a large smoothing weight
        {80, 90, false, 4, 2000000000, true, 0, 255},  // a huge smoothing weight
        {1300, 1280, true, 116, 2, true, 50, 200},     // windows whose squares need 64-bit sums
    };
    // Raised before each page is made, so every case gets its own content, starting from seed 4.
    unsigned seed = 3;
    for (Case const& c : cases) {
        SauvolaPara para;
        para.border_flag = c.border;
        para.window = c.window;
        para.smoothing_weight = c.weight;
        para.smoothing_flag = c.smoothing;
        para.low_grey_level = c.low;
        para.high_grey_level = c.high;
        Geoimage const page = test_page(c.width, c.height, ++seed);
        bool ok = false;
        Geoimage const out = run_sauvola(page, para, &ok);
        EXPECT_TRUE(ok) << c.width << " x " << c.height;
        std::vector<int> const expected = reference_sauvola(page, para);
        std::vector<int> const actual = bits_of(out);
        EXPECT_EQ(expected, actual) << c.width << " x " << c.height << " window " << c.window;
        // Requires both colours in the result, so that agreement on a blank page cannot pass for a
        // real comparison.
        int const blacks = static_cast<int>(std::count(actual.begin(), actual.end(), 1));
        EXPECT_GT(blacks, 0);
        EXPECT_LT(blacks, static_cast<int>(actual.size()));
    }
}

TEST(SauvolaBinarization, LowAndHighLevelsDecideAtOnce) {
    // A dark 49 on bright paper is black, a bright 201 among dark pixels white.
    Geoimage const page = velmo_test::grey_image(80, 80, [](int x, int y) {
        if (x == 20 && y == 20)
            return 49;
        if (x == 60 && y == 60)
            return 201;
        return x < 40 ? 230 : 60;
    });
    SauvolaPara para;
    // Smoothing would hide the effect: the 49 among 230s would become (3 * 49 + 8 * 230) / 11 =
    // 180, and the 201 among 60s would become 98, so neither would reach its fixed level.
    para.smoothing_flag = false;
    Geoimage const out = run_sauvola(page, para);
    EXPECT_EQ(1, out.fast_get_pixel_binary_image(20, 20));
    EXPECT_EQ(0, out.fast_get_pixel_binary_image(60, 60));
}

TEST(SauvolaBinarization, ConstantPageIsWhiteAndAGlyphBlack) {
    // Each smoothing rule leaves a constant level unchanged, and 120 lies between the fixed
    // levels, so the window threshold decides here.
    Geoimage const flat = velmo_test::grey_image(200, 200, [](int, int) { return 120; });
    EXPECT_TRUE(all_white(run_sauvola(flat, SauvolaPara())));

    // A dark grey bar (not below the low level) on light grey paper.
    Geoimage const glyph = velmo_test::grey_image(
        200, 200, [](int x, int y) { return x >= 90 && x < 100 && y >= 60 && y < 140 ? 80 : 180; });
    Geoimage const out = run_sauvola(glyph, SauvolaPara());
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            // The outline of the bar is left unchecked. Smoothing mixes 80 and 180 in the pixels
            // on either side of each edge, and either colour is accepted there; the inner pixels
            // have a 3 x 3 neighbourhood of pure 80.
            bool const inner = x >= 91 && x < 99 && y >= 61 && y < 139;
            bool const outside = x < 88 || x >= 102 || y < 58 || y >= 142;
            if (inner) {
                ASSERT_EQ(1, out.fast_get_pixel_binary_image(x, y)) << x << ", " << y;
            }
            if (outside) {
                ASSERT_EQ(0, out.fast_get_pixel_binary_image(x, y)) << x << ", " << y;
            }
        }
}

// A failed run returns false but still has to leave a bitonal, all-white output; its width is
// checked as well.
TEST(SauvolaBinarization, FailuresAreReportedAndLeaveTheOutputWhite) {
    struct Case {
        char const* what;
        int width, height;
        bool border;
        int weight;
        bool smoothing;
    };
    // The limits sit close to sizes that work. A 15-pixel side is refused, while 20 x 21 with the
    // same window of 2 and depth of 8 runs in the pixel-for-pixel test; without the border flag 3
    // pixels fail and 5 x 4 runs.
    Case const cases[] = {
        {"negative smoothing weight", 100, 100, true, -1, true},
        {"window too large for a 15-pixel page", 15, 40, true, 2, true},
        {"window too large for a 3-pixel page", 3, 40, false, 2, true},
        {"a 2 x 2 page", 2, 2, true, 2, true},
        {"a single pixel", 1, 1, false, 2, true},
    };
    for (Case const& c : cases) {
        SauvolaPara para;
        para.border_flag = c.border;
        para.smoothing_weight = c.weight;
        para.smoothing_flag = c.smoothing;
        Geoimage const page = velmo_test::grey_image(c.width, c.height, [](int x, int) { return x % 2 ? 40 : 120; });
        bool ok = true;
        Geoimage const out = run_sauvola(page, para, &ok);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(c.width, out.Width()) << c.what;
        EXPECT_EQ(Geoimage::BITONAL, out.obtain_type()) << c.what;
        EXPECT_TRUE(all_white(out)) << c.what;
    }
    // Without smoothing the weight is not read.
    SauvolaPara para;
    para.smoothing_flag = false;
    para.smoothing_weight = -1;
    bool ok = false;
    run_sauvola(test_page(100, 100, 1), para, &ok);
    EXPECT_TRUE(ok);
    // An empty page cannot be binarized either.
    Geoimage const none(0, 0, Geoimage::GREY);
    // ok is still true from the run above, so the false expected next has to come from this run.
    run_sauvola(none, SauvolaPara(), &ok);
    EXPECT_FALSE(ok);
}

TEST(SauvolaBinarization, CallersGreyPageIsNotSmoothed) {
    Geoimage const page = test_page(120, 90, 11);
    Geoimage const before = page;
    Geoimage out;
    SauvolaBinarization sauvola(&page, &out);
    ASSERT_TRUE(sauvola.run_binarization());
    EXPECT_EQ(before, page);

    Geoimage* grey = nullptr;
    sauvola.obtain_grayscale_img(&grey);
    ASSERT_NE(nullptr, grey);
    // The smoothed levels must live in an image of their own, since the caller's page was just
    // required to be unchanged.
    EXPECT_NE(&page, grey);
    std::vector<int> smoothed = pixels_of(page);
    reference_smooth(smoothed, 120, 90, 2);
    EXPECT_EQ(smoothed, pixels_of(*grey));

    // A hand-made check of one interior pixel and one first-column pixel.
    Geoimage const small = velmo_test::grey_image(4, 3, [](int x, int y) { return 10 * x + 40 * y; });
    Geoimage small_out;
    SauvolaBinarization small_sauvola(&small, &small_out);
    // The return value is not looked at, as only the grey image left behind matters. Smoothing is
    // expected even on a page of 4 x 3 pixels.
    small_sauvola.run_binarization();
    small_sauvola.obtain_grayscale_img(&grey);
    // (2 * 50 + (0+10+20) + (40+50+60) + (80+90+100)) / 11 = 550 / 11.
    EXPECT_EQ(50, grey->get_nth_line(1)[1]);
    // Row 0 first: (3 * 0 + 10 + 40 + 50) / 6 = 16; row 1 first reads it:
    // (5 * 40 + 16 + g(1, 0) smoothed + 50 + 80 + 90) / 10.
    int const above_right = grey->get_nth_line(0)[1];
    EXPECT_EQ(16, grey->get_nth_line(0)[0]);
    EXPECT_EQ((200 + 16 + above_right + 50 + 80 + 90) / 10, grey->get_nth_line(1)[0]);
    EXPECT_EQ(small.get_nth_line(2)[3], grey->get_nth_line(2)[3]);  // last row unsmoothed
}

// With nothing to smooth, a grey page needs no copy, and the grey image handed out is the caller's
// page itself.
TEST(SauvolaBinarization, UnsmoothedRunKeepsNoGreyImage) {
    Geoimage const page = test_page(120, 90, 12);
    Geoimage out;
    SauvolaBinarization sauvola(&page, &out);
    sauvola.para.smoothing_flag = false;
    ASSERT_TRUE(sauvola.run_binarization());
    Geoimage* grey = nullptr;
    sauvola.obtain_grayscale_img(&grey);
    EXPECT_EQ(&page, grey);
}

TEST(SauvolaBinarization, ConvertedColourPageIsSmoothedInPlace) {
    Geoimage const grey_page = test_page(90, 70, 13);
    // The constructor takes height before width, the reverse of grey_image, so this is a page 90
    // wide and 70 high.
    Geoimage colour(70, 90, Geoimage::COLOR);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x)
            for (int band = 0; band < 3; ++band)
                colour.get_nth_line(y)[3 * x + band] = grey_page.get_nth_line(y)[x];
    Geoimage out;
    SauvolaBinarization sauvola(&colour, &out);
    sauvola.despeckle_flag = false;
    ASSERT_TRUE(sauvola.run_binarization());
    Geoimage* grey = nullptr;
    sauvola.obtain_grayscale_img(&grey);
    std::vector<int> smoothed = pixels_of(grey_page);
    reference_smooth(smoothed, 90, 70, 2);
    EXPECT_EQ(smoothed, pixels_of(*grey));
    EXPECT_EQ(reference_sauvola(grey_page, SauvolaPara()), bits_of(out));
}

TEST(SauvolaBinarization, ReusedBinarizerAndAliasedOutput) {
    Geoimage const first = test_page(150, 120, 21);
    Geoimage const second = test_page(131, 177, 22);
    Geoimage out;
    SauvolaBinarization sauvola(&first, &out);
    sauvola.despeckle_flag = false;
    ASSERT_TRUE(sauvola.run_binarization());
    EXPECT_EQ(reference_sauvola(first, sauvola.para), bits_of(out));

    // A copy keeps the grey image it shares while the original runs on.
    SauvolaBinarization copy(sauvola);
    Geoimage* copy_grey = nullptr;
    copy.obtain_grayscale_img(&copy_grey);
    // Holds the pixels themselves, not the pointer, so that a later overwrite of the shared image
    // would be noticed.
    Geoimage const copy_grey_before = *copy_grey;

    // Covers a change of page size and then the same page twice. The repeated run has to start
    // from the page's own levels; starting from the grey image of the previous run would smooth
    // twice.
    for (Geoimage const* page : {&second, &first, &first}) {
        sauvola.input_image = page;
        ASSERT_TRUE(sauvola.run_binarization());
        EXPECT_EQ(reference_sauvola(*page, sauvola.para), bits_of(out));
        Geoimage* grey = nullptr;
        sauvola.obtain_grayscale_img(&grey);
        std::vector<int> smoothed = pixels_of(*page);
        reference_smooth(smoothed, page->Width(), page->Height(), 2);
        EXPECT_EQ(smoothed, pixels_of(*grey));
    }
    EXPECT_EQ(copy_grey_before, *copy_grey);

    // The output may be the page itself.
    Geoimage page = second;
    SauvolaBinarization in_place(&page, &page);
    in_place.despeckle_flag = false;
    ASSERT_TRUE(in_place.run_binarization());
    // The reference is computed from second, because page now holds the bitonal result.
    EXPECT_EQ(reference_sauvola(second, in_place.para), bits_of(page));
}

// Converting NaN or an out-of-range float to int is undefined in C++, so such thresholds need
// handling of their own. The run must still succeed for each factor.
TEST(SauvolaBinarization, OddThresholdFactorsStayDefined) {
    Geoimage const page = test_page(100, 100, 31);
    for (float k : {100.0f, -100.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SauvolaPara para;
        para.k = k;
        para.smoothing_flag = false;
        bool ok = false;
        Geoimage const out = run_sauvola(page, para, &ok);
        EXPECT_TRUE(ok) << k;
        // The fixed levels hold whatever k is.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                int const v = page.get_nth_line(y)[x];
                int const bit = out.fast_get_pixel_binary_image(x, y);
                // A NaN threshold whitens every level between them.
                int const expected = v < 50 ? 1 : (v > 200 || std::isnan(k) ? 0 : bit);
                ASSERT_EQ(expected, bit) << k << " at " << x << ", " << y;
            }
    }
}

// Calls the threshold step without run_binarization, so the output has to be prepared by hand. A
// null image, an unprepared output and a colour image each raise an exception instead of returning
// false.
TEST(SauvolaBinarization, DirectCallRefusesBadImages) {
    Geoimage const page = test_page(60, 60, 41);
    Geoimage out;
    SauvolaBinarization sauvola(&page, &out);
    Geoimage grey = page;
    EXPECT_THROW(sauvola.perform_quick_sauvola_binarization(nullptr), Geometricexception);
    // The output must be a bitonal image of the page's size.
    EXPECT_THROW(sauvola.perform_quick_sauvola_binarization(&grey), Geometricexception);
    out.new_bi_img(60, 60);
    EXPECT_TRUE(sauvola.perform_quick_sauvola_binarization(&grey));
    Geoimage colour(60, 60, Geoimage::COLOR);
    EXPECT_THROW(sauvola.perform_quick_sauvola_binarization(&colour), Geometricexception);
}
