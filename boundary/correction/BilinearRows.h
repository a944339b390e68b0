#ifndef VELMO_BOUNDARY_CORRECTION_BILINEARROWS_H
#define VELMO_BOUNDARY_CORRECTION_BILINEARROWS_H

#include <cstddef>

#include "imaging/detail/ImageView.h"
#include "imaging/detail/InstructionSets.h"

namespace geometric {
namespace detail {

// Row by row parts of the correction's resampling, many pixels at a time,
// with exactly the arithmetic of the per-pixel map and kernel.

// The per-column terms of the map, summed step by step as the map does (the
// same for every row): i * (a / width), i * (d / width), i * (g / width).
struct ColumnTerms {
    double const* x;
    double const* y;
    double const* d;
};

// Source positions of one output row of `count` pixels:
// xs[i] = (x[i] + row_x) / (d[i] + row_d), ys[i] = (y[i] + row_y) / (d[i] + row_d).
void divide_row_positions(InstructionSet set, ColumnTerms const& columns, double row_x, double row_y, double row_d,
                          int count, double* xs, double* ys);

// A source page as the bilinear kernel reads it: rows of bytes, pixel x of
// a row at byte x * bytes, with 1, 3 or 4 bytes per pixel.
struct BilinearSource {
    ImageView<unsigned char const> rows;
    int bytes;

    int width() const { return rows.width / bytes; }
    int height() const { return rows.height; }
};

// Writes the bilinear pixels of the leading output positions that lie inside
// the kernel's margin (1 <= x < width - 2 and 1 <= y < height - 2) and stops
// before the first that does not; returns how many it wrote. Every byte of
// each pixel is interpolated.
int interpolate_inside_margin(InstructionSet set, BilinearSource const& source, double const* xs, double const* ys,
                              int count, unsigned char* out);

}  // namespace detail
}  // namespace geometric

#endif
