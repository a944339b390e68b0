/*
 * Holds Coordinate to eight bytes and defines its copy and move assignment, both memberwise.
 */
#include "velmo/imaging/geometry/Coordinate.h"

namespace geometric {

static_assert(sizeof(Coordinate) == 8, "the value is eight bytes");

Coordinate& Coordinate::operator=(Coordinate const& other) = default;

Coordinate& Coordinate::operator=(Coordinate&& other) = default;

}  // namespace geometric
