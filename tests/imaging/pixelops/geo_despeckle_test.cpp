/*
 * Tests the removal of black pixels that have no black neighbour among the eight around them.
 * Small drawings show what goes and what stays, and random pages compare the result with the rule
 * worked out pixel by pixel. The first and last row and the first and last byte of each row are
 * copied unchanged. Results must not depend on whether the output is separate, the input itself,
 * or rows shared with it.
 */
#include <velmo/imaging/pixelops/GeoDespeckle.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "support/ImageAssertions.h"
#include "support/TestImages.h"

namespace {

using geometric::GeoDespeckle;
using geometric::Geoimage;
using velmo_test::drawing;
using velmo_test::picture;
using Rows = std::vector<std::string>;

Rows despeckled(Rows const& rows) {
    Geoimage out;
    GeoDespeckle::removeIsolatedPixel(picture(rows), out);
    return drawing(out);
}

TEST(GeoDespeckle, ClearsIsolatedPixelsOnly) {
    std::string const white(40, '.');
    Rows page(6, white);
    page[2][12] = '#';                     // isolated: goes
    page[3][20] = page[4][21] = '#';       // diagonal pair: stays
    Rows expected = page;
    expected[2][12] = '.';
    EXPECT_EQ(despeckled(page), expected);
}

TEST(GeoDespeckle, KeepsTheBorderRowsAndByteColumns) {
    Rows page(5, std::string(60, '.'));
    page[0][15] = '#';   // first row
    page[4][15] = '#';   // last row
    page[2][3] = '#';    // first byte of the row
    page[2][58] = '#';   // last byte: columns 56 to 63 of the 8-byte row
    page[2][30] = '#';   // inside: goes
    Rows expected = page;
    expected[2][30] = '.';
    EXPECT_EQ(despeckled(page), expected);
}

TEST(GeoDespeckle, InPlaceEqualsOutOfPlaceAndTheNeighbourRule) {
    std::mt19937 random(21);
    for (int width : {33, 64, 90}) {
        Geoimage image = velmo_test::random_bitonal(17, width, 0.15, random);
        Geoimage out;
        GeoDespeckle::removeIsolatedPixel(image, out);
        // The copy is taken before the in-place call, since the rule below has to look at the page
        // as it was.
        Geoimage const original = image;
        GeoDespeckle::removeIsolatedPixel(image, image);
        EXPECT_EQ(drawing(image), drawing(out));

        // Rows are padded to 32 bits, so width 90 takes 12 bytes and the last one starts at column
        // 88: columns 8 to 87 are checked. At width 33 the last byte is pure padding and the width
        // sets the limit.
        int const last_byte = image.byte_width() - 1;
        for (int y = 1; y + 1 < image.Height(); ++y)
            for (int x = 8; x < std::min(width, 8 * last_byte); ++x) {
                int neighbours = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx != 0 || dy != 0)
                            neighbours |= original.fast_get_pixel_binary_image(x + dx, y + dy);
                // A set pixel survives only if a neighbour is set, and a clear pixel stays clear,
                // so the filter never adds black.
                ASSERT_EQ(out.fast_get_pixel_binary_image(x, y),
                          original.fast_get_pixel_binary_image(x, y) & neighbours)
                    << x << ", " << y;
            }
    }
}

// A single row is both first and last, so its isolated pixel stays. An output of another size
// takes the input's, and the pointer overload accepts null rows when the height and width are 0.
TEST(GeoDespeckle, OneRowAndMisshapedOutputs) {
    Rows const one = {"........#......................."};
    EXPECT_EQ(despeckled(one), one);
    Geoimage out(3, 100, Geoimage::BITONAL);
    GeoDespeckle::removeIsolatedPixel(picture({"........", "........"}), out);
    EXPECT_EQ(out.Height(), 2);
    EXPECT_EQ(out.Width(), 8);
    EXPECT_TRUE(GeoDespeckle::removeIsolatedPixel(nullptr, 0, 0, 4, nullptr));
}

// Rows that only overlap the input (here: the output one row further down
// the same buffer, and a shallow copy of the page) are written from the
// input as it was.
TEST(GeoDespeckle, OutputsThatShareTheInputsRowsSeeItUnchanged) {
    std::mt19937 random(22);
    Geoimage const page = velmo_test::random_bitonal(9, 70, 0.15, random);
    Geoimage expected;
    GeoDespeckle::removeIsolatedPixel(page, expected);

    int const bytes = page.byte_width();
    Geoimage buffer(page.Height() + 1, page.Width(), Geoimage::BITONAL);
    std::copy(page.begin(), page.end(), buffer.begin());
    // Output row y lies on input row y + 1, so writing straight through would spoil rows that are
    // still needed as neighbours.
    GeoDespeckle::removeIsolatedPixel(buffer.obtain_buffer(), page.Height(), page.Width(), bytes,
                                      buffer.obtain_buffer() + bytes);
    Geoimage const shifted(page.Height(), page.Width(), Geoimage::BITONAL, 300, 300, buffer.get_nth_line(1));
    EXPECT_SAME_IMAGE(expected, shifted);

    Geoimage owner(page);
    Geoimage shared;
    // Two image objects now share one buffer, so comparing the objects' addresses would not reveal
    // the overlap.
    shared.shallow_copy_from(owner);
    GeoDespeckle::removeIsolatedPixel(owner, shared);
    EXPECT_SAME_IMAGE(expected, shared);
}

}  // namespace
