#ifndef VELMO_IMAGING_PIXELOPS_CANNYGRADIENTS_H
#define VELMO_IMAGING_PIXELOPS_CANNYGRADIENTS_H

#include <cstdint>

#include "imaging/detail/InstructionSets.h"

namespace geometric {
namespace detail {

// The rows around the gradient row: up and down for the smoothing across the
// x differences (up is down in the first row), up_for_dy for the y
// differences (the row itself in the first row).
struct GradientRows {
    unsigned char const* up;
    unsigned char const* mid;
    unsigned char const* down;
    unsigned char const* up_for_dy;
};

// Gradients of one row of `width` (at least 4) pixels for columns 0 ...
// width - 2: gx, gy the Sobel sums divided by 4 toward zero and clamped to
// [-127, 127], squared = gx^2 + gy^2.
void canny_gradient_row(InstructionSet set, GradientRows const& rows, int width, std::int8_t* gx, std::int8_t* gy,
                        std::uint16_t* squared);

// magnitude[i] = sqrt(squared[i]) rounded to the nearest integer, squared[i] < 32768.
void canny_magnitudes(InstructionSet set, std::uint16_t const* squared, int count, std::uint8_t* magnitude);

}  // namespace detail
}  // namespace geometric

#endif
