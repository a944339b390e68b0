#ifndef VELMO_IMAGING_GEOMETRY_GEOTEXTLINE_H
#define VELMO_IMAGING_GEOMETRY_GEOTEXTLINE_H

#include "velmo/export.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// The line of a text row; a plain line with a name of its own.
class VELMO_API GeoTextLine : public GeolineBase {
public:
    using GeolineBase::GeolineBase;
    GeoTextLine() = default;
    explicit GeoTextLine(GeolineBase const& line) : GeolineBase(line) {}
};

}  // namespace geometric

#endif
