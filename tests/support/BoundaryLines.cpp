#include "support/BoundaryLines.h"

#include <velmo/imaging/geometry/GeolineBasePoints.h>

namespace velmo_test {

geometric_test::BoundingLine boundary_side(int position, geometric::Geocoordinate<int> p,
                                           geometric::Geocoordinate<int> q, geometric::BoundingLineType type) {
    geometric::GeolineBasePoints<int> line;
    line.use_two_points(p, q);
    return geometric_test::BoundingLine(static_cast<geometric::BoundingLinePosition>(position), line, type);
}

}  // namespace velmo_test
