/*
 * Checks transposition on small hand-written pages and on a random one, by comparing the output
 * bytes with column-to-row expectations. The tests that loop run both routines through one
 * function pointer type, so they are held to the same result. The last two tests use the native
 * routine alone and look at who owns the output rows: a caller's buffer of the right shape is
 * filled, another shape is left alone.
 */
#include <velmo/imaging/pixelops/Transpose.h>

#include <gtest/gtest.h>

#include <vector>

#include "support/TestImages.h"

namespace {

using geometric::Geoimage;
using geometric::Transpose;
using velmo_test::bytes_of;
using velmo_test::grey_of;

using Bytes = std::vector<unsigned char>;
using Transposition = void (*)(Geoimage const&, Geoimage&);

Transposition const transpositions[] = {Transpose::perform_native_transpose, Transpose::perform_quick_transpose};

TEST(TransposeTest, ColumnsBecomeRows) {
    Geoimage const in = grey_of(3, 2, {1, 2, 3, 4, 5, 6});
    for (Transposition transpose : transpositions) {
        Geoimage out;
        transpose(in, out);
        EXPECT_EQ(out.Width(), 2);
        EXPECT_EQ(out.Height(), 3);
        EXPECT_EQ(bytes_of(out), (Bytes{1, 4, 2, 5, 3, 6}));
    }
}

TEST(TransposeTest, LargerThanOneTileAndIntoItself) {
    Geoimage const in = velmo_test::random_grey(70, 131, 4u);
    for (Transposition transpose : transpositions) {
        Geoimage out;
        transpose(in, out);
        ASSERT_EQ(out.Width(), 131);
        ASSERT_EQ(out.Height(), 70);
        for (int y = 0; y < in.Height(); ++y)
            for (int x = 0; x < in.Width(); ++x)
                ASSERT_EQ(out.get_nth_line(x)[y], in.get_nth_line(y)[x]) << x << ", " << y;

        // With source and output the same object, pixels not yet read could be overwritten, so the
        // result must match the separate output.
        Geoimage image = in;
        transpose(image, image);
        EXPECT_EQ(bytes_of(image), bytes_of(out));
        EXPECT_EQ(image.Width(), 131);
    }
}

TEST(TransposeTest, NativeWritesIntoAnOutputOfTheTransposedSize) {
    Geoimage const in = grey_of(3, 2, {1, 2, 3, 4, 5, 6});
    Bytes caller_rows(6, 0);
    // Height comes before width here: 3 rows of 2, the transposed shape of the 3 wide, 2 high
    // input.
    Geoimage out(3, 2, Geoimage::GREY, 300, 300, caller_rows.data());
    Transpose::perform_native_transpose(in, out);
    EXPECT_EQ(out.begin(), caller_rows.data());
    EXPECT_EQ(caller_rows, (Bytes{1, 4, 2, 5, 3, 6}));
}

TEST(TransposeTest, NativeReshapesAnOutputOfAnyOtherSize) {
    Geoimage const in = grey_of(3, 2, {1, 2, 3, 4, 5, 6});
    Bytes caller_rows(4, 42);
    Geoimage out(2, 2, Geoimage::GREY, 300, 300, caller_rows.data());
    Transpose::perform_native_transpose(in, out);
    EXPECT_EQ(out.Width(), 2);
    EXPECT_EQ(out.Height(), 3);
    EXPECT_EQ(bytes_of(out), (Bytes{1, 4, 2, 5, 3, 6}));
    // Four bytes cannot hold the six pixels, so the caller's rows must keep their 42s.
    EXPECT_EQ(caller_rows, Bytes(4, 42));
}

}  // namespace
