/*
 * Tests a contrast stretch that maps a range of levels, found from the image and a fraction, onto
 * 0 to 255. Grey images show the arithmetic: the low end is subtracted, the difference is
 * multiplied by an integer scale, and levels at or beyond the ends become 0 or 255. Colour and
 * four-byte images follow, along with outputs that have another size, are the input itself or
 * overlap its rows.
 */
#include <velmo/imaging/pixelops/ColorTransform.h>
#include <velmo/imaging/pixelops/EnhanceStretchLinear.h>

#include <gtest/gtest.h>

#include <vector>

#include "support/TestImages.h"

namespace {

using geometric::EnhanceStretchLinear;
using geometric::Geoimage;
using velmo_test::bytes_of;
using velmo_test::grey_of;
using velmo_test::image_of;

using Bytes = std::vector<unsigned char>;

Bytes stretched(Geoimage const& in, double fraction) {
    Geoimage out;
    EnhanceStretchLinear::perform_linear_stretch(in, out, fraction);
    return bytes_of(out);
}

TEST(EnhanceStretchLinearTest, StretchUsesTheIntegerScaleOfTheRange) {
    // Range 10 .. 200 gives scale 255 / 190 = 1.
    Bytes pixels(20, 10);
    std::fill(pixels.begin() + 10, pixels.end(), 200);
    pixels[19] = 199;
    pixels[18] = 11;
    Bytes expected(20, 0);
    std::fill(expected.begin() + 10, expected.end(), 255);
    // With scale 1, 199 becomes 199 - 10 = 189, while 200 is the top of the range and goes
    // straight to 255 rather than to 190.
    expected[19] = 189;
    expected[18] = 1;
    EXPECT_EQ(stretched(grey_of(20, 1, pixels), 0.05), expected);

    // Range 50 .. 150 gives scale 2, not 2.55: 100 becomes 100.
    Bytes levels(40, 50);
    std::fill(levels.begin() + 20, levels.end(), 150);
    levels[5] = 100;
    levels[6] = 40;
    levels[30] = 160;
    Bytes const out = stretched(grey_of(40, 1, levels), 0.25);
    // (100 - 50) * 2 = 100. The lone 40 and 160 lie outside the range and are clamped to 0 and
    // 255.
    EXPECT_EQ(out[5], 100);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[6], 0);
    EXPECT_EQ(out[20], 255);
    EXPECT_EQ(out[30], 255);
}

// Both ends of the range are 77, so 255 / (high - low) would divide by zero; the expected result
// is 0 for each pixel.
TEST(EnhanceStretchLinearTest, FlatImageHasNoScaleAndGoesToTheLowEnd) {
    EXPECT_EQ(stretched(grey_of(3, 2, Bytes(6, 77)), 0.5), Bytes(6, 0));
}

TEST(EnhanceStretchLinearTest, OutputOfAnotherSizeIsReshaped) {
    Geoimage const in = grey_of(4, 2, {0, 10, 20, 30, 40, 50, 60, 255});
    Bytes caller_rows(2, 9);
    Geoimage out(1, 2, Geoimage::GREY, 300, 300, caller_rows.data());
    EnhanceStretchLinear::perform_linear_stretch(in, out, 0.0);
    EXPECT_EQ(out.Width(), 4);
    EXPECT_EQ(out.Height(), 2);
    EXPECT_EQ(bytes_of(out), (Bytes{0, 10, 20, 30, 40, 50, 60, 255}));
    EXPECT_EQ(caller_rows, Bytes(2, 9));
}

TEST(EnhanceStretchLinearTest, ColourIsStretchedOnLuminanceFromTheInput) {
    Bytes rgb;
    for (int i = 0; i < 16; ++i) {
        unsigned char const v = static_cast<unsigned char>(60 + 8 * i);
        rgb.insert(rgb.end(), {v, static_cast<unsigned char>(v - 20), static_cast<unsigned char>(v + 10)});
    }
    Geoimage const in = image_of(4, 4, Geoimage::COLOR, rgb);
    Geoimage in_place = in;
    EnhanceStretchLinear::perform_linear_stretch(in_place, in_place, 0.1);

    // The output starts with other bytes, all 3, which must not influence the range or the result.
    Geoimage out = image_of(4, 4, Geoimage::COLOR, Bytes(48, 3));
    EnhanceStretchLinear::perform_linear_stretch(in, out, 0.1);
    EXPECT_EQ(bytes_of(out), bytes_of(in_place));
    EXPECT_EQ(bytes_of(in), rgb);
    // Without a visible change, the comparison of the two results above would also hold for a
    // stretch that did nothing.
    EXPECT_NE(bytes_of(in_place), rgb);
}

TEST(EnhanceStretchLinearTest, ColourIntoRowsThatOverlapTheInputIsStretchedFromTheInputAsItWas) {
    // Rows of 4 colour pixels; the page is rows 0 ... 3, the output rows 1 ...
    // 4 (the same size) or rows 1 ... 2 (another size).
    Bytes initial(5 * 12);
    for (std::size_t i = 0; i < initial.size(); ++i)
        initial[i] = static_cast<unsigned char>(40 + 3 * i);
    Geoimage const apart = image_of(4, 4, Geoimage::COLOR, Bytes(initial.begin(), initial.begin() + 48));
    Bytes const expected = stretched(apart, 0.1);
    for (int out_rows : {4, 2}) {
        // Each round needs fresh rows, because the output begins one 12-byte row into the page and
        // writing it destroys input.
        Bytes rows = initial;
        Geoimage const page(4, 4, Geoimage::COLOR, 300, 300, rows.data());
        Geoimage out(out_rows, 4, Geoimage::COLOR, 300, 300, rows.data() + 12);
        EnhanceStretchLinear::perform_linear_stretch(page, out, 0.1);
        EXPECT_EQ(bytes_of(out), expected) << out_rows << " output rows";
    }
}

TEST(EnhanceStretchLinearTest, FourByteImagesStretchTheirRedByteOnly) {
    Geoimage const in = image_of(2, 1, Geoimage::BGRA, {1, 2, 10, 4, 5, 6, 200, 8});
    // With fraction 0.0 the red bytes 10 and 200 come back as they were; with 0.5 they are the two
    // ends of the range and become 0 and 255.
    EXPECT_EQ(stretched(in, 0.0), (Bytes{1, 2, 10, 4, 5, 6, 200, 8}));
    EXPECT_EQ(stretched(in, 0.5), (Bytes{1, 2, 0, 4, 5, 6, 255, 8}));
}

// With no pixels there are no levels to take a range from, so the call must return an empty
// output.
TEST(EnhanceStretchLinearTest, ImagesWithoutPixelsStretchNothing) {
    for (geometric::Geoimage::ImageType type : {geometric::Geoimage::GREY, geometric::Geoimage::BGRA}) {
        geometric::Geoimage const empty(0, 0, type);
        geometric::Geoimage out;
        geometric::EnhanceStretchLinear::perform_linear_stretch(empty, out, 0.1);
        EXPECT_EQ(out.size(), 0);
    }
}

}  // namespace
