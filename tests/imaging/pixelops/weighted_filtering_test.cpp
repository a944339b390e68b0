/*
 * Checks the 3 by 3 filter against results worked out from its definition: weight times the centre
 * plus its eight neighbours, divided by weight + 8 in integer arithmetic. Pixels without a full
 * ring of neighbours are copied. One test covers the 5 by 5 call, which must leave the output
 * image as it is.
 */
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/pixelops/WeightedFiltering.h>

#include <gtest/gtest.h>

#include <vector>

#include "support/TestImages.h"

namespace {

using geometric::Geoimage;
using geometric::WeightedFiltering;
using velmo_test::bytes_of;
using velmo_test::grey_of;

using Bytes = std::vector<unsigned char>;

TEST(WeightedFilteringTest, SpikeSpreadsByTheCentreWeight) {
    Bytes pixels(25, 0);
    // Index 12 is row 2, column 2. With weight 4 the divisor is 12, so each neighbour gets 240 /
    // 12 = 20 and the centre 4 * 240 / 12 = 80.
    pixels[12] = 240;
    Geoimage out;
    WeightedFiltering::perform_filtering_3_by_3(grey_of(5, 5, pixels), out, 4);
    Bytes expected(25, 0);
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 4; ++x)
            expected[y * 5 + x] = 20;
    expected[12] = 80;
    EXPECT_EQ(bytes_of(out), expected);
}

TEST(WeightedFilteringTest, OutermostRowsAndColumnsAreCopied) {
    Geoimage const in = velmo_test::random_grey(9, 7, 3u);
    Geoimage out;
    WeightedFiltering::perform_filtering_3_by_3(in, out, 4);
    ASSERT_EQ(out.Width(), 9);
    ASSERT_EQ(out.Height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            unsigned char const* r = in.get_nth_line(y);
            if (y == 0 || y == 6 || x == 0 || x == 8) {
                EXPECT_EQ(out.get_nth_line(y)[x], r[x]);
                continue;
            }
            unsigned char const* a = in.get_nth_line(y - 1);
            unsigned char const* b = in.get_nth_line(y + 1);
            int const ring = a[x - 1] + a[x] + a[x + 1] + r[x - 1] + r[x + 1] + b[x - 1] + b[x] + b[x + 1];
            EXPECT_EQ(out.get_nth_line(y)[x], (4 * r[x] + ring) / 12) << x << ", " << y;
        }

    // In place, row y still needs the unfiltered row y - 1, which has already been replaced by
    // then; a filter that lost it would differ from the separate output.
    Geoimage image = in;
    WeightedFiltering::perform_filtering_3_by_3(image, image, 4);
    EXPECT_EQ(bytes_of(image), bytes_of(out));
}

TEST(WeightedFilteringTest, ImagesOfOneOrTwoRowsAreCopied) {
    // With fewer than three rows no pixel has neighbours both above and below.
    for (int height : {1, 2}) {
        Geoimage const in = velmo_test::random_grey(6, height, 8u);
        Geoimage out;
        WeightedFiltering::perform_filtering_3_by_3(in, out, 4);
        EXPECT_EQ(bytes_of(out), bytes_of(in)) << height;
    }
}

TEST(WeightedFilteringTest, WeightThatCancelsTheNeighboursIsRefused) {
    Geoimage out;
    // The divisor would be -8 + 8 = 0.
    EXPECT_THROW(WeightedFiltering::perform_filtering_3_by_3(velmo_test::random_grey(4, 4, 1u), out, -8),
                 geometric::Geometricexception);
}

TEST(WeightedFilteringTest, FiveByFiveLeavesItsOutputAsItWas) {
    Geoimage const in = velmo_test::random_grey(9, 9, 2u);
    Geoimage out = grey_of(2, 1, {5, 6});
    unsigned char const* buffer = out.begin();
    WeightedFiltering::perform_filtering_5_by_5(in, out, 4);
    EXPECT_EQ(out.begin(), buffer);
    EXPECT_EQ(out.Width(), 2);
    EXPECT_EQ(bytes_of(out), (Bytes{5, 6}));
}

}  // namespace
