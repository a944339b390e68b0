#ifndef VELMO_ANALYSIS_VPOINT_GEORANSACLINE_H
#define VELMO_ANALYSIS_VPOINT_GEORANSACLINE_H

#include <utility>
#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// A line fitted by RANSAC together with the settings of the fit.
class VELMO_API GeoRansacLine : public GeolineBase {
public:
    GeoRansacLine() : threshold(0.0), probability(0.0), use_pairs(false), count(10) {}

    double threshold;
    double probability;
    bool use_pairs;
    // Index pairs tried first, one per try, when use_pairs is set.
    std::vector<std::pair<int, int>> pairs;
    int count;
};

}  // namespace geometric

#endif
