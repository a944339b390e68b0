/*
 * Supplies the statistics behind line fitting: coordinate moments, sums and spread of point
 * distances, and a scaling of values by their deviation. The distance functions first have
 * calculate_point_line_distances fill a vector and then reduce it. The sums go through
 * TruncatingSum and so depend on the order of the points, while the deviation uses the distances
 * unrounded.
 */
#include "velmo/imaging/geometry/LineFitting.h"

#include <cfloat>
#include <cstddef>

#include "velmo/imaging/geometry/LineFunctions.h"
#include "velmo/imaging/geometry/MeanAndDeviation.h"
#include "imaging/geometry/TruncatingSum.h"

namespace geometric {

namespace {

template <class R, class T>
R truncated_distance_sum(GeolineBase const& line, std::vector<Geocoordinate<T>> const& points) {
    std::vector<R> distances;
    calculate_point_line_distances(line, points, distances);
    TruncatingSum<R> sum;
    for (R d : distances)
        sum.add(d);
    return sum.value();
}

}  // namespace

// Needs at least one point, because each sum is divided by the number of points.
template <class T>
void calculate_point_moments(std::vector<Geocoordinate<T>> const& points, double& mean_x, double& mean_y,
                             double& mean_xy, double& mean_xx, double& mean_yy) {
    double sx = 0.0, sy = 0.0, sxy = 0.0, sxx = 0.0, syy = 0.0;
    for (Geocoordinate<T> const& p : points) {
        double const x = static_cast<double>(p.x);
        double const y = static_cast<double>(p.y);
        sx += x;
        sy += y;
        // The product is formed in T and widened afterwards, so float points round it to single
        // precision, unlike the squares below.
        sxy += static_cast<double>(p.x * p.y);
        sxx += x * x;
        syy += y * y;
    }
    double const n = static_cast<double>(static_cast<int>(points.size()));
    mean_x = sx / n;
    mean_y = sy / n;
    mean_xy = sxy / n;
    mean_xx = sxx / n;
    mean_yy = syy / n;
}

template VELMO_API void calculate_point_moments<int>(std::vector<Geocoordinate<int>> const&, double&, double&,
                                                     double&, double&, double&);
template VELMO_API void calculate_point_moments<float>(std::vector<Geocoordinate<float>> const&, double&,
                                                       double&, double&, double&, double&);
template VELMO_API void calculate_point_moments<double>(std::vector<Geocoordinate<double>> const&, double&,
                                                        double&, double&, double&, double&);

double calculate_distance_sum(GeolineBase const& line, std::vector<Geocoordinate<double>> const& points) {
    return truncated_distance_sum<double>(line, points);
}

float calculate_distance_sum(GeolineBase const& line, std::vector<Geocoordinate<float>> const& points) {
    return truncated_distance_sum<float>(line, points);
}

double calculate_line_distance_deviation(GeolineBase const& line, std::vector<Geocoordinate<float>> const& points) {
    std::vector<double> distances;
    calculate_point_line_distances(line, points, distances);
    double mean = 0.0;
    double deviation = 0.0;
    calculate_mean_and_deviation(distances.data(), distances.size(), mean, deviation);
    return deviation;
}

// Maps mean - 3 deviations to 0, the mean to 0.5 and mean + 3 deviations to 1, and clamps what
// lies outside. With mean 10 and deviation 2, s is 6 and 13 becomes 3 / 6 * 0.5 + 0.5 = 0.75.
void perform_three_sigma_normalization(std::vector<double>& values) {
    if (values.empty())
        return;
    double mean = 0.0;
    double deviation = 0.0;
    calculate_mean_and_deviation(values.data(), values.size(), mean, deviation);
    // Without spread the formula below would divide by zero, so the values share a total of 1
    // equally: four equal values become 0.25 each, a single one becomes 1.
    if (deviation <= DBL_EPSILON) {
        double const share = 1.0 / static_cast<double>(static_cast<int>(values.size()));
        for (double& v : values)
            v = share;
        return;
    }
    double const s = 3.0 * deviation;
    for (double& v : values) {
        if (v > mean + s)
            v = 1.0;
        else if (v < mean - s)
            v = 0.0;
        else
            v = (v - mean) / s * 0.5 + 0.5;
    }
}

}  // namespace geometric
