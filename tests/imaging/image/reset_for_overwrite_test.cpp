// The reshape for operations that write every byte keeps the rules of reset
// for the buffer, the ownership and the header, only not the zeroing.
#include <velmo/imaging/image/Geoimage.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using geometric::Geoimage;

TEST(ResetForOverwrite, KeepsABufferOfTheSameSizeAndItsOwnership) {
    std::vector<unsigned char> rows(6 * 4, 7);
    Geoimage wrapped(4, 6, Geoimage::COLOR, 200, 200, rows.data());
    geometric::detail::reset_for_overwrite(wrapped, 3, 24, Geoimage::GREY);
    EXPECT_EQ(wrapped.obtain_buffer(), rows.data());
    EXPECT_FALSE(wrapped.owns_buffer());
    EXPECT_EQ(wrapped.obtain_type(), Geoimage::GREY);
    EXPECT_EQ(wrapped.Width(), 24);
    EXPECT_EQ(wrapped.Height(), 3);
    EXPECT_EQ(wrapped.byte_width(), 24);
    EXPECT_EQ(wrapped.X_Resolution(), 300);
    EXPECT_EQ(rows, std::vector<unsigned char>(6 * 4, 7));
}

TEST(ResetForOverwrite, TakesAnOwnBufferOfAnotherSize) {
    std::vector<unsigned char> rows(8, 7);
    Geoimage wrapped(2, 4, Geoimage::GREY, 300, 300, rows.data());
    geometric::detail::reset_for_overwrite(wrapped, 5, 9, Geoimage::GREY);
    EXPECT_NE(wrapped.obtain_buffer(), rows.data());
    EXPECT_TRUE(wrapped.owns_buffer());
    EXPECT_EQ(wrapped.size(), 45);
    Geoimage empty;
    geometric::detail::reset_for_overwrite(empty, 0, 0, Geoimage::GREY);
    EXPECT_TRUE(empty.Empty());
}

}  // namespace
