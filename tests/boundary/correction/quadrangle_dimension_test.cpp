/*
 * Pins down how four corners become an integer width and height plus two optional side ratios.
 * Points 0-1 and 2-3 span the width, 1-2 and 3-0 the height, so the corners must come in order
 * around the outline. The cases cover plain sizes, ratio pointers left out, too few corners and
 * lengths that cannot be measured.
 */
#include <velmo/boundary/correction/QuadrangleDimension.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using geometric::calculate_quadrangle_dimension;
using Points = std::vector<geometric::Geocoordinate<float>>;

namespace {

Points quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
    return {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
}

TEST(QuadrangleDimension, MeanSidesPlusOneAndAHalfCutTowardZero) {
    int width = 0, height = 0;
    float top_bottom = 0.0f, left_right = 0.0f;
    // Corners 99 apart give 99 + 1.5 = 100.5, cut to 100: the pixel count with both ends included.
    calculate_quadrangle_dimension(quad(0, 0, 99, 0, 99, 49, 0, 49), width, height, &top_bottom, &left_right);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 50);
    EXPECT_EQ(top_bottom, 1.0f);
    EXPECT_EQ(left_right, 1.0f);

    // Sides 100 and 50 across, both about 55.9 down.
    calculate_quadrangle_dimension(quad(0, 0, 100, 0, 75, 50, 25, 50), width, height, &top_bottom, &left_right);
    EXPECT_EQ(width, 76);   // 75 + 1.5
    EXPECT_EQ(height, 57);  // 55.9 + 1.5
    // Top divided by bottom, 100 / 50; the other ratio is left divided by right.
    EXPECT_FLOAT_EQ(top_bottom, 2.0f);
    EXPECT_FLOAT_EQ(left_right, 1.0f);
}

TEST(QuadrangleDimension, RatiosAreOptionalAndExtraPointsIgnored) {
    int width = 0, height = 0;
    Points q = quad(0, 0, 10, 0, 10, 20, 0, 30);
    q.push_back({500, 500});
    float left_right = 0.0f;
    calculate_quadrangle_dimension(q, width, height, nullptr, &left_right);
    EXPECT_EQ(width, 13);   // (10 + 14.1) / 2 + 1.5
    EXPECT_EQ(height, 26);  // (30 + 20) / 2 + 1.5
    EXPECT_FLOAT_EQ(left_right, 1.5f);
    calculate_quadrangle_dimension(q, width, height);
    EXPECT_EQ(width, 13);
}

TEST(QuadrangleDimension, FewerThanFourCornersAreRefused) {
    int width = 0, height = 0;
    Points const three = {{0, 0}, {10, 0}, {10, 10}};
    EXPECT_THROW(calculate_quadrangle_dimension(three, width, height), geometric::Geometricexception);
}

TEST(QuadrangleDimension, UnmeasurableSidesGiveZero) {
    float const nan = std::numeric_limits<float>::quiet_NaN();
    float const huge = 3e38f;
    int width = -1, height = -1;
    // Corner 1 ends both the top and the right side, so one NaN spoils both dimensions.
    calculate_quadrangle_dimension(quad(0, 0, nan, 0, 10, 10, 0, 10), width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    // A span of 6e38 exceeds the float maximum of about 3.4e38, yet the height is still measured.
    calculate_quadrangle_dimension(quad(-huge, 0, huge, 0, huge, 10, -huge, 10), width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 11);
}

}  // namespace
