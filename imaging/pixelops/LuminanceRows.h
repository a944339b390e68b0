#ifndef VELMO_IMAGING_PIXELOPS_LUMINANCEROWS_H
#define VELMO_IMAGING_PIXELOPS_LUMINANCEROWS_H

#include <cstddef>

#include "imaging/detail/InstructionSets.h"

namespace geometric {
namespace detail {

// The grey level of one colour, cut toward zero.
inline unsigned luminance(unsigned r, unsigned g, unsigned b) { return (299u * r + 587u * g + 114u * b) / 1000u; }

enum class PixelOrder { rgb, bgra };

// Grey byte i = (299 R + 587 G + 114 B) / 1000 of pixel i of `count` packed
// pixels: three bytes R, G, B or four bytes B, G, R, A. dst may be src (a
// colour page turned grey in place): nothing is written before it is read.
void luminance_row(InstructionSet set, PixelOrder order, unsigned char const* src, std::size_t count,
                   unsigned char* dst);

}  // namespace detail
}  // namespace geometric

#endif
