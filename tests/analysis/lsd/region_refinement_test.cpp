// Region growing and refinement on crafted angle fields.
#include <velmo/analysis/lsd/RegionGrow.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/lsd/RegionRectangle.h"

using geometric::BlobCoordinatesWrapper;
using geometric::ImageObject;
using geometric::LineSegmentRect;
using geometric::NOTDEF;
using geometric::RegionGrow;

namespace {

double const kPrec = 22.5 * M_PI / 180.0;

// An angle field of undefined pixels with a uniform gradient norm; tests
// draw regions into it.
class RegionRefinement : public ::testing::Test {
protected:
    static constexpr int kSize = 60;

    RegionRefinement() : region(kSize, kSize) {
        angles.initialize(kSize, kSize);
        gradient.initialize(kSize, kSize);
        used.initialize(kSize, kSize);
        for (std::size_t i = 0; i < angles.size(); ++i) {
            angles.data[i] = NOTDEF;
            gradient.data[i] = 10.0;
            used.data[i] = 0;
        }
    }

    void draw(int x, int y, int dx, int dy, int steps, double angle) {
        for (int i = 0; i < steps; ++i)
            angles(x + i * dx, y + i * dy) = angle;
    }

    // Grows from the seed, makes its rectangle and refines it.
    int grow_and_refine(int x, int y, double density_th = 0.7) {
        RegionGrow const grow(angles, used, kPrec);
        EXPECT_EQ(grow.perform_region_grow(x, y, region, region_angle), 0);
        geometric::convert_region_to_rectangle(region, gradient, region_angle, kPrec, rect);
        first_count = region.count;
        return geometric::refine_region(region, region_angle, rect, grow, gradient, density_th);
    }

    int used_count() const {
        int n = 0;
        for (std::size_t i = 0; i < used.size(); ++i)
            n += used.data[i];
        return n;
    }

    ImageObject<double> angles;
    ImageObject<double> gradient;
    ImageObject<unsigned char> used;
    BlobCoordinatesWrapper region;
    LineSegmentRect rect;
    double region_angle = 0.0;
    int first_count = 0;
};

}  // namespace

TEST_F(RegionRefinement, GrowthTakesConnectedAlignedPixelsOnce) {
    draw(5, 20, 1, 0, 30, 0.1);
    draw(40, 20, 1, 0, 5, 0.1);      // not connected
    draw(20, 21, 0, 1, 3, 0.1 + M_PI / 2);  // connected but not aligned
    RegionGrow const grow(angles, used, kPrec);
    ASSERT_EQ(grow.perform_region_grow(5, 20, region, region_angle), 0);
    EXPECT_EQ(region.count, 30);
    EXPECT_EQ(region.points[0].x, 5);
    EXPECT_NEAR(region_angle, 0.1, 1e-12);
    EXPECT_EQ(used_count(), 30);
    // A used seed gives an empty region.
    EXPECT_EQ(grow.perform_region_grow(10, 20, region, region_angle), -1);
    EXPECT_EQ(region.count, 0);
    // An undefined seed gives a region of itself.
    ASSERT_EQ(grow.perform_region_grow(50, 50, region, region_angle), 0);
    EXPECT_EQ(region.count, 1);
    EXPECT_TRUE(grow.is_angle_aligned(40, 20, 0.1 + 0.39, kPrec));
    EXPECT_FALSE(grow.is_angle_aligned(40, 20, 0.1 + 0.40, kPrec));
    EXPECT_FALSE(grow.is_angle_aligned(0, 0, NOTDEF, kPrec));
    // Across the wrap-around: 3.1 and -3.1 are 0.083 apart.
    angles(0, 0) = 3.1;
    EXPECT_TRUE(grow.is_angle_aligned(0, 0, -3.1, kPrec));
}

TEST_F(RegionRefinement, GrowthMovesTheRegionAngleWithEveryPixelItTakes) {
    // From the seed's angle 0 the right neighbour (0.5) is out of reach; once
    // the left one (0.3) has joined, the angle is 0.15 and it is within 0.4.
    angles(20, 40) = 0.3;
    angles(21, 40) = 0.0;
    angles(22, 40) = 0.5;
    RegionGrow const grow(angles, used, 0.4);
    ASSERT_EQ(grow.perform_region_grow(21, 40, region, region_angle), 0);
    EXPECT_EQ(region.count, 3);
    EXPECT_NEAR(region_angle, std::atan2(std::sin(0.3) + std::sin(0.5), 1.0 + std::cos(0.3) + std::cos(0.5)), 1e-12);
}

TEST_F(RegionRefinement, StraightBarIsDenseAtOnce) {
    draw(5, 20, 1, 0, 30, 0.0);
    draw(5, 21, 1, 0, 30, 0.0);
    draw(5, 22, 1, 0, 30, 0.0);
    EXPECT_EQ(grow_and_refine(5, 21), 1);
    EXPECT_EQ(region.count, 90);
    EXPECT_NEAR(rect.width, 2.0, 1e-9);
    EXPECT_NEAR(std::hypot(rect.x2 - rect.x1, rect.y2 - rect.y1), 29.0, 1e-9);
    EXPECT_NEAR(rect.p, 0.125, 1e-15);
}

TEST_F(RegionRefinement, BranchWithADifferentAngleIsCutByRegrowing) {
    // A bar at angle 0 and, at its far end, a diagonal branch at 0.3 rad:
    // near the seed every angle is 0, so the regrowth takes the bar only.
    draw(5, 20, 1, 0, 40, 0.0);
    draw(45, 19, 1, -1, 15, 0.3);
    EXPECT_EQ(grow_and_refine(5, 20), 2);
    EXPECT_EQ(first_count, 55);
    EXPECT_EQ(region.count, 40);
    EXPECT_EQ(used_count(), 40);
    EXPECT_EQ(angles(45, 19), 0.3);
    EXPECT_EQ(used(45, 19), 0);
}

TEST_F(RegionRefinement, LShapeIsThinnedAroundTheSeed) {
    // Both arms share one angle, so regrowing changes nothing; only the
    // radius reduction makes the region dense.
    draw(5, 20, 1, 0, 30, 0.0);
    draw(34, 21, 0, 1, 30, 0.0);
    EXPECT_EQ(grow_and_refine(5, 20), 3);
    EXPECT_EQ(first_count, 60);
    EXPECT_LT(region.count, 60);
    EXPECT_EQ(used_count(), region.count);
    EXPECT_EQ(region.points[0].x, 5);
    EXPECT_EQ(region.points[0].y, 20);
}

TEST_F(RegionRefinement, RegionThatCannotGetDenseEnoughIsDropped) {
    // A bar of n points is at most n / (n - 1) dense: 2.5 is out of reach,
    // so the radius shrinks until the seed is alone.
    draw(5, 20, 1, 0, 12, 0.0);
    EXPECT_EQ(grow_and_refine(5, 20, 2.5), -1);
    EXPECT_EQ(region.count, 1);
    EXPECT_EQ(used_count(), 1);
    EXPECT_EQ(used(5, 20), 1);
}

TEST_F(RegionRefinement, SinglePixelRegionCountsAsDense) {
    angles(30, 30) = 1.0;
    EXPECT_EQ(grow_and_refine(30, 30), 1);
    EXPECT_EQ(region.count, 1);
    EXPECT_EQ(rect.width, 1.0);
}
