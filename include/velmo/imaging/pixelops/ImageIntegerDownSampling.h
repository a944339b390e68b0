#ifndef VELMO_IMAGING_PIXELOPS_IMAGEINTEGERDOWNSAMPLING_H
#define VELMO_IMAGING_PIXELOPS_IMAGEINTEGERDOWNSAMPLING_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Reduces grey images with packed rows by integer factors. The result has
// width / rate x height / rate pixels (columns and rows beyond the last whole
// block are dropped), each the block mean truncated toward zero. A rate below
// 1 throws a Geometricexception. out may be in itself.
class VELMO_API ImageIntegerDownSampling {
public:
    // 2 x 2 means. An out that already holds at least the result's bytes keeps
    // its buffer (also one it only wraps) and becomes a grey image of the
    // result's size; otherwise out gets a new grey image.
    static void DownSampling2(Geoimage const& in, Geoimage& out);
    // The same in place; the allocation is not shrunk.
    static void DownSampling2(Geoimage& image);
    // Rate 2 is DownSampling2 (in, out); any other rate gives out a new grey
    // image. Rate 1 copies.
    static void DownSamplingCombined(Geoimage const& in, Geoimage& out, int rate);
    // The same block means, one block at a time, for every rate.
    static void DownSamplingN(Geoimage const& in, Geoimage& out, int rate);
    // The same block means from a summed-area table of each band of rate rows.
    static void DownSamplingSummedAreaTable(Geoimage const& in, Geoimage& out, int rate);
};

}  // namespace geometric

#endif
