#ifndef VELMO_BOUNDARY_MODEL_BOUNDARYCORNERS_H
#define VELMO_BOUNDARY_MODEL_BOUNDARYCORNERS_H

#include <cstddef>

#include "velmo/imaging/geometry/BoundingLine.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric_test {

// The index of a current boundary; throws for a side outside 0 to 3.
inline std::size_t side_index(int position) {
    if (position < geometric::LEFT_BOUNDING_LINE || position > geometric::BOTTOM_BOUNDING_LINE)
        throw geometric::Geometricexception("a page side is 0 (left) to 3 (bottom)");
    return static_cast<std::size_t>(position);
}

// The two sides that meet at a corner: 0 top-left, 1 top-right,
// 2 bottom-right, 3 bottom-left. Throws for a corner outside 0 to 3.
struct CornerSides {
    int horizontal;
    int vertical;
};

inline CornerSides corner_sides(int corner) {
    static CornerSides const sides[4] = {{geometric::TOP_BOUNDING_LINE, geometric::LEFT_BOUNDING_LINE},
                                         {geometric::TOP_BOUNDING_LINE, geometric::RIGHT_BOUNDING_LINE},
                                         {geometric::BOTTOM_BOUNDING_LINE, geometric::RIGHT_BOUNDING_LINE},
                                         {geometric::BOTTOM_BOUNDING_LINE, geometric::LEFT_BOUNDING_LINE}};
    if (corner < 0 || corner > 3)
        throw geometric::Geometricexception("a corner is 0 (top-left) to 3 (bottom-left)");
    return sides[corner];
}

}  // namespace geometric_test

#endif
