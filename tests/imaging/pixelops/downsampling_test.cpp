/*
 * Tests how a reduction rate is chosen from a page's size and how grey images are shrunk by
 * whole-number rates. The rate calculator reads only the header, so its pages carry no pixels.
 * DownSampling2 takes 2 x 2 means, and three interchangeable functions take means over rate x rate
 * blocks and must agree byte for byte. Other tests reduce images into themselves, check when an
 * output's buffer is reused, and check which inputs are refused.
 */
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/pixelops/ImageDownsamplingRateCalculator.h>
#include <velmo/imaging/pixelops/ImageIntegerDownSampling.h>

#include <gtest/gtest.h>

#include <vector>

#include "support/TestImages.h"

namespace {

using geometric::Geoimage;
using geometric::ImageDownsamplingRateCalculator;
using geometric::ImageIntegerDownSampling;
using velmo_test::bytes_of;
using velmo_test::grey_of;
using velmo_test::random_grey;

using Bytes = std::vector<unsigned char>;
using Reduction = void (*)(Geoimage const&, Geoimage&, int);

// The three functions share one signature and one contract, so the tests below loop over this
// table; a further block mean can be checked by adding it here.
Reduction const block_means[] = {ImageIntegerDownSampling::DownSamplingCombined, ImageIntegerDownSampling::DownSamplingN,
                                 ImageIntegerDownSampling::DownSamplingSummedAreaTable};

TEST(ImageDownsamplingRateCalculatorTest, RateCountsHalvingsOfTheLongerSide) {
    struct Case {
        int width;
        int height;
        int rate;
    };
    // The rate is 1 plus the number of integer halvings that bring the longer side down to the
    // limit. 3001 becomes 1500 after one, giving 2, while 6001 goes through 3000 to 1500, giving
    // 3. An empty page needs none and gets 1.
    Case const cases[] = {{1500, 1000, 1}, {1501, 10, 2},  {3001, 3001, 2}, {10, 6001, 3},  {12001, 5, 4},
                          {6000, 3000, 3}, {3100, 2000, 3}, {3000, 10, 2},  {4000, 10, 3},  {7000, 10, 4},
                          {0, 0, 1}};
    for (Case const& c : cases) {
        // Only the header is needed: no pixels are wrapped.
        Geoimage const page(c.height, c.width, Geoimage::GREY, 300, 300, nullptr);
        EXPECT_EQ(ImageDownsamplingRateCalculator::calculate_downsampling_rate(page, 1500), c.rate)
            << c.width << " x " << c.height;
    }
}

TEST(ImageDownsamplingRateCalculatorTest, RateIsNeverBelowOneAndLimitsBelowZeroAreRefused) {
    Geoimage const page(40, 30, Geoimage::GREY, 300, 300, nullptr);
    // The longer side, 40, goes through 20, 10, 5, 2 and 1 to 0: six halvings, so rate 7. Integer
    // halving stops at 0, so a limit of -1 could not be reached and has to be refused.
    EXPECT_EQ(ImageDownsamplingRateCalculator::calculate_downsampling_rate(page, 0), 7);
    EXPECT_THROW(ImageDownsamplingRateCalculator::calculate_downsampling_rate(page, -1), geometric::Geometricexception);
}

TEST(ImageIntegerDownSamplingTest, TwoByTwoMeanFloorsAndDropsTheOddEdge) {
    // The 2 x 2 sums are 1 + 2 + 2 + 2 = 7 and 9 + 9 + 9 + 10 = 37, which give 1 and 9 after
    // truncation. The 200s fill only the odd last column and row, so they would show up if an edge
    // were used.
    Geoimage const in = grey_of(5, 3, {1, 2, 9, 9, 200, 2, 2, 9, 10, 200, 200, 200, 200, 200, 200});
    Geoimage out;
    ImageIntegerDownSampling::DownSampling2(in, out);
    EXPECT_EQ(out.Width(), 2);
    EXPECT_EQ(out.Height(), 1);
    EXPECT_EQ(bytes_of(out), (Bytes{1, 9}));
}

TEST(ImageIntegerDownSamplingTest, InPlaceTwoByTwoMatchesOutOfPlace) {
    // The sizes include odd sides, and 1 x 1, which halves to an image of no pixels yet must still
    // keep its buffer.
    int const sizes[][2] = {{37, 23}, {64, 48}, {2, 9}, {1, 1}};
    for (auto const& size : sizes) {
        Geoimage const in = random_grey(size[0], size[1], 7u);
        Geoimage expected;
        ImageIntegerDownSampling::DownSampling2(in, expected);
        Geoimage image = in;
        unsigned char const* buffer = image.begin();
        ImageIntegerDownSampling::DownSampling2(image);
        EXPECT_EQ(image.begin(), buffer);
        EXPECT_EQ(image.Width(), size[0] / 2);
        EXPECT_EQ(image.Height(), size[1] / 2);
        EXPECT_EQ(bytes_of(image), bytes_of(expected)) << size[0] << " x " << size[1];
    }
}

TEST(ImageIntegerDownSamplingTest, BlockMeanUsesWholeBlocksOnly) {
    // 10 x 7 at rate 3: column 9 and row 6 lie outside every block.
    Bytes pixels(70, 255);
    // Column 9 and row 6 keep their 255, so a block reaching into them would come out too bright.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x)
            pixels[y * 10 + x] = static_cast<unsigned char>(x + 10 * y);
    Geoimage const in = grey_of(10, 7, pixels);
    // Block (i, j) holds x + 10 y over its 3 x 3 pixels: mean 3 i + 1 + 10 (3 j + 1).
    Bytes const expected = {11, 14, 17, 41, 44, 47};
    for (Reduction reduce : block_means) {
        Geoimage out;
        reduce(in, out, 3);
        EXPECT_EQ(out.Width(), 3);
        EXPECT_EQ(out.Height(), 2);
        EXPECT_EQ(out.obtain_type(), Geoimage::GREY);
        EXPECT_EQ(bytes_of(out), expected);
    }
}

TEST(ImageIntegerDownSamplingTest, BlockMeansTruncate) {
    // The sum is 7 and the mean 1.75, so a rounding version would give 2.
    Geoimage const in = grey_of(2, 2, {1, 2, 2, 2});
    for (Reduction reduce : block_means) {
        Geoimage out;
        reduce(in, out, 2);
        EXPECT_EQ(bytes_of(out), Bytes{1});
    }
}

TEST(ImageIntegerDownSamplingTest, AllReductionsAgreeForEveryRate) {
    int const sizes[][2] = {{53, 41}, {40, 64}, {7, 3}};
    for (auto const& size : sizes) {
        Geoimage const in = random_grey(size[0], size[1], 11u);
        // Rates beyond a side are included: 7 x 3 at rate 4 has height 3 / 4 = 0, and the
        // functions must agree on that empty result too.
        for (int rate = 1; rate <= 8; ++rate) {
            Geoimage combined;
            ImageIntegerDownSampling::DownSamplingCombined(in, combined, rate);
            EXPECT_EQ(combined.Width(), size[0] / rate);
            EXPECT_EQ(combined.Height(), size[1] / rate);
            for (Reduction reduce : block_means) {
                Geoimage out;
                reduce(in, out, rate);
                EXPECT_EQ(bytes_of(out), bytes_of(combined)) << size[0] << " x " << size[1] << " rate " << rate;
            }
        }
    }
    // At rate 1 each block is a single pixel, so the result is a plain copy.
    Geoimage const in = random_grey(6, 4, 3u);
    Geoimage copy;
    ImageIntegerDownSampling::DownSamplingCombined(in, copy, 1);
    EXPECT_EQ(bytes_of(copy), bytes_of(in));
}

TEST(ImageIntegerDownSamplingTest, ReducingIntoItselfMatchesReducingIntoAnotherImage) {
    Geoimage const in = random_grey(31, 20, 5u);
    for (int rate = 1; rate <= 4; ++rate)
        for (Reduction reduce : block_means) {
            Geoimage expected;
            reduce(in, expected, rate);
            // Each call gets a new copy because it overwrites its own input. The function has to
            // finish reading the pixels before it reshapes or replaces them.
            Geoimage image = in;
            reduce(image, image, rate);
            EXPECT_EQ(image.Width(), expected.Width());
            EXPECT_EQ(bytes_of(image), bytes_of(expected)) << "rate " << rate;
        }
}

TEST(ImageIntegerDownSamplingTest, HalvingKeepsAnOutputBufferOnlyWhenItHoldsTheResult) {
    Geoimage const in = random_grey(20, 10, 9u);
    Geoimage expected;
    ImageIntegerDownSampling::DownSampling2(in, expected);
    struct Case {
        int height;
        int width;
        Geoimage::ImageType type;
        bool kept;
    };
    // 60 colour bytes hold the 50 grey result bytes, and so do exactly 50;
    // 6 grey bytes do not. A kept buffer keeps its image's resolutions.
    Case const cases[] = {{1, 20, Geoimage::COLOR, true}, {5, 10, Geoimage::GREY, true}, {2, 3, Geoimage::GREY, false}};
    for (Case const& c : cases) {
        // The buffer belongs to the test and is filled with 42, so both its reuse and any stray
        // write into it can be seen.
        Bytes caller_rows(static_cast<std::size_t>(Geoimage::stride_of(c.type, c.width)) * c.height, 42);
        Geoimage out(c.height, c.width, c.type, 200, 150, caller_rows.data());
        ImageIntegerDownSampling::DownSamplingCombined(in, out, 2);
        EXPECT_EQ(out.begin() == caller_rows.data(), c.kept) << c.width << " x " << c.height;
        EXPECT_EQ(out.obtain_type(), Geoimage::GREY);
        EXPECT_EQ(out.Width(), 10);
        EXPECT_EQ(out.Height(), 5);
        // A kept buffer comes with the output's own 200 by 150 resolution, while a replaced one
        // ends up with 300 by 300.
        EXPECT_EQ(out.X_Resolution(), c.kept ? 200 : 300);
        EXPECT_EQ(out.Y_Resolution(), c.kept ? 150 : 300);
        EXPECT_EQ(bytes_of(out), bytes_of(expected));
        if (!c.kept) {
            // An output that is too small must be given up without writing to the memory it
            // wrapped.
            EXPECT_EQ(caller_rows, Bytes(caller_rows.size(), 42));
        }
    }
}

TEST(ImageIntegerDownSamplingTest, RatesBelowOneAndBitonalInputsAreRefused) {
    Geoimage const in = random_grey(8, 8, 1u);
    for (Reduction reduce : block_means)
        for (int rate : {0, -3}) {
            Geoimage out;
            EXPECT_THROW(reduce(in, out, rate), geometric::Geometricexception);
        }
    // Bitonal rows pack eight pixels into a byte, so a mean over bytes would not be a mean over
    // pixels.
    Geoimage const bitonal = velmo_test::image_of(64, 4, Geoimage::BITONAL, Bytes(256, 1));
    Geoimage out;
    EXPECT_THROW(ImageIntegerDownSampling::DownSampling2(bitonal, out), geometric::Geometricexception);
    EXPECT_THROW(ImageIntegerDownSampling::DownSamplingCombined(bitonal, out, 3), geometric::Geometricexception);
}

}  // namespace
