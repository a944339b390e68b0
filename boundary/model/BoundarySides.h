#ifndef VELMO_BOUNDARY_MODEL_BOUNDARYSIDES_H
#define VELMO_BOUNDARY_MODEL_BOUNDARYSIDES_H

#include <cmath>
#include <cstddef>

#include "velmo/boundary/model/BoundingLine.h"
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

// The shorter of two boundaries by segment length; the first when it is not
// longer. Each test names its pair in the order that settles its ties.
inline BoundingLine& shorter_of(BoundingLine& first, BoundingLine& second) {
    return first.line_segment_length() <= second.line_segment_length() ? first : second;
}

// The Euclidean distance of two end points, in double.
inline double end_point_distance(geometric::Geocoordinate<int> const& p, geometric::Geocoordinate<int> const& q) {
    double const dx = static_cast<double>(p.x) - q.x;
    double const dy = static_cast<double>(p.y) - q.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Side, type, coefficients and points all alike: nothing was written.
inline bool identical(BoundingLine const& first, BoundingLine const& second) {
    return first.position == second.position && first.type == second.type && first.line.a == second.line.a &&
           first.line.b == second.line.b && first.line.c == second.line.c && first.line.points == second.line.points;
}

}  // namespace geometric_test

#endif
