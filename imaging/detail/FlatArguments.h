#ifndef VELMO_IMAGING_DETAIL_FLATARGUMENTS_H
#define VELMO_IMAGING_DETAIL_FLATARGUMENTS_H

#include <optional>

#include "velmo/imaging/image/Geoimage.h"
#include "velmo/velmo.h"

namespace geometric::detail {

// Checks that every flat function makes of a caller's image header before it
// touches the rows, so that a refused call writes nothing and throws nothing.

// A set of pixel formats, one bit per Geoimage::ImageType.
class PixelFormats {
public:
    constexpr PixelFormats() = default;
    constexpr PixelFormats(Geoimage::ImageType type) : bits_(1u << type) {}
    constexpr PixelFormats operator|(PixelFormats other) const { return PixelFormats(bits_ | other.bits_); }
    constexpr bool contains(Geoimage::ImageType type) const { return (bits_ >> type & 1u) != 0; }

    // Every format that has pixels.
    static constexpr PixelFormats any() {
        return PixelFormats(Geoimage::BITONAL) | Geoimage::GREY | Geoimage::COLOR | Geoimage::BGRA;
    }

private:
    constexpr explicit PixelFormats(unsigned bits) : bits_(bits) {}
    unsigned bits_ = 0;
};

// How the function wraps the header (the two rules differ for channels 4
// with two_level 1).
enum class HeaderWrapping { construction, assignment };

// What a header holds once it is known to be readable.
struct FlatImage {
    Geoimage::ImageType type;
    int byte_width;
    int size;
};

// The image of a non-null header with pixels, width and height of at least
// 1, a format among `accepted` and rows that the image container can hold
// (at most INT_MAX bytes); nothing otherwise.
std::optional<FlatImage> readable_header(GeoImageHeader const* header, PixelFormats accepted,
                                         HeaderWrapping wrapping = HeaderWrapping::construction);

// True when an image of this format and size, both at least 1, fits the
// container: a result or working copy the function would make.
bool image_fits(Geoimage::ImageType type, int width, int height);

}  // namespace geometric::detail

#endif
