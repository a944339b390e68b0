// The packing of byte pixels into bitonal rows against a bit-by-bit reading,
// at every width around the vector widths and on a page.
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/GeoimageTypeTransformer.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/SyntheticPage.h"
#include "support/TestImages.h"

namespace {

using geometric::Geoimage;
using geometric::GeoimageTypeTransformer;

// Grey bytes of which about a third are 0, the rest anything.
Geoimage sparse_grey(int width, int height, unsigned seed) {
    // A fixed seed makes a failing width repeatable.
    std::mt19937 random(seed);
    return velmo_test::grey_image(width, height, [&](int, int) {
        unsigned const r = random();
        // Zero is the one value that gives a clear bit, so it is made common; evenly spread bytes
        // would hit it once in 256.
        return r % 3 == 0 ? 0 : static_cast<int>(r >> 8) % 256;
    });
}

// The rows `bin` should hold: each pixel bit from its grey byte, the padding
// bits of each row as `before` had them.
std::vector<unsigned char> expected_rows(Geoimage const& grey, std::vector<unsigned char> before) {
    // Built only to learn the row length of a bitonal image of this size.
    Geoimage reference(grey.Height(), grey.Width(), Geoimage::BITONAL);
    int const stride = reference.byte_width();
    for (int y = 0; y < grey.Height(); ++y)
        for (int x = 0; x < grey.Width(); ++x) {
            // Pixel 10 lies in byte 10 / 8 = 1 under the mask 0x80 >> 2 = 0x20: the leftmost pixel
            // is the highest bit.
            unsigned char& byte = before[static_cast<std::size_t>(y) * stride + x / 8];
            unsigned char const bit = static_cast<unsigned char>(0x80 >> (x % 8));
            // Clearing matters as much as setting, since `before` may hold random bits. Bits past
            // the width are not visited and stay as they were.
            byte = grey.get_nth_line(y)[x] != 0 ? (byte | bit) : (byte & ~bit);
        }
    return before;
}

std::vector<int> widths_around_vectors() {
    // Widths 1 to 70 leave each possible remainder after blocks of 8, 16, 32 and 64 pixels; the
    // larger ones repeat the edges on longer rows.
    std::vector<int> widths;
    for (int w = 1; w <= 70; ++w)
        widths.push_back(w);
    for (int w : {127, 128, 129, 255, 257, 1001})
        widths.push_back(w);
    return widths;
}

TEST(GreyToBinaryPacking, AnOwnImageGetsEveryBitAndClearPadding) {
    unsigned seed = 1;
    for (int width : widths_around_vectors())
        for (int height : {1, 3}) {
            Geoimage const grey = sparse_grey(width, height, seed++);
            Geoimage bin;
            GeoimageTypeTransformer::transform_geo_gray_2_binary(grey, bin);
            ASSERT_EQ(bin.obtain_type(), Geoimage::BITONAL);
            // Starting from zero bytes makes the comparison demand clear padding as well.
            std::vector<unsigned char> const zero(static_cast<std::size_t>(bin.size()), 0);
            ASSERT_EQ(velmo_test::bytes_of(bin), expected_rows(grey, zero)) << width << " x " << height;
        }
}

TEST(GreyToBinaryPacking, ACallersRowsKeepTheirPaddingBits) {
    unsigned seed = 100;
    for (int width : widths_around_vectors()) {
        Geoimage const grey = sparse_grey(width, 2, seed++);
        // Rows are padded to 32 bits: width 33 gives 64 / 32 * 4 = 8 bytes, of which 31 bits are
        // padding.
        int const stride = (width + 31) / 32 * 4;
        std::vector<unsigned char> rows = velmo_test::random_bytes(static_cast<std::size_t>(stride) * 2, seed++);
        std::vector<unsigned char> const before = rows;
        // The wrapped image already has the target's type and size, so the transform writes into
        // the caller's rows, which are compared directly below.
        Geoimage bin(2, width, Geoimage::BITONAL, 300, 300, rows.data());
        GeoimageTypeTransformer::transform_geo_gray_2_binary(grey, bin);
        ASSERT_EQ(rows, expected_rows(grey, before)) << width;
    }
}

TEST(GreyToBinaryPacking, APageOfOddSize) {
    Geoimage const photo = velmo_test::make_page_photo(333, 251).photo;
    // Dark pixels become 1 and light ones 0. A row of 333 pixels takes 44 bytes and leaves 19
    // padding bits.
    Geoimage const grey = velmo_test::grey_image(333, 251, [&](int x, int y) {
        return photo.get_nth_line(y)[x] < 128 ? 1 : 0;
    });
    Geoimage bin;
    GeoimageTypeTransformer::transform_geo_gray_2_binary(grey, bin);
    std::vector<unsigned char> const zero(static_cast<std::size_t>(bin.size()), 0);
    EXPECT_EQ(velmo_test::bytes_of(bin), expected_rows(grey, zero));
}

}  // namespace
