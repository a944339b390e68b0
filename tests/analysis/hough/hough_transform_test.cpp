/*
 * Checks the Hough line search from its accumulator up to the complete search for page sides. A
 * subclass opens the protected steps, so that table sizes, votes, smoothing, angle windows and
 * frame crossings can be compared with numbers worked out by hand. The later tests mostly feed
 * point lists to get_bounding_lines and check its result, the side given to each line, the
 * candidates and what a refused call leaves alone. Points travel as two parallel lists of x and y
 * in pixels.
 */
#include <velmo/analysis/hough/HoughTransform.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <numeric>
#include <type_traits>
#include <vector>

#include "support/LineDistances.h"

using geometric::BoundingLine;
using geometric::Geoimage;
using velmo_test::distance_to_line;
using Point = geometric::Geocoordinate<double>;

namespace {

// Opens the protected steps and fields to the tests.
class Probe : public geometric::HoughTransform {
public:
    using geometric::HoughTransform::HoughTransform;
    using HoughTransform::estimate_double_end_line;
    using HoughTransform::evalute_selected_hough_line;
    using HoughTransform::obtain_angle_search_range;
    using HoughTransform::set_up_accumulator_map;
    using HoughTransform::smooth_accumulator_map;
    using HoughTransform::EndPoints;

    // Takes effect when the accumulator is set up, so tests that count raw votes call it before
    // that.
    void set_smoothing(bool on) { para.smooth_accumulator = on; }
    int rows() const { return rho_count; }
    int columns() const { return angle_count; }
    // The accumulator is stored row by row, one row per rho and one column per degree: with 180
    // columns, cell (233, 0) is element 41940.
    int cell(int r, int t) const { return r * angle_count + t; }
};

// The entries at one index of xs and ys form a point, and add keeps both lists equally long.
struct Points {
    std::vector<int> xs;
    std::vector<int> ys;
    void add(int x, int y) {
        xs.push_back(x);
        ys.push_back(y);
    }
    // The outline of the box [x0, x1] x [y0, y1].
    void rectangle(int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x) {
            add(x, y0);
            add(x, y1);
        }
        // Starts and stops one short of the corners, which the horizontal sides have already
        // added; otherwise each corner would vote twice. The box 50 to 349 by 50 to 249 gives 600
        // + 396 = 996 points. A box only one pixel wide or high would still list points twice.
        for (int y = y0 + 1; y < y1; ++y) {
            add(x0, y);
            add(x1, y);
        }
    }
};

// Adds up the votes of one angle over all rho rows. Without smoothing this equals the number of
// points, less the votes dropped outside the accumulator.
unsigned column_sum(std::vector<unsigned> const& accumulator, Probe const& probe, int t) {
    unsigned sum = 0;
    for (int r = 0; r < probe.rows(); ++r)
        sum += accumulator[probe.cell(r, t)];
    return sum;
}

}  // namespace

TEST(HoughTransform, TwoExportedTypesOfTheSameBehaviour) {
    // The types must really be distinct; with two names for one type the comparison of results
    // below would prove nothing.
    static_assert(!std::is_same_v<geometric::HoughTransform, geometric_test::HoughTransform>);
    static_assert(!std::is_same_v<geometric::HoughTransformPara, geometric_test::HoughTransformPara>);
    Points page;
    page.rectangle(50, 50, 349, 249);
    geometric::HoughTransform one(400, 300);
    geometric_test::HoughTransform other(400, 300);
    std::vector<BoundingLine> lines1, lines2, candidates1, candidates2;
    bool h1 = false, h2 = false;
    EXPECT_TRUE(one.get_bounding_lines(page.xs, page.ys, lines1, candidates1, h1));
    EXPECT_TRUE(other.get_bounding_lines(page.xs, page.ys, lines2, candidates2, h2));
    EXPECT_EQ(lines1, lines2);
    EXPECT_EQ(h1, h2);
}

TEST(HoughTransform, TablesFollowTheImageSize) {
    // The row counts equal twice the rounded half of the longer side times the square root of 2.
    // For 640 the half is 452.55, rounded to 453, so 906 rows; 100 and 101 give 70.71 and 71.42,
    // which both round to 71, so 142 rows. Swapping width and height changes nothing.
    struct Case {
        int width, height, rows;
    } const cases[] = {{640, 480, 906}, {480, 640, 906}, {100, 100, 142}, {101, 101, 142}, {1, 1, 2}, {0, 0, 0}};
    for (Case const& c : cases) {
        Probe probe(c.width, c.height);
        EXPECT_EQ(probe.rows(), c.rows) << c.width << "x" << c.height;
        EXPECT_EQ(probe.columns(), 180);
    }
    EXPECT_THROW(Probe(-1, 10), geometric::Geometricexception);
    // The cast selects the constructor that takes an image, which refuses a null pointer.
    EXPECT_THROW(Probe(static_cast<Geoimage*>(nullptr)), geometric::Geometricexception);
}

TEST(HoughTransform, RawVotesAreOnePerPointAndAngle) {
    Probe probe(640, 480);
    probe.set_smoothing(false);
    Points line;
    // At 0 degrees rho depends on x alone, so all 460 points of this column fall into a single
    // cell there, while at other angles they spread over several rows.
    for (int y = 10; y < 470; ++y)
        line.add(100, y);
    std::vector<unsigned> accumulator;
    probe.set_up_accumulator_map(accumulator, line.xs, line.ys);
    ASSERT_EQ(accumulator.size(), static_cast<std::size_t>(906 * 180));
    for (int t = 0; t < 180; t += 17)
        EXPECT_EQ(column_sum(accumulator, probe, t), line.xs.size()) << t;
    // x = 100 is 220 left of the centre: rho trunc(-220 + 452.548 + 0.5) = 233.
    EXPECT_EQ(accumulator[probe.cell(233, 0)], line.xs.size());
}

TEST(HoughTransform, ImageVotesMatchTheListOfItsSetPixels) {
    // The image takes its rows before its columns, the transform its width before its height: both
    // here are 80 wide and 60 high.
    Geoimage page(60, 80, Geoimage::BITONAL);
    Points set;
    for (int x = 5; x < 70; ++x) {
        page.set_pixel(x, 12, 1);
        set.add(x, 12);
    }
    Probe from_image(&page);
    Probe from_points(80, 60);
    std::vector<unsigned> by_image, by_points;
    from_image.set_up_accumulator_map(by_image);
    from_points.set_up_accumulator_map(by_points, set.xs, set.ys);
    EXPECT_EQ(by_image, by_points);
    // A transform built from a size alone has no image to read votes from, so the overload without
    // point lists throws.
    EXPECT_THROW(from_points.set_up_accumulator_map(by_points), geometric::Geometricexception);
}

TEST(HoughTransform, SmoothingRunsInPlaceDownTheRows) {
    Probe probe(3, 3);  // four rows
    // Half of 3 times the square root of 2 is 2.12, rounded to 2, which gives four rows: two that
    // are smoothed between a first and a last that are not.
    ASSERT_EQ(probe.rows(), 4);
    std::vector<unsigned> accumulator(4 * 180, 0u);
    accumulator[probe.cell(0, 7)] = 6;
    accumulator[probe.cell(1, 7)] = 9;
    accumulator[probe.cell(3, 7)] = 12;
    // The order of the rows matters, because each mean reads the row above after it was smoothed.
    // From the original values, row 2 would be (9 + 0 + 12) / 3 = 7 instead of 5.
    probe.smooth_accumulator_map(accumulator);
    EXPECT_EQ(accumulator[probe.cell(0, 7)], 6u);   // first row stays
    EXPECT_EQ(accumulator[probe.cell(1, 7)], 5u);   // (6 + 9 + 0) / 3
    EXPECT_EQ(accumulator[probe.cell(2, 7)], 5u);   // (5 + 0 + 12) / 3, from the smoothed row above
    EXPECT_EQ(accumulator[probe.cell(3, 7)], 12u);  // last row stays
}

TEST(HoughTransform, APointOnTheFarCornerVotesInsideTheAccumulator) {
    // In a 101 x 101 image the point (0, 100) reaches row 142 (one past the
    // last) around 135 degrees; those votes are dropped.
    Probe probe(101, 101);
    probe.set_smoothing(false);
    Points corner;
    corner.add(0, 100);
    std::vector<unsigned> accumulator;
    probe.set_up_accumulator_map(accumulator, corner.xs, corner.ys);
    ASSERT_EQ(accumulator.size(), static_cast<std::size_t>(142 * 180));
    EXPECT_EQ(column_sum(accumulator, probe, 135), 0u);
    // At 135 degrees both offsets from the centre add up to 70.71, and 70.71 + 71.42 + 0.5
    // truncates to 142, past the last row 141. At 45 degrees they nearly cancel, so the vote lands
    // near the middle.
    EXPECT_EQ(column_sum(accumulator, probe, 45), 1u);
    unsigned const total = std::accumulate(accumulator.begin(), accumulator.end(), 0u);
    EXPECT_GT(total, 150u);
    EXPECT_LT(total, 180u);
}

TEST(HoughTransform, AngleWindowsWrapAt180) {
    // Both bounds are inclusive. The window 170 +- 17 runs from 153 to 187: it gives 153 to 179,
    // then the part past the end as 0 to 7. A single degree of overlap also makes a second range,
    // as 143 + 37 = 180 shows with 0 to 0.
    struct Case {
        int centre, half;
        std::vector<int> low, high;
    } const cases[] = {
        {0, 37, {0, 143}, {37, 179}},      // the perpendicular window of a peak at 90
        {170, 17, {153, 0}, {179, 7}},
        {10, 17, {0, 173}, {27, 179}},
        {100, 37, {63}, {137}},
        {143, 37, {106, 0}, {179, 0}},
    };
    Probe probe(640, 480);
    for (Case const& c : cases) {
        // The existing -5 must survive, so a caller that reuses its lists has to clear them
        // itself.
        std::vector<int> low{-5}, high{-5};  // appended to
        probe.obtain_angle_search_range(c.centre, c.half, low, high);
        std::vector<int> expected_low{-5}, expected_high{-5};
        expected_low.insert(expected_low.end(), c.low.begin(), c.low.end());
        expected_high.insert(expected_high.end(), c.high.begin(), c.high.end());
        EXPECT_EQ(low, expected_low) << c.centre;
        EXPECT_EQ(high, expected_high) << c.centre;
    }
}

TEST(HoughTransform, FrameCrossingsOfACell) {
    Probe probe(640, 480);
    Probe::EndPoints ends;
    // The vertical line x = 100 (row 233 at 0 degrees).
    EXPECT_FALSE(probe.estimate_double_end_line(233, 0, ends));
    EXPECT_EQ(ends.first, geometric::Geocoordinate<int>(100, 0));
    // The frame ends at the image size, not at the last pixel, so a crossing can lie one past the
    // last row or column and must not be used as a pixel index unchecked.
    EXPECT_EQ(ends.second, geometric::Geocoordinate<int>(100, 480));
    // The horizontal line y = 50 (row 263 at 90 degrees); cos 90 degrees is
    // 6e-17, which takes the far crossing to 50 - 2e-14, truncated to 49.
    EXPECT_TRUE(probe.estimate_double_end_line(263, 90, ends));
    // The row follows from the centre at y = 240: 50 - 240 + 452.548 + 0.5 truncates to 263.
    EXPECT_EQ(ends.first, geometric::Geocoordinate<int>(0, 50));
    EXPECT_EQ(ends.second, geometric::Geocoordinate<int>(640, 49));
}

TEST(HoughTransform, RefusedInputLeavesEverythingUntouched) {
    Points nine;
    for (int i = 0; i < 9; ++i)
        nine.add(10 + i, 10);
    // Nine valid points are too few. The other lists start from the same nine and go beyond that
    // count, so each is refused for its own defect.
    Points outside = nine;
    outside.add(640, 10);  // one past the last column
    Points negative = nine;
    negative.add(5, -1);
    // The last push leaves 11 x values against 10 y values.
    Points uneven = nine;
    uneven.add(3, 3);
    uneven.xs.push_back(4);
    Points const* const cases[] = {&nine, &outside, &negative, &uneven};
    for (Points const* points : cases) {
        geometric::HoughTransform hough(640, 480);
        // The outputs are filled beforehand, so that a refused call is caught if it clears,
        // appends to or overwrites them. The return value alone cannot show this, since a search
        // that ran without finding a page returns false too.
        std::vector<BoundingLine> lines(1), candidates(2);
        lines[0].segment_length = 7;
        bool horizontal = true;
        EXPECT_FALSE(hough.get_bounding_lines(points->xs, points->ys, lines, candidates, horizontal));
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].segment_length, 7);
        EXPECT_EQ(candidates.size(), 2u);
        EXPECT_TRUE(horizontal);
    }
}

TEST(HoughTransform, FindsTheFourSidesOfARectangleOutline) {
    Points page;
    page.rectangle(50, 50, 349, 249);
    geometric::HoughTransform hough(400, 300);
    std::vector<BoundingLine> lines, candidates;
    bool horizontal = false;
    ASSERT_TRUE(hough.get_bounding_lines(page.xs, page.ys, lines, candidates, horizontal));
    EXPECT_TRUE(horizontal);  // the longer sides are horizontal
    EXPECT_TRUE(candidates.empty());
    ASSERT_EQ(lines.size(), 4u);
    // Top and bottom have 300 points each, so either may come first as the strongest line.
    EXPECT_TRUE(lines[0].position == geometric::TOP_BOUNDING_LINE ||
                lines[0].position == geometric::BOTTOM_BOUNDING_LINE);
    // Side: (x, y) of both its corners.
    double const corners[4][4] = {{50, 249, 50, 50}, {50, 50, 349, 50}, {349, 50, 349, 249}, {349, 249, 50, 249}};
    bool seen[4] = {false, false, false, false};
    for (BoundingLine const& line : lines) {
        ASSERT_GE(line.position, 0);
        ASSERT_LE(line.position, 3);
        seen[line.position] = true;
        // The position is the row of the corner table, which therefore has to stay in the order
        // left, top, right, bottom.
        double const* c = corners[line.position];
        // The band takes in the first pixels of the neighbouring sides, which
        // pull the fit by about a pixel at the corners.
        EXPECT_LE(distance_to_line(line.line, Point(c[0], c[1])), 2.0) << line.position;
        EXPECT_LE(distance_to_line(line.line, Point(c[2], c[3])), 2.0) << line.position;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST(HoughTransform, ALoneEdgeFormsItsLineOnly) {
    Points edge;
    for (int y = 50; y <= 450; ++y)
        edge.add(100, y);
    geometric::HoughTransform hough(640, 480);
    std::vector<BoundingLine> lines, candidates(1);
    bool horizontal = true;
    // False does not mean that nothing was written here: the line found and the orientation are
    // still delivered, while the candidate list keeps the one entry it came with.
    EXPECT_FALSE(hough.get_bounding_lines(edge.xs, edge.ys, lines, candidates, horizontal));
    EXPECT_FALSE(horizontal);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].position, geometric::LEFT_BOUNDING_LINE);
    EXPECT_LE(distance_to_line(lines[0].line, Point(100, 50)), 1.0);
    EXPECT_EQ(candidates.size(), 1u);
}

TEST(HoughTransform, ShortSidesBecomeCandidatesToo) {
    // Every side is found, but together they reach less than 0.3 of the
    // image perimeter.
    Points page;
    // The sides measure 165 and 125, together 580 around the box. The image perimeter is 2240, and
    // 0.3 of it is 672, so the page falls short. The 400 x 300 test above passes with 996 against
    // 420.
    page.rectangle(200, 150, 365, 275);
    geometric::HoughTransform hough(640, 480);
    std::vector<BoundingLine> lines, candidates;
    bool horizontal = false;
    EXPECT_FALSE(hough.get_bounding_lines(page.xs, page.ys, lines, candidates, horizontal));
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_EQ(candidates.size(), 4u);
    // The candidates repeat the lines in the same order and have a side assigned.
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(candidates[k].line, lines[k].line);
        EXPECT_GE(candidates[k].position, 0);
    }
}

TEST(HoughTransform, ACellWithoutPointsFailsItsEvaluation) {
    Probe probe(640, 480);
    Points corner;
    for (int i = 0; i < 20; ++i)
        corner.add(600 + i, 10);
    std::vector<unsigned> accumulator;
    probe.set_up_accumulator_map(accumulator, corner.xs, corner.ys);
    Probe::EndPoints ends;
    // Only the end points matter here, so the result is ignored. They must belong to the same cell
    // (233, 0) that is evaluated next.
    probe.estimate_double_end_line(233, 0, ends);  // x = 100: nothing there
    BoundingLine out;
    EXPECT_FALSE(probe.evalute_selected_hough_line(corner.xs, corner.ys, accumulator, ends, 233, 0, false, out,
                                                   nullptr));
    // A failed evaluation must leave the output line in its default state.
    EXPECT_EQ(out, BoundingLine());
}

TEST(HoughTransform, ScatteredPointsEndWithoutAPage) {
    // So few votes that the thresholds become 0 and empty cells qualify.
    Points scattered;
    int const spots[10][2] = {{13, 400}, {600, 20}, {320, 240}, {77, 81}, {500, 460},
                              {250, 30}, {40, 300}, {610, 300}, {333, 111}, {150, 470}};
    for (auto const& p : spots)
        scattered.add(p[0], p[1]);
    geometric::HoughTransform hough(640, 480);
    std::vector<BoundingLine> lines, candidates;
    bool horizontal = false;
    // The search has to end and report no page; what it may have put into lines is left open.
    EXPECT_FALSE(hough.get_bounding_lines(scattered.xs, scattered.ys, lines, candidates, horizontal));
}
