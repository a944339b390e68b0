#ifndef VELMO_IMAGING_PIXELOPS_TRANSPOSE_H
#define VELMO_IMAGING_PIXELOPS_TRANSPOSE_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Transposes grey images with packed rows: out(y, x) = in(x, y), out has in's
// width as its height and in's height as its width. out may be in itself.
class VELMO_API Transpose {
public:
    // An out that already is a grey image of the transposed size keeps its
    // buffer (also one it only wraps); any other out gets a new grey image.
    static void perform_native_transpose(Geoimage const& in, Geoimage& out);
    // out always gets a new grey image.
    static void perform_quick_transpose(Geoimage const& in, Geoimage& out);
};

}  // namespace geometric

#endif
