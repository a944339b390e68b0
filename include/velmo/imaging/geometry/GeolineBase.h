#ifndef VELMO_IMAGING_GEOMETRY_GEOLINEBASE_H
#define VELMO_IMAGING_GEOMETRY_GEOLINEBASE_H

#include <vector>

#include "velmo/export.h"

namespace geometric {

// The straight line a·x + b·y + c = 0. Coefficients stay as they were computed
// (never normalised); a = b = 0 is the empty line.
class VELMO_API GeolineBase {
public:
    GeolineBase() : a(0.0), b(0.0), c(0.0) {}
    GeolineBase(double a_value, double b_value, double c_value) : a(a_value), b(b_value), c(c_value) {}

    void clear();
    bool is_empty() const;
    bool is_horizontal_line() const;
    bool is_vertical_line() const;

    // Degrees in [0, 180): 0 along the x axis, below 90 where y grows with x,
    // exactly 90 when b is (nearly) zero.
    double angle() const;

    // Equal when every coefficient differs by at most DBL_EPSILON.
    bool operator==(GeolineBase const& other) const;
    bool operator!=(GeolineBase const& other) const;

    std::vector<double> obtain_coefficients() const;
    // Appends a, b, c to out without clearing it.
    void obtain_coefficients(std::vector<double>& out) const;
    // Takes the first three values; throws Geometricexception when there are fewer.
    void set_coef(std::vector<double> const& coefficients);

    double a;
    double b;
    double c;
};

}  // namespace geometric

#endif
