#ifndef VELMO_IMAGING_GEOMETRY_GEOBOX_H
#define VELMO_IMAGING_GEOMETRY_GEOBOX_H

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// An axis-aligned box of inclusive pixel bounds. The default box is empty and
// grows to hold every point passed to reset.
template <class T>
class Geobox {
public:
    Geobox() : max_x(-1000), max_y(-1000), min_x(100000), min_y(100000) {}
    Geobox(T max_x_value, T max_y_value, T min_x_value, T min_y_value)
        : max_x(max_x_value), max_y(max_y_value), min_x(min_x_value), min_y(min_y_value) {}

    bool is_empty() const { return max_x < min_x || max_y < min_y; }
    T width() const { return max_x - min_x + 1; }
    T height() const { return max_y - min_y + 1; }
    // 0 for an empty box, whose extent would overflow.
    T area() const { return is_empty() ? 0 : width() * height(); }
    T diagonal() const {
        if (is_empty())
            return 0;
        T const w = width();
        T const h = height();
        return static_cast<T>(std::sqrt(static_cast<float>(w * w + h * h)));
    }

    // Includes the point: the box only ever grows.
    void reset(Geocoordinate<T> const& p) {
        min_x = std::min(min_x, p.x);
        max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y);
        max_y = std::max(max_y, p.y);
    }

    bool contain(Geobox const& other) const {
        return other.min_x >= min_x && other.min_x <= max_x && other.max_x >= min_x &&
               other.max_x <= max_x && other.min_y >= min_y && other.min_y <= max_y &&
               other.max_y >= min_y && other.max_y <= max_y;
    }

    // Boxes that share only an edge or a corner intersect.
    bool intersect(Geobox const& other) const {
        return !(min_x > other.max_x || max_x < other.min_x || min_y > other.max_y ||
                 max_y < other.min_y);
    }

    // The strip from the old right edge, d + 1 pixels wide.
    Geobox& move_right(T d) {
        min_x = max_x;
        max_x = max_x + d;
        return *this;
    }

    T max_x;
    T max_y;
    T min_x;
    T min_y;
};

}  // namespace geometric

#endif
