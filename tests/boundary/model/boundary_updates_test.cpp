/*
 * Tests how a model of a 640 x 480 image changes its four current sides when it is offered a
 * single line, a trial side, a page to complete, or candidate sets it has kept. The helpers draw
 * grey pages and build matching side lines, and same_state shows that a refused change leaves
 * nothing behind. A typical test fills the first four slots, computes corners where they matter,
 * keeps the set behind them as a candidate, then calls the operation and reads the lists. Four
 * boundaries and four vertices go with one score, so set n starts at index 4n and its score is at
 * n.
 */
#include <velmo/boundary/model/BoundingLineArrayWrapper.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <vector>

#include "support/BoundaryLines.h"
#include "support/TestImages.h"

using geometric::Geocoordinate;
using geometric::Geoimage;
using geometric_test::BoundingLine;
using geometric_test::BoundingLineArrayWrapper;
using velmo_test::boundary_side;

namespace {

// The values double as indices into the first four entries of a model's boundaries and as the
// position given to boundary_side, so the order is fixed. Opposite sides are two apart.
enum { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

// A bright page [x0, x1] x [y0, y1] on a dark 640 x 480 image.
Geoimage page_image(int x0, int y0, int x1, int y1) {
    // Both bounds are inclusive: a page from 100 to 500 covers 401 columns. The lambda copies the
    // bounds, so it does not depend on the lifetime of the arguments.
    return velmo_test::grey_image(640, 480,
                                  [=](int x, int y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1 ? 200 : 60; });
}

// The sides of the page [x0, x1] x [y0, y1]; a missing side is left empty.
void place_page(BoundingLineArrayWrapper& model, int x0, int y0, int x1, int y1, int missing = -1) {
    // The default of -1 equals no side, so all four are placed. Vertices, scores and kept sets are
    // left as they were; a test that needs matching corners calls calculate_vertex afterwards.
    auto const sides = velmo_test::page_boundaries(x0, y0, x1, y1);
    for (int side = 0; side < 4; ++side)
        model.boundaries[side] = side == missing ? BoundingLine() : sides[side];
}

// Image, size, parameters and previous model are not compared. Scores and vertices must match
// exactly, without a tolerance.
bool same_state(BoundingLineArrayWrapper const& a, BoundingLineArrayWrapper const& b) {
    if (a.boundaries.size() != b.boundaries.size() || a.vertices != b.vertices || a.scores != b.scores ||
        a.ready != b.ready || a.weak_boundary_count != b.weak_boundary_count)
        return false;
    // The sizes were found equal above, so the index is valid in both lists.
    for (std::size_t i = 0; i < a.boundaries.size(); ++i) {
        BoundingLine const& p = a.boundaries[i];
        BoundingLine const& q = b.boundaries[i];
        if (p.position != q.position || p.type != q.type || !(p == q) || p.line.points != q.line.points)
            return false;
    }
    return true;
}

// The page whose top, left and right sides a completion test starts from:
// its bottom runs from (100, 450) to (500, 432).
Geoimage completed_page_image() {
    // The bottom edge rises 18 rows over 400 columns: y is 450 at x = 100, 441 at x = 300 and 432
    // at x = 500. Multiplying before the integer division matters, since (x - 100) / 400 alone
    // would be 0 up to x = 499.
    return velmo_test::grey_image(640, 480, [](int x, int y) {
        return x >= 100 && x <= 500 && y >= 50 && y <= 450 - 18 * (x - 100) / 400 ? 200 : 60;
    });
}

// Leaves the bottom slot untouched, so the model has to arrive with it empty, as a new one does.
void place_three_sides(BoundingLineArrayWrapper& model) {
    model.boundaries[TOP] = boundary_side(TOP, {100, 50}, {500, 50});
    model.boundaries[LEFT] = boundary_side(LEFT, {100, 50}, {100, 450});
    model.boundaries[RIGHT] = boundary_side(RIGHT, {500, 52}, {500, 432});
}

// The lines share their position and their rows, so x serves as the label by which a test
// recognises the chosen one. The tests pass 3 for a marked line and 0 for an unmarked one.
BoundingLine typed(int type, int x) {
    return boundary_side(LEFT, {x, 50}, {x, 400}, static_cast<geometric::BoundingLineType>(type));
}

}  // namespace

class Updates : public ::testing::Test {
protected:
    // Declared before model because members are built in this order and the model keeps the
    // image's address. A test can therefore assign a new picture to image and the model sees it
    // without being rebuilt.
    Geoimage image = page_image(100, 50, 500, 400);
    BoundingLineArrayWrapper model{640, 480, image};
};

TEST_F(Updates, UpdatingASideTakesTheBetterLine) {
    BoundingLine line = boundary_side(LEFT, {100, 50}, {100, 400});
    EXPECT_TRUE(model.update_boundary(line));
    EXPECT_TRUE(model.is_valid(LEFT));
    model.ready = true;
    BoundingLine inner = boundary_side(LEFT, {150, 50}, {150, 300});  // inside and shorter: stands
    // The result is true although the present line stays, so it does not tell whether the side was
    // replaced; the position and the ready flag do.
    EXPECT_TRUE(model.update_boundary(inner));
    EXPECT_EQ(model.boundaries[LEFT].first_point().x, 100);
    EXPECT_TRUE(model.ready);  // nothing was written
    BoundingLine outer = boundary_side(LEFT, {90, 40}, {90, 420});
    EXPECT_TRUE(model.update_boundary(outer));
    EXPECT_EQ(model.boundaries[LEFT].first_point().x, 90);
    // A replaced side makes the corners computed earlier stale, hence the flag drops.
    EXPECT_FALSE(model.ready);
    BoundingLine unplaced;
    EXPECT_THROW(model.update_boundary(unplaced), geometric::Geometricexception);
    EXPECT_THROW(model.update_with_potential_boundary(unplaced, false), geometric::Geometricexception);
}

TEST_F(Updates, TrialOfAFourthSide) {
    place_page(model, 100, 50, 500, 400, BOTTOM);
    model.calculate_vertex();
    // Copied after the corners are computed, so the comparisons below also show that a refused
    // trial puts back vertices, scores and flags.
    BoundingLineArrayWrapper const before(model);

    // A side that is already there: nothing changes.
    BoundingLine left = boundary_side(LEFT, {90, 50}, {90, 400});
    EXPECT_FALSE(model.update_with_potential_boundary(left, false));
    EXPECT_TRUE(same_state(model, before));

    // A bottom that runs 60 pixels past the bottom-left corner.
    BoundingLine overshooting = boundary_side(BOTTOM, {40, 400}, {500, 400});
    EXPECT_FALSE(model.update_with_potential_boundary(overshooting, false));
    EXPECT_TRUE(same_state(model, before));

    BoundingLine bottom = boundary_side(BOTTOM, {100, 400}, {500, 400});
    EXPECT_TRUE(model.update_with_potential_boundary(bottom, true));
    EXPECT_TRUE(model.are_four_boundaries_valid());
    // The accepted trial leaves the model ready without the test calling calculate_vertex again.
    EXPECT_TRUE(model.ready);
}

TEST_F(Updates, ATrialThirdSideStaysWithoutCompletingThePage) {
    place_page(model, 100, 50, 500, 400);
    model.boundaries[RIGHT].clear();
    model.boundaries[BOTTOM].clear();
    BoundingLine right = boundary_side(RIGHT, {500, 50}, {500, 400});
    // False means here that the page is not complete, not that the line was refused: the right
    // side stays in its slot. A caller has to look at the slot to tell the two apart.
    EXPECT_FALSE(model.update_with_potential_boundary(right, false));
    EXPECT_TRUE(model.is_valid(RIGHT));
    // One that breaks the corner is taken back.
    BoundingLine bottom = boundary_side(BOTTOM, {30, 400}, {500, 400});
    // The right side accepted above is removed again, so the trial starts from left and top. The
    // bottom begins at x = 30, 70 pixels left of the left side.
    model.boundaries[RIGHT].clear();
    BoundingLineArrayWrapper const before(model);
    EXPECT_FALSE(model.update_with_potential_boundary(bottom, false));
    EXPECT_TRUE(same_state(model, before));
}

TEST_F(Updates, ThreeSidesOfARegularPageAreCompleted) {
    // Left 400 and right 380 long, both within 3 pixels of the top.
    image = completed_page_image();
    place_three_sides(model);
    // Copied while the model still holds just its three sides, so both attempts start alike except
    // for the right side. The lengths give 400 / 380 = 1.05 for the model and 400 / 350 = 1.14 for
    // the copy.
    BoundingLineArrayWrapper unequal(model);
    unequal.boundaries[RIGHT] = boundary_side(RIGHT, {500, 52}, {500, 402});  // 350 long: ratio 1.14
    BoundingLineArrayWrapper const before(unequal);

    EXPECT_TRUE(model.update_with_three_available_boundaries());
    // Success empties the current slots; the outcome lies in the two sets appended behind them,
    // which makes 3 x 4 = 12 boundaries.
    EXPECT_TRUE(model.are_four_boundaries_invalid());
    ASSERT_EQ(model.boundaries.size(), 12u);
    EXPECT_EQ(model.vertices.size(), 12u);
    EXPECT_EQ(model.scores.size(), 3u);
    // Set 1: the three sides with the completed page's corners; set 2: the new bottom alone.
    EXPECT_TRUE(model.boundaries[4].is_valid() && model.boundaries[5].is_valid() && model.boundaries[6].is_valid());
    EXPECT_TRUE(model.boundaries[7].is_empty());
    // Sets 1 and 2 hold four valid lines between them, yet the count is 0 because it covers the
    // current slots alone.
    EXPECT_EQ(model.calculate_valid_boundary_number(), 0);
    // Index 11 is 4 x 2 + 3, the bottom of set 2.
    BoundingLine const& completed = model.boundaries[11];
    EXPECT_EQ(completed.position, BOTTOM);
    EXPECT_EQ(completed.type, geometric::MARKED_BOUNDING_LINE);
    EXPECT_EQ(completed.first_point(), Geocoordinate<int>(100, 450));
    EXPECT_EQ(completed.second_point(), Geocoordinate<int>(500, 432));
    EXPECT_TRUE(model.boundaries[8].is_empty() && model.boundaries[10].is_empty());
    // Index 6 is 4 x 1 + 2, the bottom-right corner of set 1.
    EXPECT_NEAR(model.vertices[6].y, 432.0f, 0.5f);

    EXPECT_FALSE(unequal.update_with_three_available_boundaries());
    EXPECT_TRUE(same_state(unequal, before));
}

TEST_F(Updates, ChoosingTheLineOfASide) {
    BoundingLine current = typed(0, 7);
    std::vector<BoundingLine> own;
    std::vector<BoundingLine> opposite{typed(0, 400)};
    model.update_with_candiate_boundaries(current, geometric::LEFT_BOUNDING_LINE, own, opposite);
    EXPECT_EQ(current.first_point().x, 7);  // one opposite line is not enough

    // The last entry is the innermost: for a right side 440 lies nearest the page's middle.
    opposite = {typed(0, 480), typed(0, 460), typed(0, 440)};
    model.update_with_candiate_boundaries(current, geometric::LEFT_BOUNDING_LINE, own, opposite);
    EXPECT_EQ(current.first_point().x, 440);

    // The opposite side's innermost line is marked: the last unmarked one
    // before it, when two unmarked ones are there.
    opposite = {typed(0, 480), typed(0, 460), typed(3, 440)};
    model.update_with_candiate_boundaries(current, geometric::LEFT_BOUNDING_LINE, own, opposite);
    EXPECT_EQ(current.first_point().x, 460);
    // With a single unmarked line the search falls back to the innermost one, marked or not. Since
    // current was at 460, the 440 shows a real write.
    opposite = {typed(3, 480), typed(0, 460), typed(3, 440)};
    model.update_with_candiate_boundaries(current, geometric::LEFT_BOUNDING_LINE, own, opposite);
    EXPECT_EQ(current.first_point().x, 440);

    // Lines of the side's own take precedence over the opposite ones. The first unmarked line, 30,
    // wins, and it leaves the list together with the marked ones before it, so 40 remains.
    own = {typed(3, 10), typed(3, 20), typed(0, 30), typed(0, 40)};
    model.update_with_candiate_boundaries(current, geometric::LEFT_BOUNDING_LINE, own, opposite);
    EXPECT_EQ(current.first_point().x, 30);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].first_point().x, 40);

    // Repeated lines count once.
    own = {typed(3, 10), typed(0, 10), typed(3, 20)};
    model.update_with_candiate_boundaries(current, geometric::LEFT_BOUNDING_LINE, own, opposite);
    EXPECT_EQ(current.first_point().x, 10);
    // The marked entry at 10 comes first and settles the type; its unmarked repeat does not count
    // as an unmarked line.
    EXPECT_EQ(current.type, geometric::MARKED_BOUNDING_LINE);
    EXPECT_EQ(own.size(), 2u);
}

TEST_F(Updates, TheSmallestCompleteSetIsRestoredWithItsScore) {
    // The 99 shows that found starts are appended to what the list already holds.
    std::vector<int> starts{99};
    EXPECT_FALSE(model.is_small_polygon_candiate_boundary_available(starts));
    // Two complete sets of areas 5000 and 3000, and an incomplete one.
    place_page(model, 100, 50, 200, 100);
    // Corners and score are written before the set is kept, so that it carries them along: the 80
    // restored below was written for the second set.
    model.calculate_vertex();
    model.scores[0] = 90.0;
    model.keep_as_candidate_boundaries();
    place_page(model, 300, 50, 360, 100);
    model.calculate_vertex();
    model.scores[0] = 80.0;
    model.keep_as_candidate_boundaries();
    place_page(model, 0, 0, 10, 10, TOP);
    model.keep_as_candidate_boundaries();
    EXPECT_TRUE(model.is_small_polygon_candiate_boundary_available(starts));
    EXPECT_EQ(starts, (std::vector<int>{99, 4, 8}));
    // The 99 has to go, as it lies past the 16 boundaries. Of the remaining starts, 8 belongs to
    // the 60 x 50 page, and its score is at 8 / 4 = 2.
    starts.erase(starts.begin());
    model.replace_with_small_polygon_candiate_boundary(starts);
    EXPECT_EQ(model.scores[0], 80.0);
    EXPECT_EQ(model.boundaries[LEFT].first_point(), Geocoordinate<int>(300, 50));
    EXPECT_EQ(model.vertices[2], Geocoordinate<float>(360, 100));
    std::vector<int> none;
    EXPECT_THROW(model.replace_with_small_polygon_candiate_boundary(none), geometric::Geometricexception);
    // Four sets make 16 boundaries, so 16 is the first index past the end.
    std::vector<int> beyond{16};
    EXPECT_THROW(model.replace_with_small_polygon_candiate_boundary(beyond), geometric::Geometricexception);
}

TEST_F(Updates, CombiningFewSetsSelectsTheFullestOne) {
    place_page(model, 100, 50, 500, 400, RIGHT);
    model.keep_as_candidate_boundaries();
    // False does not mean untouched: the kept three-sided set is now in the current slots.
    EXPECT_FALSE(model.combine_multiple_candidate_boundaries());
    EXPECT_EQ(model.calculate_valid_boundary_number(), 3);
    EXPECT_TRUE(model.is_empty(RIGHT));
}

TEST_F(Updates, CombiningRegroupsTheKeptLinesBySide) {
    // Two kept sets of the page, one with a bottom 30 pixels too high and no
    // right, the other with a left on the image's first column.
    place_page(model, 100, 50, 500, 370, RIGHT);
    model.keep_as_candidate_boundaries();
    place_page(model, 100, 50, 500, 400);
    model.boundaries[LEFT] = boundary_side(LEFT, {0, 50}, {0, 400});
    model.keep_as_candidate_boundaries();
    // The result mixes the sets: the left comes from the first, the right and the bottom from the
    // second.
    EXPECT_TRUE(model.combine_multiple_candidate_boundaries());
    EXPECT_EQ(model.boundaries[LEFT].first_point().x, 100);  // the edge line is left out
    EXPECT_EQ(model.boundaries[BOTTOM].first_point().y, 400);  // the outermost
    EXPECT_EQ(model.boundaries[RIGHT].position, RIGHT);
    EXPECT_TRUE(model.ready);
}

TEST_F(Updates, ALineFromTheOppositeSideIsRepositioned) {
    // No left candidates: the innermost right line stands in for the left.
    image = page_image(300, 50, 500, 400);
    place_page(model, 300, 50, 500, 400, LEFT);
    model.keep_as_candidate_boundaries();
    place_page(model, 100, 50, 300, 400, LEFT);
    model.keep_as_candidate_boundaries();
    EXPECT_TRUE(model.combine_multiple_candidate_boundaries());
    // The line at x = 300 was kept as a right side, so its position has to be rewritten when it
    // moves to the left slot. The outer one, 500, stays on the right.
    EXPECT_EQ(model.boundaries[LEFT].position, LEFT);
    EXPECT_EQ(model.boundaries[LEFT].first_point().x, 300);
    EXPECT_EQ(model.boundaries[RIGHT].first_point().x, 500);
}

TEST_F(Updates, ThePreviousModelJoinsAsACompleteSet) {
    auto previous = boost::make_shared<BoundingLineArrayWrapper>(640, 480, image);
    place_page(*previous, 100, 50, 500, 400);
    previous->calculate_vertex();
    previous->scores[0] = 77.0;
    model.previous_wrapper = previous;
    place_page(model, 100, 50, 500, 400, TOP);
    model.keep_as_candidate_boundaries();
    EXPECT_TRUE(model.combine_multiple_candidate_boundaries());
    // Boundaries, vertices and scores grew together: set 2 is the previous model's.
    ASSERT_EQ(model.boundaries.size(), 12u);
    ASSERT_EQ(model.vertices.size(), 12u);
    ASSERT_EQ(model.scores.size(), 3u);
    EXPECT_EQ(model.scores[2], 77.0);
    // Index 9 is 4 x 2 + 1, the top-right corner of the previous model's set.
    EXPECT_EQ(model.vertices[9], Geocoordinate<float>(500, 50));
    std::vector<int> starts;
    EXPECT_TRUE(model.is_small_polygon_candiate_boundary_available(starts));
    // Set 1 lacks its top, so the previous model's set is the sole complete one.
    EXPECT_EQ(starts, std::vector<int>{8});
    model.replace_with_small_polygon_candiate_boundary(starts);
    EXPECT_EQ(model.scores[0], 77.0);
    EXPECT_EQ(model.vertices[0], Geocoordinate<float>(100, 50));
}

// A copied model has no spare room in its lists, so keeping a set moves
// them; the results are those of a model with room to spare.
TEST_F(Updates, KeepingSetsMovesNoResultUnderfoot) {
    image = completed_page_image();
    place_three_sides(model);
    BoundingLineArrayWrapper roomy(model);
    // 64 is well above the dozen or so entries the lists reach, so growing them moves nothing. In
    // the tight model a reference held across an insertion could dangle, and the two results would
    // then be free to differ.
    roomy.boundaries.reserve(64);
    roomy.vertices.reserve(64);
    roomy.scores.reserve(64);
    BoundingLineArrayWrapper tight(model);
    EXPECT_TRUE(tight.update_with_three_available_boundaries());
    EXPECT_TRUE(roomy.update_with_three_available_boundaries());
    EXPECT_TRUE(same_state(tight, roomy));

    auto previous = boost::make_shared<BoundingLineArrayWrapper>(640, 480, image);
    place_page(*previous, 100, 50, 500, 450);
    tight.previous_wrapper = previous;
    roomy.previous_wrapper = previous;
    // Growing may have left spare capacity in tight, so a new copy is made for the second round.
    // Copying drops the previous model, which is why it is set again.
    BoundingLineArrayWrapper copied(tight);
    copied.previous_wrapper = previous;
    EXPECT_EQ(copied.combine_multiple_candidate_boundaries(), roomy.combine_multiple_candidate_boundaries());
    EXPECT_TRUE(same_state(copied, roomy));
}
