#include <velmo/boundary/estimation/BlobBoundaryEstimator.h>
#include <velmo/imaging/components/ConnectedComponentCalculator.h>
#include <velmo/imaging/geometry/GeolineAdaptiveLeastSquare.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <boost/geometry.hpp>
#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "boundary/model/BlobSideLists.h"
#include "support/BoundaryLines.h"
#include "support/DeskScenes.h"
#include "support/LineDistances.h"
#include "support/SyntheticPage.h"
#include "support/TestImages.h"

using geometric::Geobox;
using geometric::Geocoordinate;
using geometric::GeolineBasePoints;
using geometric::Geoimage;
using geometric_test::BlobBoundaryEstimator;
using geometric_test::BlobSideLists;
using geometric_test::BoundingLineArrayWrapper;

namespace {

enum { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };
using Lines = std::vector<GeolineBasePoints<int>>;
using Point = Geocoordinate<int>;

GeolineBasePoints<int> segment(Point p, Point q) {
    GeolineBasePoints<int> line;
    line.use_two_points(p, q);
    return line;
}

Geobox<int> box(int min_x, int min_y, int max_x, int max_y) { return Geobox<int>(max_x, max_y, min_x, min_y); }

// One blob's lines placed into a model over a grey image.
class Blob {
public:
    Blob(int width, int height, std::function<bool(int, int)> const& page)
        : image(velmo_test::grey_image(width, height, [page](int x, int y) { return page(x, y) ? 200 : 60; })),
          model(width, height, image) {}

    BlobBoundaryEstimator::BlobLineEstimationStatus place(Lines const& lines, Geobox<int> const& blob_box,
                                                          bool touches_two_borders = false) {
        boxes = {blob_box};
        BlobBoundaryEstimator estimator(contours, boxes, model);
        return estimator.estimate_blob_boundaries({0, touches_two_borders, 1, false}, lines);
    }

    Geoimage image;
    BoundingLineArrayWrapper model;
    std::vector<std::vector<Point>> contours{{}};
    std::vector<Geobox<int>> boxes;
};

bool inside_rectangle(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

// The four sides of the page [x0, x1] x [y0, y1], top, right, bottom, left.
Lines rectangle_lines(int x0, int y0, int x1, int y1) {
    return {segment({x0, y0}, {x1, y0}), segment({x1, y0}, {x1, y1}), segment({x1, y1}, {x0, y1}),
            segment({x0, y1}, {x0, y0})};
}

// The lines of the page blob of a synthetic photo, made much as the blob
// step makes them: the outer contour of the largest bright component,
// simplified by Douglas-Peucker to 3 pixels; each segment longer than a
// tenth of the shorter image side gives the line fitted to the contour
// points within 3 pixels of it, carried by the segment's ends.
Lines outline_lines(Geoimage const& photo, Geobox<int>& blob_box) {
    Geoimage objects(photo.Height(), photo.Width(), Geoimage::BITONAL);
    for (int y = 0; y < photo.Height(); ++y)
        for (int x = 0; x < photo.Width(); ++x)
            objects.fast_set_pixel_binary_image(objects.get_nth_line(y), x, photo.get_nth_line(y)[x] > 140);
    geometric::ConnectedComponentCalculator calculator;
    calculator.formulate_connected_components(objects);
    geometric::BinaryConnectedComponent const* page = nullptr;
    for (auto it = calculator.begin(); it != calculator.end(); ++it)
        if (page == nullptr || it->count_pixel() > page->count_pixel())
            page = &*it;
    std::vector<int> xs, ys;
    page->get_boundary(xs, ys, true);
    blob_box = page->get_bounding_box();
    namespace bg = boost::geometry;
    using XY = bg::model::d2::point_xy<double>;
    bg::model::linestring<XY> contour, simplified;
    for (std::size_t i = 0; i < xs.size(); ++i)
        contour.push_back(XY(xs[i], ys[i]));
    bg::simplify(contour, simplified, 3.0);
    int const shortest = static_cast<int>(std::min(photo.Width(), photo.Height()) * 0.1f);
    Lines lines;
    for (std::size_t i = 0; i + 1 < simplified.size(); ++i) {
        Point const p(static_cast<int>(simplified[i].x()), static_cast<int>(simplified[i].y()));
        Point const q(static_cast<int>(simplified[i + 1].x()), static_cast<int>(simplified[i + 1].y()));
        if (std::hypot(q.x - p.x, q.y - p.y) <= shortest)
            continue;
        std::vector<Geocoordinate<double>> support;
        for (std::size_t k = 0; k < xs.size(); ++k)
            if (velmo_test::segment_distance(Point(xs[k], ys[k]), p, q) < 3.0)
                support.emplace_back(xs[k], ys[k]);
        geometric::GeolineAdaptiveLeastSquare fit;
        fit.fit_line_best_orientation(support, false);
        GeolineBasePoints<int> line(fit);
        line.points = {p, q};
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

TEST(BlobLineOrientation, NearTheReferenceOrAcrossIt) {
    Blob blob(640, 480, [](int, int) { return true; });
    BlobBoundaryEstimator estimator(blob.contours, blob.boxes, blob.model);
    std::vector<int> horizontal{7}, vertical{7};
    // All near the horizontal: nothing across.
    Lines flat{segment({0, 0}, {100, 3}), segment({0, 50}, {300, 50}), segment({0, 90}, {200, 85})};
    EXPECT_DOUBLE_EQ(estimator.separate_lines_by_orientation(flat, horizontal, vertical), 0.0);
    EXPECT_EQ(horizontal, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(vertical.empty());
    // Lines 42 degrees off the reference stay with one other line, and are
    // dropped once the group holds three or more.
    GeolineBasePoints<int> const reference = segment({0, 200}, {400, 200});
    GeolineBasePoints<int> const steep = segment({0, 0}, {100, 90});  // 42 degrees
    EXPECT_DOUBLE_EQ(estimator.separate_lines_by_orientation({reference, steep}, horizontal, vertical), 0.0);
    EXPECT_EQ(horizontal, (std::vector<int>{0, 1}));
    estimator.separate_lines_by_orientation({reference, steep, steep}, horizontal, vertical);
    EXPECT_EQ(horizontal, std::vector<int>{0});
    EXPECT_TRUE(vertical.empty());
    // No line within 45 degrees of the horizontal: the reference is 0.
    Lines upright{segment({10, 0}, {12, 300}), segment({50, 0}, {20, 100})};
    EXPECT_DOUBLE_EQ(estimator.separate_lines_by_orientation(upright, horizontal, vertical), 0.0);
    EXPECT_TRUE(horizontal.empty());
    EXPECT_EQ(vertical, (std::vector<int>{0, 1}));
}

TEST(BlobSideAssignment, TopAndBottomByTheirDistanceFromTheBox) {
    Lines const lines{segment({100, 80}, {500, 80}), segment({100, 110}, {500, 110}), segment({100, 380}, {500, 380}),
                      segment({100, 470}, {500, 478})};
    Geobox<int> const blob = box(100, 50, 500, 410);
    BlobSideLists sides;
    // 30 below the box top: top; 60 below it: a second choice.
    geometric_test::assign_horizontal_lines(lines, {0, 1}, blob, 480, 50, sides);
    EXPECT_EQ(sides.top, std::vector<int>{0});
    EXPECT_EQ(sides.top2, std::vector<int>{1});
    // Alone, the second choice is promoted.
    sides = BlobSideLists();
    geometric_test::assign_horizontal_lines(lines, {1}, blob, 480, 50, sides);
    EXPECT_EQ(sides.top, std::vector<int>{1});
    EXPECT_TRUE(sides.top2.empty());
    // A line on the bottom rows of the image (mean y 474) is a bottom only
    // when there is no other.
    sides = BlobSideLists();
    geometric_test::assign_horizontal_lines(lines, {3, 2}, blob, 480, 50, sides);
    EXPECT_EQ(sides.bottom, std::vector<int>{2});
    EXPECT_EQ(sides.bottom2, std::vector<int>{3});
    sides = BlobSideLists();
    geometric_test::assign_horizontal_lines(lines, {3}, blob, 480, 50, sides);
    EXPECT_EQ(sides.bottom, std::vector<int>{3});
    EXPECT_TRUE(sides.bottom2.empty());
}

TEST(BlobSideAssignment, OnATiltedPageFarInnerRightLinesBecomeLeftCandidates) {
    // Right candidates turned by 20 degrees that cross mid-height at
    // x = 900, 400 and 890 of a 1000 x 1000 image.
    auto const turned = [](int x) { return segment({x - 182, 0}, {x + 182, 1000}); };
    Lines const lines{turned(900), turned(400), turned(890)};
    Geobox<int> const blob = box(200, 100, 950, 900);
    struct Case {
        bool tilted, touches_two_borders;
        std::vector<int> right, left2;
    } const cases[] = {
        {true, false, {0, 2}, {1}},
        {false, false, {0, 1, 2}, {}},
        {true, true, {0, 1, 2}, {}},
    };
    for (Case const& c : cases) {
        BlobSideLists sides;
        sides.right = {0, 1, 2};
        geometric_test::assign_vertical_lines(lines, {}, blob, 1000, 1000, 50, c.tilted, c.touches_two_borders, sides);
        EXPECT_EQ(sides.right, c.right);
        EXPECT_EQ(sides.left2, c.left2);
    }
}

TEST(BlobSideAssignment, AHorizontalRunAmongTheRightLinesStaysThere) {
    // Under a 45-degree reference a horizontal run falls among the vertical
    // lines; it never crosses mid-height, so it is not ranked and stays.
    Lines const lines{segment({600, 100}, {600, 500}), segment({300, 520}, {400, 520})};
    Geobox<int> const blob = box(200, 100, 600, 500);
    BlobSideLists sides;
    geometric_test::assign_vertical_lines(lines, {0, 1}, blob, 800, 600, 50, true, false, sides);
    EXPECT_EQ(sides.right, (std::vector<int>{0, 1}));
    EXPECT_TRUE(sides.left2.empty());
}

TEST(BlobBoundaryEstimation, ACleanPageIsReadyAtOnce) {
    Blob blob(640, 480, [](int x, int y) { return inside_rectangle(x, y, 100, 50, 500, 400); });
    EXPECT_EQ(blob.place(rectangle_lines(100, 50, 500, 400), box(100, 50, 500, 400)),
              BlobBoundaryEstimator::FOUR_BOUNDARIES);
    EXPECT_TRUE(blob.model.are_four_boundaries_valid());
    EXPECT_EQ(blob.model.boundaries[LEFT].first_point(), Point(100, 50));
    EXPECT_EQ(blob.model.boundaries[BOTTOM].second_point(), Point(500, 400));
    EXPECT_EQ(blob.model.vertices[1], Geocoordinate<float>(500, 50));
    BlobBoundaryEstimator estimator(blob.contours, blob.boxes, blob.model);
    EXPECT_THROW(estimator.estimate_blob_boundaries({1, false, 1, false}, {}), geometric::Geometricexception);
}

TEST(BlobBoundaryEstimation, ASideOnTheImageBorderIsUsedOnlyWhenAlone) {
    // Left candidates at x = 1 (on the image border) and x = 45, both near the box's left.
    Blob alone(640, 480, [](int x, int y) { return inside_rectangle(x, y, 1, 50, 500, 400); });
    Lines lines = rectangle_lines(45, 50, 500, 400);
    lines[3] = segment({1, 400}, {1, 50});
    EXPECT_EQ(alone.place(lines, box(20, 50, 500, 400)), BlobBoundaryEstimator::FOUR_BOUNDARIES);
    EXPECT_EQ(alone.model.boundaries[LEFT].first_point().x, 1);

    Blob two(640, 480, [](int x, int y) { return inside_rectangle(x, y, 45, 50, 500, 400); });
    lines.push_back(segment({45, 400}, {45, 50}));
    EXPECT_EQ(two.place(lines, box(20, 50, 500, 400)), BlobBoundaryEstimator::FOUR_BOUNDARIES);
    EXPECT_EQ(two.model.boundaries[LEFT].first_point().x, 45);
}

TEST(BlobBoundaryEstimation, ATrustedPreviousModelIsCompletedAtOnce) {
    Blob blob(640, 480, [](int x, int y) { return inside_rectangle(x, y, 100, 50, 500, 400); });
    auto previous = boost::make_shared<BoundingLineArrayWrapper>(640, 480, blob.image);
    Lines const sides = rectangle_lines(100, 50, 500, 400);
    previous->boundaries[TOP] = velmo_test::boundary_side(TOP, {100, 50}, {500, 50});
    previous->boundaries[RIGHT] = velmo_test::boundary_side(RIGHT, {500, 50}, {500, 400});
    previous->boundaries[BOTTOM] = velmo_test::boundary_side(BOTTOM, {100, 400}, {500, 400});
    ASSERT_TRUE(previous->can_be_trusted_as_previous_wrapper());
    blob.model.previous_wrapper = previous;
    // This blob yields only a left side: with the earlier three it makes the page.
    EXPECT_EQ(blob.place({sides[3]}, box(100, 50, 500, 400)), BlobBoundaryEstimator::FOUR_BOUNDARIES);
    EXPECT_TRUE(blob.model.are_four_boundaries_valid());
    EXPECT_TRUE(blob.model.ready);
}

TEST(BlobBoundaryEstimation, ASmallPageIsKeptForLater) {
    // 160 x 96: 0.05 of the image.
    Blob blob(640, 480, [](int x, int y) { return inside_rectangle(x, y, 200, 100, 360, 196); });
    EXPECT_EQ(blob.place(rectangle_lines(200, 100, 360, 196), box(200, 100, 360, 196)),
              BlobBoundaryEstimator::AT_MOST_ONE_BOUNDARY);
    EXPECT_TRUE(blob.model.are_four_boundaries_invalid());
    ASSERT_EQ(blob.model.boundaries.size(), 8u);
    EXPECT_TRUE(blob.model.boundaries[4].is_valid() && blob.model.boundaries[7].is_valid());
}

TEST(BlobBoundaryEstimation, ACornerIsKeptWhenNoSideCompletesIt) {
    Blob blob(640, 480, [](int x, int y) { return x >= 100 && y >= 50; });
    Lines const lines{segment({100, 50}, {500, 50}), segment({100, 400}, {100, 50})};
    EXPECT_EQ(blob.place(lines, box(100, 50, 500, 400)), BlobBoundaryEstimator::CROSS_BOUNDARIES);
    ASSERT_EQ(blob.model.boundaries.size(), 8u);
    EXPECT_TRUE(blob.model.boundaries[4].is_valid() && blob.model.boundaries[5].is_valid());
    EXPECT_TRUE(blob.model.are_four_boundaries_invalid());
}

// A square page turned by exactly 45 degrees: every side qualifies as the
// reference, so the first listed of the equally long ones decides which pair
// counts as top and bottom.
TEST(BlobBoundaryEstimation, At45DegreesTheFirstLongestLineDecides) {
    auto const diamond = [](int x, int y) { return std::abs(x - 400) + std::abs(y - 300) <= 200; };
    GeolineBasePoints<int> const upper_left = segment({200, 300}, {400, 100});   // 135 degrees
    GeolineBasePoints<int> const upper_right = segment({400, 100}, {600, 300});  // 45 degrees
    GeolineBasePoints<int> const lower_right = segment({600, 300}, {400, 500});
    GeolineBasePoints<int> const lower_left = segment({400, 500}, {200, 300});
    struct Case {
        Lines lines;
        GeolineBasePoints<int> top, left;
    } const cases[] = {
        {{upper_left, upper_right, lower_right, lower_left}, upper_left, lower_left},
        {{upper_right, lower_right, lower_left, upper_left}, upper_right, upper_left},
    };
    for (Case const& c : cases) {
        Blob blob(800, 600, diamond);
        EXPECT_EQ(blob.place(c.lines, box(200, 100, 600, 500)), BlobBoundaryEstimator::FOUR_BOUNDARIES);
        EXPECT_TRUE(blob.model.boundaries[TOP] == geometric_test::BoundingLine(geometric::TOP_BOUNDING_LINE, c.top,
                                                                               geometric::ORDINARY_BOUNDING_LINE));
        EXPECT_TRUE(blob.model.boundaries[LEFT] == geometric_test::BoundingLine(geometric::LEFT_BOUNDING_LINE, c.left,
                                                                                geometric::ORDINARY_BOUNDING_LINE));
    }
}

// The page blob of a synthetic photo of a page turned by `tilt`, placed into a model.
class PagePhotoBlob {
public:
    explicit PagePhotoBlob(double tilt)
        : page(velmo_test::desk_page_photo({"textured", 70, tilt})), model(600, 800, page.photo) {
        Geobox<int> blob_box;
        Lines const lines = outline_lines(page.photo, blob_box);
        std::vector<std::vector<Point>> contours{{}};
        std::vector<Geobox<int>> boxes{blob_box};
        BlobBoundaryEstimator estimator(contours, boxes, model);
        status = estimator.estimate_blob_boundaries({0, false, 1, false}, lines);
    }

    // Whether the model's boundary lies along the page side from corner a to corner b.
    bool runs_along(int position, int a, int b) const {
        geometric::GeolineBase const& line = model.boundaries[position].line;
        return velmo_test::distance_to_line(line, page.corners[a]) <= 2.0 &&
               velmo_test::distance_to_line(line, page.corners[b]) <= 2.0;
    }

    velmo_test::SyntheticPage page;
    BoundingLineArrayWrapper model;
    BlobBoundaryEstimator::BlobLineEstimationStatus status;
};

class BlobOfAPagePhoto : public ::testing::TestWithParam<double> {};

TEST_P(BlobOfAPagePhoto, ItsOutlineLinesBecomeTheFourSides) {
    PagePhotoBlob const blob(GetParam());
    ASSERT_EQ(blob.status, BlobBoundaryEstimator::FOUR_BOUNDARIES);
    // Corners top-left, top-right, bottom-right, bottom-left.
    EXPECT_TRUE(blob.runs_along(LEFT, 3, 0));
    EXPECT_TRUE(blob.runs_along(TOP, 0, 1));
    EXPECT_TRUE(blob.runs_along(RIGHT, 1, 2));
    EXPECT_TRUE(blob.runs_along(BOTTOM, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(Tilts, BlobOfAPagePhoto, ::testing::Values(0.0, 6.0, 13.0, 21.0, 30.0, -17.0, -30.0),
                         [](::testing::TestParamInfo<double> const& info) {
                             int const tilt = static_cast<int>(info.param);
                             return (tilt < 0 ? "minus" : "") + std::to_string(std::abs(tilt));
                         });

// Past 45 degrees the page's long sides lie within 45 degrees of the
// horizontal and become the top and bottom.
TEST(BlobOfAPagePhoto, TurnedPast45DegreesTheSidesChangeRoles) {
    PagePhotoBlob const before(44.0);
    ASSERT_EQ(before.status, BlobBoundaryEstimator::FOUR_BOUNDARIES);
    EXPECT_TRUE(before.runs_along(TOP, 0, 1));
    EXPECT_TRUE(before.runs_along(LEFT, 3, 0));
    PagePhotoBlob const after(46.0);
    ASSERT_EQ(after.status, BlobBoundaryEstimator::FOUR_BOUNDARIES);
    EXPECT_TRUE(after.runs_along(TOP, 3, 0));
    EXPECT_TRUE(after.runs_along(RIGHT, 0, 1));
}
