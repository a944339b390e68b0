/*
 * Tests Otsu's threshold and the bitonal page made from it, first on small images with known
 * answers and then against a slow reference. The hand-made cases cover ties, constant pages, the
 * one-pixel frame, row padding, pages too small to have inner pixels, and writing over the input.
 * The reference recomputes the class sums for each level and builds the expected rows pixel by
 * pixel, so whole buffers can be compared byte for byte. Random inputs use fixed seeds.
 * Despeckling is switched off wherever raw pixels are compared, since it would change them.
 */
#include <velmo/imaging/binarization/OtsuBinarization.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include "support/TestImages.h"

#include <algorithm>
#include <functional>
#include <random>
#include <vector>
#include "support/SyntheticPage.h"

using geometric::Geoimage;
using geometric::Geometricexception;
using geometric::OtsuBinarization;

namespace {

Geoimage grey_row(std::vector<int> const& levels) {
    return velmo_test::grey_image(static_cast<int>(levels.size()), 1, [&](int x, int) { return levels[x]; });
}

unsigned char threshold_of(Geoimage const& image) {
    // Starts at 255 so that a call that left the value alone would fail the cases that expect 0.
    unsigned char threshold = 255;
    OtsuBinarization::obtain_threshold(image, threshold);
    return threshold;
}

Geoimage binarize(Geoimage const& page, bool reverse) {
    Geoimage out;
    OtsuBinarization otsu(&page, &out);
    otsu.despeckle_flag = false;
    otsu.reverse_flag = reverse;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns an image.
    EXPECT_TRUE(otsu.run_binarization());
    return out;
}

bool on_frame(Geoimage const& image, int x, int y) {
    return x == 0 || y == 0 || x == image.Width() - 1 || y == image.Height() - 1;
}

// Stripes of 40 and 200 that cross byte boundaries.
int two_levels(int x, int y) { return (x / 2 + y) % 3 == 0 ? 200 : 40; }

}  // namespace

TEST(OtsuThreshold, IsTheFirstLevelOfLargestBetweenClassVariance) {
    // In the plateau case, a cut at 60 gives class means 52.5 and 157.5 around 105, so the
    // variance sum is 8 * 52.5 * 52.5 = 22050, against 14520 for a cut at 50. Levels 61 to 149
    // hold no pixels and repeat the 22050. With one level, no cut separates anything and the
    // threshold stays 0.
    struct Case {
        char const* what;
        std::vector<int> levels;
        int threshold;
    } const cases[] = {
        {"two levels", {40, 200, 40, 40, 200}, 40},
        {"one level", {90, 90, 90}, 0},
        {"no pixels", {}, 0},
        // Every level from 60 to 149 splits alike; the first one wins.
        {"plateau between the classes", {50, 50, 50, 60, 150, 160, 160, 160}, 60},
        {"uneven classes", {10, 20, 20, 20, 20, 20, 20, 200}, 20},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.threshold, threshold_of(grey_row(c.levels))) << c.what;
}

TEST(OtsuThreshold, SplitsANoisyBimodalPageBetweenItsModes) {
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 6.0);
    // The sequence a normal_distribution yields is left to the standard library, so the expected
    // threshold is gathered from the levels actually drawn and not written as a constant.
    int darkest_bright = 255;
    int brightest_dark = 0;
    Geoimage const page = velmo_test::grey_image(60, 40, [&](int x, int y) {
        bool const dark = (x / 7 + y / 5) % 4 == 0;
        int const level = std::clamp(static_cast<int>((dark ? 60.0 : 180.0) + noise(random)), 0, 255);
        if (dark)
            brightest_dark = std::max(brightest_dark, level);
        else
            darkest_bright = std::min(darkest_bright, level);
        return level;
    });
    // The expectation below holds only if the modes do not overlap; otherwise the brightest dark
    // level would not mark a gap.
    ASSERT_LT(brightest_dark, darkest_bright);
    // Between the modes the variance is the same for every level: the
    // brightest dark level is the first of them.
    EXPECT_EQ(brightest_dark, threshold_of(page));
}

TEST(OtsuThreshold, RefusesImagesThatHoldFewerBytesThanPixels) {
    // 400 pixels at eight to a byte: reading one byte per pixel would run past the buffer.
    Geoimage bitonal(10, 40, Geoimage::BITONAL);
    unsigned char threshold = 0;
    EXPECT_THROW(OtsuBinarization::obtain_threshold(bitonal, threshold), Geometricexception);
}

class OtsuBinarizationOfTwoLevels : public testing::TestWithParam<int> {};

TEST_P(OtsuBinarizationOfTwoLevels, DarkPixelsAndTheFrameAreBlackWhenReversed) {
    int const width = GetParam();
    Geoimage const page = velmo_test::grey_image(width, 7, two_levels);
    // The expected pixels below assume a cut between 40 and 200.
    ASSERT_EQ(40, threshold_of(page));
    for (bool reverse : {true, false}) {
        Geoimage const out = binarize(page, reverse);
        for (int y = 0; y < page.Height(); ++y)
            for (int x = 0; x < width; ++x) {
                // Frame pixels count as not bright whatever their level. They stay clear like dark
                // ones, and reversal turns both black.
                bool const bright = !on_frame(page, x, y) && two_levels(x, y) == 200;
                EXPECT_EQ(reverse != bright, out.fast_get_pixel_binary_image(x, y) == 1)
                    << "reverse " << reverse << " at " << x << ", " << y;
            }
        // The row padding is inverted with the pixels.
        EXPECT_EQ(reverse ? 1 : 0, out.fast_get_pixel_binary_image(8 * out.byte_width() - 1, 3));
    }
}

TEST_P(OtsuBinarizationOfTwoLevels, EveryInnerPixelAboveTheThresholdIsSet) {
    int const width = GetParam();
    std::mt19937 random(static_cast<unsigned>(width));
    struct Levels {
        // The pairs include neighbours on both sides of 127/128, where comparing signed bytes
        // would reverse the order, and the ends of the range, 0 and 255.
        int dark, bright;
    } const pairs[] = {{40, 200}, {127, 128}, {130, 250}, {0, 255}, {254, 255}};
    for (Levels const& levels : pairs) {
        std::bernoulli_distribution bright(0.4);
        Geoimage const page =
            velmo_test::grey_image(width, 5, [&](int, int) { return bright(random) ? levels.bright : levels.dark; });
        // Taken from the finished page, so the check also holds if a small page happens to draw a
        // single level.
        unsigned char const threshold = threshold_of(page);
        Geoimage const out = binarize(page, false);
        for (int y = 0; y < page.Height(); ++y)
            for (int x = 0; x < width; ++x) {
                bool const set = !on_frame(page, x, y) && page.get_nth_line(y)[x] > threshold;
                ASSERT_EQ(set, out.fast_get_pixel_binary_image(x, y) == 1)
                    << levels.dark << "/" << levels.bright << " at " << x << ", " << y;
            }
    }
}

// 3 is the smallest width with an inner column; the others end exactly on a byte or one pixel past
// it.
INSTANTIATE_TEST_SUITE_P(Widths, OtsuBinarizationOfTwoLevels, testing::Values(3, 8, 9, 17, 33, 64));

TEST(OtsuBinarization, PagesOfFewerThanThreeRowsAreNotThresholded) {
    for (int height : {1, 2}) {
        Geoimage const page = velmo_test::grey_image(20, height, two_levels);
        for (bool reverse : {true, false}) {
            Geoimage const out = binarize(page, reverse);
            // Runs over whole rows, padding included.
            for (unsigned char const* p = out.begin(); p != out.end(); ++p)
                ASSERT_EQ(reverse ? 0xff : 0x00, *p) << height;
        }
    }
}

TEST(OtsuBinarization, ConstantPageLeavesOnlyTheFrameBlack) {
    Geoimage const page = velmo_test::grey_image(10, 6, [](int, int) { return 128; });
    // The threshold of a constant page is 0, so inner pixels at 128 lie above it, are set, and
    // turn white on reversal. The frame was never set and turns black.
    Geoimage const out = binarize(page, true);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(on_frame(page, x, y) ? 1 : 0, out.fast_get_pixel_binary_image(x, y)) << x << ", " << y;
}

TEST(OtsuBinarization, DefaultsReverseAndDespeckle) {
    // A single dark pixel on a bright page is isolated: despeckling removes it.
    Geoimage const page = velmo_test::grey_image(40, 16, [](int x, int y) { return x == 20 && y == 8 ? 10 : 220; });
    Geoimage out;
    OtsuBinarization otsu(&page, &out);
    EXPECT_TRUE(otsu.reverse_flag);
    EXPECT_TRUE(otsu.despeckle_flag);
    EXPECT_TRUE(otsu.run_binarization());
    EXPECT_EQ(0, out.fast_get_pixel_binary_image(20, 8));
    // The frame survives despeckling because its pixels touch one another.
    EXPECT_EQ(1, out.fast_get_pixel_binary_image(0, 8));

    otsu.despeckle_flag = false;
    // The second run reuses both images: the output is prepared again from the page, so the pixel
    // removed before returns.
    EXPECT_TRUE(otsu.run_binarization());
    EXPECT_EQ(1, out.fast_get_pixel_binary_image(20, 8));
}

TEST(OtsuBinarization, WritingOverItsOwnInputGivesTheSameResult) {
    Geoimage page = velmo_test::grey_image(30, 9, two_levels);
    // Has to be computed first, as the run below overwrites the grey levels.
    Geoimage const expected = binarize(page, true);
    OtsuBinarization otsu(&page, &page);
    otsu.despeckle_flag = false;
    EXPECT_TRUE(otsu.run_binarization());
    EXPECT_EQ(expected, page);
}

TEST(OtsuBinarization, PagesOfFewerThanThreeColumnsAreNotThresholded) {
    for (int width : {0, 1, 2}) {
        Geoimage const page = velmo_test::grey_image(width, 5, two_levels);
        for (bool reverse : {true, false}) {
            Geoimage const out = binarize(page, reverse);
            EXPECT_EQ(out.Width(), width);
            EXPECT_EQ(out.Height(), 5);
            for (unsigned char const* p = out.begin(); p != out.end(); ++p)
                ASSERT_EQ(reverse ? 0xff : 0x00, *p) << width;
        }
    }
    // A caller's bitonal rows of no bytes at all are not written either.
    Geoimage const page = velmo_test::grey_image(0, 5, two_levels);
    // The output has five rows of zero bytes over this single byte, so any stray write to the
    // start of the buffer would change it.
    unsigned char guard = 0x5a;
    Geoimage out(5, 0, Geoimage::BITONAL, 300, 300, &guard);
    OtsuBinarization otsu(&page, &out);
    EXPECT_TRUE(otsu.run_binarization());
    EXPECT_EQ(guard, 0x5a);
}

// Otsu's threshold and bitonal page against a direct reading of their
// definitions, on random pages and page photos of odd sizes.

namespace {

using geometric::Geoimage;
using geometric::OtsuBinarization;

// The first level of largest between-class value, with the histogram and the
// class sums formed afresh for every level.
int reference_threshold(Geoimage const& grey) {
    // Counts and sums are whole numbers that a double holds exactly, so levels giving the same
    // split give identical values and ties are true ties.
    std::vector<double> hist(256, 0.0);
    for (int y = 0; y < grey.Height(); ++y)
        for (int x = 0; x < grey.Width(); ++x)
            hist[grey.get_nth_line(y)[x]] += 1.0;
    double n = 0.0, s = 0.0;
    for (int i = 0; i < 256; ++i) {
        n += hist[i];
        s += i * hist[i];
    }
    double const mean = n > 0.0 ? s / n : 0.0;
    double best = 0.0;
    int threshold = 0;
    for (int t = 0; t < 256; ++t) {
        double w0 = 0.0, s0 = 0.0;
        for (int i = 0; i <= t; ++i) {
            w0 += hist[i];
            s0 += i * hist[i];
        }
        double const w1 = n - w0;
        // An empty class gets mean 0 to avoid dividing by zero; its weight of 0 cancels the term
        // anyway.
        double const m0 = w0 > 0.0 ? s0 / w0 : 0.0;
        double const m1 = w1 > 0.0 ? (s - s0) / w1 : 0.0;
        double const between = (m0 - mean) * (m0 - mean) * w0 + (m1 - mean) * (m1 - mean) * w1;
        // Strictly greater keeps the first level of a plateau. For 40, 200, 40, 40, 200 the mean
        // is 104, and t = 40 gives 3 * 64 * 64 + 2 * 96 * 96 = 30720. Levels up to 199 only equal
        // that, so 40 stays.
        if (between > best) {
            best = between;
            threshold = t;
        }
    }
    return threshold;
}

// Every byte of the bitonal rows: inner pixels above t set, the frame and the
// padding clear, everything inverted when reversed.
std::vector<unsigned char> reference_rows(Geoimage const& grey, int t, bool reverse) {
    Geoimage bits(grey.Height(), grey.Width(), Geoimage::BITONAL);
    // With fewer than three rows or columns the loops never run and the rows stay clear.
    for (int y = 1; y < grey.Height() - 1; ++y)
        for (int x = 1; x < grey.Width() - 1; ++x)
            bits.fast_set_pixel_binary_image(bits.get_nth_line(y), x, grey.get_nth_line(y)[x] > t);
    // Inverting the raw bytes, not the pixels, is what turns the padding over as well.
    std::vector<unsigned char> rows = velmo_test::bytes_of(bits);
    if (reverse)
        for (unsigned char& b : rows)
            b = static_cast<unsigned char>(~b);
    return rows;
}

// Must return void for ASSERT to compile. A failed ASSERT leaves only this function, so the
// caller's loop goes on to the next page, and what tells which page failed.
void expect_reference_result(Geoimage const& grey, char const* what) {
    int const t = reference_threshold(grey);
    unsigned char threshold = 0;
    OtsuBinarization::obtain_threshold(grey, threshold);
    ASSERT_EQ(threshold, t) << what;
    for (bool reverse : {true, false}) {
        Geoimage out;
        OtsuBinarization otsu(&grey, &out);
        otsu.despeckle_flag = false;
        otsu.reverse_flag = reverse;
        ASSERT_TRUE(otsu.run_binarization());
        ASSERT_EQ(velmo_test::bytes_of(out), reference_rows(grey, t, reverse)) << what << " reverse " << reverse;
    }
}

TEST(OtsuReference, RandomPagesOfEveryWidthAroundTheVectorWidths) {
    std::mt19937 random(5);
    for (int width = 1; width <= 70; ++width) {
        // Heights run from 1 to 5, so pages without inner rows are mixed in: width 5 gives one
        // row, width 6 gives two.
        int const height = 1 + width % 5;
        // Two noisy modes whose weights and places change with the width.
        int const dark = static_cast<int>(random() % 100), bright = 120 + static_cast<int>(random() % 130);
        Geoimage const grey = velmo_test::grey_image(width, height, [&](int, int) {
            int const mode = random() % 3 == 0 ? dark : bright;
            return mode + static_cast<int>(random() % 21) - 10;
        });
        // The temporary string lives until the call returns, so the pointer stays valid
        // throughout.
        expect_reference_result(grey, ("width " + std::to_string(width)).c_str());
    }
}

TEST(OtsuReference, PagePhotosOfOddSizes) {
    // None of these is a multiple of 8, so each row ends in a partly used byte. The heights come
    // to 90, 402 and 445.
    for (int width : {67, 301, 333}) {
        Geoimage const photo = velmo_test::make_page_photo(width, width * 4 / 3 + 1).photo;
        expect_reference_result(photo, ("photo " + std::to_string(width)).c_str());
    }
}

}  // namespace
