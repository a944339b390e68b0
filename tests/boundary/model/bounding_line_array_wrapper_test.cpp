/*
 * Tests the basic state of the boundary model and the geometry it derives: construction, copying,
 * clearing, queries on sides and pairs, corners, vanishing points, gaps and angles. A fixture
 * provides an empty model on a grey page, and its place method fills chosen slots with sides of
 * one rectangle. Tests write the model's fields directly and then call a query, so corners follow
 * a changed side after calculate_vertex and not before. The first four boundaries are the current
 * ones; further groups of four are kept sets, with a score apiece after score 0.
 */
#include <velmo/boundary/model/BoundingLineArrayWrapper.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include "support/BoundaryLines.h"

#include <boost/make_shared.hpp>

#include <cmath>
#include <limits>
#include <vector>

using geometric::Geocoordinate;
using geometric::Geoimage;
using geometric::Geometricexception;
using geometric_test::BoundingLine;
using geometric_test::BoundingLineArrayWrapper;

namespace {

using Point = Geocoordinate<int>;

using velmo_test::boundary_side;

// A model of a 640 x 480 image with the given sides of the rectangle
// [100, 500] x [50, 400] (left, top, right, bottom).
class Model : public ::testing::Test {
protected:
    // The image takes its height first, the model its width first.
    Model() : page(480, 640, Geoimage::GREY), model(640, 480, page) {}

    // Writes the listed slots and leaves the others alone, so a test that places sides repeatedly
    // has to clear in between. Positions must lie in 0 to 3.
    void place(std::vector<int> const& positions) {
        auto const sides = velmo_test::page_boundaries(100, 50, 500, 400);
        for (int position : positions)
            model.boundaries[position] = sides[position];
    }

    // Comes before model so that it is built first and destroyed last; the model keeps its
    // address.
    Geoimage page;
    BoundingLineArrayWrapper model;
};

}  // namespace

TEST_F(Model, ANewModelHoldsFourEmptyBoundaries) {
    EXPECT_EQ(model.boundaries.size(), 4u);
    EXPECT_EQ(model.vertices, std::vector<Geocoordinate<float>>(4, Geocoordinate<float>(0, 0)));
    EXPECT_EQ(model.scores, std::vector<double>{100.0});
    EXPECT_EQ(model.calculate_valid_boundary_number(), 0);
    EXPECT_TRUE(model.are_four_boundaries_invalid());
    // The answers for a missing side, -1 and 10000, lie outside the 640 x 480 image and so cannot
    // be mistaken for a coordinate in it.
    EXPECT_EQ(model.horizontal_top_most_y(), -1);
    EXPECT_EQ(model.horizontal_bottom_most_y(), 10000);
    EXPECT_EQ(model.vertical_left_most_x(), -1);
    EXPECT_EQ(model.vertical_right_most_x(), 10000);
    // With both sides of a pair missing, the lower position is reported: left before right, top
    // before bottom.
    EXPECT_EQ(model.missing_left_or_right_pos(), 0);
    EXPECT_EQ(model.missing_top_or_bottom_pos(), 1);
    EXPECT_FLOAT_EQ(model.weak_boundary_count, 0.0f);
    EXPECT_FALSE(model.ready);
    EXPECT_FALSE(model.previous_wrapper);
    EXPECT_EQ(model.image, &page);
}

TEST_F(Model, BackupAndRestoreCarryTheStateButNotTheParametersNorThePreviousModel) {
    place({0, 1, 2, 3});
    model.calculate_vertex();
    model.scores = {80.0, 60.0};
    model.weak_boundary_count = 2.0f;
    model.ready = true;
    model.para.maximum_corner_gap = 7;
    model.previous_wrapper = boost::make_shared<BoundingLineArrayWrapper>(640, 480, page);

    BoundingLineArrayWrapper const backup(model);
    // A copy starts with the default of 50, not the 7 set above, and without a previous model.
    // Code that copies a model and needs either has to set it again.
    EXPECT_EQ(backup.para.maximum_corner_gap, 50);
    EXPECT_FALSE(backup.previous_wrapper);
    EXPECT_EQ(backup.vertices, model.vertices);
    EXPECT_EQ(backup.scores, model.scores);
    EXPECT_FLOAT_EQ(backup.weak_boundary_count, 2.0f);
    EXPECT_TRUE(backup.ready);
    EXPECT_EQ(backup.image, &page);
    EXPECT_TRUE(backup.are_four_boundaries_valid());

    Geoimage other_page(100, 100, Geoimage::GREY);
    BoundingLineArrayWrapper target(100, 100, other_page);
    // Differs from both the default 50 and the source's 7, so the check below can tell a kept
    // value from a reset or copied one.
    target.para.maximum_corner_gap = 9;
    auto const previous = boost::make_shared<BoundingLineArrayWrapper>(100, 100, other_page);
    target.previous_wrapper = previous;
    // Assignment treats parameters and previous model differently from copying: the target keeps
    // its own. The size and the image address do come from the source, so the target now depends
    // on page and no longer on other_page.
    target = backup;
    EXPECT_EQ(target.width, 640);
    EXPECT_EQ(target.height, 480);
    EXPECT_EQ(target.image, &page);
    EXPECT_EQ(target.vertices, model.vertices);
    EXPECT_EQ(target.scores, model.scores);
    EXPECT_FLOAT_EQ(target.weak_boundary_count, 2.0f);
    EXPECT_TRUE(target.ready);
    EXPECT_EQ(target.boundaries[2].first_point(), Point(500, 50));
    EXPECT_EQ(target.para.maximum_corner_gap, 9);
    EXPECT_EQ(target.previous_wrapper, previous);
}

TEST_F(Model, ClearDropsTheKeptSetsWithTheirScores) {
    place({0, 1, 2, 3});
    model.boundaries[1].type = geometric::MARKED_BOUNDING_LINE;
    // The three lists grow in step, four boundaries and four vertices to one score, which leaves
    // 12, 12 and 3 entries.
    for (int set = 0; set < 2; ++set) {
        model.boundaries.insert(model.boundaries.end(), 4, model.boundaries[0]);
        model.vertices.insert(model.vertices.end(), 4, Geocoordinate<float>(1, 1));
        model.scores.push_back(50.0 + set);
    }
    // Neither the initial 100 nor a kept set's score, so the check shows that clearing preserves
    // score 0 and does not reset it.
    model.scores[0] = 70.0;
    model.ready = true;
    model.weak_boundary_count = 1.0f;
    model.clear();
    EXPECT_EQ(model.boundaries.size(), 4u);
    EXPECT_EQ(model.vertices.size(), 4u);
    // Score 0 stays; the kept sets' scores go with their sets.
    EXPECT_EQ(model.scores, std::vector<double>{70.0});
    EXPECT_TRUE(model.are_four_boundaries_invalid());
    EXPECT_FALSE(model.ready);
    EXPECT_FLOAT_EQ(model.weak_boundary_count, 0.0f);
}

TEST_F(Model, ClearingTheCurrentBoundariesKeepsTypesSetsAndScores) {
    place({0, 1, 2, 3});
    model.boundaries[3].type = geometric::MARKED_BOUNDING_LINE;
    model.boundaries.insert(model.boundaries.end(), 4, model.boundaries[0]);
    model.vertices.insert(model.vertices.end(), 4, Geocoordinate<float>(1, 1));
    model.scores.push_back(40.0);
    model.ready = true;
    // Milder than clear: it empties the four current lines but keeps their types, the set at
    // indices 4 to 7 and both scores. The ready flag drops all the same.
    model.clear_current_boundaries();
    EXPECT_TRUE(model.are_four_boundaries_invalid());
    EXPECT_EQ(model.boundaries[3].type, geometric::MARKED_BOUNDING_LINE);
    EXPECT_EQ(model.boundaries.size(), 8u);
    EXPECT_TRUE(model.boundaries[4].is_valid());
    EXPECT_EQ(model.scores.size(), 2u);
    EXPECT_FALSE(model.ready);
}

TEST_F(Model, QueriesOnTheCurrentBoundaries) {
    // The missing positions are -1 when both sides of a pair are present. The pairs column is true
    // just for top and bottom without the others: neither left with right nor all four sides
    // count, so the query must not be read as a plain test for two opposite sides.
    struct Case {
        std::vector<int> valid;
        bool cross, pairs, lr_missing, tb_missing;
        int missing_lr, missing_tb;
    } const cases[] = {
        {{0, 1}, true, false, true, true, 2, 3},
        {{0, 1, 2, 3}, true, false, false, false, -1, -1},
        {{1, 3}, false, true, true, false, 0, -1},
        {{0, 2}, false, false, false, true, -1, 1},
        {{2}, false, false, true, true, 0, 1},
    };
    for (Case const& c : cases) {
        // Needed because place adds sides without removing those of the case before.
        model.clear_current_boundaries();
        place(c.valid);
        EXPECT_EQ(model.does_cross_boundary_exist(), c.cross) << c.valid.size();
        EXPECT_EQ(model.has_valid_boundary_pairs(), c.pairs) << c.valid.size();
        EXPECT_EQ(model.is_left_or_right_boundary_missing(), c.lr_missing);
        EXPECT_EQ(model.is_top_or_bottom_missing(), c.tb_missing);
        EXPECT_EQ(model.missing_left_or_right_pos(), c.missing_lr);
        EXPECT_EQ(model.missing_top_or_bottom_pos(), c.missing_tb);
        EXPECT_EQ(model.calculate_valid_boundary_number(), static_cast<int>(c.valid.size()));
    }
    model.clear_current_boundaries();
    place({2, 1});
    // Addresses are compared because these queries return references into the model's list:
    // writing through one changes the model, and growing the list can invalidate it.
    EXPECT_EQ(&model.missing_left_or_right_line(), &model.boundaries[0]);
    EXPECT_EQ(&model.valid_left_or_right_line(), &model.boundaries[2]);
    EXPECT_EQ(&model.missing_top_or_bottom_line(), &model.boundaries[3]);
    EXPECT_EQ(&model.valid_top_or_bottom_line(), &model.boundaries[1]);
    EXPECT_EQ(model.horizontal_top_most_y(), 50);
    EXPECT_EQ(model.vertical_right_most_x(), 500);
    BoundingLine* horizontal = nullptr;
    BoundingLine* vertical = nullptr;
    // Corners count clockwise from the top-left, so corner 1 is where top and right meet.
    EXPECT_TRUE(model.obtain_cross_boundaries(1, &horizontal, &vertical));
    EXPECT_EQ(horizontal, &model.boundaries[1]);
    EXPECT_EQ(vertical, &model.boundaries[2]);
    // Both sides of the bottom-left corner are empty. The result is false, yet the pointers are
    // still set, so a caller has to check the result before relying on the lines.
    EXPECT_FALSE(model.obtain_cross_boundaries(3, &horizontal, &vertical));
    EXPECT_EQ(horizontal, &model.boundaries[3]);
    EXPECT_EQ(vertical, &model.boundaries[0]);
}

TEST_F(Model, ShorterAndLongerOfAPair) {
    model.boundaries[1] = boundary_side(1, {100, 50}, {500, 50});
    model.boundaries[3] = boundary_side(3, {100, 400}, {500, 400});
    // On equal lengths both queries return the second side of the pair, so inferior and superior
    // can be the same line.
    EXPECT_EQ(&model.inferior_boundary(geometric::HORIZONTAL_DIRECTION), &model.boundaries[3]);
    EXPECT_EQ(&model.superior_boundary(geometric::HORIZONTAL_DIRECTION), &model.boundaries[3]);
    model.boundaries[3] = boundary_side(3, {100, 400}, {500, 401});  // 400.001 long: the same whole pixels
    // Lengths are compared with their fractions: rounded to whole pixels this would still be a
    // tie, and the bottom would be returned.
    EXPECT_EQ(&model.inferior_boundary(geometric::HORIZONTAL_DIRECTION), &model.boundaries[1]);
    EXPECT_EQ(&model.superior_boundary(geometric::HORIZONTAL_DIRECTION), &model.boundaries[3]);
    model.boundaries[0] = boundary_side(0, {100, 50}, {100, 400});
    EXPECT_EQ(&model.inferior_boundary(geometric::VERTICAL_DIRECTION), &model.boundaries[2]);  // empty is shorter
    EXPECT_EQ(&model.superior_boundary(geometric::VERTICAL_DIRECTION), &model.boundaries[0]);
}

TEST_F(Model, PositionsCornersAndIndicesOutsideTheListsAreRefused) {
    // Local targets for the pointers obtain_cross_boundaries fills in; the refused corner below
    // throws instead of returning false.
    BoundingLine* horizontal = nullptr;
    BoundingLine* vertical = nullptr;
    EXPECT_THROW(model.is_valid(4), Geometricexception);
    EXPECT_THROW(model.is_empty(-1), Geometricexception);
    EXPECT_THROW(model.obtain_cross_boundaries(4, &horizontal, &vertical), Geometricexception);
    // Without kept sets the list ends at index 3, so 4 is the first one refused.
    EXPECT_THROW(model.obtain_boundingline(4), Geometricexception);
    EXPECT_NO_THROW(model.obtain_boundingline(3));
}

TEST_F(Model, VerticesAndBox) {
    place({0, 1, 2, 3});
    model.calculate_vertex();
    // Clockwise from the top-left: left with top, top with right, right with bottom, bottom with
    // left.
    std::vector<Geocoordinate<float>> const corners = {{100, 50}, {500, 50}, {500, 400}, {100, 400}};
    EXPECT_EQ(model.vertices, corners);
    // Parallel lines keep the vertex they had.
    model.boundaries[0] = boundary_side(0, {300, 10}, {310, 10});
    model.calculate_vertex();
    EXPECT_EQ(model.vertices[0], Geocoordinate<float>(100, 50));
    // No side reaches beyond x = 500, so a maximum of 600 afterwards must come from the box as it
    // was passed in.
    geometric::Geobox<int> box(600, 20, 200, 10);  // widened, not reset
    model.obtain_bounding_box(box);
    EXPECT_EQ(box.min_x, 100);
    EXPECT_EQ(box.max_x, 600);
    EXPECT_EQ(box.min_y, 10);
    EXPECT_EQ(box.max_y, 400);
}

TEST_F(Model, VanishingPointsOfBothPairs) {
    // In the first case the sides start 200 apart and each moves inwards 80 columns over 720 rows.
    // The distance shrinks by 160 / 720 per row and closes after 900 rows, at x = 200 + 100 = 300,
    // well below row 480.
    struct Case {
        Point left_top, left_bottom, right_top, right_bottom;
        bool found, parallel;
    } const cases[] = {
        {{200, 0}, {280, 720}, {400, 0}, {320, 720}, true, false},  // meet at (300, 900), below the image
        {{0, 0}, {200, 133}, {600, 0}, {400, 133}, false, false},   // meet at (300, 200), inside
        {{100, 0}, {100, 400}, {500, 0}, {500, 400}, false, true},
    };
    for (Case const& c : cases) {
        model.clear_current_boundaries();
        model.boundaries[0] = boundary_side(0, c.left_top, c.left_bottom);
        model.boundaries[2] = boundary_side(2, c.right_top, c.right_bottom);
        // Declared inside the loop: a direction without its two sides is left untouched, so a
        // reused object would carry over the results of the case before.
        geometric::VanishingPointHorVerInfo info;
        model.obtain_vanishing_points(info);
        EXPECT_EQ(info.vertical.found, c.found);
        EXPECT_EQ(info.vertical.parallel, c.parallel);
        EXPECT_FALSE(info.horizontal.found);  // no top and bottom: untouched
        // In each case the two sides mirror each other about x = 300, so 90 is checked for upright
        // pairs alone.
        EXPECT_FLOAT_EQ(info.vertical.angle, 90.0f);
        if (!c.parallel) {
            EXPECT_NEAR(info.vertical.point.x, 300.0, 1.0);
            // The point is filled in even when it is not accepted as found. The second case meets
            // at about y = 199.5 because of its whole-pixel ends, hence the tolerance of 1.
            EXPECT_NEAR(info.vertical.point.y, c.found ? 900.0 : 200.0, 1.0);
        }
    }
    // Top and bottom meeting inside the image still count as found.
    model.clear_current_boundaries();
    // Both lines end at (300, 200), which is therefore their meeting point. Unlike left and right,
    // this pair is accepted with a point inside the image.
    model.boundaries[1] = boundary_side(1, {0, 100}, {300, 200});
    model.boundaries[3] = boundary_side(3, {0, 300}, {300, 200});
    geometric::VanishingPointHorVerInfo info;
    model.obtain_vanishing_points(info);
    EXPECT_TRUE(info.horizontal.found);
    EXPECT_FALSE(info.horizontal.parallel);
    EXPECT_NEAR(info.horizontal.point.x, 300.0, 1e-9);
    EXPECT_FALSE(info.vertical.found || info.vertical.parallel);
    // A line that is not a number meets nothing.
    model.boundaries[3].line.a = std::numeric_limits<double>::quiet_NaN();
    geometric::VanishingPointHorVerInfo none;
    model.obtain_vanishing_points(none);
    EXPECT_FALSE(none.horizontal.found);
}

TEST_F(Model, PairMeasures) {
    model.boundaries[1] = boundary_side(1, {100, 50}, {500, 50});
    model.boundaries[3] = boundary_side(3, {100, 400}, {500, 380});
    // The bottom rises 20 pixels over 400 and the top is level: atan(20 / 400) = 2.862 degrees.
    EXPECT_NEAR(model.boundary_pair_angle_disparity(geometric::HORIZONTAL_DIRECTION), 2.862, 1e-3);
    // The sides are 350 apart at x = 100 and 330 at x = 500, so 340 midway. Measured at right
    // angles to the tilted bottom that is 340 x cos(2.862) = 339.6, within the tolerance.
    EXPECT_NEAR(model.boundary_pair_distance(geometric::HORIZONTAL_DIRECTION), 339.0, 1.0);
    EXPECT_EQ(model.boundary_pair_distance(geometric::VERTICAL_DIRECTION), 0.0);  // left and right empty
    // An empty line's angle is 90.
    EXPECT_NEAR(model.boundary_pair_angle_disparity(geometric::VERTICAL_DIRECTION), 0.0, 1e-12);
}

TEST_F(Model, BoundariesOnTheirImageEdgeAreRemoved) {
    // With a margin of 5 the left side at 4 and the right side at 636, past 640 - 5 = 635, are
    // removed. Top at 5 and bottom at 480 - 5 = 475 lie exactly on the margin and stay.
    model.boundaries[0] = boundary_side(0, {4, 10}, {4, 400});
    model.boundaries[2] = boundary_side(2, {636, 10}, {636, 400});
    model.boundaries[1] = boundary_side(1, {10, 5}, {600, 5});
    model.boundaries[3] = boundary_side(3, {10, 475}, {600, 475});
    model.remove_if_boundary_near_image_edge(5);
    EXPECT_TRUE(model.is_empty(0));
    EXPECT_TRUE(model.is_empty(2));
    EXPECT_TRUE(model.is_valid(1));
    EXPECT_TRUE(model.is_valid(3));
    // Exactly on the right margin: the comparison is strict here too.
    model.boundaries[2] = boundary_side(2, {635, 10}, {635, 400});
    model.remove_if_boundary_near_image_edge(5);
    EXPECT_TRUE(model.is_valid(2));
}

TEST_F(Model, CornerGaps) {
    // Left and top leave a 40 pixel gap at the top-left corner; the other
    // corners close.
    model.boundaries[0] = boundary_side(0, {100, 90}, {100, 400});
    model.boundaries[1] = boundary_side(1, {100, 50}, {500, 50});
    model.boundaries[2] = boundary_side(2, {500, 50}, {500, 400});
    model.boundaries[3] = boundary_side(3, {100, 400}, {500, 400});
    std::vector<double> gaps;
    model.calculate_gap_distance(gaps);
    // The entries belong to sides, not corners, and match the smaller of the gaps at a side's two
    // ends. Left and top share the 40 pixel gap, but both close at their other end, so they report
    // 0.
    EXPECT_EQ(gaps, (std::vector<double>{0.0, 0.0, 0.0, 0.0}));
    // Opens a 60 pixel gap at the bottom-left. The left side is now open at both ends and reports
    // min(40, 60) = 40, while the bottom still closes at its right end and reports 0.
    model.boundaries[3] = boundary_side(3, {160, 400}, {500, 400});
    model.calculate_gap_distance(gaps);
    EXPECT_EQ(gaps, (std::vector<double>{40.0, 0.0, 0.0, 0.0}));
    EXPECT_TRUE(model.is_boundary_closed_with_neighbors({40.0, 0, 0, 0}, 0));
    // 60 pixels: closed only on a side longer than 200.
    EXPECT_TRUE(model.is_boundary_closed_with_neighbors({60.0, 0, 0, 0}, 0));  // left is 310 long
    // Shortens the left side from 310 to 190 pixels, below the length of 200 that lets a 60 pixel
    // gap pass.
    model.boundaries[0] = boundary_side(0, {100, 210}, {100, 400});
    EXPECT_FALSE(model.is_boundary_closed_with_neighbors({60.0, 0, 0, 0}, 0));  // 190 long
}

TEST_F(Model, GapsOfAModelWithoutItsBottom) {
    model.boundaries[0] = boundary_side(0, {100, 60}, {100, 400});
    model.boundaries[1] = boundary_side(1, {100, 50}, {500, 50});
    model.boundaries[2] = boundary_side(2, {500, 80}, {500, 400});
    std::vector<double> gaps;
    model.calculate_gap_distance(gaps);
    double const none = std::numeric_limits<double>::infinity();
    // A corner with a missing side counts as infinitely open. Left reports min(10, infinity) = 10,
    // top min(10, 30) = 10 and right min(30, infinity) = 30; the bottom has no closed end and
    // stays infinite.
    EXPECT_EQ(gaps, (std::vector<double>{10.0, 10.0, 30.0, none}));
    EXPECT_FALSE(model.is_boundary_closed_with_neighbors(gaps, 3));
    EXPECT_TRUE(model.is_boundary_closed_with_neighbors(gaps, 2));
    // A gap list too short for the requested side is refused instead of being read past its end.
    EXPECT_THROW(model.is_boundary_closed_with_neighbors({1.0}, 2), Geometricexception);
}

TEST_F(Model, InteriorAngles) {
    // The angles come from the vertices, so these are set directly and the boundaries can stay
    // empty.
    model.vertices = {{100, 50}, {500, 50}, {500, 400}, {100, 400}};
    // Starting at -1 shows that both results are written, since a disparity of 0 could otherwise
    // be a leftover.
    double left = -1, right = -1;
    model.calculate_interior_angle_disparity(left, right);
    EXPECT_NEAR(left, 0.0, 1e-6);
    EXPECT_NEAR(right, 0.0, 1e-6);
    EXPECT_NEAR(model.min_angle(), 90.0, 1e-6);
    // A right trapezoid: 90, 90, 63.43 and 116.57 degrees.
    model.vertices = {{0, 0}, {100, 0}, {100, 100}, {0, 50}};
    model.calculate_interior_angle_disparity(left, right);
    // The two left corners differ by 116.565 - 90 = 26.565 degrees and the two right ones by 90 -
    // 63.435, which is the same amount.
    EXPECT_NEAR(left, 26.565, 1e-3);
    EXPECT_NEAR(right, 26.565, 1e-3);
    EXPECT_NEAR(model.min_angle(), 63.435, 1e-3);
}
