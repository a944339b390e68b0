/*
 * Checks how the four page corners are worked out, either around a 100 by 200 image or through
 * four anchor points, with a page direction given by an angle, by a vanishing point or not at all.
 * Corners come back clockwise from the top left with y pointing down, so the top is 0 to 1, the
 * right 1 to 2, the bottom 3 to 2 and the left 0 to 3. The helpers compare corners with known
 * values, or test a side's angle or whether it runs to its vanishing point. Output vectors are
 * often filled with odd values beforehand, which shows whether a call replaces them or leaves them
 * alone.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <velmo/analysis/vpoint/CornerCalculatorMixedFromAnchorPoints.h>
#include <velmo/analysis/vpoint/CornerCalculatorParallel.h>
#include <velmo/analysis/vpoint/CornerCalculatorParallelFromAnchorPoints.h>
#include <velmo/analysis/vpoint/CornerCalculatorParallelMixedProjective.h>
#include <velmo/analysis/vpoint/CornerCalculatorProjective.h>

namespace {

using geometric::CornerCalculatorMixedFromAnchorPoints;
using geometric::CornerCalculatorParallel;
using geometric::CornerCalculatorParallelFromAnchorPoints;
using geometric::CornerCalculatorProjective;
using Anchor = geometric::Geocoordinate<float>;
using Point = geometric::Geocoordinate<double>;
using Corners = std::vector<Anchor>;

double const kPi = 3.141592653589793;

// The four corners within 1e-3 of the expected ones.
void expect_corners(Corners const& corners, Corners const& expected, double tolerance = 1e-3) {
    // A failed ASSERT leaves this helper only, which keeps the loop from reading past a short
    // vector; the calling test carries on. The expected list is not checked, so callers must pass
    // at least four corners.
    ASSERT_EQ(corners.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, tolerance) << "corner " << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, tolerance) << "corner " << i;
    }
}

// The angle in degrees of the line from p to q, in [0, 180).
double direction_of(Anchor const& p, Anchor const& q) {
    // Widening to double before the subtraction keeps small differences between float coordinates
    // from being rounded again.
    double const a = std::atan2(static_cast<double>(q.y) - p.y, static_cast<double>(q.x) - p.x) * 180.0 / kPi;
    // atan2 gives (-180, 180], but a side has no sense of travel, so opposite directions fold
    // together: -85 becomes 95 and 180 becomes 0. A nearly horizontal side may therefore come out
    // close to 0 or close to 180, depending on the sign of a tiny y difference.
    return a < 0.0 ? a + 180.0 : (a >= 180.0 ? a - 180.0 : a);
}

// The cross product equals both distances times the sine of the angle between them, so dividing
// out the distances makes this a test of the angle alone. The limit of 1e-6 then means the same
// for a vanishing point 500 or 5000 pixels away. A corner lying on v itself passes, since both
// sides are 0.
bool collinear(Point const& v, Anchor const& p, Anchor const& q) {
    double const cross = (p.x - v.x) * (q.y - v.y) - (p.y - v.y) * (q.x - v.x);
    double const scale = std::hypot(p.x - v.x, p.y - v.y) * std::hypot(q.x - v.x, q.y - v.y);
    return std::fabs(cross) <= 1e-6 * scale;
}

// The corners are pixel positions, so a width of 100 and a height of 200 end at 99 and 199.
Corners const kImage = {{0, 0}, {99, 0}, {99, 199}, {0, 199}};

// With both flags off the angles 30 and 70 have no effect. The single corner put in beforehand
// must be replaced, not added to.
TEST(CornerCalculatorParallel, NotParallelGivesTheImageCorners) {
    Corners corners = {{5, 5}};
    EXPECT_TRUE(CornerCalculatorParallel(100, 200).estimate_parallel_virtual_corners(false, false, 30, 70, corners));
    expect_corners(corners, kImage);
}

// The flags and angles come in the order horizontal, vertical. A direction whose flag is off keeps
// the image's own sides, here y = 0 and y = 199.
TEST(CornerCalculatorParallel, ParallelSidesThroughImageCorners) {
    CornerCalculatorParallel const calculator(100, 200);
    Corners corners;
    ASSERT_TRUE(calculator.estimate_parallel_virtual_corners(false, true, 0, 95, corners));
    // Left side through (0, 0), right side through (99, 199), both at 95 degrees.
    EXPECT_NEAR(corners[0].x, 0, 1e-4);
    EXPECT_NEAR(corners[2].x, 99, 1e-4);
    EXPECT_NEAR(corners[2].y, 199, 1e-4);
    // At 95 degrees a side moves 199 / tan(95) = -17.4 in x over the height of the image. The left
    // side thus ends at x = -17.4 and the right side starts at 99 + 17.4 = 116.4, so the page
    // encloses the image.
    EXPECT_LT(corners[3].x, 0);
    EXPECT_GT(corners[1].x, 99);
    EXPECT_NEAR(direction_of(corners[0], corners[3]), 95.0, 1e-3);
    EXPECT_NEAR(direction_of(corners[1], corners[2]), 95.0, 1e-3);

    // Below 90 degrees the sides lean the other way and must hinge on the opposite corners, (0,
    // 199) and (99, 0), to keep the whole image inside.
    ASSERT_TRUE(calculator.estimate_parallel_virtual_corners(false, true, 0, 85, corners));
    EXPECT_NEAR(corners[3].x, 0, 1e-4);
    EXPECT_NEAR(corners[3].y, 199, 1e-4);
    EXPECT_NEAR(corners[1].x, 99, 1e-4);
    EXPECT_NEAR(corners[1].y, 0, 1e-4);

    // Here only the top and bottom are tilted. At 178 degrees the top climbs from (0, 0) to about
    // y = -3.5 at x = 99, while the left and right sides stay upright.
    ASSERT_TRUE(calculator.estimate_parallel_virtual_corners(true, false, 178, 90, corners));
    EXPECT_NEAR(corners[0].y, 0, 1e-4);
    EXPECT_NEAR(corners[2].y, 199, 1e-4);
    EXPECT_NEAR(direction_of(corners[0], corners[1]), 178.0, 1e-3);
}

TEST(CornerCalculatorParallel, SidesThatDoNotMeetAreReported) {
    CornerCalculatorParallel const calculator(100, 200);
    Corners corners;
    // Left and bottom side coincide, as do top and right.
    EXPECT_FALSE(calculator.estimate_parallel_virtual_corners(true, true, 45, 45, corners));
    // Even a call that reports failure leaves four entries, so the size alone does not tell
    // whether the corners can be used.
    EXPECT_EQ(corners.size(), 4u);
    // A vertical angle of 0 makes the left side horizontal, parallel to the top.
    EXPECT_FALSE(calculator.estimate_parallel_virtual_corners(false, true, 0, 0, corners));
    // A horizontal angle of 90 is steep but not vertical: it meets the sides.
    EXPECT_TRUE(calculator.estimate_parallel_virtual_corners(true, false, 90, 90, corners));
    // The anchor version goes through the same sides, so the same pair of angles must fail here
    // too.
    Anchor top, bottom, left, right;
    EXPECT_FALSE(calculator.estimate_anchor_corners(true, true, 45, 45, top, bottom, left, right));
}

// Anchors are the extreme corners of the page. With no tilt, two corners share each extreme and
// the one with the higher index wins: corners 0 and 1 both have y = 0, so the top anchor is corner
// 1, and corners 0 and 3 both have x = 0, so the left anchor is corner 3.
TEST(CornerCalculatorParallel, AnchorCornersPreferTheLaterCornerOnTies) {
    CornerCalculatorParallel const calculator(100, 200);
    Anchor top, bottom, left, right;
    ASSERT_TRUE(calculator.estimate_anchor_corners(false, false, 0, 90, top, bottom, left, right));
    EXPECT_EQ(top, Anchor(99, 0));
    EXPECT_EQ(bottom, Anchor(0, 199));
    EXPECT_EQ(left, Anchor(0, 199));
    EXPECT_EQ(right, Anchor(99, 199));
    // With both directions tilted the page reaches beyond the image on all four sides, so each
    // anchor must lie outside it.
    ASSERT_TRUE(calculator.estimate_anchor_corners(true, true, 3, 95, top, bottom, left, right));
    EXPECT_LT(top.y, 0.0f);
    EXPECT_GT(bottom.y, 199.0f);
    EXPECT_LT(left.x, 0.0f);
    EXPECT_GT(right.x, 99.0f);
}

// One point for each of the nine cells around and in the image. The inner cell is half open and
// runs to the full width and height, not to the last pixel: 99.9 is still inside, while x = 100 is
// already to the right and y = 200 already below.
TEST(CornerCalculatorProjective, PositionGrid) {
    CornerCalculatorProjective const calculator(100, 200);
    struct Case {
        Point p;
        CornerCalculatorProjective::VpPosition expected;
    };
    for (Case const& c : {Case{{-1, -1}, CornerCalculatorProjective::VP_ABOVE_LEFT},
                          Case{{0, -0.5}, CornerCalculatorProjective::VP_ABOVE},
                          Case{{100, -3}, CornerCalculatorProjective::VP_ABOVE_RIGHT},
                          Case{{-0.1, 0}, CornerCalculatorProjective::VP_LEFT},
                          Case{{99.9, 199.9}, CornerCalculatorProjective::VP_INSIDE},
                          Case{{100, 0}, CornerCalculatorProjective::VP_RIGHT},
                          Case{{-5, 200}, CornerCalculatorProjective::VP_BELOW_LEFT},
                          Case{{0, 200}, CornerCalculatorProjective::VP_BELOW},
                          Case{{100, 200}, CornerCalculatorProjective::VP_BELOW_RIGHT}}) {
        // Starting from VP_INSIDE means that the eight outer cases pass only if the call writes
        // the position.
        CornerCalculatorProjective::VpPosition position = CornerCalculatorProjective::VP_INSIDE;
        calculator.estimate_vp_position(c.p, position);
        EXPECT_EQ(position, c.expected) << c.p.x << ", " << c.p.y;
    }
}

// The lines from (-500, 100) that just enclose the image touch its two near corners. The top falls
// by 100 over 500 pixels, giving 0 - 0.2 * 99 = -19.8 at x = 99, and the bottom rises by 99 over
// 500, giving 199 + 0.198 * 99 = 218.602.
TEST(CornerCalculatorProjective, HorizontalPointLeftOfTheImage) {
    CornerCalculatorProjective const calculator(100, 200);
    Anchor left, right, top, bottom;
    ASSERT_TRUE(calculator.calculate_horizontal_virtual_reference_point({-500, 100}, left, right, top, bottom));
    EXPECT_EQ(top, Anchor(0, 0));
    EXPECT_EQ(bottom, Anchor(0, 199));
    EXPECT_EQ(left, Anchor(0, 0));
    EXPECT_EQ(right, Anchor(99, 0));

    // Five old entries must shrink to the four computed ones.
    Corners corners = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    ASSERT_TRUE(calculator.estimate_horizontal_virtual_corners({-500, 100}, corners));
    // Sides x = 0 and x = 99; top and bottom converge at the point.
    expect_corners(corners, {{0, 0}, {99, -19.8f}, {99, 218.602f}, {0, 199}});
    EXPECT_TRUE(collinear({-500, 100}, corners[0], corners[1]));
    EXPECT_TRUE(collinear({-500, 100}, corners[3], corners[2]));
}

// A horizontal vanishing point is usable only if its x lies outside the image columns, and a
// vertical one only if its y lies outside the rows. Being outside the image is not enough: (50,
// -300) is above it but still fails as a horizontal point.
TEST(CornerCalculatorProjective, PointsInTheirSpanFail) {
    CornerCalculatorProjective const calculator(100, 200);
    Corners corners = {{1, 1}};
    Anchor left(7, 7), right(7, 7), top(7, 7), bottom(7, 7);
    for (Point const& p : {Point(50, -300), Point(50, 100), Point(0, 900)}) {
        EXPECT_FALSE(calculator.estimate_horizontal_virtual_corners(p, corners));
        EXPECT_FALSE(calculator.calculate_horizontal_virtual_reference_point(p, left, right, top, bottom));
    }
    for (Point const& p : {Point(-300, 50), Point(50, 100), Point(100, 199)}) {
        EXPECT_FALSE(calculator.estimate_vertical_virtual_corners(p, corners));
        EXPECT_FALSE(calculator.calculate_vertical_virtual_reference_point(p, left, right, top, bottom));
    }
    // One unusable point is enough to refuse a two-direction call. Here the vertical point has y =
    // 50, within the rows; in the next call the horizontal point has x = 50, within the columns.
    EXPECT_FALSE(calculator.estimate_two_direction_virtual_corners({-500, 100}, {-300, 50}, corners));
    EXPECT_FALSE(calculator.calculate_two_direction_virtual_reference_point({50, -300}, {50, 900}, left, right, top,
                                                                           bottom));
    // Both points are usable here, but with neither direction switched on there is nothing to
    // compute, so the call fails as well.
    EXPECT_FALSE(calculator.estimate_virtual_corners({-500, 100}, {50, 900}, false, false, corners));
    // None of the refused calls may have touched the outputs, so the starting values are still
    // there.
    EXPECT_EQ(corners, (Corners{{1, 1}}));
    EXPECT_EQ(left, Anchor(7, 7));
    EXPECT_EQ(top, Anchor(7, 7));
}

// Anchors are the image corners touched by the two outermost lines from the vanishing point. From
// a diagonal position these are the ends of the diagonal facing it, so above left and below right
// share one pair, (99, 0) and (0, 199). From straight beside, above or below the image they are
// the two near corners. Each table covers the six positions that its direction accepts.
TEST(CornerCalculatorProjective, AnchorTables) {
    CornerCalculatorProjective const calculator(100, 200);
    struct Case {
        Point p;
        Anchor first;
        Anchor second;
    };
    // Horizontal points: top and bottom anchors.
    for (Case const& c : {Case{{-10, -10}, {99, 0}, {0, 199}}, Case{{150, 300}, {99, 0}, {0, 199}},
                          Case{{150, -10}, {0, 0}, {99, 199}}, Case{{-10, 300}, {0, 0}, {99, 199}},
                          Case{{-10, 50}, {0, 0}, {0, 199}}, Case{{150, 50}, {99, 0}, {99, 199}}}) {
        Anchor left, right, top, bottom;
        ASSERT_TRUE(calculator.calculate_horizontal_virtual_reference_point(c.p, left, right, top, bottom));
        EXPECT_EQ(top, c.first) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(bottom, c.second) << c.p.x << ", " << c.p.y;
    }
    // Vertical points: left and right anchors; top (0, 0), bottom (0, 199).
    for (Case const& c : {Case{{-10, -10}, {0, 199}, {99, 0}}, Case{{150, 300}, {0, 199}, {99, 0}},
                          Case{{50, -10}, {0, 0}, {99, 0}}, Case{{150, -10}, {0, 0}, {99, 199}},
                          Case{{-10, 300}, {0, 0}, {99, 199}}, Case{{50, 300}, {0, 199}, {99, 199}}}) {
        Anchor left, right, top, bottom;
        ASSERT_TRUE(calculator.calculate_vertical_virtual_reference_point(c.p, left, right, top, bottom));
        EXPECT_EQ(left, c.first) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(right, c.second) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(top, Anchor(0, 0));
        EXPECT_EQ(bottom, Anchor(0, 199));
    }
}

// The flags choose which of the two points counts. With only the vertical one on, left_point is
// ignored and the top and bottom stay level.
TEST(CornerCalculatorProjective, VerticalAndTwoDirectionPages) {
    CornerCalculatorProjective const calculator(100, 200);
    Point const below(50, 5000);
    Point const left_point(-2000, 80);
    Corners corners;
    // Below the image: sides through the bottom corners, top y = 0, bottom y = 199.
    ASSERT_TRUE(calculator.estimate_virtual_corners(left_point, below, false, true, corners));
    EXPECT_NEAR(corners[0].y, 0, 1e-4);
    EXPECT_NEAR(corners[1].y, 0, 1e-4);
    EXPECT_NEAR(corners[2].x, 99, 1e-4);
    EXPECT_NEAR(corners[2].y, 199, 1e-4);
    EXPECT_NEAR(corners[3].x, 0, 1e-4);
    // The side through (0, 199) towards (50, 5000) reaches x = 50 - 50 * 5000 / 4801, about -2.1,
    // at y = 0; the right side reaches about 101.
    EXPECT_LT(corners[0].x, 0.0f);
    EXPECT_GT(corners[1].x, 99.0f);
    EXPECT_TRUE(collinear(below, corners[0], corners[3]));
    EXPECT_TRUE(collinear(below, corners[1], corners[2]));

    ASSERT_TRUE(calculator.estimate_virtual_corners(left_point, below, true, true, corners));
    EXPECT_TRUE(collinear(left_point, corners[0], corners[1]));
    EXPECT_TRUE(collinear(left_point, corners[3], corners[2]));
    EXPECT_TRUE(collinear(below, corners[0], corners[3]));
    EXPECT_TRUE(collinear(below, corners[1], corners[2]));
    Corners horizontal;
    // With only the horizontal flag on, the result must equal that of the one-direction call
    // exactly, not just closely.
    ASSERT_TRUE(calculator.estimate_virtual_corners(left_point, below, true, false, horizontal));
    Corners expected;
    calculator.estimate_horizontal_virtual_corners(left_point, expected);
    EXPECT_EQ(horizontal, expected);
}

// Control points pair the computed page corners with the plain image corners, index by index. The
// image corners must match without any tolerance, and the virtual ones must equal those of the
// matching one-direction call.
TEST(CornerCalculatorProjective, ControlPointPairs) {
    CornerCalculatorProjective const calculator(100, 200);
    Corners virtual_corners, image_corners;
    ASSERT_TRUE(calculator.estimate_cp_pairs({-500, 100}, geometric::HORIZONTAL_DIRECTION, virtual_corners,
                                             image_corners));
    expect_corners(image_corners, kImage, 0.0);
    Corners horizontal;
    calculator.estimate_horizontal_virtual_corners({-500, 100}, horizontal);
    EXPECT_EQ(virtual_corners, horizontal);
    ASSERT_TRUE(calculator.estimate_cp_pairs({50, 5000}, geometric::VERTICAL_DIRECTION, virtual_corners,
                                             image_corners));
    Corners vertical;
    calculator.estimate_vertical_virtual_corners({50, 5000}, vertical);
    EXPECT_EQ(virtual_corners, vertical);
    // The point that served the vertical direction is refused for the horizontal one, because its
    // x of 50 lies within the image columns.
    EXPECT_FALSE(calculator.estimate_cp_pairs({50, 5000}, geometric::HORIZONTAL_DIRECTION, virtual_corners,
                                              image_corners));
}

// The direction argument names the side pair that uses the vanishing point; the angle then applies
// to the other pair.
TEST(CornerCalculatorParallelMixedProjective, VanishingPointAndParallelAngle) {
    geometric::CornerCalculatorParallelMixedProjective const calculator(100, 200);
    Corners corners = {{3, 3}};
    // Horizontal point left of the image; vertical sides at 95 degrees through (0, 0) and (99, 199).
    ASSERT_TRUE(calculator.estimate_mixed_virtual_corners(geometric::HORIZONTAL_DIRECTION, {-500, 100}, 95, corners));
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[0].y, 0, 1e-3);
    EXPECT_NEAR(direction_of(corners[0], corners[3]), 95.0, 1e-3);
    EXPECT_NEAR(direction_of(corners[1], corners[2]), 95.0, 1e-3);
    EXPECT_TRUE(collinear({-500, 100}, corners[0], corners[1]));
    // Vertical point below; top and bottom at 2 degrees through (99, 0) and (0, 199).
    ASSERT_TRUE(calculator.estimate_mixed_virtual_corners(geometric::VERTICAL_DIRECTION, {50, 5000}, 2, corners));
    EXPECT_NEAR(direction_of(corners[0], corners[1]), 2.0, 1e-3);
    EXPECT_TRUE(collinear({50, 5000}, corners[0], corners[3]));
    EXPECT_TRUE(collinear({50, 5000}, corners[1], corners[2]));
    // The corners are reset so that the two refused calls can be seen to leave them alone. Each
    // passes a point that suits the other direction only.
    corners = {{3, 3}};
    EXPECT_FALSE(calculator.estimate_mixed_virtual_corners(geometric::VERTICAL_DIRECTION, {-500, 100}, 2, corners));
    EXPECT_FALSE(calculator.estimate_mixed_virtual_corners(geometric::HORIZONTAL_DIRECTION, {50, 5000}, 90, corners));
    EXPECT_EQ(corners, (Corners{{3, 3}}));
}

// With both flags off neither class writes anything, not even to clear the vector. The argument
// orders differ: the parallel version takes its angles first, the mixed one takes them last, after
// the corners.
TEST(CornerCalculatorFromAnchors, NeitherDirectionLeavesTheCorners) {
    Corners corners = {{1, 2}};
    Anchor const a(10, 10);
    CornerCalculatorParallelFromAnchorPoints::identifyInputCorners(0, 90, false, false, a, a, a, a, corners);
    CornerCalculatorMixedFromAnchorPoints::identifyInputCorners({1, 1}, {2, 2}, false, false, a, a, a, a, corners, 0,
                                                                90);
    EXPECT_EQ(corners, (Corners{{1, 2}}));
}

// The vertical angle of 90.3 is treated as exactly upright, so the sides stay at x = 10 and x =
// 90, but the horizontal angle of 0.1 is kept as it is.
TEST(CornerCalculatorFromAnchors, ParallelSides) {
    Anchor const left(10, 100), right(90, 110), top(50, 20), bottom(45, 180);
    Corners corners;
    // Nearly vertical angles give vertical sides; the top and bottom take the angle.
    CornerCalculatorParallelFromAnchorPoints::identifyInputCorners(0.1f, 90.3f, true, true, left, right, top, bottom,
                                                                   corners);
    EXPECT_NEAR(corners[0].x, 10, 1e-4);
    EXPECT_NEAR(corners[1].x, 90, 1e-4);
    EXPECT_NEAR(direction_of(corners[0], corners[1]), 0.1, 1e-3);
    // Only the left and right sides use the 80 degrees here. The top and bottom are level through
    // their anchors, so just the y values 20 and 180 of those anchors matter.
    CornerCalculatorParallelFromAnchorPoints::identifyVerticalInputCorners(80, left, right, top, bottom, corners);
    EXPECT_NEAR(corners[0].y, 20, 1e-4);
    EXPECT_NEAR(corners[3].y, 180, 1e-4);
    EXPECT_NEAR(direction_of(corners[0], corners[3]), 80.0, 1e-3);
    // All sides are now parallel to the axes, so each anchor gives one coordinate and the corners
    // form a plain box.
    CornerCalculatorParallelFromAnchorPoints::identifyHorizontalInputCorners(0, left, right, top, bottom, corners);
    expect_corners(corners, {{10, 20}, {90, 20}, {90, 180}, {10, 180}});
}

TEST(CornerCalculatorFromAnchors, SidesThatDoNotMeet) {
    Anchor const left(10, 100), right(90, 110), top(50, 20), bottom(45, 180);
    // A vertical angle of 0 puts the left side along the top: the parallel
    // operations keep the corner's earlier value, the mixed ones (0, 0).
    Corners corners = {{7, 7}, {7, 7}, {7, 7}, {7, 7}};
    CornerCalculatorParallelFromAnchorPoints::identifyVerticalInputCorners(0, left, right, top, bottom, corners);
    EXPECT_EQ(corners[0], Anchor(7, 7));
    corners = {{7, 7}, {7, 7}, {7, 7}, {7, 7}};
    // The top anchor is the vanishing point itself, so two equal points define no top line and the
    // top corners cannot be found. The bottom line is sound, and its corner at x = 10 is still
    // computed.
    CornerCalculatorMixedFromAnchorPoints::identifyHorizontalInputCorners({-1000, 50}, left, right, {-1000, 50},
                                                                          bottom, corners, 90);
    EXPECT_EQ(corners[0], Anchor(0, 0));
    EXPECT_NEAR(corners[3].x, 10, 1e-4);
}

// Runs the same anchors through each combination of flags. A direction with its flag on aims at
// its vanishing point; the other falls back on its angle.
TEST(CornerCalculatorFromAnchors, MixedSides) {
    Anchor const left(10, 100), right(90, 110), top(50, 20), bottom(45, 180);
    Point const h(-3000, 150), v(70, 8000);
    Corners corners = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    CornerCalculatorMixedFromAnchorPoints::identifyInputCorners(h, v, true, false, left, right, top, bottom, corners,
                                                                0, 90.3f);
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_NEAR(corners[0].x, 10, 1e-4);
    EXPECT_NEAR(corners[2].x, 90, 1e-4);
    EXPECT_TRUE(collinear(h, corners[0], corners[1]));
    EXPECT_TRUE(collinear(h, corners[3], corners[2]));
    // Unlike in the parallel class, a nearly level angle is straightened here: 179.9 gives a top
    // at exactly y = 20 and a bottom at y = 180.
    CornerCalculatorMixedFromAnchorPoints::identifyInputCorners(h, v, false, true, left, right, top, bottom, corners,
                                                                179.9f, 90);
    EXPECT_NEAR(corners[0].y, 20, 1e-4);
    EXPECT_NEAR(corners[2].y, 180, 1e-4);
    EXPECT_TRUE(collinear(v, corners[0], corners[3]));
    // Three degrees is too far from level to be straightened, so the angle must survive in the top
    // side.
    CornerCalculatorMixedFromAnchorPoints::identifyInputCorners(h, v, false, true, left, right, top, bottom, corners,
                                                                3, 90);
    EXPECT_NEAR(direction_of(corners[0], corners[1]), 3.0, 1e-3);
    CornerCalculatorMixedFromAnchorPoints::identifyInputCorners(h, v, true, true, left, right, top, bottom, corners, 0,
                                                                90);
    EXPECT_TRUE(collinear(h, corners[0], corners[1]));
    EXPECT_TRUE(collinear(v, corners[1], corners[2]));
}

}  // namespace
