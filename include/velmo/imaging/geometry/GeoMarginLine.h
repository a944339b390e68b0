#ifndef VELMO_IMAGING_GEOMETRY_GEOMARGINLINE_H
#define VELMO_IMAGING_GEOMETRY_GEOMARGINLINE_H

#include "velmo/export.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// The line along a text margin; a plain line with a name of its own.
class VELMO_API GeoMarginLine : public GeolineBase {
public:
    using GeolineBase::GeolineBase;
    GeoMarginLine() = default;
    explicit GeoMarginLine(GeolineBase const& line) : GeolineBase(line) {}
};

}  // namespace geometric

#endif
