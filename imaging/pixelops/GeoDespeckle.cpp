#include "velmo/imaging/pixelops/GeoDespeckle.h"

#include <cstring>
#include <vector>

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/Checks.h"
#include "imaging/detail/ImageView.h"
#include "imaging/detail/Sizes.h"
#include "imaging/pixelops/GeoMorphologicalRows.h"

namespace geometric {

namespace {

// out's rows from in's (the same rows or apart from them): the first and last
// rows and bytes as they are, every other byte cleared where no neighbour
// is black.
void despeckle(detail::ImageView<unsigned char const> in, detail::ImageView<unsigned char> out) {
    std::size_t const row_bytes = detail::to_size(in.width);
    if (out.data != in.data) {
        std::memcpy(out.row(0), in.row(0), row_bytes);
        if (in.height > 1)
            std::memcpy(out.row(in.height - 1), in.row(in.height - 1), row_bytes);
    }
    // The unchanged row above and this row, kept apart so that out may be in.
    std::vector<unsigned char> above(in.row(0), in.row(0) + row_bytes);
    std::vector<unsigned char> here(row_bytes);
    std::vector<unsigned char> mask(row_bytes);
    for (int y = 1; y + 1 < in.height; ++y) {
        std::memcpy(here.data(), in.row(y), row_bytes);
        neighbour_mask(above.data(), here.data(), in.row(y + 1), in.width, mask.data());
        unsigned char* target = out.row(y);
        target[0] = here[0];
        for (std::size_t b = 1; b + 1 < row_bytes; ++b)
            target[b] = here[b] & mask[b];
        target[row_bytes - 1] = here[row_bytes - 1];
        above.swap(here);
    }
}

}  // namespace

bool GeoDespeckle::removeIsolatedPixel(Geoimage const& in, Geoimage& out) {
    detail::require_bitonal(in);
    // In place, the raw form keeps the rows it still reads apart itself.
    if (detail::same_pixels(in, out))
        return removeIsolatedPixel(in.obtain_buffer(), in.Height(), in.Width(), in.byte_width(), in.obtain_buffer());
    detail::produce_apart(in, out, [](Geoimage const& page, Geoimage& cleaned) {
        shape_like(page, cleaned);
        removeIsolatedPixel(page.obtain_buffer(), page.Height(), page.Width(), page.byte_width(),
                            cleaned.obtain_buffer());
    });
    return true;
}

bool GeoDespeckle::removeIsolatedPixel(unsigned char* in, int rows, int /*width*/, int bytes_per_row,
                                       unsigned char* out) {
    if (rows <= 0 || bytes_per_row <= 0)
        return true;
    detail::require(in != nullptr && out != nullptr, detail::Fact::no_pixels);
    detail::require(bytes_per_row % 4 == 0, detail::Fact::unpadded_rows);
    std::size_t const bytes = detail::to_size(rows) * detail::to_size(bytes_per_row);
    // Rows that only overlap would be read after they were written.
    std::vector<unsigned char> apart;
    unsigned char const* const source = out == in ? in : detail::bytes_apart(in, out, bytes, apart);
    despeckle(detail::packed_view(source, bytes_per_row, rows), detail::packed_view(out, bytes_per_row, rows));
    return true;
}

}  // namespace geometric
