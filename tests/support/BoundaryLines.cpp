/*
 * Builds boundary sides for tests, each from the integer line through two points, and a page's
 * four sides from two opposite corners.
 */
#include "support/BoundaryLines.h"

#include <velmo/imaging/geometry/GeolineBasePoints.h>

namespace velmo_test {

geometric_test::BoundingLine boundary_side(int position, geometric::Geocoordinate<int> p,
                                           geometric::Geocoordinate<int> q, geometric::BoundingLineType type) {
    geometric::GeolineBasePoints<int> line;
    line.use_two_points(p, q);
    return geometric_test::BoundingLine(static_cast<geometric::BoundingLinePosition>(position), line, type);
}

std::array<geometric_test::BoundingLine, 4> page_boundaries(int x0, int y0, int x1, int y1) {
    // For a page from (0, 0) to (99, 49) the last side runs from (0, 49) to (99, 49).
    return {{boundary_side(0, {x0, y0}, {x0, y1}), boundary_side(1, {x0, y0}, {x1, y0}),
             boundary_side(2, {x1, y0}, {x1, y1}), boundary_side(3, {x0, y1}, {x1, y1})}};
}

}  // namespace velmo_test
