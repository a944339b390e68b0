/*
 * Checks the vanishing point solvers on synthetic lines for a page of 1000 by 1400 pixels. Most
 * tests pick a true point, build lines towards it, run a solver and compare the direction to the
 * found point with the direction to the true one. The rest pin the result codes and the state left
 * behind: on failure, on parallel lines and when an earlier point is kept, the point passed in
 * must stay as it was. The RANSAC solver comes first, then the candidate selection and helper
 * functions it shares a namespace with, then the margin and bounding line solvers.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <velmo/analysis/vpoint/VanishingPointFunctions.h>
#include <velmo/analysis/vpoint/VpointBoundingLineSolver.h>
#include <velmo/analysis/vpoint/VpointMarginSolver.h>
#include <velmo/analysis/vpoint/VpointRansacSolver.h>
#include <velmo/imaging/image/Geometricexception.h>

#include "support/VanishingLines.h"

namespace {

using geometric::BoundingLine;
using geometric::BoundingLineProperty;
using geometric::Direction;
using geometric::GeolineBase;
using geometric::RansacVanishingPointConstrains;
using geometric::VanishingPointOutput;
using geometric::VpointRansacSolver;
using Point = geometric::Geocoordinate<double>;
using Lines = std::vector<GeolineBase>;
using Pairs = std::vector<std::pair<int, int>>;

int const kWidth = 1000;
int const kHeight = 1400;
Direction const kHorizontal = geometric::HORIZONTAL_DIRECTION;
Direction const kVertical = geometric::VERTICAL_DIRECTION;

using velmo_test::angle_towards;
using velmo_test::line_at;

// The largest difference, over points across the page, between the direction
// towards the true and towards the found vanishing point.
double direction_error(Point const& truth, Point const& found, Direction direction) {
    // Compares angles and not coordinates, because a far vanishing point can move a long way while
    // the lines on the page hardly turn. Horizontal searches are sampled down the middle column,
    // at y = 0, 140, ... 1400, vertical ones along the middle row, at x = 0, 100, ... 1000.
    double worst = 0.0;
    for (int i = 0; i <= 10; ++i) {
        Point const p = direction == kHorizontal ? Point(kWidth / 2.0, i * kHeight / 10.0)
                                                 : Point(i * kWidth / 10.0, kHeight / 2.0);
        double e = std::fabs(angle_towards(p, truth) - angle_towards(p, found));
        // Angles wrap at a full turn: 359 against 1 gives 358, which counts as 2.
        worst = std::max(worst, e > 180.0 ? 360.0 - e : e);
    }
    return worst;
}

using LineSet = velmo_test::VanishingLineSet;

LineSet lines_through(Point const& vp, Direction direction, std::uint64_t seed) {
    return velmo_test::lines_towards(vp, direction, kWidth, kHeight, 200, seed);
}

// Exact lines from each point towards vp.
Lines towards(Point const& vp, std::vector<Point> const& points) {
    // Line i belongs to point i, so a test can bend a single line by replacing the entry at its
    // index.
    Lines lines;
    for (Point const& p : points)
        lines.push_back(line_at(p, angle_towards(p, vp)));
    return lines;
}

// Points down the middle column (x = 500) from y0 in steps.
std::vector<Point> down_the_middle(int count, double y0, double step) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(500.0, y0 + step * i);
    return points;
}

int false_inliers(LineSet const& set, std::vector<int> const& inliers) {
    int count = 0;
    // Inliers are indices into the set's lines, and is_true runs parallel to those lines.
    for (int i : inliers)
        count += set.is_true[static_cast<std::size_t>(i)] ? 0 : 1;
    return count;
}

// Builds a new solver each time. Searches can change a solver's state, so sharing one between runs
// would make them depend on their order.
VpointRansacSolver solver_for(Direction direction) {
    return VpointRansacSolver(direction, kWidth, kHeight, RansacVanishingPointConstrains());
}

struct Search {
    VanishingPointOutput result;
    Point vp;
    std::vector<int> inliers;
};

Search search_plain(LineSet const& set, Direction direction) {
    // The result starts as a failure and the point at its default, so no earlier candidate of the
    // caller's enters the search.
    Search s{geometric::NO_VANISHING_POINT, Point(), {}};
    VpointRansacSolver solver = solver_for(direction);
    s.result = solver.perform_ransac_vpoint_searching(set.lines, s.inliers, s.vp);
    return s;
}

Search search_weighted(LineSet const& set, Direction direction) {
    Search s{geometric::NO_VANISHING_POINT, Point(), {}};
    VpointRansacSolver solver = solver_for(direction);
    // Unit weights favour no line. The call also passes index pairs to try, the expected mean
    // angle, 0 degrees for horizontal and 90 for vertical, and false to say that the last line is
    // no page side.
    std::vector<double> const weights(set.lines.size(), 1.0);
    s.result = solver.perform_ransac_vpoint_searching(set.lines, Pairs{{11, 15}, {21, 45}}, weights, s.inliers, s.vp,
                                                      direction == kHorizontal ? 0.0f : 90.0f, false);
    return s;
}

TEST(VpointRansacSolver, RecoversAKnownPointDespiteOutliers) {
    struct Case {
        Point truth;
        Direction direction;
        bool weighted;
        double tolerance;  // degrees of direction anywhere on the page
    };
    // The horizontal search keeps a few outliers that pass the dual-point
    // threshold near the far side of the page, and its weighted fit is not
    // adaptive: its tolerances are the widest.
    for (Case const& c : {Case{{-4000, 300}, kHorizontal, false, 0.5}, Case{{-4000, 300}, kHorizontal, true, 1.5},
                          Case{{5500, 1100}, kHorizontal, false, 0.5}, Case{{500, 9000}, kVertical, false, 0.1},
                          Case{{500, 9000}, kVertical, true, 0.1}, Case{{-700, -12000}, kVertical, false, 0.1}}) {
        // Five seeds for each case keep one lucky set of lines from hiding a regression.
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            LineSet const set = lines_through(c.truth, c.direction, seed);
            Search const first = c.weighted ? search_weighted(set, c.direction) : search_plain(set, c.direction);
            // Aborts the test on failure, since the point is meaningless without a result.
            ASSERT_EQ(first.result, geometric::VANISHING_POINT_FOUND) << seed;
            EXPECT_LT(direction_error(c.truth, first.vp, c.direction), c.tolerance)
                << c.truth.x << ", " << c.truth.y << " seed " << seed << " found " << first.vp.x << ", " << first.vp.y;
            EXPECT_GE(first.inliers.size(), 90u);
            EXPECT_LE(false_inliers(set, first.inliers), 4);
            // Inlier indices come out in ascending order, which the page side test further down
            // also relies on when it looks at the last one.
            EXPECT_TRUE(std::is_sorted(first.inliers.begin(), first.inliers.end()));
            // Another run, on another solver, gives exactly the same.
            Search const again = c.weighted ? search_weighted(set, c.direction) : search_plain(set, c.direction);
            // Exact equality, not a tolerance: the search may draw on nothing that differs between
            // runs, such as a clock or state shared between solvers.
            EXPECT_EQ(again.result, first.result);
            EXPECT_EQ(again.vp, first.vp);
            EXPECT_EQ(again.inliers, first.inliers);
        }
    }
}

TEST(VpointRansacSolver, TwoLines) {
    // The first pair is y = 100 and y = 300. The second is y = 0.1x + 100 and y = -0.1x + 300,
    // which meet where 0.2x = 200, at (1000, 200).
    Lines const parallel = {GeolineBase(0, -1, 100), GeolineBase(0, -1, 300)};
    Lines const crossing = {GeolineBase(0.1, -1, 100), GeolineBase(-0.1, -1, 300)};
    VpointRansacSolver solver = solver_for(kHorizontal);
    std::vector<int> inliers = {9};
    Point vp(5, 6);
    EXPECT_EQ(solver.perform_ransac_vpoint_searching(parallel, inliers, vp), geometric::PARALLEL_LINE_PAIR);
    // With just two lines, both indices are appended behind what the caller left in the list, so a
    // caller that reuses a vector has to clear it.
    EXPECT_EQ(inliers, (std::vector<int>{9, 0, 1}));
    EXPECT_EQ(vp, Point(5, 6));
    inliers.clear();
    // Two lines need no weights here: the weighted overload takes an empty list and still reports
    // a parallel pair.
    EXPECT_EQ(solver.perform_ransac_vpoint_searching(parallel, {}, {}, inliers, vp, 0.0f, false),
              geometric::PARALLEL_LINE_PAIR);
    EXPECT_EQ(vp, Point(5, 6));
    EXPECT_EQ(solver.perform_ransac_vpoint_searching(crossing, inliers, vp), geometric::VANISHING_POINT_FOUND);
    EXPECT_NEAR(vp.x, 1000.0, 1e-9);
    EXPECT_NEAR(vp.y, 200.0, 1e-9);
    // A single line fixes no point, so the answer is a failure code and not an exception.
    EXPECT_EQ(solver.perform_ransac_vpoint_searching(Lines{crossing[0]}, inliers, vp), geometric::NO_VANISHING_POINT);
}

TEST(VpointRansacSolver, ParallelSetsGiveParallelCodes) {
    Lines horizontal, vertical, tilted;
    for (int i = 0; i < 12; ++i) {
        // Twelve lines of each kind: horizontal at y = 50, 150, ..., vertical at x = 40, 120, ...,
        // and a set tilted by exactly 2 degrees, which is parallel but not along an axis.
        horizontal.emplace_back(0.0, -1.0, 50.0 + 100.0 * i);
        vertical.emplace_back(1.0, 0.0, -(40.0 + 80.0 * i));
        tilted.push_back(line_at(Point(500, 50.0 + 100.0 * i), 2.0));
    }
    std::vector<double> const weights(12, 1.0);
    std::vector<int> inliers;
    Point vp(123, 456);
    VpointRansacSolver horizontal_solver = solver_for(kHorizontal);
    EXPECT_EQ(horizontal_solver.perform_ransac_vpoint_searching(horizontal, inliers, vp), geometric::PARALLEL_DIRECTION);
    EXPECT_EQ(vp, Point(123, 456));
    // The mean angle passed in matches the tilt. The lines must count as parallel around that
    // reference, not merely because they are close to 0 degrees.
    EXPECT_EQ(horizontal_solver.perform_ransac_vpoint_searching(tilted, {}, weights, inliers, vp, 2.0f, false),
              geometric::PARALLEL_DIRECTION);
    EXPECT_EQ(vp, Point(123, 456));
    VpointRansacSolver vertical_solver = solver_for(kVertical);
    Point none;
    EXPECT_EQ(vertical_solver.perform_ransac_vpoint_searching(vertical, {}, weights, inliers, none, 90.0f, false),
              geometric::PARALLEL_DIRECTION);
    // The point must keep even its default value, so callers have to go by the code and not by the
    // coordinates.
    EXPECT_EQ(none, Point());
}

TEST(VpointRansacSolver, DualLineThroughTheOriginIsNoPoint) {
    // Vertical lines have their dual points on v = 0: the fitted dual line has
    // D = 0, a vanishing point at infinity, which is not a point found.
    Lines const vertical = {GeolineBase(1, 0, -100), GeolineBase(1, 0, -200), GeolineBase(1, 0, -300)};
    VpointRansacSolver solver = solver_for(kVertical);
    std::vector<int> inliers;
    Point vp(7, 8);
    EXPECT_EQ(solver.perform_ransac_vpoint_searching(vertical, inliers, vp), geometric::NO_VANISHING_POINT);
    EXPECT_EQ(vp, Point(7, 8));
}

TEST(VpointRansacSolver, FailureLeavesThePointHandedIn) {
    // Steep lines through a point above the image: every candidate lies in the
    // image's columns, so none gets a homography, and the lines are far from horizontal.
    std::vector<Point> across;
    for (int i = 0; i < 10; ++i)
        across.emplace_back(100.0 + 80.0 * i, 700.0);
    // The flattest of these lines starts at x = 100 and rises 1000 over 400, about 68 degrees, so
    // a fallback to parallel horizontal lines cannot apply either.
    Lines const lines = towards({500, -300}, across);
    VpointRansacSolver solver = solver_for(kHorizontal);
    std::vector<int> inliers;
    Point vp(33, 44);
    EXPECT_EQ(solver.perform_ransac_vpoint_searching(lines, inliers, vp), geometric::NO_VANISHING_POINT);
    EXPECT_EQ(vp, Point(33, 44));
}

TEST(VpointRansacSolver, EarlierPointThatStaysBestIsKept) {
    Point const truth(-4000, 300);
    // The points run from y = 60 to 1295 in steps of 65, so index 3 is at 255 and index 9 at 645,
    // the heights used for the two replacements below.
    Lines lines = towards(truth, down_the_middle(20, 60.0, 65.0));
    // Two lines that the consensus takes but that miss the point slightly.
    lines[3] = line_at(Point(500, 255), angle_towards(Point(500, 255), truth) + 0.02);
    // The errors have opposite signs and are small enough for both lines to stay in the consensus,
    // yet they pull a fitted point slightly off the true one.
    lines[9] = line_at(Point(500, 645), angle_towards(Point(500, 645), truth) - 0.02);
    std::vector<double> const weights(lines.size(), 1.0);
    VpointRansacSolver solver = solver_for(kHorizontal);
    std::vector<int> inliers;
    // The value passed in is itself a candidate. Since it is the true point, no point fitted from
    // the bent lines does better, and the code tells the caller that nothing was replaced.
    Point vp = truth;
    EXPECT_EQ(solver.perform_ransac_vpoint_searching(lines, {}, weights, inliers, vp, 0.0f, false),
              geometric::EARLIER_VANISHING_POINT_KEPT);
    EXPECT_EQ(vp, truth);
}

TEST(VpointRansacSolver, ShortWeightsAreRefused) {
    LineSet const set = lines_through({-4000, 300}, kHorizontal, 1);
    VpointRansacSolver solver = solver_for(kHorizontal);
    std::vector<int> inliers = {4};
    Point vp(1, 2);
    // One weight short. The search must refuse before touching its outputs, so the old inlier 4
    // and the point (1, 2) both survive.
    std::vector<double> const weights(set.lines.size() - 1, 1.0);
    EXPECT_EQ(solver.perform_ransac_vpoint_searching(set.lines, {}, weights, inliers, vp, 0.0f, false),
              geometric::NO_VANISHING_POINT);
    EXPECT_EQ(inliers, (std::vector<int>{4}));
    EXPECT_EQ(vp, Point(1, 2));
}

TEST(VpointRansacSolver, PageSideThroughTheOriginStaysOutOfTheFits) {
    // The top side runs from the vanishing point through pixel (0, 0): its
    // dual point is undefined, and only it is judged.
    Point const truth(-4000, 300);
    LineSet set = lines_through(truth, kHorizontal, 2);
    // The line y = -0.075x passes through (0, 0) and, at x = -4000, through y = 300. Its c is 0,
    // so the division that forms a dual point has no finite result.
    set.lines.emplace_back(-0.075, -1.0, 0.0);
    std::vector<double> const weights(set.lines.size(), 1.0);
    VpointRansacSolver solver = solver_for(kHorizontal);
    std::vector<int> inliers;
    Point vp;
    VanishingPointOutput const result =
        solver.perform_ransac_vpoint_searching(set.lines, Pairs{}, weights, inliers, vp, 0.0f, true);
    ASSERT_EQ(result, geometric::VANISHING_POINT_FOUND);
    // Although it takes no part in the fits, the side is still reported as an inlier. It was
    // appended last, so its index closes the ascending list.
    EXPECT_EQ(inliers.back(), static_cast<int>(set.lines.size()) - 1);
    // Needed beside the direction check: std::max keeps its first argument when the second is NaN,
    // so an angle that came out as NaN would not raise the error.
    EXPECT_TRUE(std::isfinite(vp.x) && std::isfinite(vp.y));
    EXPECT_LT(direction_error(truth, vp, kHorizontal), 1.5);
}

TEST(VpointRansacSolver, PlainSearchClearsThePairsForGood) {
    LineSet const set = lines_through({500, 9000}, kVertical, 3);
    std::vector<double> const weights(set.lines.size(), 1.0);
    Pairs const pairs = {{0, 1}, {2, 4}, {5, 6}};
    VpointRansacSolver solver = solver_for(kVertical);
    EXPECT_TRUE(solver.use_pairs);
    std::vector<int> inliers;
    Point vp;
    // The first weighted search stores the pairs in the solver; the plain search after it switches
    // use_pairs off and nothing switches it on again.
    solver.perform_ransac_vpoint_searching(set.lines, pairs, weights, inliers, vp, 90.0f, false);
    EXPECT_EQ(solver.pairs, pairs);
    solver.perform_ransac_vpoint_searching(set.lines, inliers, vp);
    EXPECT_FALSE(solver.use_pairs);
    Point last;
    std::vector<int> last_inliers;
    VanishingPointOutput const result =
        solver.perform_ransac_vpoint_searching(set.lines, pairs, weights, last_inliers, last, 90.0f, false);
    EXPECT_FALSE(solver.use_pairs);
    // The same as a solver that never tried pairs.
    RansacVanishingPointConstrains no_pairs;
    no_pairs.use_pairs = false;
    VpointRansacSolver fresh(kVertical, kWidth, kHeight, no_pairs);
    Point fresh_vp;
    std::vector<int> fresh_inliers;
    EXPECT_EQ(fresh.perform_ransac_vpoint_searching(set.lines, pairs, weights, fresh_inliers, fresh_vp, 90.0f, false),
              result);
    EXPECT_EQ(fresh_vp, last);
    EXPECT_EQ(fresh_inliers, last_inliers);
}

TEST(VpointRansacSolver, VerticalThresholdIsScaled) {
    RansacVanishingPointConstrains const c;
    EXPECT_EQ(solver_for(kHorizontal).threshold, static_cast<double>(c.threshold));
    EXPECT_EQ(solver_for(kVertical).threshold, static_cast<double>(c.threshold) * 100000.0);
    // The constant is a float widened to double, which differs slightly from the double 0.99, so
    // the cast is part of the expected value.
    EXPECT_EQ(solver_for(kVertical).probability, static_cast<double>(0.99f));
}

TEST(SelectBestVanishingPoint, WithoutAHomography) {
    // Candidates inside the image's columns get no homography.
    std::vector<Point> const inside = {{0, -500}, {1000, 300}, {std::nan(""), 5}};
    // The two sets average 1.5 and 5.5 degrees from horizontal, on either side of the 3.5 passed
    // as threshold. With no candidate usable, only the first may be reported as parallel.
    Lines const near_horizontal = {line_at({500, 100}, 1.0), line_at({500, 900}, 2.0)};
    Lines const far_from_it = {line_at({500, 100}, 5.0), line_at({500, 900}, 6.0)};
    Point vp(1, 1);
    EXPECT_EQ(geometric::select_best_vanishing_point(kWidth, kHeight, kHorizontal, 3.5f, inside, near_horizontal, 0.0f,
                                                     vp, geometric::NO_EARLIER_CANDIDATE, false),
              geometric::PARALLEL_DIRECTION);
    EXPECT_EQ(geometric::select_best_vanishing_point(kWidth, kHeight, kHorizontal, 3.5f, inside, far_from_it, 0.0f, vp,
                                                     geometric::NO_EARLIER_CANDIDATE, false),
              geometric::NO_VANISHING_POINT);
    // The same near-horizontal lines, but with a page side among them: the fallback to a parallel
    // result is then not taken.
    EXPECT_EQ(geometric::select_best_vanishing_point(kWidth, kHeight, kHorizontal, 3.5f, inside, near_horizontal, 0.0f,
                                                     vp, geometric::NO_EARLIER_CANDIDATE, true),
              geometric::NO_VANISHING_POINT);
    // Not even an unbounded threshold takes a winner that does not exist.
    EXPECT_EQ(geometric::select_best_vanishing_point(kWidth, kHeight, kHorizontal, INFINITY, inside, near_horizontal,
                                                     0.0f, vp, geometric::NO_EARLIER_CANDIDATE, true),
              geometric::NO_VANISHING_POINT);
    EXPECT_EQ(vp, Point(1, 1));
}

TEST(SelectBestVanishingPoint, BestCandidateWins) {
    Point const truth(-4000, 300);
    Lines const lines = towards(truth, down_the_middle(6, 100.0, 200.0));
    // All four share the true height. The first lies inside the page's columns and gets no
    // homography, the second is too near and the last too far, so only index 2 makes the lines
    // parallel.
    std::vector<Point> const candidates = {{500, 300}, {-2500, 300}, truth, {-9000, 300}};
    Point vp;
    EXPECT_EQ(geometric::select_best_vanishing_point(kWidth, kHeight, kHorizontal, 3.5f, candidates, lines, 0.0f, vp,
                                                     geometric::NO_EARLIER_CANDIDATE, false),
              geometric::VANISHING_POINT_FOUND);
    EXPECT_EQ(vp, truth);
    Point earlier(5, 5);
    // Index 2 is now marked as the earlier candidate. It still wins, but the code changes and the
    // output is not written, so it stays at (5, 5) and not at the winner.
    EXPECT_EQ(geometric::select_best_vanishing_point(kWidth, kHeight, kHorizontal, 3.5f, candidates, lines, 0.0f,
                                                     earlier, 2, false),
              geometric::EARLIER_VANISHING_POINT_KEPT);
    EXPECT_EQ(earlier, Point(5, 5));
    // A page side among the lines and a best deviation above the threshold: nothing.
    Lines bent = lines;
    // Replaces one line with a tilt of 20 degrees that misses the true point, so no candidate
    // brings the mean of all lines below 0.01.
    bent[0] = line_at({500, 100}, 20.0);
    vp = Point(6, 6);
    EXPECT_EQ(geometric::select_best_vanishing_point(kWidth, kHeight, kHorizontal, 0.01f, candidates, bent, 0.0f, vp,
                                                     3, true),
              geometric::NO_VANISHING_POINT);
    EXPECT_EQ(vp, Point(6, 6));
    // The same side judged alone (its lines spread over more than a degree) fits.
    EXPECT_EQ(geometric::select_best_vanishing_point(kWidth, kHeight, kHorizontal, 0.01f, candidates, bent, 0.0f, vp,
                                                     geometric::NO_EARLIER_CANDIDATE, true),
              geometric::VANISHING_POINT_FOUND);
    EXPECT_EQ(vp, truth);
}

TEST(LineDeviations, UntransformedAroundTheReference) {
    // Lines have no sense of direction, so angles repeat every 180 degrees. A line at 170 against
    // a reference of 5 differs by 165, which folds to 15; the same holds for 10 against 175.
    Lines const at_10 = {line_at({0, 0}, 10.0)};
    Lines const at_170 = {line_at({0, 0}, 170.0)};
    struct Case {
        Lines lines;
        float reference;
        Direction direction;
        double expected;
    };
    for (Case const& c : {Case{at_10, 5.0f, kHorizontal, 5.0}, Case{at_170, 5.0f, kHorizontal, 15.0},
                          Case{at_10, 175.0f, kHorizontal, 15.0}, Case{at_170, 175.0f, kHorizontal, 5.0},
                          Case{at_10, 90.0f, kVertical, 80.0}}) {
        EXPECT_NEAR(geometric::calculate_mean_line_deviation(c.lines, c.reference, c.direction), c.expected, 1e-9);
    }
}

TEST(VanishingPointFunctions, DualPointsAndSelection) {
    Lines const lines = {GeolineBase(1, 2, 4), GeolineBase(0, -1, 0)};
    // Starts with more entries than there are lines, to show that the output is resized to two and
    // not just overwritten.
    std::vector<Point> duals = {{9, 9}, {9, 9}, {9, 9}};
    geometric::lines_to_dual_points(lines, duals);
    // The first dual is (1/4, 2/4). The second line has c = 0 and yields a non-finite value
    // instead of being dropped, so duals and lines keep the same indices, and code that fits them
    // must skip such entries.
    ASSERT_EQ(duals.size(), 2u);
    EXPECT_EQ(duals[0], Point(0.25, 0.5));
    EXPECT_FALSE(std::isfinite(duals[1].y));

    Lines selected = {GeolineBase(7, 7, 7)};
    geometric::select_lines_by_index(lines, {1, 0, 1}, selected);
    // Order and repeats in the index list are preserved, and earlier contents of the output are
    // replaced.
    EXPECT_EQ(selected, (Lines{lines[1], lines[0], lines[1]}));
    Lines same = lines;
    // Source and destination may be the same vector, so the selection must not clear its output
    // before it has read the lines.
    geometric::select_lines_by_index(same, {1}, same);
    EXPECT_EQ(same, (Lines{lines[1]}));
    // With two lines the valid indices are 0 and 1; the first index past them throws, as does a
    // negative one.
    EXPECT_THROW(geometric::select_lines_by_index(lines, {2}, selected), geometric::Geometricexception);
    EXPECT_THROW(geometric::select_lines_by_index(lines, {-1}, selected), geometric::Geometricexception);
}

TEST(VpointMarginSolver, WeightsDecideTheFitAndAreReduced) {
    Point const truth(480, 12000);
    Lines const lines = towards(truth, {{80, 700}, {300, 700}, {650, 700}, {910, 700}});
    geometric::VpointMarginSolver const solver(kWidth, kHeight, 3.5f, kVertical);
    // All four reach 1/12, about 0.083, so no line is dropped and the list keeps its size.
    std::vector<double> weights = {0.5, 0.3, 0.1, 0.1};
    Point vp;
    ASSERT_EQ(solver.perform_margin_vpoint_searching(lines, weights, vp, 90.0f), geometric::VANISHING_POINT_FOUND);
    EXPECT_EQ(weights.size(), 4u);
    EXPECT_LT(direction_error(truth, vp, kVertical), 1e-3);

    // Only one line reaches 1/12: every line but the lightest is kept.
    weights = {0.9, 0.05, 0.03, 0.02};
    vp = Point();
    ASSERT_EQ(solver.perform_margin_vpoint_searching(lines, weights, vp, 90.0f), geometric::VANISHING_POINT_FOUND);
    // The weights are an in-out argument: the entry of the dropped line is removed, so afterwards
    // they no longer match the caller's lines one to one.
    EXPECT_EQ(weights, (std::vector<double>{0.9, 0.05, 0.03}));

    // An earlier point that wins is reported as found.
    weights = {0.25, 0.25, 0.25, 0.25};
    // The RANSAC solver has a separate code for this case; callers of the margin solver cannot
    // tell a kept point from a new one.
    vp = truth;
    EXPECT_EQ(solver.perform_margin_vpoint_searching(lines, weights, vp, 90.0f), geometric::VANISHING_POINT_FOUND);

    // Three weights for four lines are refused, and neither the weights nor the point change.
    std::vector<double> short_weights = {0.5, 0.5, 0.5};
    Point untouched(3, 3);
    EXPECT_EQ(solver.perform_margin_vpoint_searching(lines, short_weights, untouched, 90.0f),
              geometric::NO_VANISHING_POINT);
    EXPECT_EQ(short_weights.size(), 3u);
    EXPECT_EQ(untouched, Point(3, 3));
    EXPECT_EQ(solver.perform_margin_vpoint_searching(Lines{lines[0]}, weights, untouched, 90.0f),
              geometric::NO_VANISHING_POINT);
}

TEST(VpointMarginSolver, MarginThroughTheOriginStaysOutOfTheFits) {
    // The left margin runs from pixel (0, 0) to the vanishing point.
    Point const truth(480, 12000);
    Lines lines = towards(truth, {{300, 700}, {650, 700}, {910, 700}});
    // The line y = 25x meets x = 480 at 12000, the true point, and has c = 0. It goes to the front
    // so that lines and weights still pair up by position.
    lines.insert(lines.begin(), GeolineBase(25.0, -1.0, 0.0));
    geometric::VpointMarginSolver const solver(kWidth, kHeight, 3.5f, kVertical);
    std::vector<double> weights = {0.25, 0.25, 0.25, 0.25};
    Point vp;
    ASSERT_EQ(solver.perform_margin_vpoint_searching(lines, weights, vp, 90.0f), geometric::VANISHING_POINT_FOUND);
    EXPECT_LT(direction_error(truth, vp, kVertical), 1e-3);
}

// The length is set apart from the geometry: p and angle fix an infinite line, while length alone
// decides whether the solver treats the segment as long.
BoundingLine side(geometric::BoundingLinePosition position, Point const& p, double angle, int length) {
    BoundingLine line(position, line_at(p, angle));
    line.segment_length = length;
    return line;
}

TEST(VpointBoundingLineSolver, VerticalPairs) {
    geometric::VpointBoundingLineSolver solver(kWidth, kHeight);
    struct Case {
        double left_angle;
        double right_angle;
        int length;
        VanishingPointOutput expected;
    };
    // 88/92 lean to opposite sides symmetrically (disparity 0): long pairs pass
    // and the disparity is set past the parallel limit, so they are crossed.
    for (Case const& c : {Case{88.0, 92.0, 900, geometric::VANISHING_POINT_FOUND},
                          Case{88.0, 92.0, 100, geometric::VANISHING_POINT_FOUND},
                          Case{90.0, 90.0, 900, geometric::PARALLEL_DIRECTION},
                          Case{80.0, 88.0, 100, geometric::NO_VANISHING_POINT},
                          Case{80.0, 88.0, 900, geometric::VANISHING_POINT_FOUND}}) {
        std::vector<BoundingLine> const lines = {side(geometric::LEFT_BOUNDING_LINE, {100, 700}, c.left_angle, c.length),
                                                 side(geometric::RIGHT_BOUNDING_LINE, {900, 700}, c.right_angle, c.length)};
        BoundingLineProperty property;
        // The property refers to lines by index: left and right must name entries of the same
        // vector that is passed to the search.
        property.vertical_indices = {0, 1};
        property.left = 0;
        property.right = 1;
        Point vp(-1, -1);
        EXPECT_EQ(solver.perform_boundingline_vpoint_searching(lines, property, kVertical, vp), c.expected)
            << c.left_angle << "/" << c.right_angle << " length " << c.length;
        // The distance is filled in for a parallel pair too, not only when a point is found. The
        // sides stand 800 apart at mid-height.
        if (c.expected != geometric::NO_VANISHING_POINT) {
            EXPECT_GT(property.left_right_distance, 700.0);
        }
        if (c.expected == geometric::VANISHING_POINT_FOUND) {
            EXPECT_NE(vp, Point(-1, -1));
        }
    }
    // The solver is shared by all cases and each search overwrites its disparity, so this reads
    // the value of the last case, 88 - 80. Reordering the cases would change it.
    EXPECT_FLOAT_EQ(solver.vertical_disparity, 8.0f);
}

TEST(VpointBoundingLineSolver, HorizontalPairs) {
    geometric::VpointBoundingLineSolver solver(kWidth, kHeight);
    std::vector<BoundingLine> lines = {side(geometric::TOP_BOUNDING_LINE, {500, 100}, 1.0, 900),
                                       side(geometric::BOTTOM_BOUNDING_LINE, {500, 1300}, 179.0, 900)};
    BoundingLineProperty property;
    property.horizontal_indices = {0, 1};
    property.top = 0;
    property.bottom = 1;
    Point vp;
    // 1 and 179 degrees: 178 folds to 2, within 15; above the parallel limit.
    EXPECT_EQ(solver.perform_boundingline_vpoint_searching(lines, property, kHorizontal, vp),
              geometric::VANISHING_POINT_FOUND);
    EXPECT_FLOAT_EQ(solver.horizontal_disparity, 2.0f);
    // The reference points are exactly 1200 apart; the tolerance leaves room for the tilt of the
    // two lines.
    EXPECT_NEAR(property.top_bottom_distance, 1200.0, 30.0);
    // Only 0.1 degrees from the top line, which counts as parallel.
    lines[1] = side(geometric::BOTTOM_BOUNDING_LINE, {500, 1300}, 1.1, 900);
    EXPECT_EQ(solver.perform_boundingline_vpoint_searching(lines, property, kHorizontal, vp),
              geometric::PARALLEL_DIRECTION);
    // 14 degrees apart passes only with the bonus of a tall pair.
    lines[1] = side(geometric::BOTTOM_BOUNDING_LINE, {500, 1300}, 15.0, 900);
    EXPECT_EQ(solver.perform_boundingline_vpoint_searching(lines, property, kHorizontal, vp),
              geometric::VANISHING_POINT_FOUND);
    // The same 14 degrees, but the lines are now 300 apart instead of 1200, so the bonus is lost.
    lines[1] = side(geometric::BOTTOM_BOUNDING_LINE, {500, 400}, 15.0, 900);
    EXPECT_EQ(solver.perform_boundingline_vpoint_searching(lines, property, kHorizontal, vp),
              geometric::NO_VANISHING_POINT);
}

TEST(VpointBoundingLineSolver, PairsTheSetDoesNotHold) {
    geometric::VpointBoundingLineSolver solver(kWidth, kHeight);
    std::vector<BoundingLine> const lines = {side(geometric::LEFT_BOUNDING_LINE, {100, 700}, 89.0, 900),
                                             side(geometric::TOP_BOUNDING_LINE, {500, 100}, 1.0, 900),
                                             side(geometric::LEFT_BOUNDING_LINE, {300, 700}, 91.0, 900)};
    // Two left lines and no right one.
    BoundingLineProperty property;
    // The property claims two vertical lines, yet both are left ones and right stays at its
    // default. The solver must check the named side and not just count the indices.
    property.vertical_indices = {0, 2};
    property.horizontal_indices = {1};
    property.left = 2;
    property.top = 1;
    Point vp(4, 4);
    EXPECT_EQ(solver.perform_boundingline_vpoint_searching(lines, property, kVertical, vp),
              geometric::NO_VANISHING_POINT);
    EXPECT_EQ(solver.perform_boundingline_vpoint_searching(lines, property, kHorizontal, vp),
              geometric::NO_VANISHING_POINT);
    // An index past the three lines must be refused before it is used to read the vector.
    property.right = 7;
    EXPECT_EQ(solver.perform_boundingline_vpoint_searching(lines, property, kVertical, vp),
              geometric::NO_VANISHING_POINT);
    // A refused pair leaves the distance at zero, so it cannot be mistaken for a measured one.
    EXPECT_EQ(property.left_right_distance, 0.0);
    EXPECT_EQ(vp, Point(4, 4));
}

TEST(VpointBoundingLineSolver, LongPairs) {
    geometric::VpointBoundingLineSolver const solver(kWidth, kHeight);
    // Both sides stand upright at fixed places, so the segment lengths are the only thing that
    // varies between cases.
    auto const with_lengths = [](int first, int second) {
        return std::make_pair(side(geometric::LEFT_BOUNDING_LINE, {100, 700}, 90.0, first),
                              side(geometric::RIGHT_BOUNDING_LINE, {900, 700}, 90.0, second));
    };
    struct Case {
        int first;
        int second;
        bool expected;
    };
    // Long: each above 420, or together above 980 with each above 210.
    for (Case const& c : {Case{421, 421, true}, Case{420, 900, true}, Case{770, 211, true}, Case{770, 210, false},
                          Case{500, 400, false}}) {
        auto const pair = with_lengths(c.first, c.second);
        EXPECT_EQ(solver.is_large_vertical_blob(pair.first, pair.second), c.expected) << c.first << ", " << c.second;
    }
}

}  // namespace
