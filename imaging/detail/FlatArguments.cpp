/*
 * Turns a caller's header into its format, bytes per row and buffer size, or into nothing as soon
 * as a check fails.
 */
#include "imaging/detail/FlatArguments.h"

namespace geometric::detail {

std::optional<FlatImage> readable_header(GeoImageHeader const* header, PixelFormats accepted,
                                         HeaderWrapping wrapping) {
    if (header == nullptr || header->data == nullptr)
        return std::nullopt;
    Geoimage::ImageType const type = wrapping == HeaderWrapping::construction
                                         ? Geoimage::header_type(*header)
                                         : Geoimage::assigned_header_type(*header);
    // The format is tested first, so image_fits is asked about accepted formats only.
    if (!accepted.contains(type) || !image_fits(type, header->width, header->height))
        return std::nullopt;
    return FlatImage{type, Geoimage::stride_of(type, header->width),
                     Geoimage::buffer_size_of(type, header->width, header->height)};
}

bool image_fits(Geoimage::ImageType type, int width, int height) {
    // The size is computed only for sides of at least 1; a negative size counts as not fitting.
    return width >= 1 && height >= 1 && Geoimage::buffer_size_of(type, width, height) >= 0;
}

}  // namespace geometric::detail
