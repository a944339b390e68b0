#ifndef VELMO_ANALYSIS_VPOINT_RANSACRANDOMGENERATOR_H
#define VELMO_ANALYSIS_VPOINT_RANSACRANDOMGENERATOR_H

#include <cstdint>

#include "velmo/export.h"

namespace geometric {

// The library's own linear congruential generator: the same seed gives the same
// draws on every machine, so a RANSAC fit is reproducible.
class VELMO_API RansacRandomGenerator {
public:
    // Draws lie in [low, high]; throws Geometricexception when high < low or the
    // range does not fit an int.
    RansacRandomGenerator(int low, int high, int seed);

    int next();

private:
    std::uint64_t state_;
    int low_;
    int high_;
    int range_;
};

}  // namespace geometric

#endif
