/*
 * Tests the handling of lines that bound a page: building and indexing them, finding corners and
 * gaps, merging candidates, labelling them by position, and measuring angles and distances. A line
 * is held as the coefficients a, b, c of ax + by + c = 0, next to a segment with its own length
 * and end points. initializeBoundingLineProperty comes first where a property is used: it records
 * each side's index in the vector and puts the end points in order. Functions that take both then
 * reach the sides through those indices, so the property must belong to the same vector. y grows
 * downwards, so the top side has the smaller y.
 */
#include <cmath>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include <velmo/imaging/geometry/BoundingLine.h>
#include <velmo/imaging/geometry/BoundingLineAnchorCornerCalculator.h>
#include <velmo/imaging/geometry/BoundingLineJudger.h>
#include <velmo/imaging/geometry/BoundingLineProperty.h>
#include <velmo/imaging/geometry/BoundingLineRatios.h>
#include <velmo/imaging/geometry/BoundingLinesMerger.h>
#include <velmo/imaging/geometry/BoundingLinesOperator.h>
#include <velmo/imaging/geometry/LineAngleComparator.h>
#include <velmo/imaging/geometry/LineDistanceCalculator.h>

namespace {

using geometric::BoundingLine;
using geometric::BoundingLineProperty;
using geometric::BoundingLinesOperator;
using geometric::GeolineBase;
using geometric::LineAngleComparator;
using PointF = geometric::Geocoordinate<float>;

constexpr geometric::BoundingLinePosition kLeft = geometric::LEFT_BOUNDING_LINE;
constexpr geometric::BoundingLinePosition kTop = geometric::TOP_BOUNDING_LINE;
constexpr geometric::BoundingLinePosition kRight = geometric::RIGHT_BOUNDING_LINE;
constexpr geometric::BoundingLinePosition kBottom = geometric::BOTTOM_BOUNDING_LINE;

// Nothing ties the length or the end points to the equation or to each other, so a test can set
// each on its own.
BoundingLine side(geometric::BoundingLinePosition position, GeolineBase const& line, int length, PointF first,
                  PointF second) {
    BoundingLine out(position, line);
    out.segment_length = length;
    out.first_end_point = first;
    out.second_end_point = second;
    return out;
}

// The page 100..900 × 50..750 with its four sides, each segment stopping
// short of the corners by the given gap along the side.
std::vector<BoundingLine> page_sides(float gap) {
    // {1, 0, -100} is the line x = 100 and {0, -1, 50} is y = 50. The left and top sides are given
    // from their far end on purpose, so indexing has to swap them, while the other two are already
    // in order. The lengths are free numbers that sum to 1800, not the distance between the end
    // points.
    return {side(kLeft, {1, 0, -100}, 600, {100, 750 - gap}, {100, 50 + gap}),
            side(kTop, {0, -1, 50}, 700, {900 - gap, 50}, {100 + gap, 50}),
            side(kRight, {1, 0, -900}, 300, {900, 50 + gap}, {900, 750 - gap}),
            side(kBottom, {0, -1, 750}, 200, {100 + gap, 750}, {900 - gap, 750})};
}

TEST(BoundingLine, ConstructionIndicatorAndEquality) {
    BoundingLine const plain;
    EXPECT_EQ(plain.type, geometric::HOUGH_BOUNDING_LINE);
    EXPECT_EQ(plain.segment_length, 0);
    EXPECT_TRUE(plain.flag);
    EXPECT_TRUE(plain.line.is_empty());
    BoundingLine const typed(kTop, geometric::MARKED_BOUNDING_LINE, GeolineBase(0, -1, 5));
    EXPECT_EQ(typed.position, kTop);
    EXPECT_EQ(typed.type, geometric::MARKED_BOUNDING_LINE);

    BoundingLine const left = side(kLeft, {1, 0, -10}, 40, {10, 2}, {12, 7});
    // A left side is placed by the mean x of its ends, (10 + 12) / 2 = 11. With the position
    // changed to top, the same segment is placed by its mean y, (2 + 7) / 2 = 4.5.
    EXPECT_EQ(left.position_indicator(), 11.0f);
    EXPECT_EQ(left.obtainSegmentLength(), 40);
    BoundingLine top = left;
    top.position = kTop;
    EXPECT_EQ(top.position_indicator(), 4.5f);

    BoundingLine copy = left;
    EXPECT_TRUE(copy == left);
    copy.line.c += 1e-17;
    EXPECT_TRUE(copy == left);
    copy.flag = false;
    EXPECT_FALSE(copy == left);
    // Starts again from the original, so that the end point is the only difference left.
    copy = left;
    copy.second_end_point.y = 7.5f;
    EXPECT_FALSE(copy == left);
}

TEST(BoundingLineProperty, IndexingAFullSetOrdersEndPoints) {
    std::vector<BoundingLine> lines = page_sides(0);
    BoundingLineProperty property;
    // Before indexing, -1 means that no such side is known, and the angle disparity starts at 45
    // degrees, which is far from parallel.
    EXPECT_EQ(property.left, -1);
    EXPECT_EQ(property.top_bottom_angle_disparity, 45.0);
    // Changes the lines as well as the property: the end points are swapped in place, which the
    // checks below rely on.
    BoundingLinesOperator::initializeBoundingLineProperty(lines, property);
    EXPECT_EQ(property.left, 0);
    EXPECT_EQ(property.top, 1);
    EXPECT_EQ(property.right, 2);
    EXPECT_EQ(property.bottom, 3);
    EXPECT_EQ(property.horizontal_indices, (std::vector<int>{1, 3}));
    EXPECT_EQ(property.vertical_indices, (std::vector<int>{0, 2}));
    EXPECT_TRUE(property.is_four_boundaries_complete());
    // Upper end first for vertical sides, left end first for horizontal ones.
    EXPECT_EQ(lines[0].first_end_point, PointF(100, 50));
    EXPECT_EQ(lines[1].first_end_point, PointF(100, 50));
    EXPECT_EQ(lines[2].first_end_point, PointF(900, 50));
    EXPECT_EQ(lines[3].first_end_point, PointF(100, 750));

    // For a vertical side only y decides the order: 20 is above 500, so (12, 20) moves to the
    // front although its x is larger.
    std::vector<BoundingLine> single{side(kLeft, {1, 0, -10}, 480, {10, 500}, {12, 20})};
    BoundingLineProperty fresh;
    BoundingLinesOperator::initializeBoundingLineProperty(single, fresh);
    EXPECT_EQ(single[0].first_end_point, PointF(12, 20));
    EXPECT_EQ(single[0].second_end_point, PointF(10, 500));
}

TEST(BoundingLineProperty, UnknownPositionsAreSkipped) {
    // The value 7 matches none of the four sides. That line gets no index and its end points stay
    // as they are, but it still takes up place 0, so the bottom side is number 1.
    std::vector<BoundingLine> lines{side(static_cast<geometric::BoundingLinePosition>(7), {1, 0, 0}, 1, {}, {}),
                                    side(kBottom, {0, -1, 9}, 1, {5, 9}, {1, 9})};
    BoundingLineProperty property;
    BoundingLinesOperator::initializeBoundingLineProperty(lines, property);
    EXPECT_EQ(property.bottom, 1);
    EXPECT_EQ(property.horizontal_indices, (std::vector<int>{1}));
    EXPECT_TRUE(property.vertical_indices.empty());
    EXPECT_EQ(lines[0].first_end_point, PointF(0, 0));
    EXPECT_EQ(lines[1].first_end_point, PointF(1, 9));
}

TEST(BoundingLineProperty, TwoLeftAndTwoRightSidesAreNotComplete) {
    std::vector<BoundingLine> lines{side(kLeft, {1, 0, -100}, 600, {100, 50}, {100, 750}),
                                    side(kLeft, {1, 0, -110}, 600, {110, 50}, {110, 750}),
                                    side(kRight, {1, 0, -900}, 600, {900, 50}, {900, 750}),
                                    side(kRight, {1, 0, -890}, 600, {890, 50}, {890, 750})};
    BoundingLineProperty property;
    BoundingLinesOperator::initializeBoundingLineProperty(lines, property);
    EXPECT_EQ(property.vertical_indices.size(), 4u);
    EXPECT_EQ(property.top, -1);
    // Four lines are not enough; each of the four positions has to be present, and here top and
    // bottom are missing.
    EXPECT_FALSE(property.is_four_boundaries_complete());

    // The readers meet the missing sides without touching a line.
    std::vector<PointF> corners{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    // The vector is brought to exactly four corners, so the fifth is dropped. No corner can be
    // computed without a top or a bottom, and the first four keep their old values.
    BoundingLinesOperator::obtainBoundingLineControlPoints(lines, property, corners);
    EXPECT_EQ(corners, (std::vector<PointF>{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    // Infinity, not 0, marks the missing sides, since 0 would read as a perfectly closed outline.
    // The ratio below inherits it.
    EXPECT_TRUE(std::isinf(BoundingLinesOperator::obtainUnclosedDistance(lines, property)));
    geometric::BoundingLineRatios ratios;
    geometric::calculate_bounding_line_ratios(ratios, lines, property);
    EXPECT_TRUE(std::isinf(ratios.unclosed_ratio));
    // The four vertical sides average to 90. With no horizontal side at all the mean is 0 rather
    // than a division by zero.
    EXPECT_FLOAT_EQ(BoundingLinesOperator::getVerticalAngle(lines, property), 90.0f);
    EXPECT_EQ(BoundingLinesOperator::getHorizontalAngle(lines, property), 0.0f);
}

TEST(BoundingLinesOperator, CornersMeanAnglesAndSegmentSum) {
    std::vector<BoundingLine> lines = page_sides(0);
    double const slope = std::tan(2.0 * 3.141592653589793 / 180.0);  // a top side at 2 degrees
    // Tilts the top side by 2 degrees about the point (500, 50). The bottom side is level, so the
    // mean horizontal angle is (2 + 0) / 2 = 1.
    lines[1].line = GeolineBase(slope, -1, 50 - 500 * slope);
    lines[3].line = GeolineBase(0, -1, 750);
    BoundingLineProperty property;
    BoundingLinesOperator::initializeBoundingLineProperty(lines, property);
    EXPECT_NEAR(BoundingLinesOperator::getHorizontalAngle(lines, property), 1.0f, 1e-5);
    EXPECT_EQ(BoundingLinesOperator::getVerticalAngle(lines, property), 90.0f);
    EXPECT_EQ(BoundingLinesOperator::obtainSegmentLenSum(lines), 1800);

    // Only the equation changes, and the property holds indices, so it stays valid without a
    // second initialisation.
    lines[1].line = GeolineBase(0, -1, 50);
    std::vector<PointF> corners;
    // Corners come from crossing the equations, not from the end points, in the order top left,
    // top right, bottom right, bottom left. The vector may start empty.
    BoundingLinesOperator::obtainBoundingLineControlPoints(lines, property, corners);
    EXPECT_EQ(corners, (std::vector<PointF>{{100, 50}, {900, 50}, {900, 750}, {100, 750}}));

    // A top side parallel to the left one leaves the corners it takes part in.
    lines[1].line = GeolineBase(1, 0, -500);
    std::vector<PointF> kept{{-1, -1}, {-2, -2}, {-3, -3}, {-4, -4}};
    BoundingLinesOperator::obtainBoundingLineControlPoints(lines, property, kept);
    EXPECT_EQ(kept, (std::vector<PointF>{{-1, -1}, {-2, -2}, {900, 750}, {100, 750}}));
}

TEST(BoundingLinesOperator, UnclosedDistanceSumsTheFourCornerGaps) {
    std::vector<BoundingLine> lines = page_sides(0);
    BoundingLineProperty property;
    BoundingLinesOperator::initializeBoundingLineProperty(lines, property);
    // With no gap, the two end points at each corner coincide, so all four distances are 0.
    EXPECT_EQ(BoundingLinesOperator::obtainUnclosedDistance(lines, property), 0.0f);

    // At the top left, the left side now starts at (100, 53) and the top side at (103, 50), which
    // are the square root of 9 + 9 apart.
    std::vector<BoundingLine> open = page_sides(3);
    BoundingLineProperty open_property;
    BoundingLinesOperator::initializeBoundingLineProperty(open, open_property);
    // Each corner's two ends lie 3 along either side: a gap of 3·√2.
    EXPECT_FLOAT_EQ(BoundingLinesOperator::obtainUnclosedDistance(open, open_property),
                    4.0f * static_cast<float>(std::sqrt(18.0)));
}

TEST(BoundingLineRatios, FullCalculation) {
    std::vector<BoundingLine> lines = page_sides(3);
    BoundingLineProperty property;
    BoundingLinesOperator::initializeBoundingLineProperty(lines, property);
    geometric::BoundingLineRatios ratios;
    EXPECT_EQ(ratios.area_threshold, 0.2f);
    EXPECT_EQ(ratios.perimeter_threshold, 0.4f);
    EXPECT_EQ(ratios.unclosed_threshold, 0.2f);
    // The frame is 1000 x 800 and the quadrilateral 500 x 400: areas 200000 / 800000 = 0.25,
    // perimeters 1800 / 3600 = 0.5. The unclosed ratio divides the summed corner gaps, about
    // 16.97, by the total segment length of 1800.
    geometric::calculate_bounding_line_ratios(ratios, 1000, 800, 500, 400, lines, property);
    EXPECT_EQ(ratios.area_ratio, 0.25f);
    EXPECT_EQ(ratios.perimeter_ratio, 0.5f);
    EXPECT_FLOAT_EQ(ratios.unclosed_ratio, 4.0f * static_cast<float>(std::sqrt(18.0)) / 1800.0f);
    // The angle disparities still have their starting value of 45, because indexing the sides does
    // not work them out.
    EXPECT_FALSE(ratios.near_parallel);

    property.top_bottom_angle_disparity = 1.5;
    property.left_right_angle_disparity = 2.5;
    geometric::calculate_bounding_line_ratios(ratios, 1000, 800, 500, 400, lines, property);
    EXPECT_TRUE(ratios.near_parallel);
    // Going from 2.5 to 3.0 on one pair alone is enough to lose the flag. The same ratios object
    // is reused, so the calculation must also write false and not only set true.
    property.left_right_angle_disparity = 3.0;
    geometric::calculate_bounding_line_ratios(ratios, 1000, 800, 500, 400, lines, property);
    EXPECT_FALSE(ratios.near_parallel);
}

TEST(BoundingLinesMerger, LongerCandidatesReplaceMissingSidesAppend) {
    std::vector<BoundingLine> lines{side(kLeft, {1, 0, -1}, 100, {}, {}), side(kTop, {0, -1, 2}, 200, {}, {})};
    BoundingLine const longer_top = side(kTop, {0, -1, 3}, 300, {1, 2}, {3, 4});
    // The top candidate is longer, 300 against 200, and takes over the existing entry whole, end
    // points included, at the same index. The left one, 50 against 100, is dropped.
    geometric::BoundingLinesMerger::merge_bounding_lines(lines, {longer_top, side(kLeft, {1, 0, -5}, 50, {}, {})});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1] == longer_top);
    EXPECT_EQ(lines[0].segment_length, 100);

    BoundingLine const first_bottom = side(kBottom, {0, -1, 7}, 50, {}, {});
    BoundingLine const second_bottom = side(kBottom, {0, -1, 8}, 60, {}, {});
    // There is no bottom side before the call, so both candidates are appended, in their order.
    // They are not weighed against each other, although the second is longer.
    geometric::BoundingLinesMerger::merge_bounding_lines(lines, {first_bottom, second_bottom});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[2] == first_bottom);
    EXPECT_TRUE(lines[3] == second_bottom);
}

// One line handed to the judger, with what must come back. The steps of a list build on each
// other, as the set of lines keeps growing.
struct JudgerStep {
    float x, y;  // the new line's first end point
    bool horizontal;
    bool result;
    std::vector<geometric::BoundingLinePosition> positions;  // of the whole set afterwards
};

void run_judger(int width, int height, std::vector<JudgerStep> const& steps) {
    geometric::BoundingLineJudger judger(width, height);
    std::vector<BoundingLine> lines;
    for (JudgerStep const& step : steps) {
        // Every line starts out labelled left and with a vertical equation, whatever the step
        // says. The horizontal argument decides how it is treated, so the label has to be
        // overwritten.
        BoundingLine line = side(kLeft, {1, 0, -step.x}, 10, {step.x, step.y}, {step.x, step.y + 10});
        EXPECT_EQ(judger.formulateBoundingLine(lines, line, step.horizontal), step.result) << lines.size();
        // Must be fatal, because the loop below indexes positions by the number of lines. It ends
        // this helper only; the calling test goes on.
        ASSERT_EQ(lines.size(), step.positions.size());
        // The label is written to the caller's line as well as to the copy that was added to the
        // set.
        EXPECT_EQ(line.position, step.positions.back());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].position, step.positions[i]) << "line " << i << " of " << lines.size();
    }
}

TEST(BoundingLineJudger, CentreOfTheImage) {
    // The halves are whole numbers: 801 rows give 400 and not 400.5.
    geometric::BoundingLineJudger const judger(1000, 801);
    EXPECT_EQ(judger.centre_x, 500.0f);
    EXPECT_EQ(judger.centre_y, 400.0f);
}

// With the centre at (500, 400), x = 100 and x = 300 both lie on the left, and only that pair
// returns false. The line at y = 700 is below the centre and becomes bottom; its partner at y = 50
// then becomes top.
TEST(BoundingLineJudger, PositionsAgainstCentreAndPartner) {
    // Two vertical lines left of the centre: the one further right becomes
    // right, and the pair is reported. A horizontal third line stands alone;
    // the fourth is paired with it.
    run_judger(1000, 800,
               {{100, 0, false, true, {kLeft}},
                {300, 0, false, false, {kLeft, kRight}},
                {0, 700, true, true, {kLeft, kRight, kBottom}},
                {0, 50, true, true, {kLeft, kRight, kBottom, kTop}}});
    // The single rule is strict: a line on the centre row is a bottom.
    run_judger(1001, 801, {{0, 400, true, true, {kBottom}}});
}

// The fourth line is vertical but is still paired with the third, whose first end point has x = 0.
// Since 0 is left of 700, the third changes from top to left and the new one becomes right. The
// fifth, at x = 50, is again compared with the third and becomes right. Both lie left of the
// centre at 500, so the result is false, and the fourth keeps its label.
TEST(BoundingLineJudger, FromTheFourthLineTheThirdIsRelabelledWhateverItsOrientation) {
    run_judger(1000, 800,
               {{100, 0, false, true, {kLeft}},
                {900, 0, false, true, {kLeft, kRight}},
                {0, 100, true, true, {kLeft, kRight, kTop}},
                {700, 300, false, true, {kLeft, kRight, kLeft, kRight}},
                {50, 0, false, false, {kLeft, kRight, kLeft, kRight, kRight}}});
}

TEST(BoundingLineAnchorCornerCalculator, CrossingsOfTheMiddleClamped) {
    // The image is 100 wide and 50 high, so left and right sides are crossed with the middle row y
    // = 25, and top and bottom sides with the middle column x = 50.
    geometric::BoundingLineAnchorCornerCalculator const calculator(100, 50);
    struct Case {
        GeolineBase line;
        geometric::BoundingLinePosition position;
        PointF anchor;
    };
    // The free coordinate is held to 0..99 or 0..49: x = 300 becomes 99, y = -7 becomes 0 and y =
    // 60 becomes 49. The slanted x + y = 60 meets x = 50 at y = 10, which needs no clamp.
    Case const cases[] = {
        {{1, 0, -3}, kLeft, {3, 25}},     {{1, 0, -300}, kRight, {99, 25}}, {{0, -1, -7}, kTop, {50, 0}},
        {{0, -1, 60}, kBottom, {50, 49}}, {{1, -1, 0}, kTop, {50, 49}},     {{1, 1, -60}, kBottom, {50, 10}},
    };
    for (Case const& c : cases) {
        // Starts outside the image, so a call that wrote nothing could not match an expected
        // anchor.
        PointF point(-1, -1);
        calculator.obtainAnchorPoint(c.line, c.position, point);
        EXPECT_EQ(point, c.anchor) << c.position;
    }
    PointF untouched(-1, -2);
    // A position outside the four sides leaves the point alone, so callers keep whatever they
    // passed in.
    calculator.obtainAnchorPoint({1, 0, -3}, static_cast<geometric::BoundingLinePosition>(5), untouched);
    EXPECT_EQ(untouched, PointF(-1, -2));
}

TEST(LineAngleComparator, DisparitiesFoldAboveNinety) {
    // Directions repeat every 180 degrees: 2 and 178 differ by 176, which folds to 180 - 176 = 4.
    EXPECT_FALSE(LineAngleComparator::is_large_disparity(2, 178, 5));
    // The two comparisons treat the limit differently: a disparity of exactly 4 is still small for
    // a limit of 4, but exactly 10 is not large for a limit of 10.
    EXPECT_TRUE(LineAngleComparator::is_small_disparity(2, 178, 4));
    EXPECT_FALSE(LineAngleComparator::is_small_disparity(2, 178, 3.9));
    EXPECT_TRUE(LineAngleComparator::is_large_disparity(10, 20, 9.9));
    EXPECT_FALSE(LineAngleComparator::is_large_disparity(10, 20, 10));
    EXPECT_TRUE(LineAngleComparator::is_large_disparity(GeolineBase(0, -1, 0), GeolineBase(1, 0, 0), 89));
}

TEST(LineAngleComparator, NearCoordinateAxes) {
    using geometric::HORIZONTAL_DIRECTION;
    using geometric::VERTICAL_DIRECTION;
    struct Case {
        double bound1, bound2, angle;
        geometric::Direction direction;
        bool near;
    };
    // For the horizontal direction, near 0 and near 180 are the same thing, so 5 and 175 both pass
    // with the bounds 170 and 10. The bounds may not be swapped freely: 15 is near for 20, 10 and
    // not for 10, 20. An unknown direction gives false in this form.
    Case const cases[] = {
        {170, 10, 5, HORIZONTAL_DIRECTION, true},  {170, 10, 175, HORIZONTAL_DIRECTION, true},
        {170, 10, 90, HORIZONTAL_DIRECTION, false}, {10, 170, 5, VERTICAL_DIRECTION, false},
        {10, 170, 95, VERTICAL_DIRECTION, true},    {170, 10, 95, VERTICAL_DIRECTION, true},
        {20, 10, 15, HORIZONTAL_DIRECTION, true},   {10, 20, 15, HORIZONTAL_DIRECTION, false},
        {10, 20, 15, static_cast<geometric::Direction>(2), false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(LineAngleComparator::is_near_coordinate_axes(c.bound1, c.bound2, c.angle, c.direction), c.near)
            << c.bound1 << " " << c.bound2 << " " << c.angle;

    // x = 0.01y rises 100 for each step in x, about 0.6 degrees short of vertical and so within
    // the tolerance of 1. In this form an unknown direction is treated like the vertical one,
    // unlike in the table above.
    GeolineBase const steep(1, -0.01, 0);  // about 89.4 degrees
    EXPECT_TRUE(LineAngleComparator::is_near_coordinate_axes(steep, 1, VERTICAL_DIRECTION));
    EXPECT_TRUE(LineAngleComparator::is_near_coordinate_axes(steep, 1, static_cast<geometric::Direction>(4)));
    EXPECT_FALSE(LineAngleComparator::is_near_coordinate_axes(steep, 1, HORIZONTAL_DIRECTION));
    // The slope of -0.01 gives an angle just under 180, which has to be folded to about 0.6 to
    // count as near horizontal.
    GeolineBase const falling(0.01, 1, 0);  // about 179.4 degrees
    EXPECT_TRUE(LineAngleComparator::is_near_coordinate_axes(falling, 1, HORIZONTAL_DIRECTION));
    // An exactly horizontal line fails a tolerance of 0, so the comparison is strict.
    EXPECT_FALSE(LineAngleComparator::is_near_coordinate_axes(GeolineBase(0, 1, 0), 0, HORIZONTAL_DIRECTION));
}

TEST(LineAngleComparator, VerticalDisparityAndAngleDeviation) {
    // Starts with the opposite of the expected answer, so the call has to write it.
    bool same_side = true;
    // Compares how far each angle is from 90: 80 and 100 are both 10 away, difference 0, but on
    // opposite sides. For 80 and 85 it is 10 - 5 = 5 on the same side.
    EXPECT_EQ(LineAngleComparator::calculate_vertical_disparity_difference(80, 100, same_side), 0.0);
    EXPECT_FALSE(same_side);
    EXPECT_EQ(LineAngleComparator::calculate_vertical_disparity_difference(80, 85, same_side), 5.0);
    EXPECT_TRUE(same_side);
    EXPECT_EQ(LineAngleComparator::calculate_vertical_disparity_difference(90.1, 90.1, same_side), 0.0);
    // A vertical line lies on the same side as any other.
    same_side = false;
    EXPECT_EQ(LineAngleComparator::calculate_vertical_disparity_difference(90, 80, same_side), 10.0);
    EXPECT_TRUE(same_side);

    // The angles are 0 and 90 with a mean of 45. The squares sum to 2 * 45 * 45 and are divided by
    // n - 1 = 1, as for a sample.
    EXPECT_DOUBLE_EQ(LineAngleComparator::calculate_angle_standard_derivation({{0, -1, 0}, {1, 0, 0}}),
                     std::sqrt(2.0 * 45.0 * 45.0));
    // One line would make n - 1 zero, and no lines leave no mean; both return 0.
    EXPECT_EQ(LineAngleComparator::calculate_angle_standard_derivation({{1, -1, 0}}), 0.0);
    EXPECT_EQ(LineAngleComparator::calculate_angle_standard_derivation({}), 0.0);
}

TEST(LineDistanceCalculator, ParallelAndInterceptDistances) {
    // The lines are y = 2 and y = 5. The coefficients are not normalised, so the difference in c,
    // 6, has to be divided by the normal's length of 2.
    EXPECT_EQ(geometric::LineDistanceCalculator::parallel_line_distance({0, 2, -4}, {0, 2, -10}), 3.0);
    bool sign = false;
    // Measures between the crossings with an axis: x = 10 and x = 14 are 4 apart. The sign comes
    // back true here, where the first line has the smaller crossing.
    EXPECT_EQ(geometric::LineDistanceCalculator::nearly_parallel_line_distance_intersection_method(
                  {1, 0, -10}, {1, 0, -14}, sign, geometric::VERTICAL_DIRECTION),
              4.0f);
    EXPECT_TRUE(sign);
    // At x = 0 the lines have y = 5 and y = 2, so the distance is 3 although they meet at x = 300.
    // The first crossing is now the larger, and the sign, still true from the call before, must
    // turn false.
    EXPECT_EQ(geometric::LineDistanceCalculator::nearly_parallel_line_distance_intersection_method(
                  {0, -1, 5}, {0.01, -1, 2}, sign, geometric::HORIZONTAL_DIRECTION),
              3.0f);
    EXPECT_FALSE(sign);
}

}  // namespace
