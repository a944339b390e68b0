#ifndef VELMO_BOUNDARY_ESTIMATION_CONTOURPOINTS_H
#define VELMO_BOUNDARY_ESTIMATION_CONTOURPOINTS_H

#include <memory>
#include <vector>

#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric_test {

// The points of one contour, indexed in an R-tree on first use, for the
// points near a piece of the contour's path.
class ContourPoints {
public:
    // The contour is not copied and must outlive this object.
    ContourPoints(std::vector<geometric::Geocoordinate<int>> const& contour, double tolerance);
    ~ContourPoints();
    ContourPoints(ContourPoints const&) = delete;
    ContourPoints& operator=(ContourPoints const&) = delete;

    // Replaces support by the contour points whose distance to the segment
    // pq (the projection held to the segment) is below the tolerance, in
    // contour order; a point the contour passes twice comes twice.
    void near_piece(geometric::Geocoordinate<int> const& p, geometric::Geocoordinate<int> const& q,
                    std::vector<geometric::Geocoordinate<int>>& support);

private:
    struct Index;

    std::vector<geometric::Geocoordinate<int>> const& contour_;
    double tolerance_;
    std::unique_ptr<Index> index_;
};

}  // namespace geometric_test

#endif
