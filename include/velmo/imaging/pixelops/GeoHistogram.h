#ifndef VELMO_IMAGING_PIXELOPS_GEOHISTOGRAM_H
#define VELMO_IMAGING_PIXELOPS_GEOHISTOGRAM_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Grey-level histograms of one byte per pixel: every byte of a grey image,
// R of a colour or four-byte pixel. Bitonal images are refused with a
// Geometricexception.
class VELMO_API GeoHistogram {
public:
    // hist becomes the 256 counts.
    static void calculate_histogram(Geoimage const& image, std::vector<unsigned>& hist);
    // With T = width * height * fraction (truncated): low is the first level
    // from 0 whose running count reaches T, high the first from 255 down.
    // Returns high - low, negative when the two cross. When T exceeds the
    // pixel count low stops at 255 and high at 0.
    static int calculate_range(Geoimage const& image, unsigned char* low, unsigned char* high, double fraction);
};

}  // namespace geometric

#endif
