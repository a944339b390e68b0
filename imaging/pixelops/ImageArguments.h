#ifndef VELMO_IMAGING_PIXELOPS_IMAGEARGUMENTS_H
#define VELMO_IMAGING_PIXELOPS_IMAGEARGUMENTS_H

#include <cstddef>

#include "velmo/imaging/image/Geoimage.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

// Operations on grey pages read width x height packed bytes; a bitonal
// buffer holds fewer and would be read past its end.
inline void require_byte_pixels(Geoimage const& image) {
    std::size_t const needed = static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height());
    if (needed > 0 && (image.Empty() || static_cast<std::size_t>(image.size()) < needed))
        throw Geometricexception("the image must hold one byte per pixel");
}

}  // namespace geometric

#endif
