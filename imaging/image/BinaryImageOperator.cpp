/*
 * Answers questions about neighbourhoods in packed one-bit rows, where a set bit is foreground and
 * a clear bit is background. Callers pass a pointer to the row of interest, and other rows are
 * reached from it by adding strides. Positions outside the image are skipped and count as neither
 * colour.
 */
#include "velmo/imaging/image/BinaryImageOperator.h"

#include <algorithm>
#include <cstddef>

#include "imaging/detail/BitRows.h"

namespace geometric {

namespace {

using detail::bit_is_set;

}  // namespace

bool BinaryImageOperator::is_background_pixel(int x, unsigned char const* row) { return !bit_is_set(row, x); }

// Tells whether at least one pixel of the run is set, testing whole bytes where possible. The
// leftmost pixel is the highest bit: x0 = 6 and length 5 end at pixel 10, so head is 0x03 for
// pixels 6 and 7 and tail is 0xE0 for pixels 8 to 10.
bool BinaryImageOperator::check_black_run(unsigned char const* row, int x0, int length) {
    if (length < 1)
        return false;
    int const x1 = x0 + length - 1;
    int const first = x0 / 8;
    int const last = x1 / 8;
    unsigned const head = 0xFFu >> (x0 % 8);
    unsigned const tail = (0xFFu << (7 - x1 % 8)) & 0xFFu;
    if (first == last)
        return (row[first] & head & tail) != 0;
    if ((row[first] & head) != 0 || (row[last] & tail) != 0)
        return true;
    return std::any_of(row + first + 1, row + last, [](unsigned char b) { return b != 0; });
}

// True when one of the up to eight neighbours is background. The pixel itself is not tested, so
// the caller has to know that it is foreground.
bool BinaryImageOperator::in_the_blob_contour(unsigned char const* row, int x, int y, int height, int width,
                                              int stride) {
    bool const has_left = x > 0;
    bool const has_right = x < width - 1;
    auto background_in = [&](unsigned char const* r) {
        return !bit_is_set(r, x) || (has_left && !bit_is_set(r, x - 1)) || (has_right && !bit_is_set(r, x + 1));
    };
    if ((has_left && !bit_is_set(row, x - 1)) || (has_right && !bit_is_set(row, x + 1)))
        return true;
    if (y > 0 && background_in(row - stride))
        return true;
    return y < height - 1 && background_in(row + stride);
}

// Averages the grey values under background mask pixels along the outline of a square around (x,
// y), not its inside. Grey rows are taken to be width bytes apart, without padding.
int BinaryImageOperator::calculate_background_average(unsigned char const* mask_row, unsigned char const* grey_row,
                                                      int x, int y, int height, int width, int mask_stride,
                                                      int radius) {
    int const x0 = std::max(x - radius, 0);
    int const x1 = std::min(x + radius, width - 1);
    int const y0 = std::max(y - radius, 0);
    int const y1 = std::min(y + radius, height - 1);
    int sum = 0;
    int count = 0;
    auto visit = [&](int r, int c) {
        std::ptrdiff_t const dy = r - y;
        if (!bit_is_set(mask_row + dy * mask_stride, c)) {
            sum += grey_row[dy * width + c];
            ++count;
        }
    };
    for (int c = x0; c <= x1; ++c)
        visit(y0, c);
    // Starts after y0 and ends before y1, so that the corners are not counted again.
    for (int r = y0 + 1; r < y1; ++r) {
        visit(r, x0);
        visit(r, x1);
    }
    for (int c = x0; c <= x1; ++c)
        visit(y1, c);
    // -1 cannot be an average of grey bytes, so it marks an outline without background.
    return count == 0 ? -1 : sum / count;
}

}  // namespace geometric
