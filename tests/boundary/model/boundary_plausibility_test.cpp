#include <velmo/boundary/model/BoundingLineArrayWrapper.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/BoundaryLines.h"
#include "support/TestImages.h"

using geometric::Geocoordinate;
using geometric::Geoimage;
using geometric_test::BoundingLine;
using geometric_test::BoundingLineArrayWrapper;
using velmo_test::boundary_side;

namespace {

enum { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

// A 640 x 480 model over a grey image: 200 where `bright` holds, 60 elsewhere.
class Plausibility : public ::testing::Test {
protected:
    void make(std::function<bool(int, int)> const& bright) {
        image = velmo_test::grey_image(640, 480, [bright](int x, int y) { return bright(x, y) ? 200 : 60; });
    }
    BoundingLineArrayWrapper& model() {
        if (!model_)
            model_.reset(new BoundingLineArrayWrapper(640, 480, image));
        return *model_;
    }
    // The page [100, 500] x [50, 400] of the image.
    void page_sides() {
        auto const sides = velmo_test::page_boundaries(100, 50, 500, 400);
        for (int side = 0; side < 4; ++side)
            model().boundaries[side] = sides[side];
    }

    Geoimage image = velmo_test::grey_image(640, 480, [](int x, int y) {
        return x >= 100 && x <= 500 && y >= 50 && y <= 400 ? 200 : 60;
    });
    std::unique_ptr<BoundingLineArrayWrapper> model_;
};

}  // namespace

TEST_F(Plausibility, ACleanPageIsReady) {
    page_sides();
    BoundingLineArrayWrapper& m = model();
    EXPECT_TRUE(m.is_four_boundaries_ready(false, true));
    EXPECT_TRUE(m.ready);
    EXPECT_EQ(m.scores[0], 100.0);
    EXPECT_FLOAT_EQ(m.weak_boundary_count, 0.0f);
    EXPECT_EQ(m.vertices[2], Geocoordinate<float>(500, 400));
    EXPECT_TRUE(m.is_large_polygon());
    EXPECT_TRUE(m.is_cross_boundaries_ready());
    EXPECT_FALSE(m.can_be_trusted_as_previous_wrapper());
    m.boundaries[BOTTOM].clear();
    EXPECT_TRUE(m.can_be_trusted_as_previous_wrapper());
    m.boundaries[LEFT].type = geometric::MARKED_BOUNDING_LINE;
    EXPECT_FALSE(m.can_be_trusted_as_previous_wrapper());
    m.boundaries[LEFT].type = geometric::ORDINARY_BOUNDING_LINE;
    m.boundaries[BOTTOM].type = geometric::MARKED_BOUNDING_LINE;  // empty, but marked
    EXPECT_FALSE(m.can_be_trusted_as_previous_wrapper());
}

TEST_F(Plausibility, ASharpCornerLosesItsShorterSide) {
    struct Case {
        Geocoordinate<int> top_end;
        int emptied;
    } const cases[] = {
        {{600, 50}, LEFT},  // both 500 long: the vertical one goes
        {{500, 50}, TOP},   // top 400, left 500
        {{700, 50}, LEFT},
    };
    for (Case const& c : cases) {
        model_.reset();
        BoundingLineArrayWrapper& m = model();
        m.boundaries[TOP] = boundary_side(TOP, {100, 50}, c.top_end);
        m.boundaries[LEFT] = boundary_side(LEFT, {100, 50}, {500, 350});  // 36.9 degrees against the top
        EXPECT_FALSE(m.is_large_cross_boundary_angle());
        EXPECT_TRUE(m.is_empty(c.emptied));
        EXPECT_TRUE(m.is_valid(c.emptied == LEFT ? TOP : LEFT));
    }
    model_.reset();
    page_sides();
    EXPECT_TRUE(model().is_large_angle());
}

TEST_F(Plausibility, TopAndBottomTurnedApartLoseTheShorter) {
    page_sides();
    BoundingLineArrayWrapper& m = model();
    // The bottom turned by 25 degrees, still meeting the sides at its ends.
    m.boundaries[BOTTOM] = boundary_side(BOTTOM, {100, 400}, {500, 213});
    m.boundaries[RIGHT] = boundary_side(RIGHT, {500, 50}, {500, 213});
    EXPECT_FALSE(m.is_four_boundaries_ready(false, false));
    EXPECT_TRUE(m.is_empty(TOP));  // top 400, bottom 442: the top is shorter
    EXPECT_TRUE(m.is_valid(BOTTOM));
    EXPECT_FALSE(m.ready);
}

TEST_F(Plausibility, PairsTooCloseLoseTheirShorterMember) {
    struct Case {
        std::vector<int> others;
        int near_end, far_end;
        bool result;
        int emptied;
    } const cases[] = {
        {{LEFT}, 500, 480, true, BOTTOM},   // bottom shorter
        {{}, 500, 500, false, BOTTOM},      // as long: the bottom; no vertical side left
        {{RIGHT}, 480, 500, true, TOP},
    };
    for (Case const& c : cases) {
        model_.reset();
        BoundingLineArrayWrapper& m = model();
        m.boundaries[TOP] = boundary_side(TOP, {100, 50}, {c.near_end, 50});
        m.boundaries[BOTTOM] = boundary_side(BOTTOM, {100, 74}, {c.far_end, 74});  // 0.05 of the height below
        for (int side : c.others)
            m.boundaries[side] = boundary_side(side, {side == LEFT ? 100 : 500, 50}, {side == LEFT ? 100 : 500, 400});
        EXPECT_EQ(m.is_distant_boundary_pair(), c.result);
        EXPECT_TRUE(m.is_empty(c.emptied));
    }
    model_.reset();
    BoundingLineArrayWrapper& m = model();
    m.boundaries[LEFT] = boundary_side(LEFT, {100, 50}, {100, 400});
    m.boundaries[RIGHT] = boundary_side(RIGHT, {150, 50}, {150, 400});  // 0.08 of the width apart, as long
    EXPECT_FALSE(m.is_distant_boundary_pair());
    EXPECT_TRUE(m.is_empty(RIGHT));
}

TEST_F(Plausibility, ASideRunningPastItsCornerLowersTheScoreOrGoes) {
    struct Case {
        int top_start;
        bool result;
        double score;
        int emptied;
    } const cases[] = {
        {80, true, 60.0, -1},   // 20 past the top-left vertex
        {50, true, 0.0, -1},    // 50: the limit itself
        {49, false, 100.0, LEFT},  // 51: top 451 against left 350, the left goes
    };
    for (Case const& c : cases) {
        model_.reset();
        page_sides();
        BoundingLineArrayWrapper& m = model();
        m.boundaries[TOP] = boundary_side(TOP, {c.top_start, 50}, {500, 50});
        m.calculate_vertex();
        EXPECT_EQ(m.is_correct_corners(0), c.result) << c.top_start;
        EXPECT_DOUBLE_EQ(m.scores[0], c.score) << c.top_start;
        if (c.emptied >= 0) {
            EXPECT_TRUE(m.is_empty(c.emptied));
        }
    }
    // The vertical side past the corner: the top is not longer and goes.
    model_.reset();
    page_sides();
    BoundingLineArrayWrapper& m = model();
    m.boundaries[LEFT] = boundary_side(LEFT, {100, -20}, {100, 500});
    m.calculate_vertex();
    EXPECT_FALSE(m.is_correct_corners());
    EXPECT_TRUE(m.is_empty(TOP));
}

TEST_F(Plausibility, CornerTestsOnEmptySidesAndBadCorners) {
    page_sides();
    BoundingLineArrayWrapper& m = model();
    m.boundaries[TOP] = boundary_side(TOP, {20, 50}, {500, 50});
    m.calculate_vertex();
    m.boundaries[LEFT].clear();
    EXPECT_TRUE(m.is_correct_corners(0));
    EXPECT_EQ(m.scores[0], 100.0);
    EXPECT_TRUE(m.is_valid(TOP));
    EXPECT_TRUE(m.is_cross_boundary_corner_correct(0));
    EXPECT_THROW(m.is_correct_corners(4), geometric::Geometricexception);
    EXPECT_THROW(m.is_cross_boundary_corner_correct(-1), geometric::Geometricexception);
    int contrast = 0;
    EXPECT_THROW(m.examine_gray_disparity(4, contrast), geometric::Geometricexception);
}

TEST_F(Plausibility, GreyExaminationCountsAndEmptiesWeakSides) {
    // Bright right of x = 100 and below y = 50: right and bottom are weak.
    make([](int x, int y) { return x >= 100 && y >= 50; });
    page_sides();
    BoundingLineArrayWrapper& m = model();
    m.boundaries[BOTTOM] = boundary_side(BOTTOM, {100, 400}, {500, 379});  // 3 degrees off the top
    m.scores[0] = 80.0;
    int contrast = 0;
    EXPECT_TRUE(m.examine_gray_disparity(LEFT, contrast));
    EXPECT_EQ(contrast, 140);
    EXPECT_FALSE(m.examine_gray_disparity(RIGHT, contrast));
    EXPECT_EQ(contrast, 0);

    BoundingLineArrayWrapper lenient(m);
    EXPECT_TRUE(lenient.examine_gray_disparity(false));
    EXPECT_FLOAT_EQ(lenient.weak_boundary_count, 2.0f);
    EXPECT_TRUE(lenient.are_four_boundaries_valid());

    BoundingLineArrayWrapper strict(m);
    EXPECT_FALSE(strict.examine_gray_disparity(true));
    EXPECT_FLOAT_EQ(strict.weak_boundary_count, 2.0f);
    EXPECT_TRUE(strict.is_empty(RIGHT) && strict.is_empty(BOTTOM));
    EXPECT_TRUE(strict.is_valid(LEFT) && strict.is_valid(TOP));

    // With three sides only one weak side is forgiven.
    BoundingLineArrayWrapper three(m);
    three.boundaries[LEFT].clear();
    EXPECT_FALSE(three.examine_gray_disparity(false));
    BoundingLineArrayWrapper low_score(m);
    low_score.scores[0] = 69.0;
    EXPECT_FALSE(low_score.examine_gray_disparity(false));
}

TEST_F(Plausibility, ASmallPageBecomesACandidateSet) {
    // 160 x 96 pixels: 0.05 of the image.
    make([](int x, int y) { return x >= 200 && x <= 360 && y >= 100 && y <= 196; });
    BoundingLineArrayWrapper& m = model();
    m.boundaries[LEFT] = boundary_side(LEFT, {200, 100}, {200, 196});
    m.boundaries[TOP] = boundary_side(TOP, {200, 100}, {360, 100});
    m.boundaries[RIGHT] = boundary_side(RIGHT, {360, 100}, {360, 196});
    m.boundaries[BOTTOM] = boundary_side(BOTTOM, {200, 196}, {360, 196});
    BoundingLineArrayWrapper kept_anyway(m);
    EXPECT_TRUE(kept_anyway.is_four_boundaries_ready(false, false));
    EXPECT_FALSE(m.is_four_boundaries_ready(true, false));
    EXPECT_TRUE(m.are_four_boundaries_invalid());
    ASSERT_EQ(m.boundaries.size(), 8u);
    EXPECT_EQ(m.vertices.size(), 8u);
    EXPECT_EQ(m.scores.size(), 2u);
    EXPECT_EQ(m.boundaries[5].first_point(), Geocoordinate<int>(200, 100));
    EXPECT_EQ(m.vertices[6], Geocoordinate<float>(360, 196));
}

TEST_F(Plausibility, ASingleSideNeedsClearContrast) {
    struct Case {
        int above, below;
        bool ready;
    } const cases[] = {{107, 100, true}, {100, 106, false}, {106, 100, false}, {100, 120, true}};
    for (Case const& c : cases) {
        image = velmo_test::grey_image(640, 480, [&c](int, int y) { return y < 200 ? c.above : c.below; });
        model_.reset();
        BoundingLineArrayWrapper& m = model();
        m.boundaries[TOP] = boundary_side(TOP, {100, 200}, {500, 200});
        EXPECT_EQ(m.is_single_boundary_ready(), c.ready) << c.above << " over " << c.below;
        EXPECT_EQ(m.boundaries[TOP].type == geometric::MARKED_BOUNDING_LINE, c.ready);
    }
    page_sides();
    EXPECT_FALSE(model().is_single_boundary_ready());
}

TEST_F(Plausibility, CrossingSidesFormACorner) {
    BoundingLineArrayWrapper& m = model();
    m.boundaries[LEFT] = boundary_side(LEFT, {100, 50}, {100, 400});
    m.boundaries[TOP] = boundary_side(TOP, {100, 50}, {500, 50});
    EXPECT_TRUE(m.is_cross_boundaries_ready());
    EXPECT_EQ(m.vertices[0], Geocoordinate<float>(100, 50));
    m.boundaries[LEFT].clear();
    m.boundaries[BOTTOM] = boundary_side(BOTTOM, {100, 400}, {500, 400});
    EXPECT_FALSE(m.is_cross_boundaries_ready());  // no vertical side
}

// A four-side set that failed its grey examination leaves the ready flag
// set: its surviving sides pass the corner test on the strength of that
// examination, but a line written into the model afterwards is examined.
TEST_F(Plausibility, TheReadyFlagCoversOnlyTheLinesItsExaminationSaw) {
    make([](int x, int y) { return x >= 100 && y >= 50; });
    page_sides();
    BoundingLineArrayWrapper& m = model();
    m.boundaries[BOTTOM] = boundary_side(BOTTOM, {100, 400}, {500, 358});  // 6 degrees off the top
    m.boundaries[RIGHT] = boundary_side(RIGHT, {500, 50}, {500, 358});
    EXPECT_FALSE(m.is_four_boundaries_ready(false, false));
    EXPECT_TRUE(m.ready);
    EXPECT_TRUE(m.is_empty(RIGHT) && m.is_empty(BOTTOM));
    EXPECT_FLOAT_EQ(m.weak_boundary_count, 2.0f);

    EXPECT_TRUE(m.is_cross_boundaries_ready());
    EXPECT_FLOAT_EQ(m.weak_boundary_count, 2.0f);

    BoundingLine weak_right = boundary_side(RIGHT, {500, 50}, {500, 400});
    EXPECT_FALSE(m.update_with_potential_boundary(weak_right, false));
    EXPECT_TRUE(m.is_empty(RIGHT));
    EXPECT_TRUE(m.is_valid(LEFT) && m.is_valid(TOP));
    EXPECT_FLOAT_EQ(m.weak_boundary_count, 1.0f);
}

// A false left side along the image's first column, longer than the page:
// its contrast cannot be measured (1000, strong), and at the bottom-left
// corner it is the real bottom, the shorter, that goes.
TEST_F(Plausibility, AFalseSideHuggingTheImageBorder) {
    page_sides();
    BoundingLineArrayWrapper& m = model();
    m.boundaries[LEFT] = boundary_side(LEFT, {1, 20}, {1, 460});
    int contrast = 0;
    EXPECT_TRUE(m.examine_gray_disparity(LEFT, contrast));
    EXPECT_EQ(contrast, 1000);
    EXPECT_FALSE(m.is_four_boundaries_ready(false, false));
    EXPECT_TRUE(m.is_empty(BOTTOM));
    EXPECT_TRUE(m.is_valid(LEFT));
    EXPECT_DOUBLE_EQ(m.scores[0], 40.0);  // 30 past the top-left vertex
    // It is on the border by the side's own rule (mean x below 2) and by the
    // results' margin rule; alone it passes as a single strong side.
    EXPECT_TRUE(m.boundaries[LEFT].is_near_image_border(640, 480));
    BoundingLineArrayWrapper alone(m);
    alone.boundaries[TOP].clear();
    alone.boundaries[RIGHT].clear();
    EXPECT_TRUE(alone.is_single_boundary_ready());
    EXPECT_EQ(alone.boundaries[LEFT].type, geometric::MARKED_BOUNDING_LINE);
    m.remove_if_boundary_near_image_edge(5);
    EXPECT_TRUE(m.is_empty(LEFT));
}
