/*
 * Pins down how a BoundingLine is built, ordered, measured and replaced, with expected values
 * small enough to work out by hand. Lines come from two sources: coefficients cut against an image
 * frame, or two end points handed to the shared boundary_side helper. From there the cases follow
 * the line through its position and border queries, its equality, the refit from its end points,
 * and finally update, which weighs a stored line against a candidate. The lines are local to their
 * tests, so the cases can run in any order.
 */
#include <velmo/boundary/model/BoundingLine.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include "support/BoundaryLines.h"

#include <vector>

using geometric::Geocoordinate;
using geometric::GeolineBase;
using geometric::GeolineBasePoints;
using geometric::Geometricexception;
using geometric_test::BoundingLine;

namespace {

using Point = Geocoordinate<int>;

using velmo_test::boundary_side;

}  // namespace

TEST(ModelBoundingLine, ADefaultLineIsEmpty) {
    BoundingLine const line;
    EXPECT_TRUE(line.is_empty());
    EXPECT_FALSE(line.is_valid());
    EXPECT_FALSE(line.is_vertical_line());
    EXPECT_FALSE(line.is_horizontal_line());
    // With no points there is no coordinate to report, and -1 stands for that.
    EXPECT_EQ(line.indicate_position(), -1);
    EXPECT_EQ(line.line_name(), "UnknownBoundingLinePosition");
    EXPECT_EQ(line.type, geometric::ORDINARY_BOUNDING_LINE);
    EXPECT_TRUE(line.is_near_image_border(640, 480));
    EXPECT_THROW(line.first_point(), Geometricexception);
}

TEST(ModelBoundingLine, FrameConstructorCrossesTheImageFrame) {
    // Coefficients read as a x + b y + c = 0, so (1, 0, -10) is the column x = 10. A left line is
    // cut at the first and last rows, 0 and 480 - 1 = 479.
    BoundingLine const left(GeolineBase(1, 0, -10), geometric::LEFT_BOUNDING_LINE, 640, 480,
                            geometric::HOUGH_BOUNDING_LINE);
    ASSERT_EQ(left.line.points.size(), 2u);
    EXPECT_EQ(left.first_point(), Point(10, 0));
    EXPECT_EQ(left.second_point(), Point(10, 479));
    EXPECT_EQ(left.type, geometric::HOUGH_BOUNDING_LINE);
    // A top line is cut at the first and last columns instead, 0 and 640 - 1 = 639.
    BoundingLine const top(GeolineBase(0, 1, -20), geometric::TOP_BOUNDING_LINE, 640, 480,
                           geometric::ORDINARY_BOUNDING_LINE);
    EXPECT_EQ(top.first_point(), Point(0, 20));
    EXPECT_EQ(top.second_point(), Point(639, 20));
    EXPECT_EQ(top.line_name(), "top");
    // x = 0.1 y - 5: the crossing left of the image is kept, not clipped.
    BoundingLine const leaning(GeolineBase(1, -0.1, 5), geometric::LEFT_BOUNDING_LINE, 640, 480,
                               geometric::ORDINARY_BOUNDING_LINE);
    EXPECT_EQ(leaning.first_point(), Point(-5, 0));
    // At y = 479 the line gives x = 47.9 - 5 = 42.9, and 42 shows that the fraction is dropped,
    // not rounded.
    EXPECT_EQ(leaning.second_point(), Point(42, 479));
}

TEST(ModelBoundingLine, FrameConstructorRefusesALineAlongItsFrameSide) {
    // A left line is solved for x by dividing by a. With a = 1e-12 the crossing at y = 0 would be
    // x = 2e13, far outside int, so the refusal has to cover tiny coefficients as well as exact
    // zeros.
    GeolineBase const vertical(1, 0, -10), horizontal(0, 1, -20), nearly_horizontal(1e-12, 1, -20);
    EXPECT_THROW(BoundingLine(vertical, geometric::TOP_BOUNDING_LINE, 640, 480, geometric::ORDINARY_BOUNDING_LINE),
                 Geometricexception);
    EXPECT_THROW(BoundingLine(horizontal, geometric::RIGHT_BOUNDING_LINE, 640, 480, geometric::ORDINARY_BOUNDING_LINE),
                 Geometricexception);
    EXPECT_THROW(
        BoundingLine(nearly_horizontal, geometric::LEFT_BOUNDING_LINE, 640, 480, geometric::ORDINARY_BOUNDING_LINE),
        Geometricexception);
}

TEST(ModelBoundingLine, PointsConstructorOrdersTheEndPoints) {
    // Side lines are ordered by y and top lines by x, whatever order the caller gives.
    BoundingLine const right = boundary_side(geometric::RIGHT_BOUNDING_LINE, Point(50, 400), Point(60, 10));
    EXPECT_EQ(right.first_point(), Point(60, 10));
    EXPECT_EQ(right.second_point(), Point(50, 400));
    BoundingLine const top = boundary_side(geometric::TOP_BOUNDING_LINE, Point(300, 5), Point(20, 9));
    EXPECT_EQ(top.first_point(), Point(20, 9));
    EXPECT_EQ(top.second_point(), Point(300, 5));
    BoundingLine const level = boundary_side(geometric::LEFT_BOUNDING_LINE, Point(9, 30), Point(4, 30));
    EXPECT_EQ(level.first_point(), Point(9, 30));  // equal y keeps the order
    EXPECT_EQ(right.most_left_x(), 50);
    EXPECT_EQ(right.most_right_x(), 60);
    EXPECT_EQ(right.most_top_y(), 10);
    EXPECT_EQ(right.most_bottom_y(), 400);
    // 60 is the larger x of the right line and 5 the smaller y of the top line: the outermost
    // coordinate, not a mean.
    EXPECT_EQ(right.indicate_position(), 60);
    EXPECT_EQ(top.indicate_position(), 5);
}

TEST(ModelBoundingLine, PointsConstructorNeedsTwoPointsForASide) {
    GeolineBasePoints<int> one(GeolineBase(1, 0, -4));
    one.points = {Point(4, 4)};
    GeolineBasePoints<int> none(GeolineBase(1, 0, -4));
    EXPECT_THROW(BoundingLine(geometric::LEFT_BOUNDING_LINE, one, geometric::ORDINARY_BOUNDING_LINE),
                 Geometricexception);
    EXPECT_THROW(BoundingLine(geometric::BOTTOM_BOUNDING_LINE, none, geometric::ORDINARY_BOUNDING_LINE),
                 Geometricexception);
    // The demand for two points belongs to the named sides. A position of -1 accepts the same
    // single point that the left side refuses above.
    BoundingLine const unplaced(static_cast<geometric::BoundingLinePosition>(-1), one,
                                geometric::ORDINARY_BOUNDING_LINE);
    EXPECT_EQ(unplaced.line.points.size(), 1u);
    EXPECT_TRUE(unplaced.is_near_image_border(640, 480));
}

TEST(ModelBoundingLine, EqualityComparesTheLinesOnly) {
    BoundingLine const left = boundary_side(geometric::LEFT_BOUNDING_LINE, Point(10, 0), Point(10, 100));
    // Position, type and end points all differ from the left line, yet both lie on x = 10.
    BoundingLine right = boundary_side(geometric::RIGHT_BOUNDING_LINE, Point(10, 300), Point(10, 400),
                              geometric::MARKED_BOUNDING_LINE);
    EXPECT_TRUE(left == right);
    // A shift of one millionth already breaks equality, so any tolerance in the comparison must
    // stay below that.
    right.line.c += 1e-6;
    EXPECT_FALSE(left == right);
}

TEST(ModelBoundingLine, NearTheImageBorder) {
    // The rows straddle the limit of one pixel from the frame. The last column is 639, so x = 638
    // is near and 637 is not; likewise 478 is near the last row, 479, and 477 is not.
    struct Case {
        geometric::BoundingLinePosition position;
        Point p, q;
        bool near;
    } const cases[] = {
        {geometric::RIGHT_BOUNDING_LINE, {638, 0}, {638, 300}, true},
        {geometric::RIGHT_BOUNDING_LINE, {637, 0}, {637, 300}, false},
        {geometric::LEFT_BOUNDING_LINE, {0, 0}, {3, 300}, true},  // mean x 1
        {geometric::LEFT_BOUNDING_LINE, {2, 0}, {2, 300}, false},
        {geometric::TOP_BOUNDING_LINE, {0, 1}, {600, 1}, true},
        {geometric::BOTTOM_BOUNDING_LINE, {0, 478}, {600, 478}, true},
        {geometric::BOTTOM_BOUNDING_LINE, {0, 477}, {600, 477}, false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(boundary_side(c.position, c.p, c.q).is_near_image_border(640, 480), c.near)
            << c.position << " " << c.p.x << "," << c.p.y;
}

TEST(ModelBoundingLine, ClearKeepsTheTypeAndRecalculationKeepsTwoPoints) {
    BoundingLine line =
        boundary_side(geometric::TOP_BOUNDING_LINE, Point(0, 10), Point(100, 20), geometric::MARKED_BOUNDING_LINE);
    // The extra point lies far off the line and a is spoilt, so the refit must drop the one and
    // recompute the other: (0, 10) to (100, 20) rises 10 in 100, hence a = 0.1.
    line.line.points.push_back(Point(50, 90));
    line.line.a = 0.0;
    line.recalculate_with_two_endpoints();
    EXPECT_EQ(line.line.points.size(), 2u);
    EXPECT_DOUBLE_EQ(line.line.a, 0.1);
    EXPECT_DOUBLE_EQ(line.internal_distance_between_point_and_line(), 0.0);
    line.clear();
    EXPECT_TRUE(line.is_empty());
    EXPECT_TRUE(line.line.points.empty());
    EXPECT_TRUE(line.line.is_empty());
    EXPECT_EQ(line.type, geometric::MARKED_BOUNDING_LINE);
}

TEST(ModelBoundingLine, UpdatePrefersTheOuterLineUnlessItIsMuchShorterOrTurned) {
    // The stored line is x = 100 with length 300, and for a left line a smaller x is further out.
    // The two flags are separate because a true result does not imply replacement: a shorter
    // candidate 20 pixels inside gives true while the stored line stays.
    struct Case {
        char const* what;
        Point p, q;
        bool result;
        bool taken;
    } const cases[] = {
        {"further out and longer", {90, 0}, {90, 400}, true, true},
        {"further out, 1.5 times shorter, 0.6 degrees", {90, 0}, {92, 200}, true, true},
        {"further out, 1.5 times shorter, 2 degrees", {90, 0}, {97, 200}, false, false},
        {"further out, slightly shorter", {90, 0}, {90, 260}, true, true},
        {"20 inside, 1.67 times longer", {120, 0}, {120, 500}, true, true},
        {"20 inside, 1.33 times longer", {120, 0}, {120, 400}, false, false},
        {"20 inside, shorter", {120, 0}, {120, 280}, true, false},
        {"150 inside, longer", {250, 0}, {250, 500}, false, false},
    };
    for (Case const& c : cases) {
        // update may overwrite the line, so each case starts from a new one.
        BoundingLine line = boundary_side(geometric::LEFT_BOUNDING_LINE, Point(100, 0), Point(100, 300));
        BoundingLine const candidate =
            boundary_side(geometric::LEFT_BOUNDING_LINE, c.p, c.q, geometric::HOUGH_BOUNDING_LINE);
        EXPECT_EQ(line.update(candidate), c.result) << c.what;
        // The candidate's Hough type serves as the marker that it was taken over.
        EXPECT_EQ(line.type == geometric::HOUGH_BOUNDING_LINE, c.taken) << c.what;
        if (c.taken) {
            EXPECT_EQ(line.first_point(), candidate.first_point()) << c.what;
        }
    }
}
