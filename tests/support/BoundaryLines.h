#ifndef VELMO_TESTS_SUPPORT_BOUNDARYLINES_H
#define VELMO_TESTS_SUPPORT_BOUNDARYLINES_H

#include <velmo/boundary/model/BoundingLine.h>
#include <velmo/imaging/geometry/BoundingLine.h>
#include <velmo/imaging/geometry/Geocoordinate.h>

namespace velmo_test {

// The model boundary of a side through p and q (ordered as the library
// orders a side's end points).
geometric_test::BoundingLine boundary_side(int position, geometric::Geocoordinate<int> p,
                                           geometric::Geocoordinate<int> q,
                                           geometric::BoundingLineType type = geometric::ORDINARY_BOUNDING_LINE);

}  // namespace velmo_test

#endif
