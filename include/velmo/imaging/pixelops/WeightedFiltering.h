#ifndef VELMO_IMAGING_PIXELOPS_WEIGHTEDFILTERING_H
#define VELMO_IMAGING_PIXELOPS_WEIGHTEDFILTERING_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

class VELMO_API WeightedFiltering {
public:
    // out becomes a grey image of in's size (out may be in): the outermost
    // rows and columns are copied, every other pixel becomes
    // (w * centre + the sum of its 8 neighbours) / (w + 8), truncated. The
    // callers use w = 4; w = -8 throws a Geometricexception.
    static void perform_filtering_3_by_3(Geoimage const& in, Geoimage& out, int w);
    // Does nothing: out is left exactly as it was. Callers that ask for the
    // 5 x 5 weighted smoothing get their image unsmoothed.
    static void perform_filtering_5_by_5(Geoimage const& in, Geoimage& out, int w);
};

}  // namespace geometric

#endif
