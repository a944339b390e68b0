/*
 * Fits a line to points by least squares in y, with or without weights, and stores it in the
 * inherited coefficients. Both fits gather means, take the variance of x and divide the covariance
 * by it to get the slope. When x hardly varies they store the vertical line x = mean instead. The
 * boolean results have opposite senses: the plain fit returns true for the vertical case, the
 * weighted fit returns false for it.
 */
#include "velmo/imaging/geometry/GeolineLeastSquare.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <type_traits>

#include "imaging/detail/Checks.h"
#include "velmo/imaging/geometry/LineFitting.h"

namespace geometric {

// Adding a field or a virtual function to the fitted line would break this equality of size.
static_assert(sizeof(GeolineLeastSquare) == sizeof(GeolineBase), "a fitted line is a plain line");

// Points (0,1), (1,3), (2,5) have means x = 1, y = 3, xy = 13/3, xx = 5/3, so var = 2/3, m = (4/3)
// / (2/3) = 2 and c = 3 - 2 = 1.
template <class T>
bool GeolineLeastSquare::fit_line_least_squares(std::vector<Geocoordinate<T>> const& points) {
    double mean_x = 0.0, mean_y = 0.0, mean_xy = 0.0, mean_xx = 0.0, mean_yy = 0.0;
    calculate_point_moments(points, mean_x, mean_y, mean_xy, mean_xx, mean_yy);
    double const var = mean_xx - mean_x * mean_x;
    if (std::fabs(var) < FLT_EPSILON) {
        a = 1.0;
        b = 0.0;
        c = -mean_x;
        return true;
    }
    double const m = (mean_xy - mean_x * mean_y) / var;
    a = m;
    b = -1.0;
    c = mean_y - m * mean_x;
    return false;
}

template <class T>
bool GeolineLeastSquare::fit_line_weighted_least_squares(std::vector<Geocoordinate<T>> const& points,
                                                         std::vector<double>& weights) {
    std::size_t const n = points.size();
    detail::require(weights.size() >= n, "a weighted fit needs a weight for every point");
    double total = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        total += weights[i];
    // The caller's weights are rescaled in place to sum to 1, for example 1 and 3 become 0.25 and
    // 0.75. The variance and covariance formulas below rely on that sum. Entries beyond the number
    // of points stay as they were.
    for (std::size_t i = 0; i < n; ++i)
        weights[i] /= total;

    double x_sum = 0.0, y_sum = 0.0;
    // Float points keep the square sum in single precision; the cross sum is
    // single precision for every point type.
    std::conditional_t<std::is_same_v<T, float>, float, double> xx_sum = 0;
    float xy_sum = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        double const w = weights[i];
        double const x = static_cast<double>(points[i].x);
        double const y = static_cast<double>(points[i].y);
        x_sum += w * x;
        y_sum += w * y;
        if constexpr (std::is_same_v<T, float>)
            xx_sum += points[i].x * points[i].x * static_cast<float>(w);
        else
            xx_sum += w * x * x;
        xy_sum = static_cast<float>(static_cast<double>(xy_sum) + (w * x) * y);
    }
    double const var = static_cast<double>(xx_sum) - x_sum * x_sum;
    if (std::fabs(var) <= DBL_EPSILON) {
        a = 1.0;
        b = 0.0;
        c = -x_sum;
        return false;
    }
    double const m = (static_cast<double>(xy_sum) - x_sum * y_sum) / var;
    a = m;
    b = -1.0;
    c = y_sum - m * x_sum;
    return true;
}

template VELMO_API bool GeolineLeastSquare::fit_line_least_squares<int>(std::vector<Geocoordinate<int>> const&);
template VELMO_API bool GeolineLeastSquare::fit_line_least_squares<float>(
    std::vector<Geocoordinate<float>> const&);
template VELMO_API bool GeolineLeastSquare::fit_line_least_squares<double>(
    std::vector<Geocoordinate<double>> const&);
template VELMO_API bool GeolineLeastSquare::fit_line_weighted_least_squares<float>(
    std::vector<Geocoordinate<float>> const&, std::vector<double>&);
template VELMO_API bool GeolineLeastSquare::fit_line_weighted_least_squares<double>(
    std::vector<Geocoordinate<double>> const&, std::vector<double>&);

}  // namespace geometric
