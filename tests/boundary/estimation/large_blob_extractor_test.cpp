/*
 * Checks how large components are chosen and how their contour points are collected. The extractor
 * tests use images drawn from boxes, so the expected contour can be worked out pixel by pixel. The
 * selection tests call the helpers directly with small lists, whose entries are removed as they
 * are chosen, while an index list keeps track of where each one came from.
 */
#include <velmo/boundary/estimation/LargeBlobExtractor.h>
#include <velmo/imaging/components/ConnectedComponentCalculator.h>
#include <velmo/imaging/image/Geoimage.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "boundary/estimation/LargeBlobSelection.h"
#include "support/TestImages.h"

using geometric::Geoimage;
using Pixel = std::pair<int, int>;

namespace {

struct Box {
    int x0, y0, x1, y1;  // inclusive
};

// A pixel is set if it lies in at least one box, so boxes that touch or overlap merge into one
// component; the tests keep theirs apart.
Geoimage boxes_image(int width, int height, std::vector<Box> const& boxes) {
    return velmo_test::make_image(width, height, Geoimage::BITONAL, [&](int x, int y, int) {
        for (Box const& b : boxes)
            if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1)
                return 1;
        return 0;
    });
}

// The pixels of the box that have a neighbour outside it.
std::set<Pixel> rim(Box const& b) {
    // A set holds each corner once though it lies on two sides. In a 12 x 3 box 26 of the 36
    // pixels are rim.
    std::set<Pixel> out;
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x)
            if (x == b.x0 || x == b.x1 || y == b.y0 || y == b.y1)
                out.insert({x, y});
    return out;
}

}  // namespace

TEST(LargeBlobExtractor, ParametersFollowTheImage) {
    geometric_test::LargeBlobExtractor const extractor(Geoimage(100, 200, Geoimage::BITONAL));
    // The image has 20000 pixels: 2000 is a tenth of them and 5000 a quarter. The width and height
    // limits, 10 and 5, are a twentieth of the longer and the shorter side.
    EXPECT_FLOAT_EQ(extractor.para.minimum_area, 2000.0f);
    EXPECT_FLOAT_EQ(extractor.para.minimum_width, 10.0f);
    EXPECT_FLOAT_EQ(extractor.para.minimum_height, 5.0f);
    EXPECT_FLOAT_EQ(extractor.para.area_bound, 5000.0f);
    EXPECT_EQ(extractor.para.maximum_count, 3);
}

// In a 200 x 100 image a component is large from a box width of 10 or a box
// height of 5.
TEST(LargeBlobExtractor, ContoursOfComponentsLargeInAnyRespect) {
    // The small box misses every limit. The wide one passes by width alone, and the tall one by a
    // height of exactly 5, so the limit itself counts as large.
    Box const small{40, 40, 48, 43};   // 9 x 4
    Box const wide{100, 10, 111, 12};  // 12 x 3
    Box const tall{1, 60, 4, 64};      // 4 x 5, its left column at x = 1
    Geoimage const image = boxes_image(200, 100, {small, wide, tall});
    geometric_test::LargeBlobExtractor extractor(image);
    // The marker -7 shows that points are appended to what the caller already holds; the
    // comparison below therefore starts at index 1.
    std::vector<int> xs{-7}, ys{-7};
    ASSERT_TRUE(extractor.obtain_large_blob(image, xs, ys));
    ASSERT_EQ(xs.size(), ys.size());
    EXPECT_EQ(xs[0], -7);
    std::set<Pixel> expected = rim(wide);
    for (Pixel const& p : rim(tall))
        if (p.first != 1)
            expected.insert(p);  // points at x = 1 are left out
    // Comparing sets leaves the order of the points open, as well as how often a contour passes
    // the same pixel. Expected are the 26 rim pixels of the wide box and 9 of the tall one's 14.
    std::set<Pixel> found;
    for (std::size_t i = 1; i < xs.size(); ++i)
        found.insert({xs[i], ys[i]});
    EXPECT_EQ(found, expected);

    // Nothing large means false, with the caller's points left as they were.
    Geoimage const only_small = boxes_image(200, 100, {small});
    xs = {-7};
    ys = {-7};
    EXPECT_FALSE(extractor.obtain_large_blob(only_small, xs, ys));
    EXPECT_EQ(xs, std::vector<int>{-7});
    EXPECT_FALSE(extractor.obtain_large_blob(Geoimage(100, 200, Geoimage::BITONAL), xs, ys));
}

// The bounding-line creator's examples: a target of 200000, at most three.
TEST(LargeBlobSelection, AreasAreTakenUntilTheTargetOrTheCount) {
    struct Case {
        std::vector<std::int64_t> areas;
        int result;
        std::vector<int> selected;
        // The first row takes three areas, 150000 in sum, and stops at the count with result 0.
        // The second reaches 90000 + 70000 + 50000 = 210000 with its third and gives 1. In the
        // third row 250000 is enough alone, and the other two stay.
        std::size_t left;
    } const cases[] = {{{60000, 50000, 40000, 30000}, 0, {0, 1, 2}, 1},
                       {{90000, 70000, 50000, 10000}, 1, {0, 1, 2}, 1},
                       {{30000, 250000, 40000}, 1, {1}, 2},
                       {{250000}, 0, {0}, 0},
                       {{50000, 50000}, 0, {0}, 1},
                       {{}, 0, {}, 0}};
    for (Case const& c : cases) {
        std::vector<std::int64_t> areas = c.areas;
        // All four lists run in parallel and must shrink together. Removal shifts the entries, so
        // the indices carry the original positions, and selected is given in those.
        std::vector<int> widths(areas.size(), 1), heights(areas.size(), 1), indices, selected;
        for (std::size_t i = 0; i < areas.size(); ++i)
            indices.push_back(static_cast<int>(i));
        EXPECT_EQ(geometric::detail::select_large_area(areas, widths, heights, indices, selected, 3, 200000.0f),
                  c.result)
            << c.areas.size() << " areas";
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(areas.size(), c.left);
        EXPECT_EQ(widths.size(), c.left);
        EXPECT_EQ(indices.size(), c.left);
    }
}

TEST(LargeBlobSelection, LargestValuesWhileAboveTheMinimum) {
    struct Case {
        std::vector<int> values;
        int takes;
        std::vector<int> selected;
    } const cases[] = {{{30, 50, 50, 20}, 3, {1, 2, 0}},
                       {{30, 50, 50, 20}, 2, {1, 2}},
                       {{30, 8, 50, 9}, 4, {2, 0}},  // stops at the first not above 10: no endless loop
                       {{5, 6}, 2, {}},
                       {{}, 3, {}}};
    for (Case const& c : cases) {
        std::vector<int> values = c.values;
        std::vector<int> heights = c.values;
        std::vector<int> indices, selected;
        for (std::size_t i = 0; i < values.size(); ++i)
            indices.push_back(static_cast<int>(i));
        // The heights start as a copy of the values, so they are equal afterwards only if the same
        // entries were removed from both.
        geometric::detail::select_largest(values, 10.0f, c.takes, indices, selected, {&heights});
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(values.size(), c.values.size() - c.selected.size());
        EXPECT_EQ(heights, values);
        EXPECT_EQ(indices.size(), values.size());
    }
}

TEST(LargeBlobSelection, SelectedComponentsAreVisitedInOrder) {
    Geoimage const image = boxes_image(60, 10, {{0, 0, 1, 1}, {10, 0, 12, 0}, {20, 0, 20, 5}, {30, 0, 31, 1}});
    geometric::ConnectedComponentCalculator components;
    components.formulate_connected_components(image);
    // Given out of order on purpose: the list is sorted in place, so a caller loses its own order,
    // and the components are then visited by rising index.
    std::vector<int> indices{3, 1};
    std::vector<int> left_edges;
    geometric::detail::for_each_selected_component(components, indices, [&](geometric::BinaryConnectedComponent const& c) {
        left_edges.push_back(c.get_bounding_box().min_x);
    });
    EXPECT_EQ(indices, (std::vector<int>{1, 3}));
    EXPECT_EQ(left_edges, (std::vector<int>{10, 30}));
}
