// Packing byte rows into bitonal rows gives, in every instruction set this
// processor runs, the bits of the plain column-by-column loop.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "imaging/detail/BitRows.h"
#include "support/TestImages.h"

namespace {

using geometric::detail::available_instruction_sets;
using geometric::detail::InstructionSet;
using geometric::detail::pack_bits_at_least;

// The plain version is first held to the definition, bit by bit, and then serves as the reference
// for the other sets. Counts from 0 to 100 take in rows that end inside a byte.
TEST(BitRowsInstructionSets, EveryInstructionSetSetsThePlainBits) {
    std::mt19937 random(9);
    for (int count = 0; count <= 100; ++count)
        for (unsigned t : {1u, 2u, 127u, 128u, 129u, 200u, 254u, 255u}) {
            // Bytes near the threshold, 0 and 255 among them.
            std::vector<unsigned char> bytes(static_cast<std::size_t>(count));
            for (unsigned char& b : bytes) {
                // Gives t - 2 to t + 2, which leaves the byte range at the extremes: for t = 1 it
                // can be -1 and for t = 255 it can be 257, hence the clamp.
                int const near = static_cast<int>(t) + static_cast<int>(random() % 5) - 2;
                b = static_cast<unsigned char>(random() % 3 == 0 ? random() % 256 : std::min(std::max(near, 0), 255));
            }
            // At least one byte more than the row needs: 100 columns take 13 bytes and get 14. The
            // random content makes a write past the row visible.
            std::vector<unsigned char> const before = velmo_test::random_bytes(count / 8 + 2, random());
            std::vector<unsigned char> expected = before;
            pack_bits_at_least(InstructionSet::plain, bytes.data(), count, expected.data(), t);
            for (int i = 0; i < count; ++i)
                ASSERT_EQ((expected[i / 8] >> (7 - i % 8)) & 1, bytes[i] >= t ? 1 : 0) << count << " " << t;
            for (InstructionSet set : available_instruction_sets()) {
                // Each set starts from the same bits as the plain version did, so comparing whole
                // vectors also covers the bits past the row.
                std::vector<unsigned char> bits = before;
                pack_bits_at_least(set, bytes.data(), count, bits.data(), t);
                ASSERT_EQ(bits, expected) << static_cast<int>(set) << " count " << count << " t " << t;
            }
        }
}

}  // namespace
