/*
 * Derives vanishing points either from the crossing of two lines or from a line fitted through
 * dual points. The three candidate functions differ only in the fit they hand to a common helper,
 * which drops points that are not finite and converts the fitted line back to a point.
 */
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

// The fit of the finite points (with their weights when there are weights)
// turned into its vanishing point; undefined without a finite point.
template <class Fit>
Geocoordinate<double> fit_finite(Points const& points, std::vector<double> const* weights, Fit fit) {
    Points kept;
    std::vector<double> kept_weights;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!is_finite(points[i]))
            continue;
        // Point and weight are kept in the same step, so kept_weights[i] still belongs to kept[i]
        // after points have been skipped.
        kept.push_back(points[i]);
        if (weights != nullptr)
            kept_weights.push_back((*weights)[i]);
    }
    if (kept.empty())
        return undefined_point();
    return vanishing_point_of(fit(kept, kept_weights));
}

}  // namespace

bool is_finite(Geocoordinate<double> const& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool crossing(GeolineBase const& first, GeolineBase const& second, Geocoordinate<double>& vp) {
    Geocoordinate<double> p;
    // The crossing goes into a local first, so vp changes only once the result is known to be
    // finite.
    if (!calculate_line_intersection(first, second, p) || !is_finite(p))
        return false;
    vp = p;
    return true;
}

Geocoordinate<double> vanishing_point_of(GeolineBase const& dual_line) {
    // Dividing by c removes the line's arbitrary scale: (400, 100, 2) and (200, 50, 1) both give
    // (200, 50). A c of 0 yields infinite or NaN coordinates, which callers can detect with
    // is_finite.
    return Geocoordinate<double>(dual_line.a / dual_line.c, dual_line.b / dual_line.c);
}

Geocoordinate<double> plain_candidate(Points const& points) {
    return fit_finite(points, nullptr, [](Points const& kept, std::vector<double>&) {
        GeolineLeastSquare fit;
        fit.fit_line_least_squares(kept);
        return fit;
    });
}

Geocoordinate<double> weighted_candidate(Points const& points, std::vector<double> const& weights) {
    return fit_finite(points, &weights, [](Points const& kept, std::vector<double>& kept_weights) {
        GeolineLeastSquare fit;
        fit.fit_line_weighted_least_squares(kept, kept_weights);
        return fit;
    });
}

Geocoordinate<double> adaptive_candidate(Points const& points) {
    return fit_finite(points, nullptr, [](Points const& kept, std::vector<double>&) {
        GeolineAdaptiveLeastSquare fit;
        fit.fit_line_adaptive_least_squares(kept, true, kAdaptiveTolerance);
        return fit;
    });
}

}  // namespace dual_lines
}  // namespace geometric
