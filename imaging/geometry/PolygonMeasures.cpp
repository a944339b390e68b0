/*
 * Measures polygons given as corner lists and relates them to a box. Float corners are summed
 * directly, while int corners go through a Boost polygon that is corrected before its area or
 * perimeter is taken. The ratios divide by the box measures, so the box must have a nonzero area
 * and perimeter.
 */
#include "velmo/imaging/geometry/PolygonMeasures.h"

#include <cmath>
#include <cstddef>

#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/area.hpp>
#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/perimeter.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

namespace geometric {

namespace {

using IntPoint = boost::geometry::model::d2::point_xy<int>;
using IntPolygon = boost::geometry::model::polygon<IntPoint>;

// A clockwise, closed polygon of the points, closed and oriented by correct.
IntPolygon corrected_polygon(std::vector<Geocoordinate<int>> const& points) {
    IntPolygon polygon;
    for (Geocoordinate<int> const& p : points)
        polygon.outer().push_back(IntPoint(p.x, p.y));
    // Boost areas are signed by orientation; without this step a counter-clockwise outline would
    // give a negative area and negative ratios.
    boost::geometry::correct(polygon);
    return polygon;
}

}  // namespace

// Sums the cross products of neighbouring corners and halves the absolute value, so either
// orientation works. The square (0,0), (2,0), (2,2), (0,2) adds 0 + 4 + 4 + 0 = 8 and has area 4.
float calculate_polygon_area(std::vector<Geocoordinate<float>> const& points) {
    std::size_t const n = points.size();
    if (n < 3)
        return 0.0f;
    float sum = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        Geocoordinate<float> const& p = points[i];
        // The modulo joins the last corner to the first, so the list need not repeat its first
        // point.
        Geocoordinate<float> const& q = points[(i + 1) % n];
        sum += p.x * q.y - q.x * p.y;
    }
    return static_cast<float>(std::fabs(static_cast<double>(sum)) * 0.5);
}

void calculate_polygon_inner_outer_ratio(std::vector<Geocoordinate<int>> const& points, Geobox<int> const& box,
                                         float& area_ratio, float& perimeter_ratio) {
    IntPolygon const polygon = corrected_polygon(points);
    double const area = boost::geometry::area(polygon);
    area_ratio = static_cast<float>(area / static_cast<double>(box.area()));
    float const perimeter = static_cast<float>(boost::geometry::perimeter(polygon));
    perimeter_ratio = perimeter / static_cast<float>(2 * (box.width() + box.height()));
}

double calculate_polygon_thickness(std::vector<Geocoordinate<int>> const& points, Geobox<int> const& box) {
    IntPolygon const polygon = corrected_polygon(points);
    return boost::geometry::area(polygon) / static_cast<double>(box.area());
}

}  // namespace geometric
