#ifndef VELMO_IMAGING_GEOMETRY_LINEFUNCTIONS_H
#define VELMO_IMAGING_GEOMETRY_LINEFUNCTIONS_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// The crossing of two lines, for T = float (rounded), int (truncated) and
// double. False, with p untouched, for parallel lines (|det| <= DBL_EPSILON)
// and, for int points, for a crossing outside the int range.
template <class T>
VELMO_API bool calculate_line_intersection(GeolineBase const& first, GeolineBase const& second,
                                           Geocoordinate<T>& p);

// |a·x + b·y + c| / sqrt(a² + b²) for every point; distances is resized to the
// point count. The empty line gives infinite or NaN distances.
VELMO_API void calculate_point_line_distances(GeolineBase const& line,
                                              std::vector<Geocoordinate<int>> const& points,
                                              std::vector<double>& distances);
VELMO_API void calculate_point_line_distances(GeolineBase const& line,
                                              std::vector<Geocoordinate<float>> const& points,
                                              std::vector<double>& distances);
VELMO_API void calculate_point_line_distances(GeolineBase const& line,
                                              std::vector<Geocoordinate<double>> const& points,
                                              std::vector<double>& distances);
// Computed in double, each distance rounded to float.
VELMO_API void calculate_point_line_distances(GeolineBase const& line,
                                              std::vector<Geocoordinate<float>> const& points,
                                              std::vector<float>& distances);

}  // namespace geometric

#endif
