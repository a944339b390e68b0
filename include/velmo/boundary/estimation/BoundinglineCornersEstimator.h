#ifndef VELMO_BOUNDARY_ESTIMATION_BOUNDINGLINECORNERSESTIMATOR_H
#define VELMO_BOUNDARY_ESTIMATION_BOUNDINGLINECORNERSESTIMATOR_H

#include <vector>

#include "velmo/boundary/estimation/BoundingLines.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric_test {

// Third step of a bounding-edge registration: the page corners (top-left,
// top-right, bottom-right, bottom-left) from its sides; a negative result on
// failure. Strategies are owned through boost::shared_ptr made with their
// own type, so the destructor is not virtual and deleting through this
// interface is not allowed.
class VELMO_API BoundinglineCornersEstimator {
public:
    virtual int estimate_corners(BoundingLines& lines, std::vector<geometric::Geocoordinate<float>>& corners) = 0;

protected:
    BoundinglineCornersEstimator() = default;
    BoundinglineCornersEstimator(BoundinglineCornersEstimator const&) = default;
    BoundinglineCornersEstimator& operator=(BoundinglineCornersEstimator const&) = default;
    ~BoundinglineCornersEstimator() = default;
};

}  // namespace geometric_test

#endif
