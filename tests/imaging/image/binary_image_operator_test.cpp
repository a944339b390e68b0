#include <velmo/imaging/image/BinaryImageOperator.h>
#include <velmo/imaging/image/Geoimage.h>

#include <gtest/gtest.h>

#include <vector>

using geometric::BinaryImageOperator;
using geometric::Geoimage;

namespace {

// One packed row of 32 pixels with the given pixels set.
std::vector<unsigned char> row_with(std::vector<int> const& set) {
    std::vector<unsigned char> row(4, 0);
    for (int x : set)
        row[static_cast<std::size_t>(x / 8)] |= static_cast<unsigned char>(0x80u >> (x % 8));
    return row;
}

}  // namespace

TEST(BinaryImageOperator, BackgroundPixelIsAClearBit) {
    std::vector<unsigned char> const row = row_with({0, 9});
    EXPECT_FALSE(BinaryImageOperator::is_background_pixel(0, row.data()));
    EXPECT_TRUE(BinaryImageOperator::is_background_pixel(1, row.data()));
    EXPECT_FALSE(BinaryImageOperator::is_background_pixel(9, row.data()));
    EXPECT_TRUE(BinaryImageOperator::is_background_pixel(10, row.data()));
}

TEST(BinaryImageOperator, BlackRunLooksOnlyInsideTheRun) {
    struct Case {
        int x0, length, black;
        bool found;
    } const cases[] = {
        // inside one byte: bits 5 and 6 only
        {5, 2, 4, false}, {5, 2, 5, true}, {5, 2, 6, true}, {5, 2, 7, false},
        // from bit 3 over 20 pixels: 5 bits, a whole byte, 7 bits
        {3, 20, 2, false}, {3, 20, 3, true}, {3, 20, 12, true}, {3, 20, 22, true}, {3, 20, 23, false},
        // a run that ends on a byte boundary takes its last byte whole
        {2, 14, 15, true}, {2, 14, 16, false}, {8, 8, 8, true}, {8, 8, 15, true}, {8, 8, 7, false},
        // single pixels and an empty run
        {0, 1, 0, true}, {31, 1, 31, true}, {31, 1, 30, false}, {4, 0, 4, false},
    };
    for (Case const& c : cases) {
        std::vector<unsigned char> const row = row_with({c.black});
        EXPECT_EQ(BinaryImageOperator::check_black_run(row.data(), c.x0, c.length), c.found)
            << "run " << c.x0 << "+" << c.length << " black " << c.black;
    }
}

TEST(BinaryImageOperator, ContourPixelsHaveABackgroundNeighbourInsideTheImage) {
    // A black 5 x 3 image: the padding bits right of column 4 are clear but lie outside.
    Geoimage img(3, 5, Geoimage::BITONAL);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            img.set_pixel(x, y, 1);
    auto contour = [&](int x, int y, int height) {
        return BinaryImageOperator::in_the_blob_contour(img.get_nth_line(y), x, y, height, 5, img.byte_width());
    };
    EXPECT_FALSE(contour(0, 0, 3));
    EXPECT_FALSE(contour(4, 1, 3));
    EXPECT_FALSE(contour(2, 1, 3));
    EXPECT_FALSE(contour(2, 0, 1));  // a one-row image has no rows above or below

    struct Case {
        int white_x, white_y, x, y;
    } const neighbours[] = {{1, 0, 0, 0}, {1, 1, 2, 1}, {3, 1, 2, 1}, {2, 0, 2, 1}, {1, 0, 2, 1},
                            {3, 0, 2, 1}, {2, 2, 2, 1}, {1, 2, 2, 1}, {3, 2, 2, 1}};
    for (Case const& c : neighbours) {
        img.set_pixel(c.white_x, c.white_y, 0);
        EXPECT_TRUE(contour(c.x, c.y, 3)) << "white " << c.white_x << "," << c.white_y;
        img.set_pixel(c.white_x, c.white_y, 1);
    }
}

TEST(BinaryImageOperator, BackgroundAverageTakesTheWindowBorderClippedToTheImage) {
    int const w = 6, h = 5;
    std::vector<unsigned char> grey(w * h);
    for (int i = 0; i < w * h; ++i)
        grey[static_cast<std::size_t>(i)] = static_cast<unsigned char>(10 * i);
    Geoimage mask(h, w, Geoimage::BITONAL);
    auto average = [&](int x, int y, int radius) {
        return BinaryImageOperator::calculate_background_average(mask.get_nth_line(y), grey.data() + y * w, x, y, h, w,
                                                                 mask.byte_width(), radius);
    };
    auto g = [&](int x, int y) { return 10 * (y * w + x); };

    // Radius 1 around (2, 2): the eight pixels around it, not the centre.
    int const ring = g(1, 1) + g(2, 1) + g(3, 1) + g(1, 2) + g(3, 2) + g(1, 3) + g(2, 3) + g(3, 3);
    EXPECT_EQ(average(2, 2, 1), ring / 8);
    // Radius 2 at the corner (0, 0): columns and rows 0 .. 2.
    int const corner = g(0, 0) + g(1, 0) + g(2, 0) + g(0, 1) + g(2, 1) + g(0, 2) + g(1, 2) + g(2, 2);
    EXPECT_EQ(average(0, 0, 2), corner / 8);

    // Masked pixels are not background; with the whole border masked there is none.
    mask.set_pixel(1, 1, 1);
    EXPECT_EQ(average(2, 2, 1), (ring - g(1, 1)) / 7);
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            mask.set_pixel(x, y, 1);
    EXPECT_EQ(average(2, 2, 1), -1);
}
