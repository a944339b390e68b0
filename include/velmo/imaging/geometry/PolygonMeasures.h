#ifndef VELMO_IMAGING_GEOMETRY_POLYGONMEASURES_H
#define VELMO_IMAGING_GEOMETRY_POLYGONMEASURES_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geobox.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// The area of the closed polygon by the shoelace sum in single precision;
// 0 for fewer than three points.
VELMO_API float calculate_polygon_area(std::vector<Geocoordinate<float>> const& points);

// The polygon's area over the box's area, and its perimeter over the box's.
VELMO_API void calculate_polygon_inner_outer_ratio(std::vector<Geocoordinate<int>> const& points,
                                                   Geobox<int> const& box, float& area_ratio,
                                                   float& perimeter_ratio);

// The polygon's area over the box's area.
VELMO_API double calculate_polygon_thickness(std::vector<Geocoordinate<int>> const& points,
                                             Geobox<int> const& box);

}  // namespace geometric

#endif
