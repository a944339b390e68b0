#ifndef VELMO_IMAGING_PIXELOPS_BOXSUMS_H
#define VELMO_IMAGING_PIXELOPS_BOXSUMS_H

#include <cstddef>
#include <cstdint>

#include "imaging/detail/InstructionSets.h"

namespace geometric {
namespace detail {

// The row steps of the mean filters, many pixels at a time. Sums are 32-bit
// unsigned and may wrap; window sums, as differences, come out exact.

// The rounded window mean (2 S + N) / (2 N) as ((2 S + N) * multiplier) >>
// shift, exact for every window sum of the filter; a multiplier of 0 means
// the quotient is divided out.
struct RoundedMeanDivision {
    std::uint32_t n;
    std::uint64_t multiplier;
    int shift;

    std::uint32_t operator()(std::uint32_t sum) const {
        std::uint32_t const numerator = 2 * sum + n;
        if (multiplier == 0)
            return numerator / (2 * n);
        return static_cast<std::uint32_t>((numerator * multiplier) >> shift);
    }
};

// column[j] += entering[j] - leaving[j] (leaving may be null: adds only).
void add_row_to_columns(InstructionSet set, std::uint32_t* column, unsigned char const* entering,
                        unsigned char const* leaving, std::size_t count);

// out[j] = mean of column[j] + ... + column[j + wx - 1], j < out_width;
// prefix is scratch of out_width + wx values.
void box_row_means(InstructionSet set, std::uint32_t const* column, int out_width, int wx,
                   RoundedMeanDivision const& mean, std::uint32_t* prefix, unsigned char* out);

// One row of a summed-area table: t[0] = 0, t[c] = above[c] + row[0] + ...
// + row[c - 1] for c <= count.
void integrate_row(InstructionSet set, std::uint32_t const* above, unsigned char const* row, std::size_t count,
                   std::uint32_t* t);

// out[c] = mean of bottom[c + wx] - top[c + wx] - bottom[c] + top[c], c < count.
void table_row_means(InstructionSet set, std::uint32_t const* top, std::uint32_t const* bottom, int wx, int count,
                     RoundedMeanDivision const& mean, unsigned char* out);

}  // namespace detail
}  // namespace geometric

#endif
