/*
 * Checks the conversion between the integer corner record, which keeps x and y in separate arrays,
 * and a vector of float points. The tests go through both directions of transform, then through
 * the comparison and the conditional reset built around the same two forms. Lists with fewer or
 * more than four points are tried as well, since a vector, unlike the record, can have any length.
 */
#include <velmo/boundary/correction/ControlPointsTransformer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using geometric::ControlPointsTransformer;
using Point = geometric::Geocoordinate<float>;
using Transformer = ControlPointsTransformer<float>;

namespace {

// Takes the corners as x, y pairs and sorts them into the record's two arrays: record(1, 2, 3, 4,
// ...) has x = {1, 3, ...} and y = {2, 4, ...}.
ControlPointCorners record(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) {
    return ControlPointCorners{{x0, x1, x2, x3}, {y0, y1, y2, y3}};
}

}  // namespace

TEST(ControlPoints, RecordsCompareAndClear) {
    ControlPointCorners a = record(1, 2, 3, 4, 5, 6, 7, 8);
    ControlPointCorners b = a;
    EXPECT_TRUE(geometric::operator==(a, b));
    b.y[3] = 9;
    EXPECT_FALSE(geometric::operator==(a, b));
    geometric::clean_control_points(a);
    EXPECT_TRUE(geometric::operator==(a, record(0, 0, 0, 0, 0, 0, 0, 0)));
}

TEST(ControlPoints, InitialisedToTheImageRectangle) {
    std::vector<Point> corners{Point(5, 5)};
    // The point already in the list must be replaced, not kept. The far corners are the last
    // pixels, 639 and 479, not the size, which is why a 1 x 1 image puts all four corners on (0,
    // 0).
    geometric::intialize_control_points(corners, 640, 480);
    EXPECT_TRUE(corners == (std::vector<Point>{Point(0, 0), Point(639, 0), Point(639, 479), Point(0, 479)}));
    geometric::intialize_control_points(corners, 1, 1);
    EXPECT_TRUE(corners == std::vector<Point>(4, Point(0, 0)));
}

TEST(ControlPoints, PointListsCompareExactly) {
    float const nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(std::vector<Point>() == std::vector<Point>());
    EXPECT_FALSE((std::vector<Point>{Point(1, 2)} == std::vector<Point>{Point(1, 2), Point(3, 4)}));
    EXPECT_FALSE((std::vector<Point>{Point(1, 2)} == std::vector<Point>{Point(1, 2.0001f)}));
    // A NaN is unequal to itself, so a list holding one does not even equal an identical list.
    EXPECT_FALSE((std::vector<Point>{Point(nan, 0)} == std::vector<Point>{Point(nan, 0)}));
}

TEST(ControlPoints, ToTheRecordRoundsHalfUp) {
    struct Case {
        float v;
        // The rule is floor(v + 0.5). It sends -2.5 to -2, where std::round gives -3, and -0.6 to
        // -1, where cutting v + 0.5 to an int gives 0.
        int rounded;
    } const cases[] = {{2.5f, 3}, {-2.5f, -2}, {2.49f, 2}, {-0.6f, -1}, {7.0f, 7}};
    for (Case const& c : cases) {
        std::vector<Point> corners(4, Point(c.v, c.v));
        ControlPointCorners out{};
        Transformer::transform(corners, out);
        EXPECT_EQ(out.x[0], c.rounded) << c.v;
        EXPECT_EQ(out.y[3], c.rounded) << c.v;
    }
}

TEST(ControlPoints, ThreePointsLeaveTheRecordAlone) {
    ControlPointCorners out = record(1, 1, 1, 1, 1, 1, 1, 1);
    Transformer::transform(std::vector<Point>(3, Point(9, 9)), out);
    EXPECT_TRUE(geometric::operator==(out, record(1, 1, 1, 1, 1, 1, 1, 1)));
}

TEST(ControlPoints, RecordRoundTripIsExact) {
    ControlPointCorners const in = record(-3, 4, 100, -2, 98, 77, 1, 80);
    std::vector<Point> corners;
    Transformer::transform(in, corners);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[1].x, 100.0f);
    EXPECT_EQ(corners[3].y, 80.0f);
    ControlPointCorners back{};
    Transformer::transform(corners, back);
    EXPECT_TRUE(geometric::operator==(in, back));
}

TEST(ControlPoints, EqualityWithTheRecordUsesTheFirstFourPoints) {
    ControlPointCorners const in = record(0, 0, 10, 0, 10, 10, 0, 10);
    std::vector<Point> corners;
    Transformer::transform(in, corners);
    // The fifth point must not influence the comparison, while lists shorter than four compare
    // unequal.
    corners.push_back(Point(55, 55));
    EXPECT_TRUE(Transformer::is_control_points_equal(in, corners));
    EXPECT_FALSE(Transformer::is_control_points_equal(in, std::vector<Point>(3)));
    EXPECT_FALSE(Transformer::is_control_points_equal(in, std::vector<Point>()));
}

TEST(ControlPoints, ResetTakesTheRecordOnlyWhenItChanged) {
    ControlPointCorners in = record(0, 0, 10, 0, 10, 10, 0, 10);
    std::vector<Point> corners;
    Transformer::transform(in, corners);
    // The extra point shows whether the list was rewritten: it survives when the record matches
    // and is gone, leaving four points, after a change.
    corners.push_back(Point(1, 1));
    bool equal = false;
    Transformer::reset_control_points(in, corners, equal);
    EXPECT_TRUE(equal);
    EXPECT_EQ(corners.size(), 5u);

    in.x[2] = 11;
    Transformer::reset_control_points(in, corners, equal);
    // The flag tells how the two compared before the reset; afterwards they are equal again, as
    // the next check shows.
    EXPECT_FALSE(equal);
    EXPECT_TRUE(Transformer::is_control_points_equal(in, corners));
    EXPECT_EQ(corners.size(), 4u);
}
