#ifndef VELMO_IMAGING_GEOMETRY_DIRECTION_H
#define VELMO_IMAGING_GEOMETRY_DIRECTION_H

namespace geometric {

// The direction a set of lines runs in.
enum Direction : int { HORIZONTAL_DIRECTION = 0, VERTICAL_DIRECTION = 1 };

}  // namespace geometric

#endif
