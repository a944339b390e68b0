// Grey from colour and four-byte pixels gives, in every instruction set this
// processor runs, the luminance of every pixel, in place too.
#include <gtest/gtest.h>

#include <vector>

#include "imaging/pixelops/LuminanceRows.h"
#include "support/TestImages.h"

namespace {

using geometric::detail::available_instruction_sets;
using geometric::detail::InstructionSet;
using geometric::detail::luminance_row;
using geometric::detail::PixelOrder;

TEST(LuminanceRows, EveryInstructionSetGivesEveryPixelsLuminance) {
    for (PixelOrder order : {PixelOrder::rgb, PixelOrder::bgra}) {
        // Bytes per pixel. The fourth byte of a bgra pixel plays no part in the expected grey.
        int const step = order == PixelOrder::rgb ? 3 : 4;
        // Lengths from 0 to 140 include the empty row and many remainders, so both whole blocks
        // and leftover pixels of a vector loop are exercised.
        for (std::size_t n = 0; n <= 140; ++n) {
            std::vector<unsigned char> const pixels = velmo_test::random_bytes(n * step, static_cast<unsigned>(n));
            std::vector<unsigned char> expected(n);
            for (std::size_t i = 0; i < n; ++i) {
                unsigned char const* p = pixels.data() + i * step;
                unsigned const r = order == PixelOrder::rgb ? p[0] : p[2], b = order == PixelOrder::rgb ? p[2] : p[0];
                // The weights add up to 1000, so white stays 255. The division truncates: pure red
                // gives 76245 / 1000 = 76, and all instruction sets must round the same way.
                expected[i] = static_cast<unsigned char>((299 * r + 587 * p[1] + 114 * b) / 1000);
            }
            for (InstructionSet set : available_instruction_sets()) {
                // One byte more than the row needs. It must still be 0xAB afterwards, which shows
                // that nothing was written past n.
                std::vector<unsigned char> grey(n + 1, 0xAB);
                luminance_row(set, order, pixels.data(), n, grey.data());
                ASSERT_EQ(std::vector<unsigned char>(grey.begin(), grey.begin() + n), expected)
                    << static_cast<int>(set) << " step " << step << " n " << n;
                ASSERT_EQ(grey[n], 0xAB);
                std::vector<unsigned char> in_place = pixels;
                // Grey byte i lands at or before the start of its own pixel at i * step, so the
                // row can be converted in place as long as pixels are loaded before their bytes
                // are overwritten.
                luminance_row(set, order, in_place.data(), n, in_place.data());
                ASSERT_EQ(std::vector<unsigned char>(in_place.begin(), in_place.begin() + n), expected)
                    << "in place " << static_cast<int>(set) << " step " << step << " n " << n;
            }
        }
    }
}

}  // namespace
