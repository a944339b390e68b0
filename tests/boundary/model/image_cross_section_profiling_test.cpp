#include <velmo/boundary/model/ImageCrossSectionProfiling.h>

#include <gtest/gtest.h>

#include "support/BoundaryLines.h"
#include "support/TestImages.h"

using geometric::Geocoordinate;
using geometric::GeolineBase;
using geometric::GeolineBasePoints;
using geometric::Geoimage;
using geometric_test::ImageCrossSectionProfiling;
using velmo_test::boundary_side;

namespace {

int contrast(Geoimage const& image, GeolineBasePoints<int> const& line, int position, int offset = 7) {
    return ImageCrossSectionProfiling<int>::calculate_edge_cross_section_disparity(
        image, line, offset, static_cast<geometric::BoundingLinePosition>(position));
}

GeolineBasePoints<int> line_with(GeolineBase const& coefficients, Geocoordinate<int> p, Geocoordinate<int> q) {
    GeolineBasePoints<int> line(coefficients);
    line.points = {p, q};
    return line;
}

}  // namespace

TEST(ImageCrossSectionProfiling, PageSideBrighterIsPositive) {
    // 200 above y = 100, 50 from there down.
    Geoimage const image = velmo_test::grey_image(200, 200, [](int, int y) { return y < 100 ? 200 : 50; });
    GeolineBasePoints<int> const line = line_with(GeolineBase(0, 1, -100), {10, 100}, {20, 100});
    EXPECT_EQ(contrast(image, line, geometric::TOP_BOUNDING_LINE), -150);
    EXPECT_EQ(contrast(image, line, geometric::BOTTOM_BOUNDING_LINE), 150);
    // Unplaced lines take their orientation from their angle, and the sign of
    // the right and bottom sides.
    EXPECT_EQ(contrast(image, line, -1), 150);
    geometric_test::BoundingLine top = boundary_side(geometric::TOP_BOUNDING_LINE, {10, 100}, {20, 100});
    EXPECT_EQ(ImageCrossSectionProfiling<int>::calculate_edge_cross_section_disparity(image, top, 7), -150);
}

TEST(ImageCrossSectionProfiling, UpperMedianOfEachSide) {
    // Left of x = 50 the columns alternate 10 and 30 by row, right of it 90.
    Geoimage const image =
        velmo_test::grey_image(100, 100, [](int x, int y) { return x < 50 ? (y % 2 ? 30 : 10) : 90; });
    GeolineBasePoints<int> const line = line_with(GeolineBase(1, 0, -50), {50, 10}, {50, 13});  // four rows
    EXPECT_EQ(contrast(image, line, geometric::LEFT_BOUNDING_LINE), 90 - 30);
    EXPECT_EQ(contrast(image, line, geometric::RIGHT_BOUNDING_LINE), 30 - 90);
}

TEST(ImageCrossSectionProfiling, UnmeasurableSectionsGive1000) {
    Geoimage const image = velmo_test::grey_image(200, 200, [](int x, int) { return x < 5 ? 30 : 200; });
    struct Case {
        char const* what;
        GeolineBasePoints<int> line;
        int position;
    } const cases[] = {
        {"within 7 pixels of the left edge", line_with(GeolineBase(1, 0, -5), {5, 0}, {5, 199}), 0},
        {"first point beyond the second", line_with(GeolineBase(0, 1, -100), {30, 100}, {20, 100}), 1},
        {"a single point", GeolineBasePoints<int>(GeolineBase(0, 1, -100)), 1},
        // a = 0 for a vertical walk: no column to sample, nothing converted.
        {"a left line without x", line_with(GeolineBase(0, -1, 10), {4, 10}, {15, 10}), 0},
    };
    for (Case const& c : cases)
        EXPECT_EQ(contrast(image, c.line, c.position), 1000) << c.what;
}

TEST(ImageCrossSectionProfiling, OnlyTheWalkInsideTheImageIsSampled) {
    // A top line whose points run past both sides of a 20 x 20 image.
    Geoimage const image = velmo_test::grey_image(20, 20, [](int x, int y) { return y < 10 ? 100 : 100 + 5 * x; });
    GeolineBasePoints<int> const line = line_with(GeolineBase(0, 1, -10), {-3, 10}, {25, 10});
    // Below: 100 + 5x over x = 0 ... 19, upper median at x = 10.
    EXPECT_EQ(contrast(image, line, geometric::TOP_BOUNDING_LINE), 50);
}
