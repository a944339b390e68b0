#ifndef VELMO_IMAGING_GEOMETRY_LINEFITTING_H
#define VELMO_IMAGING_GEOMETRY_LINEFITTING_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// The means of x, y, x·y, x² and y² over the points (int, float or double);
// x·y is formed in the point type.
template <class T>
VELMO_API void calculate_point_moments(std::vector<Geocoordinate<T>> const& points, double& mean_x,
                                       double& mean_y, double& mean_xy, double& mean_xx, double& mean_yy);

// The distances of the points from the line, summed into an int truncated
// after every point.
VELMO_API double calculate_distance_sum(GeolineBase const& line,
                                        std::vector<Geocoordinate<double>> const& points);
VELMO_API float calculate_distance_sum(GeolineBase const& line,
                                       std::vector<Geocoordinate<float>> const& points);

// The sample deviation of the points' distances from the line.
VELMO_API double calculate_line_distance_deviation(GeolineBase const& line,
                                                   std::vector<Geocoordinate<float>> const& points);

// Maps the values into [0, 1]: mean to 0.5, mean ± 3 deviations to 0 and 1,
// clipped beyond. Values without spread all become 1/n.
VELMO_API void perform_three_sigma_normalization(std::vector<double>& values);

}  // namespace geometric

#endif
