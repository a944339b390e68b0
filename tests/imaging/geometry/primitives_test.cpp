/*
 * Checks the basic geometry types and the free functions that work on them, using small inputs
 * whose results can be worked out by hand. Boxes count whole pixels with inclusive bounds. Lines
 * hold the coefficients of a·x + b·y + c = 0, and the variant with points derives those
 * coefficients from the points it stores. Much of the checking concerns the edges: empty boxes and
 * lines, parallel lines, too few points, truncation to int, and which outputs stay untouched when
 * a call has no result.
 */
#include <cfloat>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <velmo/imaging/geometry/Coordinate.h>
#include <velmo/imaging/geometry/Geobox.h>
#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/geometry/GeolineBase.h>
#include <velmo/imaging/geometry/GeolineBasePoints.h>
#include <velmo/imaging/geometry/LineFunctions.h>
#include <velmo/imaging/geometry/MeanAndDeviation.h>
#include <velmo/imaging/geometry/PolygonMeasures.h>
#include <velmo/imaging/image/Geometricexception.h>

namespace {

using geometric::Geobox;
using geometric::Geocoordinate;
using geometric::GeolineBase;
using geometric::GeolineBasePoints;
using PointF = Geocoordinate<float>;
using PointI = Geocoordinate<int>;

// Takes the minimum corner first, while the Geobox constructor expects the maximum corner first.
// Passing these arguments straight through would build an inverted box.
Geobox<int> box(int min_x, int min_y, int max_x, int max_y) { return Geobox<int>(max_x, max_y, min_x, min_y); }

TEST(Geobox, EmptyBoxHasNegativeExtentButNoAreaAndGrowsToOnePixel) {
    Geobox<int> b;
    // Width is max - min + 1, so in an empty box each minimum exceeds its maximum by 101000. Area
    // and diagonal report 0 instead, since the product of two negative extents would look like a
    // real area.
    EXPECT_EQ(b.width(), -100999);
    EXPECT_EQ(b.height(), -100999);
    EXPECT_EQ(b.area(), 0);
    EXPECT_EQ(b.diagonal(), 0);
    // The first point sets all four bounds, giving a box of one pixel. Its diagonal is √(1 + 1) =
    // 1.41, truncated to 1.
    b.reset(PointI(5, 7));
    EXPECT_EQ(b.min_x, 5);
    EXPECT_EQ(b.max_x, 5);
    EXPECT_EQ(b.min_y, 7);
    EXPECT_EQ(b.max_y, 7);
    EXPECT_EQ(b.width(), 1);
    EXPECT_EQ(b.height(), 1);
    EXPECT_EQ(b.area(), 1);
    EXPECT_EQ(b.diagonal(), 1);
}

TEST(Geobox, ResetOnlyWidensAndDiagonalTruncates) {
    Geobox<int> b = box(0, 0, 2, 3);
    // Despite its name, reset takes a point in and does not start over: (1, 1) is already inside,
    // so the 3 by 4 box keeps its area of 12.
    b.reset(PointI(1, 1));
    EXPECT_EQ(b.area(), 12);
    EXPECT_EQ(b.diagonal(), 5);
    b.reset(PointI(-1, 0));
    EXPECT_EQ(b.min_x, -1);
    EXPECT_EQ(b.diagonal(), 5);  // sqrt(16 + 16) = 5.66
}

// Bounds belong to the box, so boxes that share just a column or a corner pixel intersect, while
// neighbours at 10 and 11 do not. Intersection is checked in both directions because it is
// symmetric; containment is not.
TEST(Geobox, IntersectAndContainIncludeTheirBounds) {
    struct Case {
        Geobox<int> first, second;
        bool intersect, contain;
    };
    Case const cases[] = {
        {box(0, 0, 10, 10), box(10, 0, 20, 10), true, false},   // one shared column
        {box(0, 0, 10, 10), box(10, 10, 20, 20), true, false},  // one shared corner pixel
        {box(0, 0, 10, 10), box(11, 0, 20, 10), false, false},
        {box(0, 0, 10, 10), box(0, 11, 10, 20), false, false},
        {box(0, 0, 10, 10), box(0, 0, 10, 10), true, true},  // itself
        {box(0, 0, 10, 10), box(2, 3, 10, 4), true, true},
        {box(0, 0, 10, 10), box(2, 3, 11, 4), true, false},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.first.intersect(c.second), c.intersect);
        EXPECT_EQ(c.second.intersect(c.first), c.intersect);
        EXPECT_EQ(c.first.contain(c.second), c.contain);
    }
}

TEST(Geobox, MoveRightGivesTheStripFromTheOldRightEdge) {
    Geobox<int> b = box(20, 4, 30, 9);
    // The box changes in place and returns itself, so calls can be chained. The new left bound is
    // the old right bound, 30, so the column is shared by both positions; y is unchanged.
    Geobox<int>& moved = b.move_right(10);
    EXPECT_EQ(&moved, &b);
    EXPECT_EQ(b.min_x, 30);
    EXPECT_EQ(b.max_x, 40);
    EXPECT_EQ(b.min_y, 4);
    EXPECT_EQ(b.max_y, 9);
}

TEST(GeolineBase, AngleLiesInHalfOpenRange) {
    struct Case {
        GeolineBase line;
        double angle;
    };
    // The slope is -a / b, so {-1, -1, 0} is y = -x and reports 135 rather than -45. A line with a
    // = b = 0 has no direction but still reports 90, so callers have to test is_empty to recognise
    // it.
    Case const cases[] = {
        {{0, -1, 5}, 0.0},     {{1, 0, -3}, 90.0},    {{1, -1, 0}, 45.0},
        {{-1, -1, 0}, 135.0},  {{1, 1e-17, 0}, 90.0}, {{0, 0, 0}, 90.0},
    };
    for (Case const& c : cases)
        EXPECT_NEAR(c.line.angle(), c.angle, 1e-12) << c.line.a << " " << c.line.b;
    EXPECT_EQ(GeolineBase(1, 1e-17, 0).angle(), 90.0);
}

TEST(GeolineBase, EqualityToleratesDoubleEpsilonPerCoefficient) {
    GeolineBase const line(1.0, -1.0, 0.0);
    // A difference of exactly one DBL_EPSILON still counts as equal, while 3 or 4 epsilons do not.
    // The tolerance is tiny, so computed lines match only if their rounding is nearly identical.
    EXPECT_TRUE(line == GeolineBase(1.0 + DBL_EPSILON, -1.0, DBL_EPSILON));
    EXPECT_FALSE(line != GeolineBase(1.0 + DBL_EPSILON, -1.0, DBL_EPSILON));
    EXPECT_TRUE(line != GeolineBase(1.0, -1.0, 3 * DBL_EPSILON));
    EXPECT_TRUE(line != GeolineBase(1.0, -1.0 - 4 * DBL_EPSILON, 0.0));
}

TEST(GeolineBase, CoefficientsAppendAndSetCoefNeedsThree) {
    GeolineBase line(1, 2, 3);
    std::vector<double> out{7, 8};
    // This overload appends and does not clear, so 7 and 8 stay in front. The overload without an
    // argument returns just the three coefficients.
    line.obtain_coefficients(out);
    EXPECT_EQ(out, (std::vector<double>{7, 8, 1, 2, 3}));
    EXPECT_EQ(line.obtain_coefficients(), (std::vector<double>{1, 2, 3}));
    // Values after the third are ignored, whereas fewer than three throw.
    line.set_coef({4, 5, 6, 9});
    EXPECT_EQ(line.obtain_coefficients(), (std::vector<double>{4, 5, 6}));
    EXPECT_THROW(line.set_coef({1, 2}), geometric::Geometricexception);
    // Emptiness depends on a and b alone; c = 4 does not make a line. clear() resets c as well.
    EXPECT_TRUE(GeolineBase(0, 0, 4).is_empty());
    EXPECT_TRUE(GeolineBase(0, -1, 4).is_horizontal_line());
    EXPECT_TRUE(GeolineBase(1, 0, 4).is_vertical_line());
    line.clear();
    EXPECT_TRUE(line.is_empty());
    EXPECT_EQ(line.c, 0.0);
}

TEST(LineIntersection, CrossingParallelAndTruncation) {
    GeolineBase const diagonal(1, -1, 0);       // y = x
    GeolineBase const anti_diagonal(-1, -1, 4);  // y = -x + 4
    Geocoordinate<double> pd;
    EXPECT_TRUE(geometric::calculate_line_intersection(diagonal, anti_diagonal, pd));
    EXPECT_DOUBLE_EQ(pd.x, 2.0);
    EXPECT_DOUBLE_EQ(pd.y, 2.0);

    // A determinant of 1e-17 counts as parallel. The call then returns false and leaves the output
    // point as it was, so the old coordinates must not be taken for a result.
    PointF pf(-7, -7);
    EXPECT_FALSE(geometric::calculate_line_intersection(GeolineBase(1e-17, 1, 0), GeolineBase(0, 1, 3), pf));
    EXPECT_EQ(pf, PointF(-7, -7));

    PointI pi;
    // An int point truncates toward zero: the crossing (2.9, -2.9) becomes (2, -2), not (2, -3).
    EXPECT_TRUE(geometric::calculate_line_intersection(GeolineBase(1, 0, -2.9), GeolineBase(0, 1, 2.9), pi));
    EXPECT_EQ(pi, PointI(2, -2));
    EXPECT_TRUE(geometric::calculate_line_intersection(GeolineBase(1, 0, -0.1), GeolineBase(0, 1, 0), pf));
    EXPECT_EQ(pf.x, 0.1f);
}

// Converting a double outside the int range, or NaN, to int is undefined behaviour in C++. Such
// crossings must be refused before the conversion, again without touching the point.
TEST(LineIntersection, IntPointRefusesCrossingOutsideIntRange) {
    PointI p(3, 4);
    EXPECT_FALSE(geometric::calculate_line_intersection(GeolineBase(1, 0, -1e12), GeolineBase(0, 1, 0), p));
    EXPECT_FALSE(geometric::calculate_line_intersection(GeolineBase(NAN, 1, 0), GeolineBase(0, 1, 0), p));
    EXPECT_EQ(p, PointI(3, 4));
}

TEST(PointLineDistances, ResizeAndMeasureEveryPointType) {
    // The normal (3, 4) has length 5, so the distances of (0, 0) and (3, 4) are 5 / 5 = 1 and 20 /
    // 5 = 4. The output is resized to the number of points, so none of the five old entries
    // survive.
    GeolineBase const line(3, 4, -5);
    std::vector<double> distances(5, -1.0);
    geometric::calculate_point_line_distances(line, std::vector<PointI>{{0, 0}, {3, 4}}, distances);
    EXPECT_EQ(distances, (std::vector<double>{1.0, 4.0}));
    geometric::calculate_point_line_distances(line, std::vector<Geocoordinate<double>>{{1, 0.5}}, distances);
    EXPECT_EQ(distances, (std::vector<double>{0.0}));
    std::vector<float> single;
    geometric::calculate_point_line_distances(GeolineBase(1, 0, 0), std::vector<PointF>{{0.1f, 0}, {-2, 9}},
                                              single);
    EXPECT_EQ(single, (std::vector<float>{0.1f, 2.0f}));
}

TEST(GeolineBasePoints, TwoPointLines) {
    GeolineBasePoints<int> vertical;
    vertical.use_two_points(PointI(3, 1), PointI(3, 9));
    EXPECT_EQ(vertical.obtain_coefficients(), (std::vector<double>{1, 0, -3}));
    EXPECT_EQ(vertical.first_point(), PointI(3, 1));
    EXPECT_EQ(vertical.second_point(), PointI(3, 9));

    GeolineBasePoints<float> nearly_vertical;
    // The x values differ by just 1e-8, which counts as vertical; a slope would be about -5e8. The
    // line then takes its x from the first point, not from the mean.
    nearly_vertical.use_two_points(PointF(1e-8f, 0), PointF(0, 5));
    EXPECT_EQ(nearly_vertical.obtain_coefficients(), (std::vector<double>{1, 0, -static_cast<double>(1e-8f)}));

    GeolineBasePoints<float> sloped;
    sloped.use_two_points(PointF(0, 0), PointF(2, 1));
    EXPECT_EQ(sloped.obtain_coefficients(), (std::vector<double>{0.5, -1, 0}));
    // A second call replaces the stored points, which is why the size is still 2 afterwards.
    sloped.use_two_points(PointF(0, 1), PointF(2, 3));
    EXPECT_EQ(sloped.obtain_coefficients(), (std::vector<double>{1, -1, 1}));
    EXPECT_EQ(sloped.points.size(), 2u);
    sloped.clear();
    EXPECT_TRUE(sloped.is_empty());
    EXPECT_TRUE(sloped.points.empty());
}

TEST(GeolineBasePoints, AngleAndPointHasNoVerticalCase) {
    GeolineBasePoints<float> line;
    // With tan 45° = 1, c follows from the point: 2 - 1·1 = 1.
    line.use_angle_and_point(45.0, PointF(1, 2));
    EXPECT_NEAR(line.a, 1.0, 1e-15);
    EXPECT_EQ(line.b, -1.0);
    EXPECT_NEAR(line.c, 1.0, 1e-15);
    ASSERT_EQ(line.points.size(), 1u);
    // In double arithmetic the tangent of 90 degrees is huge but finite, so b stays -1 and a grows
    // past 1e15. Use two points when a true vertical line with b = 0 is needed.
    line.use_angle_and_point(90.0, PointF(1, 2));
    EXPECT_EQ(line.b, -1.0);
    EXPECT_GT(std::fabs(line.a), 1e15);
}

TEST(GeolineBasePoints, MeansLengthAndMissingPoints) {
    GeolineBasePoints<int> line;
    // Without points the mean and the length are 0, but asking for a point throws.
    EXPECT_EQ(line.average_x_coordinate(), 0);
    EXPECT_EQ(line.length(), 0.0);
    EXPECT_THROW(line.first_point(), geometric::Geometricexception);
    // Means are truncated to the int point type: 14 / 3 = 4.67 gives 4. The length follows the
    // points in order, 5 + 6 = 11, and is not the distance between the two ends.
    line.points = {{0, 0}, {3, 4}, {3, 10}};
    EXPECT_EQ(line.average_x_coordinate(), 2);
    EXPECT_EQ(line.average_y_coordinate(), 4);
    EXPECT_DOUBLE_EQ(line.length(), 11.0);
    line.points.resize(1);
    EXPECT_THROW(line.second_point(), geometric::Geometricexception);
}

// The running sum is truncated after each point and then divided by the number of points. For c =
// -2.5 the distances 2.5, 1.5 and 2.5 build up as 2, 3, 5, giving 5 / 3. No points give 0 rather
// than a division by zero.
TEST(GeolineBasePoints, SegmentDistanceTruncatesAfterEveryPoint) {
    struct Case {
        double c;
        std::vector<PointI> points;
        double distance;
    };
    // Lines y = -c; the points lie at 0.6 + 0.6 and 1.5 + 1.5 from them.
    Case const cases[] = {
        {-0.6, {{0, 0}, {5, 0}}, 0.0},
        {-1.5, {{0, 0}, {4, 3}}, 1.0},
        {-2.5, {{0, 0}, {0, 4}, {9, 5}}, 5.0 / 3.0},
        {-1.0, {}, 0.0},
    };
    for (Case const& c : cases) {
        GeolineBasePoints<int> segment;
        segment.points = c.points;
        EXPECT_EQ(segment.distance_between_linesegment_and_line(GeolineBase(0, 1, c.c)), c.distance);
    }
}

// With a = b = 0 the normal has length zero, so the distance is infinite for c = 1 and NaN for c =
// 0. Callers have to check for finite values themselves.
TEST(GeolineBasePoints, SegmentDistanceToEmptyLineIsNotFinite) {
    GeolineBasePoints<int> segment;
    segment.use_two_points(PointI(0, 0), PointI(4, 3));
    EXPECT_FALSE(std::isfinite(segment.distance_between_linesegment_and_line(GeolineBase(0, 0, 1))));
    EXPECT_TRUE(std::isnan(segment.distance_between_linesegment_and_line(GeolineBase(0, 0, 0))));
}

TEST(MeanAndDeviation, SampleDeviationInEachPrecision) {
    // The sum is 40, so the mean is 5, and the squared deviations add up to 32. Dividing by n - 1
    // = 7 makes this the sample deviation.
    std::vector<double> const values{2, 4, 4, 4, 5, 5, 7, 9};
    double mean = 0, deviation = 0;
    geometric::calculate_mean_and_deviation(values.begin(), values.end(), mean, deviation);
    EXPECT_DOUBLE_EQ(mean, 5.0);
    EXPECT_DOUBLE_EQ(deviation, std::sqrt(32.0 / 7.0));

    // Integer input must still be computed in floating point: an integer division 32 / 7 = 4 would
    // give a deviation of 2.
    std::vector<int> const ints{2, 4, 4, 4, 5, 5, 7, 9};
    geometric::calculate_mean_and_deviation(ints.begin(), ints.end(), mean, deviation);
    EXPECT_DOUBLE_EQ(deviation, std::sqrt(32.0 / 7.0));

    std::vector<float> const floats{2, 4, 4, 4, 5, 5, 7, 9};
    float fmean = 0, fdeviation = 0;
    geometric::calculate_mean_and_deviation(floats.begin(), floats.end(), fmean, fdeviation);
    EXPECT_EQ(fmean, 5.0f);
    EXPECT_EQ(fdeviation, std::sqrt(32.0f / 7.0f));

    // One value has no n - 1 to divide by and yields deviation 0. An empty range sets both outputs
    // to 0, overwriting the 3 left from the call before.
    std::vector<double> const single{3};
    geometric::calculate_mean_and_deviation(single.begin(), single.end(), mean, deviation);
    EXPECT_EQ(mean, 3.0);
    EXPECT_EQ(deviation, 0.0);
    geometric::calculate_mean_and_deviation(single.begin(), single.begin(), mean, deviation);
    EXPECT_EQ(mean, 0.0);
    EXPECT_EQ(deviation, 0.0);
}

TEST(PolygonMeasures, ShoelaceAreaInEitherOrientation) {
    std::vector<PointF> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_EQ(geometric::calculate_polygon_area(square), 4.0f);
    // Reversing the order flips the sign of the shoelace sum, so the same area of 4 shows that the
    // absolute value is returned. Fewer than three points enclose nothing and give 0.
    std::vector<PointF> const reversed(square.rbegin(), square.rend());
    EXPECT_EQ(geometric::calculate_polygon_area(reversed), 4.0f);
    EXPECT_EQ(geometric::calculate_polygon_area({{0, 0}, {5, 5}}), 0.0f);
    EXPECT_EQ(geometric::calculate_polygon_area({}), 0.0f);
}

TEST(PolygonMeasures, RatiosAgainstTheBox) {
    // The polygon runs through pixel coordinates 0 to 9, so its sides are 9 long, while the frame
    // counts 10 pixels per side. That gives 81 / 100 = 0.81 for the area and 36 / 40 = 0.9 for the
    // perimeter.
    std::vector<PointI> const clockwise{{0, 0}, {0, 9}, {9, 9}, {9, 0}};
    std::vector<PointI> const counter_clockwise(clockwise.rbegin(), clockwise.rend());
    Geobox<int> const frame = box(0, 0, 9, 9);
    for (std::vector<PointI> const& square : {clockwise, counter_clockwise}) {
        EXPECT_DOUBLE_EQ(geometric::calculate_polygon_thickness(square, frame), 0.81);
        float area_ratio = 0, perimeter_ratio = 0;
        geometric::calculate_polygon_inner_outer_ratio(square, frame, area_ratio, perimeter_ratio);
        EXPECT_EQ(area_ratio, 0.81f);
        EXPECT_EQ(perimeter_ratio, 0.9f);
    }
    EXPECT_EQ(geometric::calculate_polygon_thickness({{0, 0}, {9, 9}}, frame), 0.0);
}

TEST(Geocoordinate, NearestDistanceTakesTheFirstSmallest) {
    // The points (1, 1) and (-1, -1) are equally near at √2; the earlier index, 2, wins.
    std::vector<PointF> const points{{3, 4}, {0, 5}, {1, 1}, {-1, -1}};
    PointF const origin(0, 0);
    float distance = 0;
    int index = -1;
    origin.nearest_distance(points, distance, index);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(distance, std::sqrt(2.0f));

    std::vector<PointF> const with_self{{0, 0}, {3, 4}};
    origin.nearest_distance_exclude_itself(with_self, distance, index);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(distance, 5.0f);
    // With nothing left to compare, the index becomes 0 and the distance 1e10. The index looks
    // valid, so the distance is what reveals that no neighbour was found.
    origin.nearest_distance_exclude_itself({{0, 0}}, distance, index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(distance, 1e10f);
}

TEST(Geocoordinate, NearestWithSelectedPointsMapsBackAndSorts) {
    std::vector<PointF> const points{{0, 0}, {9, 9}, {8, 8}, {10, 10}, {10, 11}};
    PointF const here(10, 12);
    // The selected indices are the ones to skip. Of the remaining points 0, 2 and 4, the nearest
    // is third in that reduced list, and its position has to be mapped back to index 4. The
    // caller's list is sorted as a side effect.
    std::vector<int> selected{3, 1};
    float distance = 0;
    int index = -1;
    here.nearest_distance_with_selected_points(points, distance, index, selected);
    EXPECT_EQ(selected, (std::vector<int>{1, 3}));
    EXPECT_EQ(index, 4);
    EXPECT_EQ(distance, 1.0f);

    // When all points are skipped, the distance is 10000 and the index keeps its old value. This
    // differs from the previous search, which sets the index to 0.
    std::vector<int> all{4, 0, 3, 2, 1};
    index = 77;
    here.nearest_distance_with_selected_points(points, distance, index, all);
    EXPECT_EQ(distance, 10000.0f);
    EXPECT_EQ(index, 77);

    std::vector<int> first{0};
    here.nearest_distance_with_selected_points({{0, 0}, {50, 50}}, distance, index, first);
    EXPECT_EQ(index, 1);
}

TEST(Geocoordinate, ComparisonsAndConstruction) {
    EXPECT_TRUE(geometric::operator==<float>(PointF(1, 2), PointF(1, 2)));
    EXPECT_FALSE(PointF(1, 2) == PointF(1, 3));
    EXPECT_TRUE(Geocoordinate<double>(1, 2) != Geocoordinate<double>(2, 2));
    EXPECT_FALSE(Geocoordinate<double>(1, 2) != Geocoordinate<double>(1, 2));
    // One argument fills both coordinates, so PointI(4) is (4, 4) and not (4, 0).
    EXPECT_EQ(PointI(4), PointI(4, 4));
    PointF p;
    EXPECT_EQ(p, PointF(0, 0));
    p.set(2, 3);
    EXPECT_EQ(p, PointF(2, 3));
}

// The checks happen at compile time: the size is asserted statically, and the assignments merely
// have to compile and run.
TEST(Coordinate, IsEightAssignableBytes) {
    static_assert(sizeof(geometric::Coordinate) == 8, "eight bytes");
    geometric::Coordinate first, second;
    first = second;
    first = geometric::Coordinate();
    SUCCEED();
}

}  // namespace
