#ifndef VELMO_TESTS_SUPPORT_BOUNDARYLINES_H
#define VELMO_TESTS_SUPPORT_BOUNDARYLINES_H

#include <array>

#include <velmo/boundary/model/BoundingLine.h>
#include <velmo/imaging/geometry/BoundingLine.h>
#include <velmo/imaging/geometry/Geocoordinate.h>

namespace velmo_test {

// The model boundary of a side through p and q (ordered as the library
// orders a side's end points).
geometric_test::BoundingLine boundary_side(int position, geometric::Geocoordinate<int> p,
                                           geometric::Geocoordinate<int> q,
                                           geometric::BoundingLineType type = geometric::ORDINARY_BOUNDING_LINE);

// The four sides of the page [x0, x1] x [y0, y1] by position (left, top,
// right, bottom), each from its upper or left corner.
std::array<geometric_test::BoundingLine, 4> page_boundaries(int x0, int y0, int x1, int y1);

}  // namespace velmo_test

#endif
