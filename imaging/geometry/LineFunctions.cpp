/*
 * Computes where two lines cross and how far points lie from a line. Both work in double on the
 * coefficients and convert to the requested type only when storing a result. The public distance
 * overloads pass their arguments to one template, which sizes the output to match the points.
 */
#include "velmo/imaging/geometry/LineFunctions.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <type_traits>

namespace geometric {

namespace {

// An int point takes the crossing only when it fits: a nearly parallel pair
// can put it far outside the int range, a broken line at NaN.
bool fits_int(double v) { return v >= -2147483648.0 && v < 2147483648.0; }

// Both coordinates are tested before either is written, so a rejected crossing leaves p unchanged.
// Conversion to int drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
template <class T>
bool store_crossing(double x, double y, Geocoordinate<T>& p) {
    if constexpr (std::is_same_v<T, int>) {
        if (!fits_int(x) || !fits_int(y))
            return false;
    }
    p.x = static_cast<T>(x);
    p.y = static_cast<T>(y);
    return true;
}

// The absolute value of a*x + b*y + c is divided by the length of (a, b), so coefficients of any
// scale give true distances. An empty line has length 0 and yields infinity or NaN, which callers
// must expect. The output vector is resized and overwritten, not appended to.
template <class Point, class Distance>
void point_line_distances(GeolineBase const& line, std::vector<Point> const& points,
                          std::vector<Distance>& distances) {
    distances.resize(points.size());
    double const norm = std::sqrt(line.a * line.a + line.b * line.b);
    for (std::size_t i = 0; i < points.size(); ++i) {
        double const x = static_cast<double>(points[i].x);
        double const y = static_cast<double>(points[i].y);
        distances[i] = static_cast<Distance>(std::fabs(line.a * x + line.b * y + line.c) / norm);
    }
}

}  // namespace

// Solves the two equations by determinants. Lines (1,-1,0) and (1,1,-4) give det = 2, x = 4 / 2 =
// 2 and y = 4 / 2 = 2.
template <class T>
bool calculate_line_intersection(GeolineBase const& first, GeolineBase const& second, Geocoordinate<T>& p) {
    double const det = first.a * second.b - second.a * first.b;
    // The limit is absolute, so lines with very small coefficients can count as parallel even when
    // their directions differ. p is not written then.
    if (std::fabs(det) <= DBL_EPSILON)
        return false;
    double const x = (first.b * second.c - second.b * first.c) / det;
    double const y = (second.a * first.c - first.a * second.c) / det;
    return store_crossing(x, y, p);
}

template VELMO_API bool calculate_line_intersection<float>(GeolineBase const&, GeolineBase const&,
                                                           Geocoordinate<float>&);
template VELMO_API bool calculate_line_intersection<int>(GeolineBase const&, GeolineBase const&,
                                                         Geocoordinate<int>&);
template VELMO_API bool calculate_line_intersection<double>(GeolineBase const&, GeolineBase const&,
                                                            Geocoordinate<double>&);

void calculate_point_line_distances(GeolineBase const& line, std::vector<Geocoordinate<int>> const& points,
                                    std::vector<double>& distances) {
    point_line_distances(line, points, distances);
}

void calculate_point_line_distances(GeolineBase const& line, std::vector<Geocoordinate<float>> const& points,
                                    std::vector<double>& distances) {
    point_line_distances(line, points, distances);
}

void calculate_point_line_distances(GeolineBase const& line, std::vector<Geocoordinate<double>> const& points,
                                    std::vector<double>& distances) {
    point_line_distances(line, points, distances);
}

void calculate_point_line_distances(GeolineBase const& line, std::vector<Geocoordinate<float>> const& points,
                                    std::vector<float>& distances) {
    point_line_distances(line, points, distances);
}

}  // namespace geometric
