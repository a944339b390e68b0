#ifndef VELMO_BOUNDARY_CORRECTION_BILINEARBYTE_H
#define VELMO_BOUNDARY_CORRECTION_BILINEARBYTE_H

#include <cstddef>

namespace geometric {
namespace detail {

// p1 * f + (1 - f) * p0 in single precision, cut toward zero: one step of the
// bilinear rule. Every form of the bilinear kernel computes these same
// products and sums, in this grouping.
inline unsigned char linear_step(float p0, float p1, float f) {
    return static_cast<unsigned char>(static_cast<int>(p1 * f + (1.0f - f) * p0));
}

// Byte `channel` of the bilinear pixel at p (pixels of `step` bytes, rows of
// `row` bytes): each row blended with fx and cut to a byte, then the two rows
// with fy.
inline unsigned char bilinear_byte(unsigned char const* p, int step, std::ptrdiff_t row, float fx, float fy) {
    unsigned char const top = linear_step(p[0], p[step], fx);
    unsigned char const bottom = linear_step(p[row], p[row + step], fx);
    return linear_step(top, bottom, fy);
}

}  // namespace detail
}  // namespace geometric

#endif
