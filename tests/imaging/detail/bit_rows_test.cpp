// The shared word and bit-row helpers against pixel-by-pixel rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "imaging/detail/BitRows.h"
#include "imaging/detail/Intrinsics.h"
#include "imaging/detail/Words.h"
#include "support/TestImages.h"

namespace {

using geometric::detail::bytes_at_least;
using geometric::detail::load_le64;

// The answer for byte k is the top bit of that byte in the mask, bit 8 * k + 7. The load is
// little-endian, so byte k of the array is also byte k of the word. Threshold 0 must set all eight
// bits.
TEST(Words, BytesAtLeastComparesEveryByteValueWithEveryThreshold) {
    for (unsigned t = 0; t < 256; ++t)
        for (unsigned v = 0; v < 256; ++v) {
            // v in byte 3, its neighbours at the extremes, so that a borrow or
            // carry across bytes would show.
            unsigned char bytes[8] = {0, 255, 0, static_cast<unsigned char>(v), 255, 0, 255, 0};
            std::uint64_t const mask = bytes_at_least(load_le64(bytes), t);
            for (int k = 0; k < 8; ++k)
                ASSERT_EQ((mask >> (8 * k + 7)) & 1, bytes[k] >= t ? 1u : 0u) << "t " << t << " v " << v << " k " << k;
        }
}

TEST(Words, BigEndianLoadsPutTheFirstByteHighest) {
    unsigned char const bytes[8] = {0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xff};
    // The same eight bytes are read in both orders: the first byte, 0x80, ends up highest in the
    // big-endian words and lowest in the little-endian one.
    EXPECT_EQ(geometric::detail::load_be32(bytes), 0x80010203u);
    EXPECT_EQ(geometric::detail::load_be64(bytes), 0x80010203040506ffull);
    EXPECT_EQ(load_le64(bytes), 0xff06050403020180ull);
    unsigned char stored[4];
    geometric::detail::store_be32(0xa1b2c3d4u, stored);
    EXPECT_EQ(std::vector<unsigned char>(stored, stored + 4), (std::vector<unsigned char>{0xa1, 0xb2, 0xc3, 0xd4}));
    // Bit 40 of a 64-bit word has 63 - 40 = 23 zeros above it; 0x80 has 7 zeros below its single
    // bit.
    EXPECT_EQ(geometric::detail::count_leading_zeros(std::uint64_t{1} << 40), 23);
    EXPECT_EQ(geometric::detail::count_trailing_zeros(0x80u), 7);
}

TEST(Words, BigEndianPrefixesReadOnlyTheirBytesAndStoresRoundTrip) {
    unsigned char const bytes[9] = {0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xff, 0x77};
    EXPECT_EQ(geometric::detail::load_be64_prefix(bytes, 0), 0u);
    // A short prefix fills the word from the top and leaves zeros below: three bytes give 0x800102
    // followed by five zero bytes.
    EXPECT_EQ(geometric::detail::load_be64_prefix(bytes, 3), 0x8001020000000000ull);
    EXPECT_EQ(geometric::detail::load_be64_prefix(bytes, 8), 0x80010203040506ffull);
    // A count above 8 acts as 8, so the ninth byte, 0x77, leaves no trace in the result.
    EXPECT_EQ(geometric::detail::load_be64_prefix(bytes, 9), 0x80010203040506ffull);
    unsigned char stored[8];
    geometric::detail::store_be64(0x80010203040506ffull, stored);
    EXPECT_EQ(std::vector<unsigned char>(stored, stored + 8), std::vector<unsigned char>(bytes, bytes + 8));
    // Bit numbers run from the highest bit of the first byte. Bit 15 is therefore the lowest bit
    // of byte 1, which is 0x01.
    EXPECT_TRUE(geometric::detail::bit_is_set(bytes, 0));
    EXPECT_FALSE(geometric::detail::bit_is_set(bytes, 1));
    EXPECT_TRUE(geometric::detail::bit_is_set(bytes, 15));
}

TEST(BitRows, PackingSetsEachColumnByItsByteAndKeepsTheBitsPastTheRow) {
    std::mt19937 random(7);
    for (int count = 0; count <= 70; ++count)
        for (unsigned t : {1u, 2u, 128u, 200u, 255u}) {
            // The eight bytes after the row also get random values, so a packer that let them
            // decide a bit past count would be caught. About a quarter of the bytes are t - 1 or
            // t, the two values on either side of the decision.
            std::vector<unsigned char> bytes(static_cast<std::size_t>(count) + 8);
            for (unsigned char& b : bytes)
                b = static_cast<unsigned char>(random() % 4 == 0 ? t - 1 + random() % 2 : random());
            // Twelve bytes hold 96 columns, so even the longest row of 70 leaves 26 columns that
            // must stay as they were.
            std::vector<unsigned char> bits(12);
            for (unsigned char& b : bits)
                b = static_cast<unsigned char>(random());
            std::vector<unsigned char> const before = bits;
            geometric::detail::pack_bits_at_least(bytes.data(), count, bits.data(), t);
            // Goes over the whole buffer and not just the row: up to count the byte decides the
            // bit, and from there on the saved copy does.
            for (int x = 0; x < 8 * static_cast<int>(bits.size()); ++x) {
                int const bit = (bits[x / 8] >> (7 - x % 8)) & 1;
                int const expected = x < count ? bytes[x] >= t : (before[x / 8] >> (7 - x % 8)) & 1;
                ASSERT_EQ(bit, expected) << "count " << count << " t " << t << " column " << x;
            }
        }
}

}  // namespace

// Packing byte rows into bitonal rows gives, in every instruction set this
// processor runs, the bits of the plain column-by-column loop.

namespace {

using geometric::detail::available_instruction_sets;
using geometric::detail::InstructionSet;
using geometric::detail::pack_bits_at_least;

// Checks the plain version against the definition first, since the other instruction sets are then
// compared only with its output.
TEST(BitRowsInstructionSets, EveryInstructionSetSetsThePlainBits) {
    std::mt19937 random(9);
    for (int count = 0; count <= 100; ++count)
        for (unsigned t : {1u, 2u, 127u, 128u, 129u, 200u, 254u, 255u}) {
            // Bytes near the threshold, 0 and 255 among them.
            std::vector<unsigned char> bytes(static_cast<std::size_t>(count));
            for (unsigned char& b : bytes) {
                // Up to two steps either side of the threshold, where an off-by-one or signed
                // comparison would go wrong. For t = 254 the range is 252 to 256, and the clamp
                // brings 256 back to 255.
                int const near = static_cast<int>(t) + static_cast<int>(random() % 5) - 2;
                b = static_cast<unsigned char>(random() % 3 == 0 ? random() % 256 : std::min(std::max(near, 0), 255));
            }
            // The row takes count / 8 bytes, rounded up, so there is at least one spare byte with
            // random content behind it.
            std::vector<unsigned char> const before = velmo_test::random_bytes(count / 8 + 2, random());
            std::vector<unsigned char> expected = before;
            pack_bits_at_least(InstructionSet::plain, bytes.data(), count, expected.data(), t);
            for (int i = 0; i < count; ++i)
                ASSERT_EQ((expected[i / 8] >> (7 - i % 8)) & 1, bytes[i] >= t ? 1 : 0) << count << " " << t;
            for (InstructionSet set : available_instruction_sets()) {
                // A fresh copy for each set; bits left by the previous set would otherwise hide
                // columns that this one failed to write.
                std::vector<unsigned char> bits = before;
                pack_bits_at_least(set, bytes.data(), count, bits.data(), t);
                // The vectors are compared whole, spare bits included, so a set that rounds its
                // writes up to a wider block fails here.
                ASSERT_EQ(bits, expected) << static_cast<int>(set) << " count " << count << " t " << t;
            }
        }
}

}  // namespace
