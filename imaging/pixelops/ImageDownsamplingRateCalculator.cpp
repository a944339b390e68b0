#include "velmo/imaging/pixelops/ImageDownsamplingRateCalculator.h"

#include "imaging/detail/Checks.h"

namespace geometric {

int ImageDownsamplingRateCalculator::calculate_downsampling_rate(Geoimage const& image, int limit) {
    // Halving stops at 0, which no limit below 0 ever reaches.
    detail::require(limit >= 0, "the downsampling limit must not be negative");
    int side = image.DimHighest();
    int rate = 1;
    while (side > limit) {
        ++rate;
        side /= 2;
    }
    return rate;
}

}  // namespace geometric
