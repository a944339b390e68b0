#ifndef VELMO_IMAGING_GEOMETRY_GEOLINEBASEPOINTS_H
#define VELMO_IMAGING_GEOMETRY_GEOLINEBASEPOINTS_H

#include <cstddef>
#include <type_traits>
#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

// A line together with the points that carry it, for T = int and float. The
// members that compute are built with the library (instances for int and
// float points), so that their rounding does not depend on the caller's
// compiler flags.
template <class T>
class VELMO_API GeolineBasePoints : public GeolineBase {
public:
    GeolineBasePoints() = default;
    explicit GeolineBasePoints(GeolineBase const& line) : GeolineBase(line) {}

    void clear() {
        GeolineBase::clear();
        points.clear();
    }

    // The line through p and q, which become the points. A vertical pair
    // (no x difference; within FLT_EPSILON for float) gives x = p.x.
    void use_two_points(Geocoordinate<T> const& p, Geocoordinate<T> const& q);

    // The line at the angle (degrees) through p, for float points; 90
    // degrees gives the huge slope tan returns, never a vertical line.
    void use_angle_and_point(double angle, Geocoordinate<float> const& p);

    Geocoordinate<T>& first_point() { return point_at(0); }
    Geocoordinate<T>& second_point() { return point_at(1); }

    // Mean coordinates, summed in int and truncated; 0 without points.
    int average_x_coordinate() const { return average_of(&Geocoordinate<T>::x); }
    int average_y_coordinate() const { return average_of(&Geocoordinate<T>::y); }

    // The length of the polyline through the points.
    double length() const;

    // The mean distance of the points from line, summed with truncation after
    // every point; 0 without points.
    double distance_between_linesegment_and_line(GeolineBase const& line) const;

    std::vector<Geocoordinate<T>> points;

private:
    Geocoordinate<T>& point_at(std::size_t i) {
        if (i >= points.size())
            throw Geometricexception("the line holds too few points");
        return points[i];
    }

    int average_of(T Geocoordinate<T>::*coordinate) const {
        static_assert(std::is_same_v<T, int>, "mean coordinates are taken of int points");
        if (points.empty())
            return 0;
        int sum = 0;
        for (Geocoordinate<T> const& p : points)
            sum += static_cast<int>(p.*coordinate);
        return sum / static_cast<int>(points.size());
    }
};

}  // namespace geometric

#endif
