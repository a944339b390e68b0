/*
 * Checks the grey means and the compression cost that a component gathers from a grey page, a
 * binary image and a mask, and its overlap test against another bitonal image. The fixture paints
 * a linear gradient, so expected values can be worked out by hand. A test draws one component,
 * takes its foreground and background means, and passes those means on to the cost. A test needing
 * another mask replaces it after drawing, since drawing resets the mask to the binary image.
 */
#include <velmo/imaging/components/BinaryConnectedComponent.h>
#include <velmo/imaging/components/ConnectedComponentCalculator.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestImages.h"

using geometric::BinaryConnectedComponent;
using geometric::ConnectedComponentCalculator;
using geometric::Geoimage;
using geometric::Geometricexception;

namespace {

using ForeBack = BinaryConnectedComponent::BlobNeighborForeBack;
using Cost = BinaryConnectedComponent::BlobNeighborCost;

// Ten contour pixels round two interior ones.
std::vector<std::string> const kFourByThree = {
    "......",
    ".####.",
    ".####.",
    ".####.",
    "......",
};

// A 6 x 5 page whose grey level is 20 x + 7 y, with one component drawn on it.
class ComponentOnGradient : public testing::Test {
protected:
    void draw(std::vector<std::string> const& rows) {
        binary = velmo_test::picture(rows);
        mask = binary;
        components.formulate_connected_components(binary);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // whatever components there are.
        ASSERT_EQ(1, components.size());
    }
    BinaryConnectedComponent const& component() { return *components.begin(); }

    ForeBack means(int window = 2) {
        ForeBack out;
        component().fore_back_neighbor(binary, mask, grey, window, out);
        return out;
    }
    // The initial cost is taken by value, so a test can preset fields and see which of them the
    // calculation adds to, replaces or leaves alone.
    Cost cost(ForeBack const& m, Cost out = Cost()) {
        component().compression_cost(binary, mask, grey, 2, m, out);
        return out;
    }

    Geoimage grey = gradient();
    Geoimage binary;
    Geoimage mask;
    ConnectedComponentCalculator components;

private:
    static Geoimage gradient() {
        // The constructor takes height before width. The brightest pixel, at (5, 4), is 100 + 28 =
        // 128, so the cast to a byte loses nothing.
        Geoimage image(5, 6, Geoimage::GREY);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
                image.get_nth_line(y)[x] = static_cast<unsigned char>(20 * x + 7 * y);
        return image;
    }
};

void expect_means(ForeBack const& expected, ForeBack const& actual) {
    EXPECT_EQ(expected.interior_mean, actual.interior_mean);
    EXPECT_EQ(expected.whole_mean, actual.whole_mean);
    EXPECT_EQ(expected.background_mean, actual.background_mean);
}

void expect_cost(Cost const& expected, Cost const& actual) {
    EXPECT_DOUBLE_EQ(expected.neighbor_cost, actual.neighbor_cost);
    EXPECT_DOUBLE_EQ(expected.foreground_cost, actual.foreground_cost);
    EXPECT_DOUBLE_EQ(expected.background_cost, actual.background_cost);
    EXPECT_DOUBLE_EQ(expected.background_count, actual.background_count);
}

}  // namespace

TEST_F(ComponentOnGradient, ComponentOfContourPixelsOnlyTakesAQuarterOfTheWholeDeviation) {
    draw({
        "......",
        "......",
        ".###..",
        "......",
        "......",
    });
    // Grey 34, 54, 74; background averages 31, 54, 76 around them.
    ForeBack const m = means();
    // Without interior pixels the interior mean is 0. The background mean is truncated: (31 + 54 +
    // 76) / 3 = 53.67 becomes 53.
    expect_means({0, 54, 53}, m);
    // Every neighbour mean lies 18 away: 6 x 18^2.
    expect_cost({1944.0, 800.0 * 0.25, 3 * 1014.0 / 3, 3.0}, cost(m));
}

TEST_F(ComponentOnGradient, FewInteriorPixelsHalveTheForegroundDeviation) {
    draw(kFourByThree);
    ForeBack const m = means();
    // Interior pixels 54 and 74.
    expect_means({64, 64, 63}, m);
    // Both interior pixels lie 10 from 64, giving 200, which is halved. The background sum of
    // 12328 comes from ten contour pixels and is scaled up to all twelve.
    expect_cost({7776.0, 200.0 * 0.5, 12 * 12328.0 / 10, 10.0}, cost(m));
}

TEST_F(ComponentOnGradient, ComponentInTheCornerUsesOnlyNeighboursInsideTheImage) {
    draw({
        "#####.",
        "#####.",
        "#####.",
        "#####.",
        "......",
    });
    // Only the last column and row of the block face the background.
    ForeBack const m = means();
    // Sides on the image border do not face background, so the 12 pixels in columns 0 to 3 and
    // rows 0 to 2 are interior: 20 * 1.5 + 7 * 1 = 37. The mean of the whole block, 50.5, is
    // truncated to 50.
    expect_means({37, 50, 84}, m);
    // The 12 interior pixels deviate by 400 * 15 + 49 * 8 = 6392 in total, scaled to the block's
    // 20 pixels. The background sum is scaled likewise from the 8 contour pixels.
    expect_cost({12115.0, 20 * 6392.0 / 12, 20 * 6203.0 / 8, 8.0}, cost(m));
}

TEST_F(ComponentOnGradient, ContourPixelsWithoutBackgroundCountAsForeground) {
    draw(kFourByThree);
    // Set after draw, which would overwrite it. An all-black mask leaves no window with a
    // background pixel, so the background mean is 0.
    mask = velmo_test::picture(std::vector<std::string>(5, "######"));
    ForeBack const m = means();
    expect_means({64, 64, 0}, m);
    // No background average anywhere: the background cost keeps what was
    // passed in, and the neighbour cost adds to it.
    Cost passed;
    passed.neighbor_cost = 1.0;
    passed.background_cost = 7.0;
    expect_cost({1.0 + 7776.0, 12 * 6392.0 / 12, 7.0, 0.0}, cost(m, passed));
}

// The 3 x 3 images do cover the component's own pixels (1, 1) and (2, 1) and are still refused;
// the 2 x 2 one lacks column 2. The grey image has the right size, so is_thick_blob can only
// object to its type.
TEST_F(ComponentOnGradient, ImagesThatDoNotFitTheComponentAreRefused) {
    draw({
        "......",
        ".##...",
        "......",
        "......",
        "......",
    });
    Geoimage const small_grey(3, 3, Geoimage::GREY);
    Geoimage const small_mask(3, 3, Geoimage::BITONAL);
    Geoimage const small_binary(2, 2, Geoimage::BITONAL);
    ForeBack out;
    EXPECT_THROW(component().fore_back_neighbor(binary, mask, small_grey, 2, out), Geometricexception);
    EXPECT_THROW(component().fore_back_neighbor(binary, small_mask, grey, 2, out), Geometricexception);
    EXPECT_THROW(component().fore_back_neighbor(small_binary, mask, grey, 2, out), Geometricexception);
    EXPECT_THROW(component().fore_back_neighbor(binary, mask, grey, -2, out), Geometricexception);
    EXPECT_THROW(component().is_thick_blob(small_binary), Geometricexception);
    EXPECT_THROW(component().is_thick_blob(grey), Geometricexception);
}

// The runs cover columns 1 to 2 of row 1 and columns 2 to 4 of row 2. One shared black pixel is
// enough, while black inside the bounding box or all around the runs does not count.
TEST_F(ComponentOnGradient, ThickBlobWhenOneOfItsRunsCoversABlackPixel) {
    draw({
        "......",
        ".##...",
        "..###.",
        "......",
        "......",
    });
    struct Case {
        std::vector<std::string> other;
        bool thick;
    } const cases[] = {
        {{"......", "......", "....#.", "......", "......"}, true},
        {{"......", "..#...", "......", "......", "......"}, true},
        // Inside the box, outside the runs.
        {{"......", "...#..", ".#....", "......", "......"}, false},
        {{"######", "#...##", "##...#", "######", "######"}, false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.thick, component().is_thick_blob(velmo_test::picture(c.other))) << c.other[1] << c.other[2];
}
