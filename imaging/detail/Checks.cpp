#include "imaging/detail/Checks.h"

#include "imaging/detail/Sizes.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {
namespace detail {

void fail(char const* message) { throw Geometricexception(message); }

void require_pixels(Geoimage const& image) {
    require(!(image.Width() > 0 && image.Height() > 0 && image.Empty()), message::no_pixels);
}

void require_some_pixels(Geoimage const& image) { require(!image.Empty() && image.size() > 0, message::no_pixels); }

void require_type(Geoimage const& image, Geoimage::ImageType type, char const* message) {
    require(image.obtain_type() == type, message);
    require_pixels(image);
}

void require_byte_rows(Geoimage const& image) {
    std::size_t const needed = pixel_count(image);
    require(needed == 0 || (!image.Empty() && to_size(image.size()) >= needed), message::short_rows);
}

void require_same_layout(Geoimage const& a, Geoimage const& b) {
    require(a.byte_width() == b.byte_width() && a.Height() == b.Height(), message::layouts_differ);
}

}  // namespace detail
}  // namespace geometric
