#ifndef VELMO_IMAGING_GEOMETRY_BOUNDINGLINESOPERATOR_H
#define VELMO_IMAGING_GEOMETRY_BOUNDINGLINESOPERATOR_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/BoundingLine.h"
#include "velmo/imaging/geometry/BoundingLineProperty.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// Measures of a set of boundary lines indexed by a property.
class VELMO_API BoundingLinesOperator {
public:
    // Indexes the set into a freshly constructed property (its lists are
    // appended to) and orders each line's end points: upper end first for a
    // vertical side, left end first for a horizontal one.
    static void initializeBoundingLineProperty(std::vector<BoundingLine>& lines, BoundingLineProperty& property);

    // Mean angles (degrees) of the horizontal and of the vertical sides; 0 and
    // 90 when the set has no side of that orientation.
    static float getHorizontalAngle(std::vector<BoundingLine> const& lines, BoundingLineProperty const& property);
    static float getVerticalAngle(std::vector<BoundingLine> const& lines, BoundingLineProperty const& property);

    // The corners top-left, top-right, bottom-right, bottom-left where the
    // sides cross. A corner whose sides are parallel or missing keeps its value.
    static void obtainBoundingLineControlPoints(std::vector<BoundingLine> const& lines,
                                                BoundingLineProperty const& property,
                                                std::vector<Geocoordinate<float>>& corners);

    static int obtainSegmentLenSum(std::vector<BoundingLine> const& lines);

    // The total gap between the side segments at the four corners; infinite
    // when a side is missing.
    static float obtainUnclosedDistance(std::vector<BoundingLine> const& lines, BoundingLineProperty const& property);
};

}  // namespace geometric

#endif
