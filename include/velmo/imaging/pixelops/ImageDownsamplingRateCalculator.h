#ifndef VELMO_IMAGING_PIXELOPS_IMAGEDOWNSAMPLINGRATECALCULATOR_H
#define VELMO_IMAGING_PIXELOPS_IMAGEDOWNSAMPLINGRATECALCULATOR_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

class VELMO_API ImageDownsamplingRateCalculator {
public:
    // The working rate of a page: one more than the number of integer halvings
    // that bring its longer side to limit or less (1 when it already is). Not
    // a power of two, and a reduced side may still exceed the limit: with
    // limit 1500 a 6000 x 3000 page gets 3, a 7000-pixel side 4. Never below
    // 1; a negative limit throws a Geometricexception.
    static int calculate_downsampling_rate(Geoimage const& image, int limit);
};

}  // namespace geometric

#endif
