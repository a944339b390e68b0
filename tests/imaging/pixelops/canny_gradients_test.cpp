// Canny's gradient rows and magnitudes give, in every instruction set this
// processor runs, the values of the plain loops.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "imaging/pixelops/CannyGradients.h"
#include "support/TestImages.h"

namespace {

using geometric::detail::available_instruction_sets;
using geometric::detail::GradientRows;
using geometric::detail::InstructionSet;

// A root of an integer is never exactly halfway, since (r + 0.5)^2 has a fraction of 0.25, so
// rounding has no ties: 6 gives 2 and 7 gives 3. The largest input, 32767, gives 181, which still
// fits the byte.
TEST(CannyGradients, EveryMagnitudeIsTheRoundedRootInEveryInstructionSet) {
    std::vector<std::uint16_t> squares(32768);
    for (int i = 0; i < 32768; ++i)
        squares[i] = static_cast<std::uint16_t>(i);
    for (InstructionSet set : available_instruction_sets()) {
        std::vector<std::uint8_t> roots(32768);
        canny_magnitudes(set, squares.data(), 32768, roots.data());
        for (int i = 0; i < 32768; ++i)
            ASSERT_EQ(roots[i], static_cast<int>(std::lround(std::sqrt(static_cast<double>(i)))))
                << static_cast<int>(set) << " " << i;
    }
}

TEST(CannyGradients, EveryInstructionSetGivesThePlainGradients) {
    for (int width = 4; width <= 80; ++width)
        for (int trial = 0; trial < 4; ++trial) {
            // Full swings between 0 and 255 reach the clamps.
            std::vector<unsigned char> rows[4];
            for (int k = 0; k < 4; ++k) {
                // The seed differs for each width, trial and row, so the four rows are unrelated
                // and a failure repeats with the same bytes.
                rows[k] = velmo_test::random_bytes(static_cast<std::size_t>(width), 1000u * width + 10u * trial + k);
                if (trial == 3)
                    for (unsigned char& b : rows[k])
                        b = b < 128 ? 0 : 255;
            }
            GradientRows const r{rows[0].data(), rows[1].data(), rows[2].data(), rows[3].data()};
            auto run = [&](InstructionSet set) {
                // The fill values stay in whatever columns a set leaves unwritten, so the
                // comparison covers which columns are written as well as what they hold.
                std::vector<std::int8_t> gx(width, 99), gy(width, 99);
                std::vector<std::uint16_t> squared(width, 9999);
                canny_gradient_row(set, r, width, gx.data(), gy.data(), squared.data());
                return std::make_tuple(gx, gy, squared);
            };
            // The plain loops are the yardstick here; this test has no expected gradients of its
            // own.
            auto const expected = run(InstructionSet::plain);
            for (InstructionSet set : available_instruction_sets())
                ASSERT_EQ(run(set), expected) << static_cast<int>(set) << " width " << width << " trial " << trial;
        }
}

}  // namespace
