/*
 * Walks the pixels of a rotated rectangle column by column, from its leftmost corner to its
 * rightmost. Initialisation builds the four corners and rotates their order so that index 0 is
 * leftmost and index 2 rightmost, then parks the iterator one column early and lets the first
 * increment find the first pixel. Each increment moves up within the column, and once past y_end
 * it takes the next column and recomputes the y range from the edges. The edge choice relies on
 * that corner order, so an iterator has to come from the initialiser.
 */
#include "velmo/analysis/lsd/RectangleIterator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "velmo/analysis/lsd/NFAEnhancer.h"

namespace geometric {

namespace {

// y on the edge (x1, y1)-(x2, y2) at x; a vertical edge gives its lower end.
double edge_low(double x, double x1, double y1, double x2, double y2) {
    if (is_double_equal(x1, x2))
        return std::min(y1, y2);
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

// The same; a vertical edge gives its upper end.
double edge_high(double x, double x1, double y1, double x2, double y2) {
    if (is_double_equal(x1, x2))
        return std::max(y1, y2);
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

// Picks the corner that becomes index 0. From there, index 1 follows along the upper boundary and
// index 3 along the lower one.
int corner_rotation(LineSegmentRect const& rect) {
    if (rect.x1 < rect.x2 && rect.y1 <= rect.y2)
        return 0;
    if (rect.x1 >= rect.x2 && rect.y1 < rect.y2)
        return 1;
    if (rect.x1 > rect.x2 && rect.y1 >= rect.y2)
        return 2;
    return 3;
}

}  // namespace

RectangleIterator initialize_rectangle_iterator(LineSegmentRect const& rect) {
    double const half = rect.width / 2.0;
    double const c = std::cos(rect.theta);
    double const s = std::sin(rect.theta);
    double const corner_x[4] = {rect.x1 - s * half, rect.x2 - s * half, rect.x2 + s * half, rect.x1 + s * half};
    double const corner_y[4] = {rect.y1 + c * half, rect.y2 + c * half, rect.y2 - c * half, rect.y1 - c * half};
    int const offset = corner_rotation(rect);
    RectangleIterator it{};
    for (int i = 0; i < 4; ++i) {
        it.vx[i] = corner_x[(offset + i) % 4];
        it.vy[i] = corner_y[(offset + i) % 4];
    }
    // A rectangle with a coordinate that is not finite covers no pixel.
    for (int i = 0; i < 4; ++i) {
        // Tested before the casts below, because converting a NaN or an infinity to an integer is
        // undefined. Setting x = 0 beyond vx[2] = -1 leaves an empty column range.
        if (!std::isfinite(it.vx[i]) || !std::isfinite(it.vy[i])) {
            it.vx[2] = -1.0;
            it.x = 0;
            return it;
        }
    }
    // One column before the first, with y_end at -DBL_MAX, so the increment enters its loop at
    // once. For (0,0)-(4,0) with theta 0 and width 2, x starts at -1 and the first pixel becomes
    // (0,-1), followed by (0,0) and (0,1).
    it.x = static_cast<long long>(std::ceil(it.vx[0])) - 1;
    it.y = static_cast<long long>(std::ceil(it.vy[0]));
    it.y_start = -DBL_MAX;
    it.y_end = -DBL_MAX;
    increase_rectangle_iterator(it);
    return it;
}

void increase_rectangle_iterator(RectangleIterator& it) {
    if (!is_rectangle_iterator_end(it))
        ++it.y;
    // A loop rather than a single step, since a thin slanted rectangle can have a column whose y
    // range holds no whole number; such columns are passed over.
    while (static_cast<double>(it.y) > it.y_end && !is_rectangle_iterator_end(it)) {
        ++it.x;
        if (is_rectangle_iterator_end(it))
            return;
        double const x = static_cast<double>(it.x);
        it.y_start = x < it.vx[3] ? edge_low(x, it.vx[0], it.vy[0], it.vx[3], it.vy[3])
                                  : edge_low(x, it.vx[3], it.vy[3], it.vx[2], it.vy[2]);
        it.y_end = x < it.vx[1] ? edge_high(x, it.vx[0], it.vy[0], it.vx[1], it.vy[1])
                                : edge_high(x, it.vx[1], it.vy[1], it.vx[2], it.vy[2]);
        it.y = static_cast<long long>(std::ceil(it.y_start));
    }
}

}  // namespace geometric
