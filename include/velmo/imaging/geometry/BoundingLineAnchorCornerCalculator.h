#ifndef VELMO_IMAGING_GEOMETRY_BOUNDINGLINEANCHORCORNERCALCULATOR_H
#define VELMO_IMAGING_GEOMETRY_BOUNDINGLINEANCHORCORNERCALCULATOR_H

#include "velmo/export.h"
#include "velmo/imaging/geometry/BoundingLine.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

class VELMO_API BoundingLineAnchorCornerCalculator {
public:
    BoundingLineAnchorCornerCalculator(int width, int height);

    // Where a side crosses the image's middle column (top, bottom) or middle
    // row (left, right), clamped into the image. Other positions leave point as it was.
    void obtainAnchorPoint(GeolineBase const& line, BoundingLinePosition position, Geocoordinate<float>& point) const;

    int image_width;
    int image_height;
};

}  // namespace geometric

#endif
