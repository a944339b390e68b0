/*
 * Smooths a byte image by a 3 by 3 weighted mean, the centre counting w times and its eight
 * neighbours once; border pixels are copied. The kernel must write to rows apart from the source,
 * because each row's mean still reads the unfiltered row above.
 */
#include "velmo/imaging/pixelops/WeightedFiltering.h"

#include <cstddef>
#include <cstring>

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/Checks.h"

namespace geometric {

namespace {

void weighted_3_by_3(Geoimage const& in, Geoimage& out, int w) {
    int const width = in.Width();
    int const height = in.Height();
    std::size_t const row_bytes = static_cast<std::size_t>(width);
    // Takes rows first, then columns.
    out.new_grey_img(height, width);
    if (width == 0 || height == 0)
        return;
    // With a single row both copies hit the same line and the loop is skipped.
    std::memcpy(out.get_nth_line(0), in.get_nth_line(0), row_bytes);
    std::memcpy(out.get_nth_line(height - 1), in.get_nth_line(height - 1), row_bytes);
    int const divisor = w + 8;
    for (int y = 1; y < height - 1; ++y) {
        unsigned char const* above = in.get_nth_line(y - 1);
        unsigned char const* row = in.get_nth_line(y);
        unsigned char const* below = in.get_nth_line(y + 1);
        unsigned char* o = out.get_nth_line(y);
        o[0] = row[0];
        o[width - 1] = row[width - 1];
        for (int x = 1; x < width - 1; ++x) {
            int const ring = above[x - 1] + above[x] + above[x + 1] + row[x - 1] + row[x + 1] + below[x - 1] +
                             below[x] + below[x + 1];
            // Integer division truncates: w = 8, centre 100 and ring 401 give 1201 / 16 = 75.
            o[x] = static_cast<unsigned char>((w * row[x] + ring) / divisor);
        }
    }
}

}  // namespace

void WeightedFiltering::perform_filtering_3_by_3(Geoimage const& in, Geoimage& out, int w) {
    // At -8 the divisor w + 8 would be zero.
    detail::require(w != -8, "the centre weight must not be -8");
    detail::require_byte_rows(in);
    detail::produce_apart(in, out, [w](Geoimage const& source, Geoimage& smoothed) { weighted_3_by_3(source, smoothed, w); });
}

void WeightedFiltering::perform_filtering_5_by_5(Geoimage const& /*in*/, Geoimage& /*out*/, int /*w*/) {}

}  // namespace geometric
