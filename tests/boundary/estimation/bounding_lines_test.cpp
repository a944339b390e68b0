/*
 * Checks how four side lines become the corners of a page. The lines are first indexed by side,
 * then neighbouring sides are intersected, and the corners are refused when a segment runs too far
 * past one. The indexes are positions in the line list, so they must be set anew by initialize()
 * whenever the list or a line's side changes. The strict estimator at the end does these steps in
 * one call.
 */
#include <velmo/boundary/estimation/BoundingLines.h>
#include <velmo/boundary/estimation/StrictBoundinglineCornerEstimator.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <vector>

using geometric::BoundingLine;
using geometric::GeolineBase;
using geometric_test::BoundingLines;
using Point = geometric::Geocoordinate<float>;
using Corners = std::vector<Point>;

namespace {

// Positions are 0 left, 1 top, 2 right, 3 bottom. The end points are stored as given and need not
// lie on the line, which a later test uses.
BoundingLine side(int position, GeolineBase const& line, Point first, Point second) {
    BoundingLine out(static_cast<geometric::BoundingLinePosition>(position), line);
    out.first_end_point = first;
    out.second_end_point = second;
    return out;
}

// The sides of the rectangle (100, 100) - (500, 400), each segment ending
// exactly at its corners: left, top, right, bottom.
BoundingLines rectangle_sides() {
    BoundingLines lines;
    // The coefficients (a, b, c) mean a x + b y + c = 0, so (1, 0, -100) is the column x = 100 and
    // (0, 1, -400) the row y = 400.
    lines.lines = {side(0, GeolineBase(1, 0, -100), Point(100, 100), Point(100, 400)),
                   side(1, GeolineBase(0, 1, -100), Point(100, 100), Point(500, 100)),
                   side(2, GeolineBase(1, 0, -500), Point(500, 100), Point(500, 400)),
                   side(3, GeolineBase(0, 1, -400), Point(100, 400), Point(500, 400))};
    return lines;
}

// Corners go round from the top-left: top-right, bottom-right, bottom-left.
Corners const kRectangle = {Point(100, 100), Point(500, 100), Point(500, 400), Point(100, 400)};

}  // namespace

TEST(BoundingLines, InitializeIndexesExactlyFourLinesBySide) {
    BoundingLines lines = rectangle_sides();
    // The left line now sits at index 3 and the bottom at 0, so the indexes must come from each
    // line's position field and not from its place in the list.
    std::swap(lines.lines[0], lines.lines[3]);
    ASSERT_EQ(lines.initialize(), 0);
    EXPECT_EQ(lines.left_index, 3);
    EXPECT_EQ(lines.top_index, 1);
    EXPECT_EQ(lines.right_index, 2);
    EXPECT_EQ(lines.bottom_index, 0);
    // Comparing addresses shows that the accessor refers to the line in the list and not to a
    // copy.
    EXPECT_EQ(&lines.left_line(), &lines.lines[3]);

    // Two tops: the later one wins and the bottom stays without a line; a
    // line of no side sets nothing.
    lines.lines[0].position = geometric::TOP_BOUNDING_LINE;
    lines.lines[2].position = static_cast<geometric::BoundingLinePosition>(7);
    ASSERT_EQ(lines.initialize(), 0);
    EXPECT_EQ(lines.top_index, 1);
    EXPECT_EQ(lines.bottom_index, -1);
    // This index was 2 after the first call. That it is -1 now shows that old indexes are cleared
    // before new ones are set.
    EXPECT_EQ(lines.right_index, -1);

    BoundingLines five = rectangle_sides();
    five.lines.push_back(five.lines[0]);
    // A mark to show that the count is checked first: with five lines the call fails and leaves
    // the indexes as they were.
    five.left_index = 9;
    EXPECT_EQ(five.initialize(), -1);
    EXPECT_EQ(five.left_index, 9);
}

TEST(BoundingLines, SidesWithoutALineThrowInsteadOfIndexing) {
    BoundingLines fresh;
    EXPECT_EQ(fresh.left_index, -1);
    EXPECT_EQ(fresh.top_index, -1);
    EXPECT_EQ(fresh.right_index, -1);
    EXPECT_EQ(fresh.bottom_index, -1);
    EXPECT_THROW(fresh.left_line(), geometric::Geometricexception);
    EXPECT_THROW(fresh.bottom_line(), geometric::Geometricexception);
    BoundingLines lines = rectangle_sides();
    lines.initialize();
    // One past the last of four lines: the upper bound is checked as well as -1.
    lines.top_index = 4;
    Corners corners;
    EXPECT_THROW(lines.obtain_quadrangle_vetex(corners), geometric::Geometricexception);
}

TEST(BoundingLines, VerticesAreWhereNeighbouringSidesMeet) {
    BoundingLines frame;
    frame.lines = {side(0, GeolineBase(1, 0, 0), Point(0, 0), Point(0, 479)),
                   side(1, GeolineBase(0, 1, 0), Point(0, 0), Point(639, 0)),
                   side(2, GeolineBase(1, 0, -639), Point(639, 0), Point(639, 479)),
                   side(3, GeolineBase(0, 1, -479), Point(0, 479), Point(639, 479))};
    frame.initialize();
    // Six entries go in and four come out, so the list is cut to size and its old values are
    // overwritten.
    Corners corners(6, Point(7, 7));
    EXPECT_EQ(frame.obtain_quadrangle_vetex(corners), 0);
    EXPECT_EQ(corners, (Corners{Point(0, 0), Point(639, 0), Point(639, 479), Point(0, 479)}));

    // A horizontal left side is parallel to the top and the bottom: the
    // top-left corner stays as it was, the new bottom-left one stays (0, 0).
    frame.lines[0].line = GeolineBase(0, 1, -5);
    // A single entry makes the two cases visible: it exists and keeps its (7, 7), while the
    // entries added by the resize start at (0, 0).
    corners = {Point(7, 7)};
    frame.obtain_quadrangle_vetex(corners);
    EXPECT_EQ(corners, (Corners{Point(7, 7), Point(639, 0), Point(639, 479), Point(0, 0)}));
}

// For the first case the cross products are 0, 5000, 5000 and 0, and half their sum is 5000. The
// second case goes round the other way, which would turn the sign, so the absolute value is taken.
// Too few corners give 0 and still count as success.
TEST(BoundingLines, AreaIsHalfTheShoelaceSum) {
    BoundingLines lines;
    struct Case {
        Corners corners;
        float area;
    } const cases[] = {{{Point(0, 0), Point(100, 0), Point(100, 50), Point(0, 50)}, 5000.0f},
                       {{Point(0, 50), Point(100, 50), Point(100, 0), Point(0, 0)}, 5000.0f},
                       {{}, 0.0f},
                       {{Point(3, 4)}, 0.0f}};
    for (Case const& c : cases) {
        // Starts at -1 so that a result of 0 must have been written.
        float area = -1.0f;
        EXPECT_EQ(lines.obtain_quadrangle_area(c.corners, area), 0);
        EXPECT_EQ(area, c.area);
    }
}

// Each of the eight end points in turn runs past its corner by `overshoot`
// pixels along its side (negative: stops short).
TEST(BoundingLines, NoSegmentMayRunMoreThanFiftyPixelsPastItsCorner) {
    // Exactly 50 pixels still passes and 50.5 does not. Only running outward counts: an end 200
    // pixels short of its corner is fine. For the first entry, 60 pixels move the left side's
    // upper end from (100, 100) to (100, 40), and the check fails.
    struct End {
        char const* name;
        int line;
        bool first;
        float dx, dy;  // outward along the side
    } const ends[] = {{"left side above the top-left", 0, true, 0, -1},
                      {"top side left of the top-left", 1, true, -1, 0},
                      {"right side above the top-right", 2, true, 0, -1},
                      {"top side right of the top-right", 1, false, 1, 0},
                      {"right side below the bottom-right", 2, false, 0, 1},
                      {"bottom side right of the bottom-right", 3, false, 1, 0},
                      {"left side below the bottom-left", 0, false, 0, 1},
                      {"bottom side left of the bottom-left", 3, true, -1, 0}};
    struct Overshoot {
        float pixels;
        bool feasible;
    } const overshoots[] = {{60, false}, {50.5f, false}, {50, true}, {0, true}, {-30, true}, {-200, true}};
    for (End const& end : ends)
        for (Overshoot const& o : overshoots) {
            // Fresh sides for each check, so that one end alone is out of place.
            BoundingLines lines = rectangle_sides();
            lines.initialize();
            BoundingLine& l = lines.lines[end.line];
            Point& p = end.first ? l.first_end_point : l.second_end_point;
            p.x += end.dx * o.pixels;
            p.y += end.dy * o.pixels;
            EXPECT_EQ(lines.is_bounding_box_corner_feasible(kRectangle), o.feasible) << end.name << " by " << o.pixels;
        }
}

TEST(BoundingLines, OvershootIsMeasuredToTheLineNotToTheEndPoint) {
    // A slanted left side x = 100 + 0.1 (y - 100) whose stored top end lies
    // 45 rows above the corner but far off the line: the point of the line
    // in that row is 45.2 pixels away, so the corner passes.
    BoundingLines lines = rectangle_sides();
    // In row 55 the line is at x = 95.5, which is 4.5 columns and 45 rows from the corner (100,
    // 100). The stored end (0, 55) is about 110 pixels away and would fail if it were measured
    // itself.
    lines.lines[0] = side(0, GeolineBase(1, -0.1, -90), Point(0, 55), Point(130, 400));
    lines.initialize();
    Corners corners;
    lines.obtain_quadrangle_vetex(corners);
    EXPECT_TRUE(lines.is_bounding_box_corner_feasible(corners));
    // In row 45 the line is at x = 94.5, about 55.3 pixels from the corner and so past the limit.
    lines.lines[0].first_end_point.y = 45;
    EXPECT_FALSE(lines.is_bounding_box_corner_feasible(corners));
    // Fewer than four corners are refused.
    EXPECT_FALSE(lines.is_bounding_box_corner_feasible(Corners(corners.begin(), corners.begin() + 3)));
}

TEST(StrictBoundinglineCornerEstimator, FourSidesOneEachAndFeasibleCorners) {
    geometric_test::StrictBoundinglineCornerEstimator estimator;
    Corners const untouched = {Point(1, 2)};

    BoundingLines five = rectangle_sides();
    // A fifth line stops the estimator before it touches the corners.
    five.lines.push_back(five.lines[1]);
    Corners corners = untouched;
    EXPECT_EQ(estimator.estimate_corners(five, corners), -1);
    EXPECT_EQ(corners, untouched);

    // Four lines pass the count, but the bottom has none. The estimator returns -1 here, where the
    // accessor for a missing side would throw.
    BoundingLines two_tops = rectangle_sides();
    two_tops.lines[3].position = geometric::TOP_BOUNDING_LINE;
    EXPECT_EQ(estimator.estimate_corners(two_tops, corners), -1);
    EXPECT_EQ(corners, untouched);

    // No initialize() is needed beforehand, as the estimator indexes the lines itself.
    BoundingLines lines = rectangle_sides();
    EXPECT_EQ(estimator.estimate_corners(lines, corners), 0);
    EXPECT_EQ(corners, kRectangle);

    // Refused corners stay written.
    lines.lines[0].first_end_point.y = 40;
    corners = untouched;
    EXPECT_EQ(estimator.estimate_corners(lines, corners), -1);
    EXPECT_EQ(corners, kRectangle);
}
