/*
 * Finds a vanishing point from weighted margin lines. With three or more lines the light ones are
 * dropped, then a plain and a weighted candidate are made from the remaining dual points, and a
 * point already in vp may join them. The final choice is made by select_best_vanishing_point over
 * all the lines, dropped ones included.
 */
#include "velmo/analysis/vpoint/VpointMarginSolver.h"

#include <cstddef>

#include "analysis/vpoint/DualLines.h"
#include "velmo/analysis/vpoint/VanishingPointFunctions.h"

namespace geometric {

namespace {

// The lines whose weight reaches (1/n)/3, in order; with fewer than two of
// them, every line but the (first) lightest.
std::vector<std::size_t> heavy_lines(std::vector<double> const& weights, std::size_t n) {
    // For four lines the limit is 1/12, about 0.083, a third of an equal share when weights sum to
    // one.
    float const limit = (1.0f / static_cast<float>(n)) / 3.0f;
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < n; ++i)
        if (weights[i] >= limit)
            kept.push_back(i);
    if (kept.size() >= 2)
        return kept;
    // Dropping one line still leaves two, as the caller comes here only with three or more.
    std::size_t lightest = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (weights[i] < weights[lightest])
            lightest = i;
    kept.clear();
    for (std::size_t i = 0; i < n; ++i)
        if (i != lightest)
            kept.push_back(i);
    return kept;
}

}  // namespace

VpointMarginSolver::VpointMarginSolver(int width_value, int height_value, float angle_threshold_value,
                                       Direction direction_value)
    : width(width_value), height(height_value), direction(direction_value), angle_threshold(angle_threshold_value) {}

VanishingPointOutput VpointMarginSolver::perform_margin_vpoint_searching(std::vector<GeolineBase> const& lines,
                                                                         std::vector<double>& weights,
                                                                         Geocoordinate<double>& vp,
                                                                         float reference_angle) const {
    std::size_t const n = lines.size();
    if (n < 2 || weights.size() < n)
        return NO_VANISHING_POINT;
    std::vector<Geocoordinate<double>> duals;
    lines_to_dual_points(lines, duals);
    if (n >= 3) {
        std::vector<std::size_t> const kept = heavy_lines(weights, n);
        std::vector<Geocoordinate<double>> kept_duals;
        std::vector<double> kept_weights;
        for (std::size_t i : kept) {
            kept_duals.push_back(duals[i]);
            kept_weights.push_back(weights[i]);
        }
        // Points and weights are replaced together to stay matched by position; the caller's
        // weights therefore shrink to the kept lines.
        duals.swap(kept_duals);
        weights.swap(kept_weights);
    }
    std::vector<Geocoordinate<double>> candidates = {dual_lines::plain_candidate(duals),
                                                     dual_lines::weighted_candidate(duals, weights)};
    // (0, 0) on entry means there is no earlier point. Any other value competes on equal terms and
    // must pass the same thresholds.
    if (vp != Geocoordinate<double>(0.0, 0.0))
        candidates.push_back(vp);
    return select_best_vanishing_point(width, height, direction, angle_threshold, candidates, lines, reference_angle,
                                       vp, NO_EARLIER_CANDIDATE, false);
}

}  // namespace geometric
