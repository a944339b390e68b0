#ifndef VELMO_ANALYSIS_LSD_RECTANGLEITERATOR_H
#define VELMO_ANALYSIS_LSD_RECTANGLEITERATOR_H

#include "velmo/analysis/lsd/LineSegmentRect.h"
#include "velmo/export.h"

namespace geometric {

// Walks the pixels of a rectangle column by column, left to right, and in
// each column from the lower edge up to the upper one.
struct RectangleIterator {
    double vx[4];  // corners, the first with the smallest x
    double vy[4];
    double y_start;  // the current column's limits
    double y_end;
    long long x;
    long long y;
};

VELMO_API RectangleIterator initialize_rectangle_iterator(LineSegmentRect const& rect);
VELMO_API void increase_rectangle_iterator(RectangleIterator& it);
inline bool is_rectangle_iterator_end(RectangleIterator const& it) { return static_cast<double>(it.x) > it.vx[2]; }

}  // namespace geometric

#endif
