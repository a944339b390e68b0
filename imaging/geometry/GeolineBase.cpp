/*
 * Holds a line as the coefficients of a*x + b*y + c = 0 and derives its direction from them.
 * Comparison works on the raw coefficients, so the same line with doubled coefficients compares
 * unequal. A line whose a and b are both zero has no direction and counts as empty.
 */
#include "velmo/imaging/geometry/GeolineBase.h"

#include <cfloat>
#include <cmath>

#include "imaging/detail/Angles.h"
#include "imaging/detail/Checks.h"

namespace geometric {

static_assert(sizeof(GeolineBase) == 3 * sizeof(double), "a line is its three coefficients");

void GeolineBase::clear() {
    a = 0.0;
    b = 0.0;
    c = 0.0;
}

bool GeolineBase::is_empty() const { return a == 0.0 && b == 0.0; }

bool GeolineBase::is_horizontal_line() const { return a == 0.0; }

bool GeolineBase::is_vertical_line() const { return b == 0.0; }

// atan of the slope -a/b lies between -90 and 90 degrees, so negative results are raised by 180: a
// = 1, b = 1 gives -45, then 135. A near-zero b is taken first as vertical, which avoids the
// division.
double GeolineBase::angle() const {
    if (std::fabs(b) <= DBL_EPSILON)
        return 90.0;
    double const t = std::atan(-a / b) / detail::pi * 180.0;
    return t < 0.0 ? t + 180.0 : t;
}

bool GeolineBase::operator==(GeolineBase const& other) const {
    return std::fabs(c - other.c) <= DBL_EPSILON && std::fabs(a - other.a) <= DBL_EPSILON &&
           std::fabs(b - other.b) <= DBL_EPSILON;
}

bool GeolineBase::operator!=(GeolineBase const& other) const { return !(*this == other); }

std::vector<double> GeolineBase::obtain_coefficients() const { return {a, b, c}; }

// Appends to out and keeps what it already holds.
void GeolineBase::obtain_coefficients(std::vector<double>& out) const {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

void GeolineBase::set_coef(std::vector<double> const& coefficients) {
    detail::require(coefficients.size() >= 3, "a line needs three coefficients");
    a = coefficients[0];
    b = coefficients[1];
    c = coefficients[2];
}

}  // namespace geometric
