/*
 * Feeds drawn shapes and real edge images to the corner analyzer and checks the four side lines it
 * gives back. Most cases use one known rectangle, solid or as a thin outline, so that each line
 * can be measured against the side it stands for. Others check that a picture without a usable
 * object ends with -1 and no lines, that unsupported images throw, and that the contrast of a side
 * depends on which drawing it is measured in.
 */
#include <velmo/boundary/estimation/CannyEdgeExtractor.h>
#include <velmo/boundary/estimation/LargeBlobCornerAnalyzer.h>
#include <velmo/boundary/estimation/OTSUEdgeExtractor.h>
#include <velmo/boundary/model/ImageCrossSectionProfiling.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/GeoimageTypeTransformer.h>
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/pixelops/Color2gray.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "support/PageScenes.h"
#include "support/TestImages.h"

using geometric::BoundingLine;
using geometric::Geoimage;
using geometric_test::BoundingLines;
using geometric_test::LargeBlobCornerAnalyzer;

namespace {

// The rectangle [100, 299] x [80, 229] in a 400 x 300 image.
constexpr int kLeft = 100, kTop = 80, kRight = 299, kBottom = 229;

// Turns a yes or no rule for each pixel into a bitonal image of 400 x 300, with 1 where the rule
// holds.
Geoimage bitonal(std::function<bool(int, int)> const& set) {
    return velmo_test::make_image(400, 300, Geoimage::BITONAL, [&](int x, int y, int) { return set(x, y) ? 1 : 0; });
}

// A positive margin shrinks the rectangle on all four sides. Both ends count, so margin 0 covers
// 200 x 150 pixels, and margin 2 covers x 102 to 297 and y 82 to 227.
bool inside(int x, int y, int margin) {
    return x >= kLeft + margin && x <= kRight - margin && y >= kTop + margin && y <= kBottom - margin;
}

// Each side's line passes within `tolerance` of the rectangle's side (at both
// of its ends), left, top, right, bottom in that order, and the first end
// point is the upper end of a vertical side and the left end of a
// horizontal one.
void expect_rectangle_sides(std::vector<BoundingLine> const& lines, double tolerance) {
    // Guards the indexing below. In a helper an ASSERT returns only from the helper, so the
    // calling test goes on after a failure here.
    ASSERT_EQ(lines.size(), 4u);
    // The row number is also the position value expected of the line, so the rows must keep the
    // order left, top, right, bottom.
    double const corners[4][2][2] = {{{kLeft, kTop}, {kLeft, kBottom}},
                                     {{kLeft, kTop}, {kRight, kTop}},
                                     {{kRight, kTop}, {kRight, kBottom}},
                                     {{kLeft, kBottom}, {kRight, kBottom}}};
    for (int k = 0; k < 4; ++k) {
        BoundingLine const& line = lines[k];
        EXPECT_EQ(line.position, k);
        // Testing both corners catches a tilted line as well as a shifted one. Dividing by the
        // length of (a, b) gives pixels even if the line is not normalised: for x - 101 = 0 the
        // corner (100, 80) is |100 - 101| / 1 = 1 pixel away.
        for (auto const& p : corners[k])
            EXPECT_LE(std::fabs(line.line.a * p[0] + line.line.b * p[1] + line.line.c) / std::hypot(line.line.a, line.line.b),
                      tolerance)
                << "side " << k;
        bool const vertical = k == 0 || k == 2;
        EXPECT_LE(vertical ? line.first_end_point.y : line.first_end_point.x,
                  vertical ? line.second_end_point.y : line.second_end_point.x)
            << "side " << k;
    }
}

}  // namespace

TEST(LargeBlobCornerAnalyzer, ASolidRegionGivesItsFourSides) {
    Geoimage const region = bitonal([](int x, int y) { return inside(x, y, 0); });
    // The bytes are kept to show that the analyzer leaves its input as it was, although it works
    // on changed copies such as a dilated one.
    std::vector<unsigned char> const before = velmo_test::bytes_of(region);
    BoundingLines lines;
    EXPECT_EQ(LargeBlobCornerAnalyzer().extract_bounding_lines(region, lines), 0);
    expect_rectangle_sides(lines.lines, 1.5);
    EXPECT_EQ(velmo_test::bytes_of(region), before);

    // 8-bit edges (non-zero set) are read as the same picture.
    Geoimage grey;
    geometric::GeoimageTypeTransformer::transform_geo_binary_2_gray(region, grey);
    BoundingLines from_grey;
    EXPECT_EQ(LargeBlobCornerAnalyzer().extract_bounding_lines(grey, from_grey), 0);
    // Exact equality, not a tolerance: once the grey image is read as set and unset pixels,
    // everything after that must run the same.
    EXPECT_EQ(from_grey.lines, lines.lines);
}

// An outline two pixels wide stands only once it is dilated: the sides then
// run along its outer contour, a few pixels outside the rectangle.
TEST(LargeBlobCornerAnalyzer, AThinOutlineStandsAfterDilation) {
    // Taking the rectangle with margin 2 out of the one with margin 0 leaves a ring two pixels
    // wide with an empty middle.
    Geoimage const outline = bitonal([](int x, int y) { return inside(x, y, 0) && !inside(x, y, 2); });
    std::vector<unsigned char> const before = velmo_test::bytes_of(outline);
    BoundingLines lines;
    EXPECT_EQ(LargeBlobCornerAnalyzer().extract_bounding_lines(outline, lines), 0);
    expect_rectangle_sides(lines.lines, 4.0);
    EXPECT_EQ(velmo_test::bytes_of(outline), before);
}

// Contrast is measured 7 pixels across a side: on the bitonal objects every
// pixel reads 0 or 1, which no side passes; the grey drawing reads 255.
TEST(LargeBlobCornerAnalyzer, SidesAreMeasuredOnAGreyDrawingOfTheObjects) {
    Geoimage const region = bitonal([](int x, int y) { return inside(x, y, 0); });
    Geoimage drawn;
    geometric::Color2gray().transform_color_gray(region, drawn);
    // The line x - 100 = 0 runs along the rectangle's first set column, with background to its
    // left and the object from there on. Its two points are the ends of that side.
    geometric::GeolineBasePoints<int> left(geometric::GeolineBase(1, 0, -kLeft));
    left.points = {geometric::Geocoordinate<int>(kLeft, kTop), geometric::Geocoordinate<int>(kLeft, kBottom)};
    using Profile = geometric_test::ImageCrossSectionProfiling<int>;
    EXPECT_LE(std::abs(Profile::calculate_edge_cross_section_disparity(region, left, 7, geometric::LEFT_BOUNDING_LINE)),
              1);
    EXPECT_EQ(Profile::calculate_edge_cross_section_disparity(drawn, left, 7, geometric::LEFT_BOUNDING_LINE), 255);
}

TEST(LargeBlobCornerAnalyzer, NothingToSeeEndsWithMinusOne) {
    // Each picture fails in its own way: nothing is set, the set pixels stand alone with 8 clear
    // ones between neighbours in a row, or one object fills everything but a frame one pixel wide.
    struct Case {
        char const* name;
        std::function<bool(int, int)> set;
    } const cases[] = {{"blank", [](int, int) { return false; }},
                       {"specks", [](int x, int y) { return x % 9 == 0 && y % 9 == 0; }},
                       {"filled to the frame", [](int x, int y) { return x > 0 && x < 399 && y > 0 && y < 299; }}};
    for (Case const& c : cases) {
        BoundingLines lines;
        EXPECT_EQ(LargeBlobCornerAnalyzer().extract_bounding_lines(bitonal(c.set), lines), -1) << c.name;
        EXPECT_TRUE(lines.lines.empty()) << c.name;
    }
    BoundingLines lines;
    // An image of the wrong kind is an error and throws; -1 is kept for a readable image in which
    // no sides are found.
    EXPECT_THROW(LargeBlobCornerAnalyzer().extract_bounding_lines(Geoimage(), lines), geometric::Geometricexception);
    EXPECT_THROW(LargeBlobCornerAnalyzer().extract_bounding_lines(Geoimage(30, 40, Geoimage::COLOR), lines),
                 geometric::Geometricexception);
}

TEST(LargeBlobCornerAnalyzer, FindsThePageInCannyAndOtsuEdges) {
    velmo_test::SyntheticPage const page =
        velmo_test::make_synthetic_page(velmo_test::scene_para({velmo_test::Desk::textured, -12.0, 600, 800, 5}));
    Geoimage canny, otsu;
    geometric_test::CannyEdgeExtractor().extract_edges(page.photo, canny);
    geometric_test::OTSUEdgeExtractor().extract_edges(page.photo, otsu);
    // Both edge images come from the same photo, and each must give a full set of four sides. Only
    // their number and order are checked here, not where they lie. The asserts come first because
    // the loop indexes four lines.
    for (Geoimage const* edges : {&canny, &otsu}) {
        BoundingLines lines;
        ASSERT_EQ(LargeBlobCornerAnalyzer().extract_bounding_lines(*edges, lines), 0);
        ASSERT_EQ(lines.lines.size(), 4u);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(lines.lines[k].position, k);
    }
}
