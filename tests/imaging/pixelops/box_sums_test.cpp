// The mean filters' row steps give, in every instruction set this processor
// runs, the sums and means of the plain loops.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "imaging/pixelops/BoxSums.h"
#include "support/TestImages.h"

namespace {

using geometric::detail::available_instruction_sets;
using geometric::detail::InstructionSet;
using geometric::detail::RoundedMeanDivision;

// The multiply-shift for windows of n pixels, exact for sums up to 255 n.
RoundedMeanDivision mean_of(std::uint32_t n) {
    // Taking the mean as 2 * sum + n over 2 n makes it round half up, and largest is that
    // numerator at sum 255 n. Rounding the multiplier up raises the quotient by less than largest
    // / 2^shift, which the loop keeps at or below 1 / divisor, too little to reach the next
    // integer. For n = 9 the divisor is 18, largest is 4599, the shift 17 and the multiplier 7282.
    std::uint64_t const divisor = 2ull * n, largest = 2ull * 255 * n + n;
    int shift = 0;
    while ((1ull << shift) < largest * divisor)
        ++shift;
    return RoundedMeanDivision{n, ((1ull << shift) + divisor - 1) / divisor, shift};
}

std::vector<std::uint32_t> words(std::size_t n, std::mt19937& random, std::uint32_t below) {
    std::vector<std::uint32_t> out(n);
    for (std::uint32_t& w : out)
        w = random() % below;
    return out;
}

TEST(BoxSums, TheMultiplyShiftIsTheRoundedMean) {
    // The step grows with n: n = 1 tries each sum from 0 to 255, n = 9 every second one and n =
    // 5929 every 848th.
    for (std::uint32_t n : {1u, 9u, 25u, 961u, 5929u})
        for (std::uint32_t sum = 0; sum <= 255 * n; sum += 1 + n / 7)
            ASSERT_EQ(mean_of(n)(sum), (2 * sum + n) / (2 * n)) << n << " " << sum;
}

TEST(BoxSums, EveryInstructionSetGivesThePlainRows) {
    std::mt19937 random(21);
    // Counts from 0 up take in the empty row and rows that end partway through a vector block.
    for (int count = 0; count <= 70; ++count)
        for (int wx : {1, 3, 7, 31}) {
            for (RoundedMeanDivision const mean : {mean_of(static_cast<std::uint32_t>(wx * 5)),
                                                   RoundedMeanDivision{static_cast<std::uint32_t>(wx * 5), 0, 0}}) {
                std::size_t const n = static_cast<std::size_t>(count);
                std::vector<unsigned char> const entering = velmo_test::random_bytes(n + 1, random());
                std::vector<unsigned char> const leaving = velmo_test::random_bytes(n + 1, random());
                // A column of five pixels sums to at most 1275, so wx columns stay within 255 * 5
                // * wx, the range mean_of is exact for.
                std::vector<std::uint32_t> const columns = words(n + wx, random, 255 * 5 + 1);
                std::vector<std::uint32_t> const above = words(n + 1, random, 1u << 30);
                std::vector<std::uint32_t> const top = words(n + wx, random, 1u << 20);
                std::vector<std::uint32_t> bottom = top;
                // The gap between bottom and top widens by 1275 per column, hence by 255 * 5 * wx
                // across a window: the largest sum a window of that size can have.
                for (std::size_t j = 0; j < bottom.size(); ++j)
                    bottom[j] += static_cast<std::uint32_t>(j) * 255u * 5u;

                auto run = [&](InstructionSet set) {
                    std::vector<std::uint32_t> added = columns, only_added = columns;
                    add_row_to_columns(set, added.data(), entering.data(), leaving.data(), n);
                    add_row_to_columns(set, only_added.data(), entering.data(), nullptr, n);
                    std::vector<std::uint32_t> prefix(n + wx + 1);
                    // The spare last byte is compared too, so a set that writes past the row where
                    // the plain loop does not is caught.
                    std::vector<unsigned char> box(n + 1, 0xAB), table(n + 1, 0xAB);
                    box_row_means(set, columns.data(), count, wx, mean, prefix.data(), box.data());
                    std::vector<std::uint32_t> integral(n + 2, 0xABABABAB);
                    integrate_row(set, above.data(), entering.data(), n, integral.data());
                    table_row_means(set, top.data(), bottom.data(), wx, count, mean, table.data());
                    return std::make_tuple(added, only_added, box, integral, table);
                };
                auto const expected = run(InstructionSet::plain);
                for (InstructionSet set : available_instruction_sets())
                    ASSERT_EQ(run(set), expected) << static_cast<int>(set) << " count " << count << " wx " << wx;
            }
        }
}

}  // namespace
