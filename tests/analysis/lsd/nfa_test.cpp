// The significance test: binomial tail, log-gamma, rectangles and their
// improvement.
#include <velmo/analysis/lsd/NFAEnhancer.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using geometric::ImageObject;
using geometric::LineSegmentRect;

namespace {

// -log10 of the exact binomial tail, summed in long double.
double exact_nfa(int n, int k, double p, double logNT) {
    // Sums C(n, i) p^i (1 - p)^(n - i) for i = k ... n. Each term is built as a logarithm, since a
    // binomial coefficient such as C(2000, 300) is too large for a double. p must lie strictly
    // between 0 and 1.
    long double tail = 0.0L;
    for (int i = k; i <= n; ++i) {
        long double const log_term = std::lgamma(n + 1.0L) - std::lgamma(i + 1.0L) - std::lgamma(n - i + 1.0L) +
                                     i * std::log(static_cast<long double>(p)) +
                                     (n - i) * std::log1p(-static_cast<long double>(p));
        tail += std::exp(log_term);
    }
    return static_cast<double>(-std::log10(tail)) - logNT;
}

// The width extends half to each side of row y. The angle 0 matches the angles set by the fixture,
// and prec and p belong together: 22.5 / 180 = 0.125.
LineSegmentRect horizontal_rect(double x1, double x2, double y, double width) {
    LineSegmentRect r;
    r.x1 = x1;
    r.y1 = y;
    r.x2 = x2;
    r.y2 = y;
    r.width = width;
    r.theta = 0.0;
    r.prec = 22.5 * M_PI / 180.0;
    r.p = 0.125;
    return r;
}

// Every pixel starts aligned with a horizontal rectangle; tests overwrite angles where they need
// others. For 60 x 60 pixels log_nt is about 9.93, which a rectangle must overcome to score above
// 0.
class RectangleNfa : public ::testing::Test {
protected:
    RectangleNfa() {
        angles.initialize(60, 60);
        for (std::size_t i = 0; i < angles.size(); ++i)
            angles.data[i] = 0.0;
        log_nt = 5.0 * (std::log10(60.0) + std::log10(60.0)) / 2.0 + std::log10(11.0);
    }
    ImageObject<double> angles;
    double log_nt = 0.0;
};

}  // namespace

TEST(Nfa, SpecialCasesAreExact) {
    double const log_nt = 9.5;
    // With k = 0 the tail covers every outcome and equals 1, so only -logNT remains.
    EXPECT_EQ(geometric::calculate_nfa(0, 0, 0.125, log_nt), -log_nt);
    EXPECT_EQ(geometric::calculate_nfa(50, 0, 0.125, log_nt), -log_nt);
    // With k = n the tail is the single term p^n: 37 x 0.903 - 9.5 is about 23.9.
    EXPECT_EQ(geometric::calculate_nfa(37, 37, 0.125, log_nt), -log_nt - 37 * std::log10(0.125));
    EXPECT_EQ(geometric::calculate_nfa(12, 12, 7.0 / 180.0, 0.0), -12 * std::log10(7.0 / 180.0));
}

TEST(Nfa, TailMatchesTheExactBinomialSum) {
    // The case 30, 3 has k below the mean of 30 / 8 = 3.75. Its terms fall slowly, the second
    // being 27 / 28 of the first, so the sum cannot stop early there.
    struct Case {
        int n, k;
        double p;
    } const cases[] = {{100, 30, 0.125}, {400, 120, 0.125}, {60, 50, 0.125}, {2000, 300, 0.0625},
                       {30, 3, 0.125},   {500, 40, 7.0 / 180.0}};
    for (Case const& c : cases) {
        // Adding 8.0 back in the tolerance removes logNT, so the five per cent refer to the tail's
        // own logarithm.
        double const expected = exact_nfa(c.n, c.k, c.p, 8.0);
        // The tail stops once the rest is below a tenth of the result.
        EXPECT_NEAR(geometric::calculate_nfa(c.n, c.k, c.p, 8.0), expected, 0.05 * std::fabs(expected + 8.0) + 1e-6)
            << c.n << " " << c.k;
    }
}

TEST(Nfa, FirstTermBelowTheDoubleRangeFallsBackToItsLogarithm) {
    // C(5000, 4000) 0.125^4000 underflows: the log of the first term serves.
    double const log1 = std::lgamma(5001.0) - std::lgamma(4001.0) - std::lgamma(1001.0) + 4000 * std::log(0.125) +
                        1000 * std::log(0.875);
    // log1 is about -5950, while exp() already gives 0 below about -745. The first term is enough
    // because k is far above the mean of 625 and each further term is less than a twentieth of the
    // one before.
    EXPECT_NEAR(geometric::calculate_nfa(5000, 4000, 0.125, 3.0), -log1 / M_LN10 - 3.0, 1e-6);
}

TEST(Nfa, InvalidArgumentsAreRefused) {
    // The three calls break one rule each: k at most n, n not negative, p above 0.
    EXPECT_THROW(geometric::calculate_nfa(5, 6, 0.125, 1.0), geometric::Geometricexception);
    EXPECT_THROW(geometric::calculate_nfa(-1, 0, 0.125, 1.0), geometric::Geometricexception);
    EXPECT_THROW(geometric::calculate_nfa(5, 2, 0.0, 1.0), geometric::Geometricexception);
}

TEST(Nfa, LogGammaFormsFollowTheirRanges) {
    // The logarithm is 0 at x = 1, where a purely relative tolerance would demand an exact result;
    // hence the added 1.0.
    for (double x : {1.0, 2.5, 7.0, 15.0})
        EXPECT_NEAR(geometric::log_gamma_lanczos(x), std::lgamma(x), 1e-9 * (1.0 + std::fabs(std::lgamma(x)))) << x;
    for (double x : {15.5, 40.0, 1001.0, 123456.0})
        EXPECT_NEAR(geometric::log_gamma_windschitl(x), std::lgamma(x), 1e-10 * std::lgamma(x)) << x;
}

TEST(Nfa, DoubleEqualityIsRelative) {
    // The limit lies between 50 and 200 epsilons, relative to the larger value. At 1e300 the same
    // relative step is about 1e286 in absolute terms and still counts as equal.
    EXPECT_TRUE(geometric::is_double_equal(1.0, 1.0 + 50 * DBL_EPSILON));
    EXPECT_FALSE(geometric::is_double_equal(1.0, 1.0 + 200 * DBL_EPSILON));
    EXPECT_TRUE(geometric::is_double_equal(1e300, 1e300 * (1.0 + 50 * DBL_EPSILON)));
    // Next to zero the difference is measured against DBL_MIN, so only values far below it equal
    // 0; 1e-300 does not.
    EXPECT_TRUE(geometric::is_double_equal(0.0, DBL_MIN * 1e-15));
    EXPECT_FALSE(geometric::is_double_equal(0.0, 1e-300));
}

TEST_F(RectangleNfa, CountsThePixelsInsideTheImage) {
    // Columns 10 ... 20 of row 10, every pixel aligned: n = k = 11.
    EXPECT_EQ(geometric::calculate_rectangle_nfa(horizontal_rect(10.0, 20.0, 10.0, 1.0), angles),
              -log_nt - 11 * std::log10(0.125));
    // Half outside on the left: columns 0 ... 5 count.
    EXPECT_EQ(geometric::calculate_rectangle_nfa(horizontal_rect(-5.0, 5.0, 10.0, 1.0), angles),
              -log_nt - 6 * std::log10(0.125));
    // A wider rectangle with its lower row of undefined angles.
    for (int x = 0; x < 60; ++x)
        angles(x, 31) = geometric::NOTDEF;
    // The rectangle covers rows 30 and 31 in ten columns: 20 pixels, of which the 10 in row 30 are
    // aligned.
    double const half_aligned = geometric::calculate_rectangle_nfa(horizontal_rect(10.0, 19.0, 30.5, 2.0), angles);
    EXPECT_NEAR(half_aligned, exact_nfa(20, 10, 0.125, log_nt), 0.05 * std::fabs(half_aligned + log_nt));
}

TEST_F(RectangleNfa, EnhancementReportsHowTheRectanglePassed) {
    double log_nfa = 0.0;
    LineSegmentRect long_rect = horizontal_rect(10.0, 40.0, 10.0, 1.0);
    // Code 1 means that the rectangle passed as it was: 31 x 0.903 - 9.93 is about 18.
    EXPECT_EQ(geometric::NFAEnhancer(angles, 0.0).enhance_nfa(long_rect, log_nfa), 1);
    EXPECT_EQ(log_nfa, -log_nt - 31 * std::log10(0.125));

    // Eight aligned pixels fail at p = 1/8 and pass once p is halved five times.
    LineSegmentRect short_rect = horizontal_rect(10.0, 17.0, 10.0, 1.0);
    // Two halvings are enough to pass: 8 x log10(32) = 12.04 exceeds 9.93. The result still has
    // five, so the stage runs through all its steps and keeps the best value.
    EXPECT_EQ(geometric::NFAEnhancer(angles, 0.0).enhance_nfa(short_rect, log_nfa), 2);
    EXPECT_EQ(short_rect.p, 0.125 / 32.0);
    EXPECT_EQ(log_nfa, -log_nt - 8 * std::log10(0.125 / 32.0));

    // No pixel inside the image: -logNT fails every stage.
    LineSegmentRect outside = horizontal_rect(100.0, 120.0, 100.0, 1.0);
    EXPECT_EQ(geometric::NFAEnhancer(angles, 0.0).enhance_nfa(outside, log_nfa), -1);
    EXPECT_EQ(log_nfa, -log_nt);
}

TEST_F(RectangleNfa, EnhancementGoesOnToNarrowerShiftedAndFinerRectangles) {
    double const prec = 22.5 * M_PI / 180.0;
    double const slope = std::atan2(15.0, 30.0);
    // Pixels off the rectangle's angle by 0.7 prec are aligned at prec only,
    // by 0.4 prec also at prec / 2; every other pixel is undefined.
    struct Pixel {
        int x, y;
        double angle;
    };
    using Pixels = std::vector<Pixel>;
    // Both end columns are included, so 10 to 25 gives 16 pixels.
    auto row = [](int y, int x0, int x1, double angle) {
        Pixels pixels;
        for (int x = x0; x <= x1; ++x)
            pixels.push_back({x, y, angle});
        return pixels;
    };
    // These 16 pixels lie exactly on the centre line. The undefined ones at odd columns are about
    // 0.45 away from it: inside at width 1, outside at width 0.5.
    Pixels diagonal;
    for (int x = 10; x <= 40; x += 2)
        diagonal.push_back({x, 10 + (x - 10) / 2, slope + 0.7 * prec});
    LineSegmentRect along_diagonal = horizontal_rect(10.0, 40.0, 10.0, 1.0);
    // The end point and theta have to change together, since horizontal_rect() set the angle to 0.
    along_diagonal.y2 = 25.0;
    along_diagonal.theta = slope;
    // Rows 9 ... 11: the pixels of row 9 make the wide rectangle worse at a
    // finer precision; without them, row 10 gets better at one.
    Pixels rows_9_and_10 = row(10, 10, 19, 0.4 * prec);
    for (Pixel const& pixel : row(9, 10, 14, 0.7 * prec))
        rows_9_and_10.push_back(pixel);

    struct Case {
        char const* name;
        Pixels pixels;
        LineSegmentRect rect;
        int code;
        double width;
        double y1;
        double p;
        int k;  // the passing rectangle covers k pixels, all aligned
    };
    // In "side one" the rectangle spans 9.5 to 11 and takes in the empty row 10. Two steps each
    // cut 0.5 from the width and move the centre by 0.25, from 10.25 to 10.75, which leaves row 11
    // alone; "side two" mirrors this. In "finer again" ten pixels fail at 1/8 with 9.03 against
    // 9.93 and pass at 1/16 with 12.04.
    std::vector<Case> const cases = {
        {"narrower", diagonal, along_diagonal, 3, 0.5, 10.0, 0.125, 16},
        {"side one", row(11, 10, 25, 0.7 * prec), horizontal_rect(10.0, 25.0, 10.25, 1.5), 4, 0.5, 10.75, 0.125, 16},
        {"side two", row(9, 10, 25, 0.7 * prec), horizontal_rect(10.0, 25.0, 9.75, 1.5), 5, 0.5, 9.25, 0.125, 16},
        {"finer again", rows_9_and_10, horizontal_rect(10.0, 19.0, 10.0, 3.0), 6, 1.5, 10.0, 0.0625, 10},
    };
    for (Case const& c : cases) {
        // The cases share the fixture's image, so the pixels of the previous case have to be
        // cleared first.
        for (std::size_t i = 0; i < angles.size(); ++i)
            angles.data[i] = geometric::NOTDEF;
        for (Pixel const& pixel : c.pixels)
            angles(pixel.x, pixel.y) = pixel.angle;
        // enhance_nfa() changes the rectangle it is given, so it works on a copy of the constant
        // case.
        LineSegmentRect rect = c.rect;
        double log_nfa = 0.0;
        EXPECT_EQ(geometric::NFAEnhancer(angles, 0.0).enhance_nfa(rect, log_nfa), c.code) << c.name;
        EXPECT_EQ(rect.width, c.width) << c.name;
        EXPECT_EQ(rect.y1, c.y1) << c.name;
        EXPECT_EQ(rect.p, c.p) << c.name;
        EXPECT_DOUBLE_EQ(log_nfa, -log_nt - c.k * std::log10(c.p)) << c.name;
    }
}
