/*
 * Checks the outer contour that a component reports for its pixels, on small drawings and on
 * random images. Drawings become bitonal images, the calculator labels them, and each component's
 * separate x and y lists are zipped into points that compare in one step. The drawn cases fix the
 * starting point, direction and order exactly, while the random ones check only that every trace
 * is a closed walk.
 */
#include <velmo/imaging/components/BinaryConnectedComponent.h>
#include <velmo/imaging/components/ConnectedComponentCalculator.h>
#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/image/Geoimage.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/TestImages.h"

using geometric::BinaryConnectedComponent;
using geometric::ConnectedComponentCalculator;
using geometric::Geocoordinate;
using geometric::Geoimage;

namespace {

using Points = std::vector<std::pair<int, int>>;

// Pairs the two parallel lists by index, keeping the order of the trace, so that comparing two
// results also compares direction and starting point.
Points contour_of(BinaryConnectedComponent const& component, bool all_points = true) {
    std::vector<int> xs;
    std::vector<int> ys;
    component.get_boundary(xs, ys, all_points);
    EXPECT_EQ(xs.size(), ys.size());
    Points points;
    for (std::size_t i = 0; i < xs.size(); ++i)
        points.emplace_back(xs[i], ys[i]);
    return points;
}

// The contours of the components of a drawing, in component order.
std::vector<Points> contours_of(std::vector<std::string> const& rows, bool all_points = true) {
    Geoimage const image = velmo_test::picture(rows);
    ConnectedComponentCalculator components;
    components.formulate_connected_components(image);
    std::vector<Points> contours;
    for (auto it = components.begin(); it != components.end(); ++it)
        contours.push_back(contour_of(*it, all_points));
    return contours;
}

// EXPECT does not stop here on a wrong count, so the empty case is handled before front(), which
// is undefined on an empty vector.
Points single_contour(std::vector<std::string> const& rows) {
    std::vector<Points> const contours = contours_of(rows);
    EXPECT_EQ(1u, contours.size());
    return contours.empty() ? Points{} : contours.front();
}

}  // namespace

// A trace starts at the leftmost pixel of the top row. Strokes one pixel wide are walked out and
// back, so the bar of three pixels gives four points, with (2, 1) twice. The closing return to the
// start is normally not listed; the inverted V does end on (2, 0), but its earlier pass from (3,
// 1) to (1, 1) through that pixel is not reported.
TEST(ComponentContour, TracesCraftedShapesClockwiseFromTheTopPoint) {
    struct Case {
        char const* what;
        std::vector<std::string> rows;
        Points contour;
    } const cases[] = {
        {"one pixel", {"...", ".#.", "..."}, {{1, 1}}},
        {"horizontal bar of three, passed both ways", {".....", ".###."}, {{1, 1}, {2, 1}, {3, 1}, {2, 1}}},
        {"filled square, start not repeated",
         {"###", "###", "###"},
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}},
        {"inverted V, through its start twice",
         {"..#..", ".#.#.", "#...#"},
         {{2, 0}, {3, 1}, {4, 2}, {3, 1}, {1, 1}, {0, 2}, {1, 1}, {2, 0}}},
        {"ring: its hole is not traced",
         {"####", "#..#", "#..#", "####"},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}}},
        {"vertical bar", {"#", "#", "#"}, {{0, 0}, {0, 1}, {0, 2}, {0, 1}}},
        {"diagonal pair", {"#.", ".#"}, {{0, 0}, {1, 1}}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.contour, single_contour(c.rows)) << c.what;
}

// The second block ends at (6, 4), the last pixel of the 7 x 5 image, so the trace has to treat
// everything beyond the border as white.
TEST(ComponentContour, ComponentsOnTheImageBorderAreTracedInImageCoordinates) {
    // Two components touching opposite corners and every side between them.
    std::vector<Points> const contours = contours_of({
        "##.....",
        "##.....",
        ".......",
        ".....##",
        ".....##",
    });
    ASSERT_EQ(2u, contours.size());
    EXPECT_EQ((Points{{0, 0}, {1, 0}, {1, 1}, {0, 1}}), contours[0]);
    EXPECT_EQ((Points{{5, 3}, {6, 3}, {6, 4}, {5, 4}}), contours[1]);
}

// The full ring has eight contour points. The five with x = 1 or y = 1 are dropped, and (3, 2),
// (3, 3) and (2, 3) remain in their clockwise order.
TEST(ComponentContour, WithoutAllPointsColumnOneAndRowOneAreLeftOut) {
    std::vector<Points> const contours = contours_of(
        {
            ".....",
            ".###.",
            ".#.#.",
            ".###.",
        },
        false);
    ASSERT_EQ(1u, contours.size());
    EXPECT_EQ((Points{{3, 2}, {3, 3}, {2, 3}}), contours[0]);
}

// Nothing marks where one contour ends: the dot's single point is followed directly by the two
// points of the bar.
TEST(ComponentContour, CalculatorGivesAllContoursOneAfterAnother) {
    Geoimage const image = velmo_test::picture({
        "#....",
        "...##",
    });
    ConnectedComponentCalculator components;
    std::vector<Geocoordinate<int>> points;
    components.obtain_blob_contours_one_by_one(image, points);
    std::vector<Geocoordinate<int>> const expected = {{0, 0}, {3, 1}, {4, 1}};
    EXPECT_EQ(expected, points);
    // The list has room for at least 200 points even though it holds three here.
    EXPECT_GE(points.capacity(), 200u);
}

// With runs switched off the component is still found and counted, but its boundary comes back
// empty instead of raising an exception.
TEST(ComponentContour, ComponentWithoutRunEntriesHasNoContour) {
    Geoimage const image = velmo_test::picture({".##", "##."});
    ConnectedComponentCalculator components;
    components.set_keep_runs(false);
    components.formulate_connected_components(image);
    ASSERT_EQ(1, components.size());
    EXPECT_TRUE(contour_of(*components.begin()).empty());
}

TEST(ComponentContour, EveryTraceOfRandomShapesCloses) {
    // Equal points count as touching too, which a contour of one pixel needs, as it is compared
    // with itself.
    auto touching = [](std::pair<int, int> const& a, std::pair<int, int> const& b) {
        return std::abs(a.first - b.first) <= 1 && std::abs(a.second - b.second) <= 1;
    };
    // The fixed seed makes a failing trial repeatable; the trial and point numbers in the message
    // then lead to the shape.
    std::mt19937 random(3);
    for (int trial = 0; trial < 40; ++trial) {
        Geoimage const image = velmo_test::random_bitonal(24, 40, 0.55, random);
        ConnectedComponentCalculator components;
        components.formulate_connected_components(image);
        for (auto it = components.begin(); it != components.end(); ++it) {
            Points const contour = contour_of(*it);
            ASSERT_FALSE(contour.empty());
            // Each step goes to an 8-neighbour, or passes through the start
            // without reporting it; the last one leads back to the start.
            std::pair<int, int> const& start = contour.front();
            // The modulo pairs the last point with the first, so closing the loop is checked like
            // any other step.
            for (std::size_t i = 0; i < contour.size(); ++i) {
                std::pair<int, int> const& a = contour[i];
                std::pair<int, int> const& b = contour[(i + 1) % contour.size()];
                // The second condition admits the unreported pass through the start: in the
                // inverted V, (3, 1) and (1, 1) are two columns apart, yet both touch (2, 0).
                ASSERT_TRUE(touching(a, b) || (touching(a, start) && touching(b, start)))
                    << "trial " << trial << " point " << i;
            }
        }
    }
}
