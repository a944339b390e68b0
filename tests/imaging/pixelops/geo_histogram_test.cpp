/*
 * Checks the 256-level histogram of an image and the grey range derived from it. The histogram
 * tests pass small grey, colour and four-byte images and require the counts to add up to the
 * number of pixels, while a one-bit image must be refused. The range tests cut a fraction of the
 * pixels at both ends of the scale and compare the returned width, high minus low, with the two
 * levels written through the pointers.
 */
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/pixelops/GeoHistogram.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/TestImages.h"

namespace {

using geometric::GeoHistogram;
using geometric::Geoimage;
using velmo_test::image_of;

// The first n / 2 pixels are a and the rest b, so an odd n gives b the extra pixel.
std::vector<unsigned char> half_and_half(int n, unsigned char a, unsigned char b) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(n), a);
    std::fill(pixels.begin() + n / 2, pixels.end(), b);
    return pixels;
}

TEST(GeoHistogramTest, CountsOneByteOfEveryPixel) {
    struct Case {
        Geoimage image;
        int level;
    };
    // Every pixel's counted byte is 3, its other bytes differ.
    Case const cases[] = {
        {velmo_test::grey_of(3, 2, std::vector<unsigned char>(6, 3)), 3},
        {image_of(2, 2, Geoimage::COLOR, {3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}), 3},
        {image_of(3, 1, Geoimage::BGRA, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}), 3},
    };
    for (Case const& c : cases) {
        // Three stale counts go in, so the size and total checks fail if the call adds to the old
        // contents instead of replacing them.
        std::vector<unsigned> hist = {1, 2, 3};
        GeoHistogram::calculate_histogram(c.image, hist);
        ASSERT_EQ(hist.size(), 256u);
        EXPECT_EQ(hist[c.level], static_cast<unsigned>(c.image.PixelNum())) << c.image.obtain_type();
        unsigned total = 0;
        for (unsigned count : hist)
            total += count;
        EXPECT_EQ(total, static_cast<unsigned>(c.image.PixelNum())) << c.image.obtain_type();
    }
}

TEST(GeoHistogramTest, BitonalImagesHoldNoGreyLevels) {
    Geoimage const bitonal = image_of(40, 2, Geoimage::BITONAL, std::vector<unsigned char>(80, 1));
    std::vector<unsigned> hist;
    EXPECT_THROW(GeoHistogram::calculate_histogram(bitonal, hist), geometric::Geometricexception);
}

TEST(GeoHistogramTest, RangeCutsTheFractionAtEitherEnd) {
    Geoimage const image = velmo_test::grey_of(10, 10, half_and_half(100, 10, 200));
    unsigned char low = 0;
    unsigned char high = 0;
    // 0.05 of 100 pixels is 5. The 50 pixels at level 10 exceed that from below and the 50 at 200
    // from above, so the range is 200 - 10 = 190.
    EXPECT_EQ(GeoHistogram::calculate_range(image, &low, &high, 0.05), 190);
    EXPECT_EQ(low, 10);
    EXPECT_EQ(high, 200);
}

TEST(GeoHistogramTest, RangeAtTheLimitsOfTheFraction) {
    Geoimage const image = velmo_test::grey_of(4, 1, {100, 100, 100, 100});
    struct Case {
        double fraction;
        int low;
        int high;
    };
    // Nothing to cut leaves the full scale; a flat image gives an empty
    // range; more than all pixels stops both ends and crosses them.
    Case const cases[] = {{0.0, 0, 255}, {0.5, 100, 100}, {2.0, 255, 0}, {std::nan(""), 0, 255}, {-1.0, 0, 255}};
    for (Case const& c : cases) {
        // No case expects 1, so an output left unwritten shows up. The return value is signed: the
        // crossed case gives 0 - 255 = -255.
        unsigned char low = 1;
        unsigned char high = 1;
        EXPECT_EQ(GeoHistogram::calculate_range(image, &low, &high, c.fraction), c.high - c.low) << c.fraction;
        EXPECT_EQ(low, c.low) << c.fraction;
        EXPECT_EQ(high, c.high) << c.fraction;
    }
}

}  // namespace
