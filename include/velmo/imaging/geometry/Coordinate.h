#ifndef VELMO_IMAGING_GEOMETRY_COORDINATE_H
#define VELMO_IMAGING_GEOMETRY_COORDINATE_H

#include <cstdint>

#include "velmo/export.h"

namespace geometric {

// An 8-byte value kept for the exported interface; it can only be assigned,
// which copies it whole.
class VELMO_API Coordinate {
public:
    Coordinate& operator=(Coordinate const& other);
    Coordinate& operator=(Coordinate&& other);

private:
    std::int32_t first_ = 0;
    std::int32_t second_ = 0;
};

}  // namespace geometric

#endif
