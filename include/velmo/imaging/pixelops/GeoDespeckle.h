#ifndef VELMO_IMAGING_PIXELOPS_GEODESPECKLE_H
#define VELMO_IMAGING_PIXELOPS_GEODESPECKLE_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Removal of isolated black pixels: a black pixel stays black exactly when
// one of its eight neighbours is black. The first and last rows and the first
// and last byte (eight columns) of every row are copied unchanged.
class VELMO_API GeoDespeckle {
public:
    // out becomes a bitonal image of in's size unless it already is one;
    // out may be in itself or share its pixels. The result carries no
    // information.
    static bool removeIsolatedPixel(Geoimage const& in, Geoimage& out);
    // Rows of bytes_per_row bytes (a multiple of 4); out may be in or overlap
    // it. `width` is not used.
    static bool removeIsolatedPixel(unsigned char* in, int rows, int width, int bytes_per_row, unsigned char* out);
};

}  // namespace geometric

#endif
