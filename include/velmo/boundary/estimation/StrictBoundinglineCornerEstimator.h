#ifndef VELMO_BOUNDARY_ESTIMATION_STRICTBOUNDINGLINECORNERESTIMATOR_H
#define VELMO_BOUNDARY_ESTIMATION_STRICTBOUNDINGLINECORNERESTIMATOR_H

#include <vector>

#include "velmo/boundary/estimation/BoundinglineCornersEstimator.h"
#include "velmo/boundary/estimation/BoundingLines.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric_test {

// Corners from exactly four lines, one per side, accepted only when no
// side's segment overshoots its corner by more than 50 pixels.
class VELMO_API StrictBoundinglineCornerEstimator : public BoundinglineCornersEstimator {
public:
    StrictBoundinglineCornerEstimator() = default;

    // -1 with the corners untouched unless the lines are four, one per side;
    // otherwise the corners are written and the result is 0 when they are
    // feasible, -1 when not.
    int estimate_corners(BoundingLines& lines, std::vector<geometric::Geocoordinate<float>>& corners) override;
};

}  // namespace geometric_test

#endif
