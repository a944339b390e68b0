#include "analysis/vpoint/DualLines.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "velmo/imaging/geometry/GeolineAdaptiveLeastSquare.h"
#include "velmo/imaging/geometry/GeolineLeastSquare.h"
#include "velmo/imaging/geometry/LineFunctions.h"

namespace geometric {
namespace dual_lines {

namespace {

double const kAdaptiveTolerance = 0.0001;

Geocoordinate<double> undefined_point() {
    double const nan = std::numeric_limits<double>::quiet_NaN();
    return Geocoordinate<double>(nan, nan);
}

// The finite points, and with weights their weights.
void finite_only(Points const& points, std::vector<double> const* weights, Points& kept,
                 std::vector<double>& kept_weights) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!is_finite(points[i]))
            continue;
        kept.push_back(points[i]);
        if (weights != nullptr)
            kept_weights.push_back((*weights)[i]);
    }
}

}  // namespace

bool is_finite(Geocoordinate<double> const& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool crossing(GeolineBase const& first, GeolineBase const& second, Geocoordinate<double>& vp) {
    Geocoordinate<double> p;
    if (!calculate_line_intersection(first, second, p) || !is_finite(p))
        return false;
    vp = p;
    return true;
}

Geocoordinate<double> vanishing_point_of(GeolineBase const& dual_line) {
    return Geocoordinate<double>(dual_line.a / dual_line.c, dual_line.b / dual_line.c);
}

Geocoordinate<double> plain_candidate(Points const& points) {
    Points kept;
    std::vector<double> unused;
    finite_only(points, nullptr, kept, unused);
    if (kept.empty())
        return undefined_point();
    GeolineLeastSquare fit;
    fit.fit_line_least_squares(kept);
    return vanishing_point_of(fit);
}

Geocoordinate<double> weighted_candidate(Points const& points, std::vector<double> const& weights) {
    Points kept;
    std::vector<double> kept_weights;
    finite_only(points, &weights, kept, kept_weights);
    if (kept.empty())
        return undefined_point();
    GeolineLeastSquare fit;
    fit.fit_line_weighted_least_squares(kept, kept_weights);
    return vanishing_point_of(fit);
}

Geocoordinate<double> adaptive_candidate(Points const& points) {
    Points kept;
    std::vector<double> unused;
    finite_only(points, nullptr, kept, unused);
    if (kept.empty())
        return undefined_point();
    GeolineAdaptiveLeastSquare fit;
    fit.fit_line_adaptive_least_squares(kept, true, kAdaptiveTolerance);
    return vanishing_point_of(fit);
}

}  // namespace dual_lines
}  // namespace geometric
