#ifndef VELMO_IMAGING_GEOMETRY_GEOCOORDINATE_H
#define VELMO_IMAGING_GEOMETRY_GEOCOORDINATE_H

#include <algorithm>
#include <cstddef>
#include <vector>

#include "velmo/export.h"

namespace geometric {

template <class T>
class Geocoordinate;

// The library's point distance: differences and squares in single precision,
// their sum and root in double, the result kept as float. Built with the
// library, so that it rounds the same in every caller.
VELMO_API float float_point_distance(Geocoordinate<float> const& a, Geocoordinate<float> const& b);

// A point in image coordinates: x across the columns, y down the rows.
template <class T>
class Geocoordinate {
public:
    Geocoordinate() : x(0), y(0) {}
    Geocoordinate(T x_value, T y_value) : x(x_value), y(y_value) {}
    explicit Geocoordinate(T v) : x(v), y(v) {}

    void set(T x_value, T y_value) {
        x = x_value;
        y = y_value;
    }

    bool operator==(Geocoordinate const& other) const { return x == other.x && y == other.y; }
    bool operator!=(Geocoordinate const& other) const { return x != other.x || y != other.y; }

    // The nearest point of the list (the first of equal ones).
    void nearest_distance(std::vector<Geocoordinate<float>> const& points, float& distance,
                          int& index) const {
        nearest_with_self_distance(points, distance, index, false);
    }

    // As nearest_distance, but a point equal to this one counts as 1e10 away.
    void nearest_distance_exclude_itself(std::vector<Geocoordinate<float>> const& points,
                                         float& distance, int& index) const {
        nearest_with_self_distance(points, distance, index, true);
    }

    // The nearest point whose position is not in `selected` (which comes back
    // sorted). With nothing left, distance is 10000 and index is unchanged.
    void nearest_distance_with_selected_points(std::vector<Geocoordinate<float>> const& points,
                                               float& distance, int& index,
                                               std::vector<int>& selected) const {
        std::sort(selected.begin(), selected.end());
        std::vector<Geocoordinate<float>> remaining(points);
        for (std::size_t k = 0; k < selected.size(); ++k) {
            std::ptrdiff_t const at = static_cast<std::ptrdiff_t>(selected[k]) - static_cast<std::ptrdiff_t>(k);
            if (at >= 0 && at < static_cast<std::ptrdiff_t>(remaining.size()))
                remaining.erase(remaining.begin() + at);
        }
        if (remaining.empty()) {
            distance = 10000.0f;
            return;
        }
        int i = 0;
        nearest_with_self_distance(remaining, distance, i, false);
        for (std::size_t k = 0; k < selected.size() && i >= selected[k]; ++k)
            ++i;
        index = i;
    }

    T x;
    T y;

private:
    float distance_to(Geocoordinate<float> const& p) const {
        return float_point_distance(Geocoordinate<float>(static_cast<float>(x), static_cast<float>(y)), p);
    }

    void nearest_with_self_distance(std::vector<Geocoordinate<float>> const& points, float& distance,
                                    int& index, bool exclude_self) const {
        if (points.empty())
            return;
        float best = 0.0f;
        int best_index = -1;
        for (std::size_t i = 0; i < points.size(); ++i) {
            bool const is_self = static_cast<float>(x) == points[i].x && static_cast<float>(y) == points[i].y;
            float const d = exclude_self && is_self ? 1e10f : distance_to(points[i]);
            if (best_index < 0 || d < best) {
                best = d;
                best_index = static_cast<int>(i);
            }
        }
        distance = best;
        index = best_index;
    }
};

// The free form of the exact comparison of both coordinates.
template <class T>
bool operator==(Geocoordinate<T> const& first, Geocoordinate<T> const& second) {
    return first.x == second.x && first.y == second.y;
}

}  // namespace geometric

#endif
