#ifndef VELMO_IMAGING_PIXELOPS_HISTOGRAMCHANNEL_H
#define VELMO_IMAGING_PIXELOPS_HISTOGRAMCHANNEL_H

#include <cstddef>

#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// The byte of each pixel that histograms count and stretches change: every
// byte of a grey image, the first (R, or Y after a colour transform) of a
// colour pixel, the R byte of a four-byte pixel. Bitonal pixels hold no grey
// level and are refused.
struct HistogramChannel {
    std::size_t offset;
    std::size_t step;
    std::size_t count;

    static HistogramChannel of(Geoimage const& image);
};

}  // namespace geometric

#endif
