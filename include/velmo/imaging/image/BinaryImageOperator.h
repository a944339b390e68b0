#ifndef VELMO_IMAGING_IMAGE_BINARYIMAGEOPERATOR_H
#define VELMO_IMAGING_IMAGE_BINARYIMAGEOPERATOR_H

#include "velmo/export.h"

namespace geometric {

// Bit tests on packed bitonal rows: pixel x is bit 7 - x % 8 of byte x / 8,
// a set bit is black (foreground). Nothing here checks coordinates.
class VELMO_API BinaryImageOperator {
public:
    // True when pixel x of the row is clear.
    static bool is_background_pixel(int x, unsigned char const* row);

    // True when any pixel of x0 .. x0 + length - 1 is set; an empty run has none.
    static bool check_black_run(unsigned char const* row, int x0, int length);

    // True when some 8-neighbour of (x, y) inside the image is background.
    // row points at row y; stride is the byte width of the rows.
    static bool in_the_blob_contour(unsigned char const* row, int x, int y, int height, int width, int stride);

    // Integer mean grey of the background pixels on the border of the window of
    // the given radius around (x, y), clipped to the image; -1 when there is none.
    // mask_row points at row y of the bitonal mask, grey_row at row y of a packed
    // grey image of the same size.
    static int calculate_background_average(unsigned char const* mask_row, unsigned char const* grey_row, int x,
                                            int y, int height, int width, int mask_stride, int radius);
};

}  // namespace geometric

#endif
