#include "velmo/imaging/pixelops/GeoDespeckle.h"

#include <cstring>
#include <vector>

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/Checks.h"
#include "imaging/pixelops/GeoMorphologicalRows.h"

namespace geometric {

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
    std::size_t const row_bytes = static_cast<std::size_t>(bytes_per_row);
    // Rows that only overlap would be read after they were written.
    std::vector<unsigned char> apart;
    if (out != in && detail::bytes_overlap(in, row_bytes * rows, out, row_bytes * rows)) {
        apart.assign(in, in + row_bytes * rows);
        in = apart.data();
    }
    auto row_at = [&](unsigned char* base, int y) { return base + static_cast<std::size_t>(y) * row_bytes; };
    if (out != in) {
        std::memcpy(out, in, row_bytes);
        if (rows > 1)
            std::memcpy(row_at(out, rows - 1), row_at(in, rows - 1), row_bytes);
    }
    // The unchanged row above and this row, kept apart so that out may be in.
    std::vector<unsigned char> above(in, in + row_bytes);
    std::vector<unsigned char> here(row_bytes);
    std::vector<unsigned char> mask(row_bytes);
    for (int y = 1; y + 1 < rows; ++y) {
        std::memcpy(here.data(), row_at(in, y), row_bytes);
        neighbour_mask(above.data(), here.data(), row_at(in, y + 1), bytes_per_row, mask.data());
        unsigned char* target = row_at(out, y);
        target[0] = here[0];
        for (std::size_t b = 1; b + 1 < row_bytes; ++b)
            target[b] = here[b] & mask[b];
        target[row_bytes - 1] = here[row_bytes - 1];
        above.swap(here);
    }
    return true;
}

}  // namespace geometric
