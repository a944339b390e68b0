// Otsu's threshold and bitonal page against a direct reading of their
// definitions, on random pages and page photos of odd sizes.
#include <velmo/imaging/binarization/OtsuBinarization.h>
#include <velmo/imaging/image/Geoimage.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/SyntheticPage.h"
#include "support/TestImages.h"

namespace {

using geometric::Geoimage;
using geometric::OtsuBinarization;

// The first level of largest between-class value, with the histogram and the
// class sums formed afresh for every level.
int reference_threshold(Geoimage const& grey) {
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
        double const m0 = w0 > 0.0 ? s0 / w0 : 0.0;
        double const m1 = w1 > 0.0 ? (s - s0) / w1 : 0.0;
        double const between = (m0 - mean) * (m0 - mean) * w0 + (m1 - mean) * (m1 - mean) * w1;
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
    for (int y = 1; y < grey.Height() - 1; ++y)
        for (int x = 1; x < grey.Width() - 1; ++x)
            bits.fast_set_pixel_binary_image(bits.get_nth_line(y), x, grey.get_nth_line(y)[x] > t);
    std::vector<unsigned char> rows = velmo_test::bytes_of(bits);
    if (reverse)
        for (unsigned char& b : rows)
            b = static_cast<unsigned char>(~b);
    return rows;
}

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
        int const height = 1 + width % 5;
        // Two noisy modes whose weights and places change with the width.
        int const dark = static_cast<int>(random() % 100), bright = 120 + static_cast<int>(random() % 130);
        Geoimage const grey = velmo_test::grey_image(width, height, [&](int, int) {
            int const mode = random() % 3 == 0 ? dark : bright;
            return mode + static_cast<int>(random() % 21) - 10;
        });
        expect_reference_result(grey, ("width " + std::to_string(width)).c_str());
    }
}

TEST(OtsuReference, PagePhotosOfOddSizes) {
    for (int width : {67, 301, 333}) {
        Geoimage const photo = velmo_test::make_page_photo(width, width * 4 / 3 + 1).photo;
        expect_reference_result(photo, ("photo " + std::to_string(width)).c_str());
    }
}

}  // namespace
