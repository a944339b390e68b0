#include "velmo/imaging/image/GeoimageTypeTransformer.h"

#include <cstddef>

#include "imaging/detail/ByteRowPacking.h"
#include "velmo/imaging/image/Geometricexception.h"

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
    bool const has_pixels = bin.Width() > 0 && bin.Height() > 0;
    if (has_pixels && (bin.obtain_type() != Geoimage::BITONAL || bin.Empty()))
        throw Geometricexception("Unknown image data type");
    grey.new_grey_img(bin.Height(), bin.Width());
    int const w = bin.Width();
    for (int y = 0; y < bin.Height(); ++y) {
        unsigned char const* row = bin.get_nth_line(y);
        unsigned char* out = grey.obtain_buffer() + static_cast<std::ptrdiff_t>(y) * w;
        for (int x = 0; x < w; ++x)
            out[x] = static_cast<unsigned char>(bin.fast_get_pixel_binary_image(row, x));
    }
}

void GeoimageTypeTransformer::transform_geo_gray_2_binary(Geoimage const& grey, Geoimage& bin) {
    if (bin.owns_buffer())
        bin.reset(grey.Height(), grey.Width(), Geoimage::BITONAL, grey.X_Resolution(), grey.Y_Resolution());
    else if (bin.obtain_type() != Geoimage::BITONAL || bin.Width() != grey.Width() || bin.Height() != grey.Height())
        throw Geometricexception("the output image does not match the input image");
    int const w = grey.Width();
    detail::InstructionSet const set = detail::best_instruction_set();
    for (int y = 0; y < grey.Height(); ++y)
        detail::pack_bytes_at_least(set, grey.obtain_buffer() + static_cast<std::ptrdiff_t>(y) * w, w,
                                    bin.get_nth_line(y), 1);
}

}  // namespace geometric
