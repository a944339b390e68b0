#ifndef VELMO_IMAGING_PIXELOPS_IMAGEARGUMENTS_H
#define VELMO_IMAGING_PIXELOPS_IMAGEARGUMENTS_H

#include <cstddef>
#include <functional>

#include "velmo/imaging/image/Geoimage.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

// True when writing out would change in's pixels: the same image, or an image
// whose buffer overlaps in's rows anywhere.
inline bool shares_pixels(Geoimage const& in, Geoimage const& out) {
    if (&in == &out)
        return true;
    if (in.Empty() || out.Empty())
        return false;
    std::less<unsigned char const*> const before;
    unsigned char const* const in_end = in.size() > 0 ? in.end() : in.begin() + 1;
    unsigned char const* const out_end = out.size() > 0 ? out.end() : out.begin() + 1;
    return before(out.begin(), in_end) && before(in.begin(), out_end);
}

// produce (in, out) reshapes out before it reads in, which would release or
// clear in's rows when out shares them; such an out gets the result by
// assignment from a separate image.
template <typename Produce>
void produce_apart(Geoimage const& in, Geoimage& out, Produce produce) {
    if (!shares_pixels(in, out)) {
        produce(in, out);
        return;
    }
    Geoimage result;
    produce(in, result);
    out = result;
}

// Operations on grey pages read width x height packed bytes; a bitonal
// buffer holds fewer and would be read past its end.
inline void require_byte_pixels(Geoimage const& image) {
    std::size_t const needed = static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height());
    if (needed > 0 && (image.Empty() || static_cast<std::size_t>(image.size()) < needed))
        throw Geometricexception("the image must hold one byte per pixel");
}

}  // namespace geometric

#endif
