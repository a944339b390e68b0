#ifndef VELMO_ANALYSIS_VPOINT_VANISHINGPOINTHORVERINFO_H
#define VELMO_ANALYSIS_VPOINT_VANISHINGPOINTHORVERINFO_H

#include <cstdint>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// The vanishing point of the lines of one direction: where they meet, who
// placed it (0, or 2 when the slim-stroke vertical search did), whether it was
// found, whether the lines are parallel instead, and their prevailing angle in
// degrees.
class VELMO_API VanishingPointInfo {
public:
    explicit VanishingPointInfo(float angle_value = 0.0f)
        : point(0.0, 0.0), point_source(0), found(false), parallel(false), angle(angle_value) {}

    Geocoordinate<double> point;
    std::int32_t point_source;
    bool found;
    bool parallel;
    float angle;
};

// The vanishing points of both directions, the horizontal lines' first.
class VELMO_API VanishingPointHorVerInfo {
public:
    VanishingPointHorVerInfo() : horizontal(0.0f), vertical(90.0f) {}

    VanishingPointInfo horizontal;
    VanishingPointInfo vertical;
};

}  // namespace geometric

#endif
