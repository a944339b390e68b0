#ifndef VELMO_TESTS_SUPPORT_LINEDISTANCES_H
#define VELMO_TESTS_SUPPORT_LINEDISTANCES_H

// How far a point lies from a line or a segment, worked out in double as
// the tests check the library's lines with; points of any coordinate type.

#include <cmath>

#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/geometry/GeolineBase.h>

namespace velmo_test {

// |a x + b y + c| / sqrt(a^2 + b^2).
template <class T>
double distance_to_line(geometric::GeolineBase const& line, geometric::Geocoordinate<T> const& p) {
    return std::fabs(line.a * p.x + line.b * p.y + line.c) / std::hypot(line.a, line.b);
}

// The distance of p from the segment ab, the projection held to the
// segment; a segment of one point is that point.
template <class T>
double segment_distance(geometric::Geocoordinate<T> const& p, geometric::Geocoordinate<T> const& a,
                        geometric::Geocoordinate<T> const& b) {
    double const dx = b.x - a.x, dy = b.y - a.y;
    double const length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = std::fmax(0.0, std::fmin(1.0, t));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace velmo_test

#endif
