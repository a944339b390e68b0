#ifndef VELMO_IMAGING_GEOMETRY_GEOLINELEASTSQUARE_H
#define VELMO_IMAGING_GEOMETRY_GEOLINELEASTSQUARE_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// A line fitted by least squares as y = m·x + c, stored as (m, -1, c), or as
// the vertical line (1, 0, -x) when the points have no spread in x.
class VELMO_API GeolineLeastSquare : public GeolineBase {
public:
    using GeolineBase::GeolineBase;
    GeolineLeastSquare() = default;
    explicit GeolineLeastSquare(GeolineBase const& line) : GeolineBase(line) {}

    // Points of int, float or double. True when the vertical line was taken
    // (|var x| < FLT_EPSILON), false for a regular fit.
    template <class T>
    bool fit_line_least_squares(std::vector<Geocoordinate<T>> const& points);

    // Points of float or double, one weight per point (at least); the weights
    // come back normalised to sum 1. True for a regular fit, false when the
    // vertical line was taken (|var x| <= DBL_EPSILON). Throws
    // Geometricexception when there are fewer weights than points.
    template <class T>
    bool fit_line_weighted_least_squares(std::vector<Geocoordinate<T>> const& points,
                                         std::vector<double>& weights);
};

}  // namespace geometric

#endif
