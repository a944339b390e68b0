// The row kernels of the correction give, in every instruction set this
// processor runs, exactly the plain per-pixel results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "boundary/correction/BilinearRows.h"
#include "support/TestImages.h"

namespace {

using geometric::detail::available_instruction_sets;
using geometric::detail::BilinearSource;
using geometric::detail::InstructionSet;

// Positions mostly inside the margin, some on its edges, outside it or NaN.
std::vector<double> positions(int n, int size, std::mt19937& random) {
    // The margin is the half-open range [1, size - 2), where the pixel to the right or below still
    // exists. The distribution needs a size of at least 3; the callers pass 4 or more, and 4
    // leaves just [1, 2).
    std::uniform_real_distribution<double> inside(1.0, size - 2.0);
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
        // Cases 0 and 1 are the lowest and highest positions still inside the margin; 2, 3 and 4
        // lie outside it. An x and y drawn this way are both inside in about (13/16)^2, or 66
        // percent, of the pairs, so purely random runs are short.
        switch (random() % 16) {
        case 0:
            out.push_back(1.0);
            break;
        case 1:
            out.push_back(std::nextafter(size - 2.0, 0.0));
            break;
        case 2:
            out.push_back(size - 2.0);
            break;
        case 3:
            out.push_back(std::nextafter(1.0, 0.0));
            break;
        case 4:
            out.push_back(std::numeric_limits<double>::quiet_NaN());
            break;
        default:
            out.push_back(inside(random));
        }
    }
    return out;
}

TEST(BilinearRows, EveryInstructionSetWritesThePlainPixels) {
    std::mt19937 random(3);
    for (int bytes : {1, 3, 4})
        for (int trial = 0; trial < 200; ++trial) {
            int const width = 4 + static_cast<int>(random() % 40), height = 4 + static_cast<int>(random() % 30);
            std::vector<unsigned char> const pixels = velmo_test::random_bytes(
                static_cast<std::size_t>(width) * height * bytes, static_cast<unsigned>(trial));
            BilinearSource const source{
                geometric::detail::packed_view(pixels.data(), width * bytes, height), bytes};
            int const n = 1 + static_cast<int>(random() % 45);
            // Often a long run inside the margin before the first other position.
            std::vector<double> xs = positions(n, width, random), ys = positions(n, height, random);
            // Even trials overwrite the start of the row with inside positions, leaving the last 1
            // + trial % 7 as drawn. With n = 45 and trial = 2 the first 42 are inside. For a small
            // n the bound can drop to 0 or below and nothing is replaced.
            if (trial % 2 == 0)
                for (int i = 0; i < n - 1 - trial % 7; ++i) {
                    // The remainder divided by 101 stays below 1, so the result stays below width
                    // - 2. For width 43, i = 1 and trial 0 it is 1 + 40 * 37 / 101, about 15.65.
                    xs[i] = 1.0 + (width - 3.0) * ((i * 37 + trial) % 101) / 101.0;
                    ys[i] = 1.0 + (height - 3.0) * ((i * 53 + trial) % 97) / 97.0;
                }
            // Both buffers start with the same filler byte and are compared whole, so a kernel
            // that writes pixels the plain one left alone is noticed too.
            std::vector<unsigned char> expected(static_cast<std::size_t>(n) * bytes, 0xAB);
            int const plain = interpolate_inside_margin(InstructionSet::plain, source, xs.data(), ys.data(), n,
                                                        expected.data());
            for (InstructionSet set : available_instruction_sets()) {
                std::vector<unsigned char> out(expected.size(), 0xAB);
                ASSERT_EQ(interpolate_inside_margin(set, source, xs.data(), ys.data(), n, out.data()), plain)
                    << static_cast<int>(set) << " bytes " << bytes << " trial " << trial;
                ASSERT_EQ(out, expected) << static_cast<int>(set) << " bytes " << bytes << " trial " << trial;
            }
        }
}

TEST(BilinearRows, EveryInstructionSetDividesAsThePlainLoop) {
    std::mt19937 random(4);
    std::uniform_real_distribution<double> term(-3000.0, 3000.0);
    for (int n = 1; n <= 37; ++n) {
        std::vector<double> x(n), y(n), d(n);
        for (int i = 0; i < n; ++i) {
            x[i] = term(random);
            y[i] = term(random);
            // Scaled to [-1, 1), so that d[i] plus the 1.0625 passed below is at least 0.0625 and
            // cannot be 0.
            d[i] = term(random) / 3000.0;
        }
        geometric::detail::ColumnTerms const columns{x.data(), y.data(), d.data()};
        std::vector<double> plain_x(n), plain_y(n);
        divide_row_positions(InstructionSet::plain, columns, 12.5, -7.25, 1.0625, n, plain_x.data(), plain_y.data());
        for (InstructionSet set : available_instruction_sets()) {
            std::vector<double> xs(n), ys(n);
            divide_row_positions(set, columns, 12.5, -7.25, 1.0625, n, xs.data(), ys.data());
            // Compares bit patterns, which is stricter than ==: a result of -0.0 in place of 0.0
            // fails.
            ASSERT_EQ(0, std::memcmp(xs.data(), plain_x.data(), n * sizeof(double))) << n;
            ASSERT_EQ(0, std::memcmp(ys.data(), plain_y.data(), n * sizeof(double))) << n;
        }
    }
}

}  // namespace
