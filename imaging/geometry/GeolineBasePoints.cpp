/*
 * Builds lines from points and keeps those points beside the coefficients, so that the line also
 * stands for a polyline. The two builders replace both the coefficients and the stored points;
 * length and the mean distance to another line then read only the points. Sloped lines are written
 * as m*x - y + c = 0, vertical ones as x + c = 0.
 */
#include "velmo/imaging/geometry/GeolineBasePoints.h"

#include <cfloat>
#include <cmath>

#include "imaging/detail/Angles.h"
#include "imaging/geometry/TruncatingSum.h"
#include "velmo/imaging/geometry/LineFunctions.h"

namespace geometric {

namespace {

// Float steps count as zero within FLT_EPSILON, other types only when exactly zero; this decides
// between the vertical form and a division by dx.
template <class T>
bool is_zero_step(T dx) {
    if constexpr (std::is_same_v<T, float>)
        return std::fabs(static_cast<double>(dx)) <= FLT_EPSILON;
    else
        return dx == 0;
}

}  // namespace

// For (3,5) and (1,1), dx = 2 and dy = 4 give m = 2 and c = 1 - 1 * 2 = -1, and the first point
// checks as 2*3 - 5 - 1 = 0.
template <class T>
void GeolineBasePoints<T>::use_two_points(Geocoordinate<T> const& p, Geocoordinate<T> const& q) {
    T const dx = p.x - q.x;
    if (is_zero_step(dx)) {
        a = 1.0;
        b = 0.0;
        c = -static_cast<double>(p.x);
    } else {
        T const dy = p.y - q.y;
        double const m = static_cast<double>(dy) / static_cast<double>(dx);
        a = m;
        b = -1.0;
        c = static_cast<double>(q.y) - static_cast<double>(q.x) * m;
    }
    points.assign({p, q});
}

template <class T>
void GeolineBasePoints<T>::use_angle_and_point(double angle, Geocoordinate<float> const& p) {
    static_assert(std::is_same_v<T, float>, "a line from an angle holds float points");
    a = std::tan(detail::degrees_to_radians(angle));
    b = -1.0;
    c = static_cast<double>(p.y) - static_cast<double>(p.x) * a;
    points.assign({p});
}

template <class T>
double GeolineBasePoints<T>::length() const {
    double total = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        double const dx = static_cast<double>(points[i].x - points[i - 1].x);
        double const dy = static_cast<double>(points[i].y - points[i - 1].y);
        total += std::sqrt(dx * dx + dy * dy);
    }
    return total;
}

// The sum is cut to an int after every addition, so the mean comes out low: distances 1.5, 1.5 and
// 1.5 run through totals 1, 2 and 3 and give 1, not 1.5.
template <class T>
double GeolineBasePoints<T>::distance_between_linesegment_and_line(GeolineBase const& line) const {
    if (points.empty())
        return 0.0;
    std::vector<double> distances;
    calculate_point_line_distances(line, points, distances);
    TruncatingSum<double> sum;
    for (double d : distances)
        sum.add(d);
    return sum.value() / static_cast<double>(points.size());
}

// The template bodies are visible only in this source file, so a further point type needs its own
// instantiation here.
template void GeolineBasePoints<int>::use_two_points(Geocoordinate<int> const&, Geocoordinate<int> const&);
template void GeolineBasePoints<float>::use_two_points(Geocoordinate<float> const&, Geocoordinate<float> const&);
template void GeolineBasePoints<float>::use_angle_and_point(double, Geocoordinate<float> const&);
template double GeolineBasePoints<int>::length() const;
template double GeolineBasePoints<float>::length() const;
template double GeolineBasePoints<int>::distance_between_linesegment_and_line(GeolineBase const&) const;
template double GeolineBasePoints<float>::distance_between_linesegment_and_line(GeolineBase const&) const;

}  // namespace geometric
