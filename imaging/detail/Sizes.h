#ifndef VELMO_IMAGING_DETAIL_SIZES_H
#define VELMO_IMAGING_DETAIL_SIZES_H

#include <cstddef>

#include "velmo/imaging/image/Geoimage.h"

namespace geometric {
namespace detail {

// Counts and offsets of pixel buffers, taken in size_t before they are
// multiplied so that products of int sides never overflow.
inline std::size_t to_size(int v) { return static_cast<std::size_t>(v); }

inline std::size_t pixel_count(Geoimage const& image) { return to_size(image.Width()) * to_size(image.Height()); }

}  // namespace detail
}  // namespace geometric

#endif
