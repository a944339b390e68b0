/*
 * Pins the numerical behaviour of fitting a line a·x + b·y + c = 0 to points, mostly with b = -1
 * for sloped lines and b = 0 for vertical ones. The plain and weighted fits are checked first
 * against hand-made coefficients. They then serve as building blocks: the adaptive fit has to
 * equal a plain fit followed by weighted fits whose weights fall off with distance. The
 * orientation tests go a step further and compare fits along x and along y by their distance sums.
 * Noisy lines at many angles exercise the whole chain, and the last tests cover the distance and
 * normalisation helpers.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/geometry/GeolineAdaptiveLeastSquare.h>
#include <velmo/imaging/geometry/GeolineLeastSquare.h>
#include <velmo/imaging/geometry/LineFitting.h>
#include <velmo/imaging/geometry/LineFunctions.h>
#include <velmo/imaging/image/Geometricexception.h>

namespace {

using geometric::Geocoordinate;
using geometric::GeolineAdaptiveLeastSquare;
using geometric::GeolineBase;
using geometric::GeolineLeastSquare;

// Reads p[0] and p[1] unchecked, so each inner list needs at least two values. For T = int the
// cast drops fractions, which is why the int tests pass whole numbers.
template <class T>
std::vector<Geocoordinate<T>> points_of(std::vector<std::vector<double>> const& xy) {
    std::vector<Geocoordinate<T>> out;
    for (std::vector<double> const& p : xy)
        out.emplace_back(static_cast<T>(p[0]), static_cast<T>(p[1]));
    return out;
}

// Comparing bits is stricter than ==: it tells -0.0 from 0.0 and allows no rounding difference.
// memcpy is the well-defined way to read a double's bytes as an integer.
std::uint64_t bits_of(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Folded difference of two line angles, in degrees.
double angle_error(double first, double second) {
    // A line has no direction, so 179.5 and 0.5 degrees are nearly the same: d = 179 folds to 180
    // - 179 = 1. Both angles must lie in [0, 180) for the result to stay within 0 to 90.
    double const d = std::fabs(first - second);
    return d > 90.0 ? 180.0 - d : d;
}

template <class T>
class PlainFit : public ::testing::Test {};
using PointTypes = ::testing::Types<int, float, double>;
TYPED_TEST_SUITE(PlainFit, PointTypes);

// The plain fit returns true when it falls back to a vertical line and false for a sloped one.
// Points on y = 2x give {2, -1, 0}; points with x = 5 give x - 5 = 0, that is {1, 0, -5}.
TYPED_TEST(PlainFit, RegularAndVerticalLines) {
    GeolineLeastSquare line;
    EXPECT_FALSE(line.fit_line_least_squares(points_of<TypeParam>({{0, 0}, {1, 2}, {2, 4}})));
    EXPECT_EQ(line.obtain_coefficients(), (std::vector<double>{2, -1, 0}));
    EXPECT_TRUE(line.fit_line_least_squares(points_of<TypeParam>({{5, 0}, {5, 1}, {5, 7}})));
    EXPECT_EQ(line.obtain_coefficients(), (std::vector<double>{1, 0, -5}));
}

TEST(PointMoments, MeansOfCoordinatesAndProducts) {
    double mx = 0, my = 0, mxy = 0, mxx = 0, myy = 0;
    // The results are means, not sums: mxy = (1·2 + 3·4) / 2 = 7, mxx = (1 + 9) / 2 = 5 and myy =
    // (4 + 16) / 2 = 10.
    geometric::calculate_point_moments(points_of<int>({{1, 2}, {3, 4}}), mx, my, mxy, mxx, myy);
    EXPECT_EQ(mx, 2.0);
    EXPECT_EQ(my, 3.0);
    EXPECT_EQ(mxy, 7.0);
    EXPECT_EQ(mxx, 5.0);
    EXPECT_EQ(myy, 10.0);
}

template <class T>
class WeightedFit : public ::testing::Test {};
using WeightedPointTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(WeightedFit, WeightedPointTypes);

// Here the flag runs the other way from the plain fit: false means the vertical fallback was
// taken. The weights are normalised in the caller's vector, 2/4, 1/4 and 1/4, even on that path,
// so a caller who needs the raw weights must keep a copy.
TYPED_TEST(WeightedFit, VerticalFallbackNormalisesTheWeights) {
    GeolineLeastSquare line;
    std::vector<double> weights{2, 1, 1};
    EXPECT_FALSE(line.fit_line_weighted_least_squares(points_of<TypeParam>({{5, 0}, {5, 1}, {5, 7}}), weights));
    EXPECT_EQ(line.obtain_coefficients(), (std::vector<double>{1, 0, -5}));
    EXPECT_EQ(weights, (std::vector<double>{0.5, 0.25, 0.25}));
}

TEST(WeightedFitOfDoubles, RegularFitAndTooFewWeights) {
    GeolineLeastSquare line;
    // Surplus weights are allowed: with three points the fourth entry is neither needed nor
    // overwritten and stays 5.
    std::vector<double> weights{1, 1, 1, 5};
    EXPECT_TRUE(line.fit_line_weighted_least_squares(points_of<double>({{0, 1}, {1, 3}, {2, 5}}), weights));
    EXPECT_NEAR(line.a, 2.0, 1e-6);
    EXPECT_EQ(line.b, -1.0);
    EXPECT_NEAR(line.c, 1.0, 1e-6);
    EXPECT_EQ(weights[3], 5.0);
    // Fewer weights than points is an error and throws.
    std::vector<double> short_weights{1};
    EXPECT_THROW(line.fit_line_weighted_least_squares(points_of<double>({{0, 1}, {1, 3}}), short_weights),
                 geometric::Geometricexception);
}

// An x variance of 1e-7 lies below the float epsilon of about 1.19e-7 but far above the double
// epsilon. The plain fit therefore calls these points vertical, while the weighted fit still
// computes a slope. Both calls return true, but with opposite meanings, so the nonzero b confirms
// the weighted result.
TEST(VerticalFallback, PlainFitIsStrictFloatEpsilonWeightedFitDoubleEpsilon) {
    double const half = std::sqrt(1e-7);  // var x = half² = 1e-7
    std::vector<Geocoordinate<double>> const points{{half, 0}, {-half, 1}};
    GeolineLeastSquare plain;
    EXPECT_TRUE(plain.fit_line_least_squares(points));
    GeolineLeastSquare weighted;
    std::vector<double> weights{1, 1};
    EXPECT_TRUE(weighted.fit_line_weighted_least_squares(points, weights));
    EXPECT_NE(weighted.b, 0.0);
}

TEST(FastExponential, BitPatternsOfTheApproximation) {
    struct Case {
        double x;
        std::uint64_t bits;
    };
    // The low 32 bits are zero in all these patterns, so the approximation carries just the
    // precision of the high word. Input -100 still gives a positive value, and anything lower
    // tried here gives exactly zero.
    Case const cases[] = {
        {0.0, 0x3FEF127F00000000ull},
        {-1.0, 0x3FD7FD3800000000ull},
        {-100.0, 0x36EAC2C300000000ull},
        {-100.0001, 0x0ull},
        {-1e300, 0x0ull},
    };
    for (Case const& c : cases)
        EXPECT_EQ(bits_of(GeolineAdaptiveLeastSquare::fastexp(c.x)), c.bits) << c.x;
    // exp(0) comes out as 0.971 rather than 1: the pattern above reads as 1.94202 · 2^-1. Weights
    // built from it are therefore meaningful relative to one another, not as absolute values.
    EXPECT_NEAR(GeolineAdaptiveLeastSquare::fastexp(0.0), 0.9710078, 1e-7);
    EXPECT_NEAR(GeolineAdaptiveLeastSquare::fastexp(-1.0), 0.3748302, 1e-7);
    EXPECT_GT(GeolineAdaptiveLeastSquare::fastexp(-100.0), 0.0);
    EXPECT_TRUE(std::isnan(GeolineAdaptiveLeastSquare::fastexp(NAN)));
}

// The reweighting by hand: the plain fit, then `fits` weighted fits with
// weights fastexp(-factor · distance).
template <class T>
GeolineBase reweighted(std::vector<Geocoordinate<T>> const& points, double factor, int fits) {
    // The distances are measured anew from the current line before each weighted fit, and the
    // vector that receives them is turned into weights in place. With fits = 0 the result is the
    // plain fit.
    GeolineLeastSquare line;
    line.fit_line_least_squares(points);
    for (int i = 0; i < fits; ++i) {
        std::vector<double> weights;
        geometric::calculate_point_line_distances(line, points, weights);
        for (double& w : weights)
            w = GeolineAdaptiveLeastSquare::fastexp(-factor * w);
        line.fit_line_weighted_least_squares(points, weights);
    }
    return line;
}

TEST(AdaptiveFit, WeightScaleFollowsTheLargestInitialDistance) {
    struct Case {
        double scale;  // the largest distance from the plain fit y = 0
        bool adaptive;
        double factor;
    };
    // With scaling on, a largest distance of 2.0 gives the factor 1 / 2.0 = 0.5, whereas 0.3 gives
    // 4.0 and not 1 / 0.3 = 3.33. With scaling off the factor is 1 for both distances.
    Case const cases[] = {{0.3, true, 4.0}, {2.0, true, 0.5}, {0.3, false, 1.0}, {2.0, false, 1.0}};
    for (Case const& c : cases) {
        // Symmetric about x = 0 with mean y 0, so the plain fit is y = 0 and
        // the weighted one shifts by how strongly the weights fall off.
        double const s = c.scale;
        auto const points = points_of<double>({{-2, s}, {-1, -s / 2}, {0, -s}, {1, -s / 2}, {2, s}});
        GeolineAdaptiveLeastSquare fit;
        fit.fit_line_adaptive_least_squares(points, c.adaptive, 1000.0);  // one weighted fit
        EXPECT_TRUE(static_cast<GeolineBase const&>(fit) == reweighted(points, c.factor, 1)) << s;
        // A different factor has to give a different line; otherwise the equality above would hold
        // for any factor and prove nothing.
        EXPECT_FALSE(static_cast<GeolineBase const&>(fit) == reweighted(points, c.factor + 1.0, 1)) << s;
    }
}

// With tolerance 0 the loop runs until its cap. The outlier (3, 9) keeps the line moving, so nine
// fits and ten fits still differ and the count can be checked.
TEST(AdaptiveFit, ZeroToleranceMakesTenWeightedFits) {
    auto const points = points_of<float>({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {3, 9}});
    GeolineAdaptiveLeastSquare fit;
    fit.fit_line_adaptive_least_squares(points, false, 0.0);
    EXPECT_EQ(GeolineAdaptiveLeastSquare::MAXIMUM_LOOP, 10);
    EXPECT_TRUE(static_cast<GeolineBase const&>(fit) == reweighted(points, 1.0, 10));
    EXPECT_FALSE(static_cast<GeolineBase const&>(fit) == reweighted(points, 1.0, 9));
}

// All distances are zero, so all weights are the same fastexp(0). The common factor cancels in the
// normalisation, 0.971 / (4 · 0.971) = 0.25, and weights of 1.0 give the same line. The adaptive
// pass also covers a largest distance of zero.
TEST(AdaptiveFit, CollinearPointsStopAfterOneEqualWeightFit) {
    auto const points = points_of<double>({{0, 1}, {1, 3}, {2, 5}, {3, 7}});
    GeolineLeastSquare expected;
    std::vector<double> equal(points.size(), 1.0);
    expected.fit_line_weighted_least_squares(points, equal);
    for (bool adaptive : {false, true}) {
        GeolineAdaptiveLeastSquare fit;
        fit.fit_line_adaptive_least_squares(points, adaptive, 0.01);
        EXPECT_TRUE(static_cast<GeolineBase const&>(fit) == expected) << adaptive;
    }
}

TEST(AdaptiveFit, OutlierLosesItsPull) {
    std::vector<Geocoordinate<float>> points;
    for (int x = 0; x <= 8; ++x)
        points.emplace_back(static_cast<float>(x), 0.5f * static_cast<float>(x) + 2.0f);
    // The outlier sits at the mean x of 4 and five above the line y = 0.5x + 2. The plain fit thus
    // keeps its slope and rises by 5 / 10 = 0.5, which makes plain_offset 0.5 and the limit for
    // the fixed fall-off 0.05.
    points.emplace_back(4.0f, 9.0f);
    GeolineLeastSquare plain;
    plain.fit_line_least_squares(points);
    double const plain_offset = std::fabs(plain.c - 2.0);
    // The fixed fall-off rejects the outlier; the one scaled to the largest
    // distance (here 4.5) only weakens it.
    GeolineAdaptiveLeastSquare fixed;
    fixed.fit_line_adaptive_least_squares(points, false, 0.0001);
    EXPECT_LT(std::fabs(fixed.c - 2.0), plain_offset / 10.0);
    EXPECT_NEAR(fixed.a, 0.5, 0.01);
    GeolineAdaptiveLeastSquare scaled;
    scaled.fit_line_adaptive_least_squares(points, true, 0.0001);
    EXPECT_LT(std::fabs(scaled.c - 2.0), plain_offset);
}

TEST(AdaptiveFit, PointsBeyondEveryWeightKeepThePlainFit) {
    // Two far clusters: every point lies more than 100 from the plain fit.
    auto const points = points_of<double>({{0, -500}, {0, 500}, {1, 500}, {1, -500}});
    // The plain fit is y = 0 and all four points are 500 away. fastexp(-500) is exactly zero, so
    // the weights sum to zero and cannot be normalised; the expected result is the plain line, not
    // NaN.
    GeolineLeastSquare plain;
    plain.fit_line_least_squares(points);
    GeolineAdaptiveLeastSquare fit;
    fit.fit_line_adaptive_least_squares(points, false, 0.01);
    EXPECT_TRUE(static_cast<GeolineBase const&>(fit) == plain);
}

TEST(OrientationFit, ExchangedFitConvertsBack) {
    auto const points = points_of<double>({{1, 0}, {2, 2}, {3, 4}});  // x = 0.5 y + 1
    GeolineAdaptiveLeastSquare fit;
    // Orientation 1 fits x as a function of y, here x = 0.5y + 1, and then solves for y again: a =
    // 1 / 0.5 = 2 and c = -1 / 0.5 = -2.
    fit.fit_line_in_orientation(points, 1, 0.01, false);
    // The weighted cross sum is single precision.
    EXPECT_NEAR(fit.a, 2.0, 1e-5);
    EXPECT_EQ(fit.b, -1.0);
    EXPECT_NEAR(fit.c, -2.0, 1e-5);
}

// Both orientations pass exactly through y = 3, so their distance sums tie at zero. EXPECT_EQ
// treats -0.0 as 0.0, so the sign bit is what shows that the exchanged fit won.
TEST(BestOrientationFit, HorizontalPointsTieToTheExchangedFit) {
    auto const points = points_of<float>({{0, 3}, {1, 3}, {2, 3}, {5, 3}});
    GeolineAdaptiveLeastSquare fit;
    fit.fit_line_best_orientation(points, false);
    EXPECT_EQ(fit.a, 0.0);
    EXPECT_TRUE(std::signbit(fit.a));  // -b'/a' of the exchanged vertical line
    EXPECT_EQ(fit.b, -1.0);
    EXPECT_EQ(fit.c, 3.0);
}

TEST(BestOrientationFit, IsTheOrientationFitWithTheSmallerDistanceSum) {
    // Nearly horizontal, with an outlier that the exchanged fit follows.
    auto const points = points_of<double>({{0, 0}, {10, 1}, {20, 0}, {30, 1}, {40, 8}});
    GeolineAdaptiveLeastSquare along_x;
    along_x.fit_line_in_orientation(points, 0, 0.01, false);
    GeolineAdaptiveLeastSquare along_y;
    along_y.fit_line_in_orientation(points, 1, 0.01, false);
    double const sum_x = geometric::calculate_distance_sum(along_x, points);
    double const sum_y = geometric::calculate_distance_sum(along_y, points);
    // Makes sure the two orientations really differ, with the fit along x ahead, before the best
    // fit is compared with it.
    ASSERT_LT(sum_x, sum_y);
    GeolineAdaptiveLeastSquare best;
    best.fit_line_best_orientation(points, false);
    // Bit equality also fixes the tolerance: the best fit takes none as an argument, yet it has to
    // reproduce the fit made with 0.01.
    EXPECT_EQ(bits_of(best.a), bits_of(along_x.a));
    EXPECT_EQ(bits_of(best.b), bits_of(along_x.b));
    EXPECT_EQ(bits_of(best.c), bits_of(along_x.c));
    EXPECT_NEAR(best.a, 0.0255447, 1e-6);
    EXPECT_NEAR(best.c, 0.134428, 1e-5);
}

template <class T>
void expect_vertical_fit(std::vector<Geocoordinate<T>> const& points, double x, bool adaptive) {
    GeolineAdaptiveLeastSquare fit;
    fit.fit_line_best_orientation(points, adaptive);
    // Converting an exchanged fit of a vertical line back divides by a slope near zero, so
    // infinities are the main risk and are ruled out before the angle is used. A failed ASSERT
    // leaves this helper, not the calling test.
    ASSERT_TRUE(std::isfinite(fit.a) && std::isfinite(fit.b) && std::isfinite(fit.c));
    EXPECT_NEAR(fit.angle(), 90.0, 1e-6);
    Geocoordinate<double> crossing;
    // The second line is y = 50, inside the points' range of 0 to 98. The x of the crossing
    // locates the fitted line whatever scale its coefficients have.
    ASSERT_TRUE(geometric::calculate_line_intersection(fit, GeolineBase(0, 1, -50), crossing));
    EXPECT_NEAR(crossing.x, x, 1e-6);
}

TEST(BestOrientationFit, VerticalPointsGiveAFiniteVerticalLine) {
    // These x values are exact in float as well, so both point types can share one expected value.
    for (double x : {5.0, 5.25, 0.0, -12.5}) {
        for (bool adaptive : {false, true}) {
            std::vector<Geocoordinate<double>> points;
            std::vector<Geocoordinate<float>> single;
            for (int y = 0; y <= 100; y += 7) {
                points.emplace_back(x, y);
                single.emplace_back(static_cast<float>(x), static_cast<float>(y));
            }
            expect_vertical_fit(points, x, adaptive);
            expect_vertical_fit(single, x, adaptive);
        }
    }
}

// A small deterministic generator for noise in [-1, 1).
class Noise {
public:
    double next() {
        // Unsigned arithmetic wraps modulo 2^64, which the generator relies on. The shift keeps
        // the top 53 bits; dividing by 2^52 gives [0, 2), and subtracting 1 gives [-1, 1).
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    std::uint64_t state_ = 12345;
};

// Places 81 points from -100 to 100 along the direction (ux, uy) around the centre (300, 200). The
// noise is added along the normal (-uy, ux), so amplitude bounds the distance from the true line.
template <class T>
std::vector<Geocoordinate<T>> noisy_line(double angle, double amplitude, Noise& noise) {
    double const radians = angle * 3.141592653589793 / 180.0;
    double const ux = std::cos(radians), uy = std::sin(radians);
    std::vector<Geocoordinate<T>> points;
    for (int i = -40; i <= 40; ++i) {
        double const along = 2.5 * i;
        double const across = amplitude * noise.next();
        points.emplace_back(static_cast<T>(300.0 + along * ux - across * uy),
                            static_cast<T>(200.0 + along * uy + across * ux));
    }
    return points;
}

template <class T>
void expect_recovered(double angle, bool adaptive) {
    // A fresh generator restarts from the same state, so all angles and both point types see the
    // same noise sequence.
    Noise noise;
    auto const points = noisy_line<T>(angle, 1.0, noise);
    GeolineAdaptiveLeastSquare fit;
    fit.fit_line_best_orientation(points, adaptive);
    // Within half a degree of the true direction and a pixel of the true centre.
    EXPECT_LT(angle_error(fit.angle(), angle), 0.5) << angle << " adaptive " << adaptive;
    std::vector<double> distance;
    geometric::calculate_point_line_distances(fit, std::vector<Geocoordinate<double>>{{300.0, 200.0}}, distance);
    EXPECT_LT(distance[0], 1.0) << angle << " adaptive " << adaptive;
}

TEST(BestOrientationFit, NoisyLinesOfEveryOrientationAreRecovered) {
    for (double angle = 0.0; angle < 180.0; angle += 7.5) {
        for (bool adaptive : {false, true}) {
            expect_recovered<float>(angle, adaptive);
            expect_recovered<double>(angle, adaptive);
        }
    }
    // Extra angles close to vertical, and close to 0 and 180, where the fitted angle may wrap to
    // the other end of the range.
    for (double angle : {89.5, 90.0, 90.5, 179.5, 0.5})
        expect_recovered<double>(angle, true);
}

TEST(DistanceSum, TruncatesAfterEveryPoint) {
    struct Case {
        double offset;
        double sum;
    };
    // The running sum loses its fraction after each addition: with 1.6 it goes 1.6 → 1, 2.6 → 2,
    // 3.6 → 3, not 4.8. Offsets of 0.9 never get past zero.
    Case const cases[] = {{0.9, 0.0}, {1.6, 3.0}, {2.0, 6.0}};
    GeolineBase const axis(0, 1, 0);
    for (Case const& c : cases) {
        std::vector<std::vector<double>> const xy{{0, c.offset}, {1, -c.offset}, {2, c.offset}};
        EXPECT_EQ(geometric::calculate_distance_sum(axis, points_of<double>(xy)), c.sum);
        EXPECT_EQ(geometric::calculate_distance_sum(axis, points_of<float>(xy)), static_cast<float>(c.sum));
    }
    // A line without direction yields NaN, and the truncation has to let it through.
    EXPECT_TRUE(std::isnan(geometric::calculate_distance_sum(GeolineBase(), points_of<double>({{0, 0}}))));
}

TEST(LineDistanceDeviation, SampleDeviationOfTheDistances) {
    GeolineBase const axis(0, 1, 0);
    // The distances 0 and 2 have mean 1 and squared deviations summing to 2; dividing by n - 1 = 1
    // gives √2. A single point has no spread and gives 0.
    EXPECT_DOUBLE_EQ(geometric::calculate_line_distance_deviation(axis, points_of<float>({{0, 0}, {1, 2}})),
                     std::sqrt(2.0));
    EXPECT_EQ(geometric::calculate_line_distance_deviation(axis, points_of<float>({{0, 5}})), 0.0);
}

TEST(ThreeSigmaNormalization, MapsIntoTheUnitRange) {
    // Equal values have zero deviation and take a separate result of 1/3, not the 0.5 that the
    // scaling below gives a value at the mean.
    std::vector<double> flat{1, 1, 1};
    geometric::perform_three_sigma_normalization(flat);
    for (double v : flat)
        EXPECT_DOUBLE_EQ(v, 1.0 / 3.0);

    // Mean 5 and sample deviation 7.071 give -5 / 21.213 = -0.2357, and (-0.2357 + 1) / 2 =
    // 0.3821.
    std::vector<double> pair{0, 10};
    geometric::perform_three_sigma_normalization(pair);
    EXPECT_NEAR(pair[0], 0.3821, 1e-4);
    EXPECT_NEAR(pair[1], 0.6178, 1e-4);

    // Twenty equal values put the odd one 4.36 deviations from the mean. Unclipped it would map to
    // about 1.23, or -0.23 for the dip, so the exact 1 and 0 show the clamping.
    std::vector<double> spike(20, 0.0);
    spike.push_back(100.0);
    geometric::perform_three_sigma_normalization(spike);
    EXPECT_EQ(spike.back(), 1.0);
    std::vector<double> dip(20, 100.0);
    dip.push_back(0.0);
    geometric::perform_three_sigma_normalization(dip);
    EXPECT_EQ(dip.back(), 0.0);

    std::vector<double> empty;
    geometric::perform_three_sigma_normalization(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
