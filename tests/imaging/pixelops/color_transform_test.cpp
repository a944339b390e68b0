/*
 * Pins down the in-place conversion between RGB and a luminance-first form with Cr before Cb, byte
 * for byte. Single pixels go through the two static functions, then color_transform is shown to
 * choose between them by the constructor's type. Images with too few bytes per pixel must throw
 * and stay as they were.
 */
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/pixelops/ColorTransform.h>

#include <gtest/gtest.h>

#include <vector>

#include "support/TestImages.h"

namespace {

using geometric::ColorTransform;
using geometric::Geoimage;
using velmo_test::bytes_of;
using velmo_test::image_of;

using Bytes = std::vector<unsigned char>;

TEST(ColorTransformTest, PixelsConvertWithTruncatingDivisionsAndClamps) {
    struct Case {
        void (*convert)(Geoimage&);
        Bytes from;
        Bytes to;
    };
    auto const to_ycrcb = ColorTransform::trans_RGB2YUV;
    auto const to_rgb = ColorTransform::trans_YUV2RGB;
    // Green has negative Cr and Cb numerators: truncation toward zero gives
    // 22 and 44 where a shift would floor to 21 and 43. The way back clamps
    // at both ends.
    Case const cases[] = {
        {to_ycrcb, {255, 255, 255}, {255, 128, 128}}, {to_ycrcb, {255, 0, 0}, {76, 255, 85}},
        {to_ycrcb, {0, 255, 0}, {149, 22, 44}},       {to_ycrcb, {0, 0, 0}, {0, 128, 128}},
        {to_rgb, {255, 128, 128}, {255, 255, 255}},   {to_rgb, {149, 22, 44}, {1, 253, 1}},
        {to_rgb, {255, 255, 255}, {255, 121, 255}},   {to_rgb, {0, 0, 0}, {0, 135, 0}},
    };
    for (Case const& c : cases) {
        Geoimage image = image_of(1, 1, Geoimage::COLOR, c.from);
        c.convert(image);
        EXPECT_EQ(bytes_of(image), c.to) << int(c.from[0]) << " " << int(c.from[1]) << " " << int(c.from[2]);
    }
}

// Type 0, which is also what the default constructor acts like, converts from RGB, type 1 converts
// back, and another value such as 7 leaves the image alone. The steps build on each other, since
// each works on the bytes the previous one left.
TEST(ColorTransformTest, TypeChoosesTheDirection) {
    Geoimage image = image_of(2, 1, Geoimage::COLOR, {255, 0, 0, 255, 255, 255});
    ColorTransform(0).color_transform(image);
    EXPECT_EQ(bytes_of(image), (Bytes{76, 255, 85, 255, 128, 128}));
    ColorTransform(7).color_transform(image);
    EXPECT_EQ(bytes_of(image), (Bytes{76, 255, 85, 255, 128, 128}));
    ColorTransform(1).color_transform(image);
    EXPECT_EQ(bytes_of(image)[3], 255);
    ColorTransform().color_transform(image);
    // Byte 4 belongs to the white pixel: it is 255 in RGB and 128 after the forward conversion.
    EXPECT_EQ(bytes_of(image)[4], 128);
}

TEST(ColorTransformTest, ImagesWithFewerThanThreeBytesPerPixelAreRefused) {
    Geoimage grey = velmo_test::grey_of(2, 2, {1, 2, 3, 4});
    EXPECT_THROW(ColorTransform::trans_RGB2YUV(grey), geometric::Geometricexception);
    EXPECT_THROW(ColorTransform::trans_YUV2RGB(grey), geometric::Geometricexception);
    // The refusal comes before any write, so the caller still has its pixels after the exception.
    EXPECT_EQ(bytes_of(grey), (Bytes{1, 2, 3, 4}));
}

}  // namespace
