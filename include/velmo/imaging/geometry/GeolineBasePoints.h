#ifndef VELMO_IMAGING_GEOMETRY_GEOLINEBASEPOINTS_H
#define VELMO_IMAGING_GEOMETRY_GEOLINEBASEPOINTS_H

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"
#include "velmo/imaging/geometry/LineFunctions.h"
#include "velmo/imaging/geometry/TruncatingSum.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

// A line together with the points that carry it (T = int or float).
template <class T>
class GeolineBasePoints : public GeolineBase {
public:
    GeolineBasePoints() = default;
    explicit GeolineBasePoints(GeolineBase const& line) : GeolineBase(line) {}

    void clear() {
        GeolineBase::clear();
        points.clear();
    }

    // The line through p and q, which become the points. A vertical pair
    // (no x difference; within FLT_EPSILON for float) gives x = p.x.
    void use_two_points(Geocoordinate<T> const& p, Geocoordinate<T> const& q) {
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

    // The line at the angle (degrees) through p; 90 degrees gives the huge
    // slope tan returns, never a vertical line.
    void use_angle_and_point(double angle, Geocoordinate<float> const& p) {
        static_assert(std::is_same_v<T, float>, "a line from an angle holds float points");
        a = std::tan(angle * 3.141592653589793 / 180.0);
        b = -1.0;
        c = static_cast<double>(p.y) - static_cast<double>(p.x) * a;
        points.assign({p});
    }

    Geocoordinate<T>& first_point() { return point_at(0); }
    Geocoordinate<T>& second_point() { return point_at(1); }

    // Mean coordinates, summed in int and truncated; 0 without points.
    int average_x_coordinate() const { return average_of(&Geocoordinate<T>::x); }
    int average_y_coordinate() const { return average_of(&Geocoordinate<T>::y); }

    // The length of the polyline through the points.
    double length() const {
        double total = 0.0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            double const dx = static_cast<double>(points[i].x - points[i - 1].x);
            double const dy = static_cast<double>(points[i].y - points[i - 1].y);
            total += std::sqrt(dx * dx + dy * dy);
        }
        return total;
    }

    // The mean distance of the points from line, summed with truncation after
    // every point; 0 without points.
    double distance_between_linesegment_and_line(GeolineBase const& line) const {
        if (points.empty())
            return 0.0;
        std::vector<double> distances;
        calculate_point_line_distances(line, points, distances);
        TruncatingSum<double> sum;
        for (double d : distances)
            sum.add(d);
        return sum.value() / static_cast<double>(points.size());
    }

    std::vector<Geocoordinate<T>> points;

private:
    static bool is_zero_step(T dx) {
        if constexpr (std::is_same_v<T, float>)
            return std::fabs(static_cast<double>(dx)) <= FLT_EPSILON;
        else
            return dx == 0;
    }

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
