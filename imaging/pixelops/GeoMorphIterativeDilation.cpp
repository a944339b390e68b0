/*
 * Dilates a bitonal image in place a set number of times, through a scratch image, then optionally
 * clears two columns right of the page.
 */
#include "velmo/imaging/pixelops/GeoMorphIterativeDilation.h"

#include <cstring>

#include "imaging/detail/Checks.h"
#include "imaging/pixelops/GeoMorphologicalRows.h"
#include "velmo/imaging/pixelops/GeoMorphological.h"

namespace geometric {

namespace {

void clear_column(Geoimage const& image, int column) {
    int const byte = column / 8;
    if (byte >= image.byte_width())
        return;
    // The leftmost pixel is the high bit: column 10 is bit 0x20 of byte 1, so keep is 0xDF.
    unsigned char const keep = static_cast<unsigned char>(~(0x80u >> (column % 8)));
    for (int y = 0; y < image.Height(); ++y)
        image.get_nth_line(y)[byte] &= keep;
}

}  // namespace

void GeoMorphIterativeDilation::dilate_image_iterative(Geoimage const& image) const {
    detail::require_bitonal(image);
    Geoimage scratch(image.Height(), image.Width(), Geoimage::BITONAL);
    // Both buffers are walked with image's row size, so scratch must have the same.
    detail::require(scratch.byte_width() == image.byte_width(), detail::Fact::unpadded_rows);
    std::size_t const bytes = static_cast<std::size_t>(image.byte_width()) * static_cast<std::size_t>(image.Height());
    for (int i = 0; i < iterations_; ++i) {
        // dilate_xy ORs into scratch; after each copy both images match, so the next round only
        // adds pixels.
        GeoMorphological::dilate_xy(image.obtain_buffer(), scratch.obtain_buffer(), image.Height(), image.byte_width());
        if (bytes > 0)
            std::memcpy(image.obtain_buffer(), scratch.obtain_buffer(), bytes);
    }
    if (clear_padding_) {
        // Where the row has no padding, clear_column finds the byte outside it and returns.
        clear_column(image, image.Width());
        clear_column(image, image.Width() + 1);
    }
}

}  // namespace geometric
