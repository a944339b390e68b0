#ifndef VELMO_IMAGING_PIXELOPS_COLOR2GRAY_H
#define VELMO_IMAGING_PIXELOPS_COLOR2GRAY_H

#include "velmo/export.h"

namespace geometric {

class VELMO_API Color2gray {
public:
    // Mean R, G, B of the brighter half of n colours (R, G, B bytes each), by
    // integer luminance; a single colour is its own mean.
    static void find_above_median_color(int n, unsigned char const* rgb, unsigned char* out);
};

}  // namespace geometric

#endif
