#ifndef VELMO_IMAGING_GEOMETRY_GEOLINEADAPTIVELEASTSQUARE_H
#define VELMO_IMAGING_GEOMETRY_GEOLINEADAPTIVELEASTSQUARE_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// A line fitted by least squares with weights that fall off exponentially with
// each point's distance from the previous fit. Points of float or double.
class VELMO_API GeolineAdaptiveLeastSquare : public GeolineBase {
public:
    static constexpr int MAXIMUM_LOOP = 10;

    using GeolineBase::GeolineBase;
    GeolineAdaptiveLeastSquare() = default;
    explicit GeolineAdaptiveLeastSquare(GeolineBase const& line) : GeolineBase(line) {}

    // Starts from the plain fit and refits with weights until the angle moves
    // less than tolerance degrees, at most MAXIMUM_LOOP times. With adaptive
    // set, the weight fall-off is scaled to the largest initial distance.
    template <class T>
    void fit_line_adaptive_least_squares(std::vector<Geocoordinate<T>> const& points, bool adaptive,
                                         double tolerance);

    // swap 0 fits y over x; any other value fits x over y and converts back.
    template <class T>
    void fit_line_in_orientation(std::vector<Geocoordinate<T>> const& points, int swap, double tolerance,
                                 bool adaptive);

    // Both orientations; keeps the one with the smaller distance sum, the
    // exchanged one on a tie.
    template <class T>
    void fit_line_best_orientation(std::vector<Geocoordinate<T>> const& points, bool adaptive);

    // The bit-level approximation of e^x used for the weights: 0 below -100.
    static double fastexp(double x);
};

}  // namespace geometric

#endif
