#include <velmo/boundary/model/BoundingLineArrayWrapper.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <vector>

#include "boundary/model/BoundaryLineConversion.h"
#include "support/BoundaryLines.h"

using geometric::Geocoordinate;
using geometric::Geoimage;
using Point = Geocoordinate<float>;

TEST(BoundaryLineConversion, AModelBoundaryBecomesAPageSide) {
    // The points constructor puts the upper end first.
    geometric_test::BoundingLine const right =
        velmo_test::boundary_side(2, Geocoordinate<int>(310, 400), Geocoordinate<int>(300, 10));
    geometric::BoundingLine const side = geometric_test::to_page_side(right);
    EXPECT_EQ(side.position, geometric::RIGHT_BOUNDING_LINE);
    EXPECT_EQ(side.type, geometric::HOUGH_BOUNDING_LINE);
    EXPECT_TRUE(side.flag);
    EXPECT_EQ(side.first_end_point, Point(300, 10));
    EXPECT_EQ(side.second_end_point, Point(310, 400));
    EXPECT_EQ(side.segment_length, 390);  // 390.128... truncated
    EXPECT_EQ(side.line.a, right.line.a);
    EXPECT_EQ(side.line.b, right.line.b);
    EXPECT_EQ(side.line.c, right.line.c);
    EXPECT_THROW(geometric_test::to_page_side(geometric_test::BoundingLine()), geometric::Geometricexception);
}

TEST(BoundaryLineConversion, OnlyTheBoundariesPresentAreAppendedInSideOrder) {
    Geoimage const grey(300, 400, Geoimage::GREY);
    geometric_test::BoundingLineArrayWrapper model(400, 300, grey);
    std::vector<geometric::BoundingLine> lines;
    geometric_test::append_current_boundaries(model, lines);
    EXPECT_TRUE(lines.empty());

    model.boundaries[3] = velmo_test::boundary_side(3, Geocoordinate<int>(10, 280), Geocoordinate<int>(390, 285));
    model.boundaries[1] = velmo_test::boundary_side(1, Geocoordinate<int>(10, 20), Geocoordinate<int>(390, 15));
    model.boundaries[0] = velmo_test::boundary_side(0, Geocoordinate<int>(10, 20), Geocoordinate<int>(10, 280));
    lines.resize(1);
    geometric_test::append_current_boundaries(model, lines);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].position, geometric::LEFT_BOUNDING_LINE);
    EXPECT_EQ(lines[2].position, geometric::TOP_BOUNDING_LINE);
    EXPECT_EQ(lines[3].position, geometric::BOTTOM_BOUNDING_LINE);
}
