#ifndef VELMO_IMAGING_PIXELOPS_ROWDILATION_H
#define VELMO_IMAGING_PIXELOPS_ROWDILATION_H

#include <cstdint>
#include <vector>

namespace geometric {
namespace detail {

// Row dilation 64 columns at a time: every black column of x0 ... x1 - 1 of
// the bitonal row spreads to the columns at most L away inside that window,
// exactly as every black run growing by L to either side, clipped to the
// window; columns outside it keep their bits. words is scratch.
void dilate_bit_row(unsigned char* row, int x0, int x1, int L, std::vector<std::uint64_t>& words);

}  // namespace detail
}  // namespace geometric

#endif
