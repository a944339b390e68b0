#ifndef VELMO_IMAGING_GEOMETRY_LINEDISTANCECALCULATOR_H
#define VELMO_IMAGING_GEOMETRY_LINEDISTANCECALCULATOR_H

#include "velmo/export.h"
#include "velmo/imaging/geometry/Direction.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

class VELMO_API LineDistanceCalculator {
public:
    // The distance of two lines that share a and b.
    static double parallel_line_distance(GeolineBase const& line1, GeolineBase const& line2);

    // The gap between the intercepts of two nearly parallel lines: on y = 0
    // for vertical lines (direction 1), on x = 0 otherwise. sign is true when
    // the second intercept is the greater.
    static float nearly_parallel_line_distance_intersection_method(GeolineBase const& line1,
                                                                   GeolineBase const& line2, bool& sign,
                                                                   Direction direction);
};

}  // namespace geometric

#endif
