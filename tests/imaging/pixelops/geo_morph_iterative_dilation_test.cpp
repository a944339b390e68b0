/*
 * Runs the iterative dilation in place on small one-bit images and checks its two settings: the
 * number of steps and the flag that clears the columns after the image. A single dot shows how the
 * steps build on each other, and a 30-pixel row shows what happens in the padding bits.
 */
#include <velmo/imaging/pixelops/GeoMorphIterativeDilation.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestImages.h"

namespace {

using geometric::Geoimage;
using geometric::GeoMorphIterativeDilation;
using velmo_test::drawing;
using velmo_test::picture;
using Rows = std::vector<std::string>;

TEST(GeoMorphIterativeDilation, StepsUniteTheSuccessiveNeighbourhoods) {
    Rows const dot = {".......", ".......", ".......", "...#...", ".......", ".......", "......."};
    Geoimage once = picture(dot);
    GeoMorphIterativeDilation(1, false).dilate_image_iterative(once);
    // A step gives a pixel the OR of its eight neighbours without the pixel itself, so a lone dot
    // turns into a ring with a white centre.
    EXPECT_EQ(drawing(once), (Rows{".......", ".......", "..###..", "..#.#..", "..###..", ".......", "......."}));

    Geoimage twice = picture(dot);
    GeoMorphIterativeDilation(2, false).dilate_image_iterative(twice);
    // The centre is black again, since it neighbours the ring left by the first step.
    EXPECT_EQ(drawing(twice), (Rows{".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.", "......."}));
}

TEST(GeoMorphIterativeDilation, ClearsTheTwoColumnsAfterTheImage) {
    Geoimage image(3, 30, Geoimage::BITONAL);
    image.set_pixel(29, 1, 1);
    // Byte 3 holds columns 24 to 31. Columns 30 and 31 lie past the width of 30.
    image.get_nth_line(0)[3] = 0xFF;  // padding bits set before the dilation
    GeoMorphIterativeDilation(1, true).dilate_image_iterative(image);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(image.fast_get_pixel_binary_image(30, y), 0);
        EXPECT_EQ(image.fast_get_pixel_binary_image(31, y), 0);
    }
    // Clearing must stop at the image's edge: column 28 keeps the black it got.
    EXPECT_EQ(image.fast_get_pixel_binary_image(28, 0), 1);

    // Without the flag the dilation spreads into the padding.
    Geoimage kept(3, 30, Geoimage::BITONAL);
    kept.set_pixel(29, 1, 1);
    GeoMorphIterativeDilation(1, false).dilate_image_iterative(kept);
    // Column 30 of row 0 is a diagonal neighbour of the pixel at column 29, row 1.
    EXPECT_EQ(kept.fast_get_pixel_binary_image(30, 0), 1);
}

}  // namespace
