#include "velmo/imaging/image/GeoimageTypeTransformer.h"

#include <cstddef>

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/BitRows.h"
#include "imaging/detail/Checks.h"

namespace geometric {

void GeoimageTypeTransformer::transform_2_header_image(Geoimage const& img, GeoImageHeader& hdr) {
    hdr.width = img.Width();
    hdr.height = img.Height();
    hdr.x_resolution = img.X_Resolution();
    hdr.y_resolution = img.Y_Resolution();
    hdr.channels = img.obtain_type() == Geoimage::COLOR ? 3 : 1;
    hdr.two_level = img.obtain_type() == Geoimage::BITONAL ? 1 : 0;
    hdr.data = img.obtain_buffer();
}

void GeoimageTypeTransformer::transform_geo_binary_2_gray(Geoimage const& bin, Geoimage& grey) {
    // Only bitonal rows can be read bit by bit; other types have no bits to read.
    if (bin.Width() > 0 && bin.Height() > 0)
        detail::require_type(bin, Geoimage::BITONAL, detail::Fact::unknown_type);
    detail::produce_apart(bin, grey, [](Geoimage const& bitonal, Geoimage& out) {
        out.new_grey_img(bitonal.Height(), bitonal.Width());
        int const w = bitonal.Width();
        for (int y = 0; y < bitonal.Height(); ++y) {
            unsigned char const* row = bitonal.get_nth_line(y);
            unsigned char* values = out.obtain_buffer() + static_cast<std::ptrdiff_t>(y) * w;
            for (int x = 0; x < w; ++x)
                values[x] = static_cast<unsigned char>(bitonal.fast_get_pixel_binary_image(row, x));
        }
    });
}

void GeoimageTypeTransformer::transform_geo_gray_2_binary(Geoimage const& grey, Geoimage& bin) {
    detail::produce_apart(grey, bin, [](Geoimage const& values, Geoimage& out) {
        if (out.owns_buffer())
            out.reset(values.Height(), values.Width(), Geoimage::BITONAL, values.X_Resolution(), values.Y_Resolution());
        else
            detail::require(out.obtain_type() == Geoimage::BITONAL && out.Width() == values.Width() &&
                                out.Height() == values.Height(),
                            detail::Fact::layouts_differ);
        int const w = values.Width();
        for (int y = 0; y < values.Height(); ++y)
            detail::pack_bits_at_least(values.obtain_buffer() + static_cast<std::ptrdiff_t>(y) * w, w,
                                       out.get_nth_line(y), 1);
    });
}

}  // namespace geometric
