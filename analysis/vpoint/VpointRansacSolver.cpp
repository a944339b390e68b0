/*
 * Searches for a vanishing point by a RANSAC line fit over the dual points of the input lines.
 * Both searches first settle the cases of up to two lines, then fit, gather the inliers and build
 * candidates from them. The plain search intersects two inliers directly and takes a refit point
 * for the vertical direction; the one with pairs and weights always lets
 * select_best_vanishing_point decide. The fit takes its settings from member fields, so a search
 * must set pairs and use_pairs before calling fit_dual_points.
 */
#include "velmo/analysis/vpoint/VpointRansacSolver.h"

#include <cstddef>

#include "analysis/vpoint/DualLines.h"
#include "velmo/analysis/vpoint/VanishingPointFunctions.h"

namespace geometric {

namespace {

// Vertical dual points and the threshold are scaled by this for the fit, so
// that the fit's vertical-line test does not take near-vertical dual sets.
double const kVerticalScale = 100000.0;
// Position of the caller's point in the candidate list, after the two computed ones; adding a
// candidate before it means changing this number.
int const kEarlierCandidate = 2;

void scale(std::vector<Geocoordinate<double>>& points, double factor) {
    for (Geocoordinate<double>& p : points) {
        p.x *= factor;
        p.y *= factor;
    }
}

// Indices are used unchecked, so they must be valid positions in points.
std::vector<Geocoordinate<double>> points_at(std::vector<Geocoordinate<double>> const& points,
                                             std::vector<int> const& indices) {
    std::vector<Geocoordinate<double>> out;
    out.reserve(indices.size());
    for (int index : indices)
        out.push_back(points[static_cast<std::size_t>(index)]);
    return out;
}

}  // namespace

VpointRansacSolver::VpointRansacSolver(Direction direction_value, int width_value, int height_value,
                                       RansacVanishingPointConstrains const& c)
    : direction(direction_value),
      threshold(c.threshold),
      probability(c.probability),
      use_pairs(c.use_pairs),
      count(c.count),
      angle_threshold(c.angle_threshold),
      width(width_value),
      height(height_value) {
    // The threshold is compared with distances between scaled points, so it needs the same factor:
    // 0.001 becomes 100. It is scaled once here and must not be scaled again per fit.
    if (direction == VERTICAL_DIRECTION)
        threshold *= kVerticalScale;
}

bool VpointRansacSolver::fit_dual_points(std::vector<GeolineBase> const& lines,
                                         std::vector<Geocoordinate<double>>& duals, std::vector<int>& inliers) const {
    lines_to_dual_points(lines, duals);
    bool const vertical = direction == VERTICAL_DIRECTION;
    if (vertical)
        scale(duals, kVerticalScale);
    GeoRansacLine r;
    r.threshold = threshold;
    r.probability = probability;
    r.use_pairs = use_pairs;
    r.pairs = pairs;
    r.count = count;
    if (!fit_line_ransac(r, duals, inliers))
        return false;
    // Candidates are computed in the original units, so the scaling is undone. After a failed fit
    // the points stay scaled, and both searches return without using them.
    if (vertical)
        scale(duals, 1.0 / kVerticalScale);
    return true;
}

VanishingPointOutput VpointRansacSolver::special_treatment_for_input_lines(std::vector<GeolineBase> const& lines,
                                                                           std::vector<int>& inliers,
                                                                           Geocoordinate<double>& vp) {
    if (lines.size() < 2)
        return NO_VANISHING_POINT;
    if (lines.size() > 2)
        return MORE_LINES_TO_SEARCH;
    // With just two lines both count as inliers, even if they prove parallel and give no point.
    inliers.push_back(0);
    inliers.push_back(1);
    return dual_lines::crossing(lines[0], lines[1], vp) ? VANISHING_POINT_FOUND : PARALLEL_LINE_PAIR;
}

VanishingPointOutput VpointRansacSolver::perform_ransac_vpoint_searching(std::vector<GeolineBase> const& lines,
                                                                         std::vector<int>& inliers,
                                                                         Geocoordinate<double>& vp) {
    VanishingPointOutput const few = special_treatment_for_input_lines(lines, inliers, vp);
    if (few != MORE_LINES_TO_SEARCH)
        return few;
    // No pairs are passed to this search, and fit_dual_points copies this flag into the fit.
    use_pairs = false;
    std::vector<Geocoordinate<double>> duals;
    if (!fit_dual_points(lines, duals, inliers))
        return NO_VANISHING_POINT;
    std::vector<Geocoordinate<double>> const inlier_points = points_at(duals, inliers);
    if (inliers.size() <= 1)
        return NO_VANISHING_POINT;
    // Two lines fix their crossing exactly, so no refit or candidate choice is needed.
    if (inliers.size() == 2)
        return dual_lines::crossing(lines[static_cast<std::size_t>(inliers[0])],
                                    lines[static_cast<std::size_t>(inliers[1])], vp)
                   ? VANISHING_POINT_FOUND
                   : PARALLEL_LINE_PAIR;
    // The vertical refit is accepted without an angle test; it only has to be finite, and vp is
    // left alone if it is not.
    if (direction == VERTICAL_DIRECTION) {
        Geocoordinate<double> const refit = dual_lines::adaptive_candidate(inlier_points);
        if (!dual_lines::is_finite(refit))
            return NO_VANISHING_POINT;
        vp = refit;
        return VANISHING_POINT_FOUND;
    }
    // The horizontal direction is judged against a reference angle of 0, and a point already in vp
    // is not a candidate here.
    std::vector<Geocoordinate<double>> const candidates = {dual_lines::plain_candidate(inlier_points),
                                                           dual_lines::adaptive_candidate(inlier_points)};
    std::vector<GeolineBase> inlier_lines;
    select_lines_by_index(lines, inliers, inlier_lines);
    return select_best_vanishing_point(width, height, direction, angle_threshold, candidates, inlier_lines, 0.0f, vp,
                                       NO_EARLIER_CANDIDATE, false);
}

VanishingPointOutput VpointRansacSolver::perform_ransac_vpoint_searching(
    std::vector<GeolineBase> const& lines, std::vector<std::pair<int, int>> const& line_pairs,
    std::vector<double> const& weights, std::vector<int>& inliers, Geocoordinate<double>& vp, float reference_angle,
    bool with_boundary_line) {
    VanishingPointOutput const few = special_treatment_for_input_lines(lines, inliers, vp);
    if (few != MORE_LINES_TO_SEARCH)
        return few;
    // Checked after the short cases, which need no weights; later each inlier index is looked up
    // in weights.
    if (weights.size() < lines.size())
        return NO_VANISHING_POINT;
    // Must come before the fit, which reads the pairs from this member.
    pairs = line_pairs;
    std::vector<Geocoordinate<double>> duals;
    if (!fit_dual_points(lines, duals, inliers))
        return NO_VANISHING_POINT;

    // The boundary line is the last input line and is kept even if the fit rejected it. With six
    // lines, inliers 0, 2, 3 become 0, 2, 3, 5. It has to end the list because
    // select_best_vanishing_point may judge by the last line alone.
    int const last = static_cast<int>(lines.size()) - 1;
    if (with_boundary_line && (inliers.empty() || inliers.back() != last))
        inliers.push_back(last);
    // Points, weights and lines are all gathered in the order of inliers, so one position means
    // the same line in each.
    std::vector<Geocoordinate<double>> const inlier_points = points_at(duals, inliers);
    std::vector<double> inlier_weights;
    for (int index : inliers)
        inlier_weights.push_back(weights[static_cast<std::size_t>(index)]);
    std::vector<GeolineBase> inlier_lines;
    select_lines_by_index(lines, inliers, inlier_lines);

    std::vector<Geocoordinate<double>> candidates = {
        dual_lines::plain_candidate(inlier_points),
        direction == VERTICAL_DIRECTION ? dual_lines::adaptive_candidate(inlier_points)
                                        : dual_lines::weighted_candidate(inlier_points, inlier_weights)};
    int earlier_index = NO_EARLIER_CANDIDATE;
    // (0, 0) means no earlier point. Otherwise vp becomes the third candidate, and if it wins, the
    // result is EARLIER_VANISHING_POINT_KEPT with vp unchanged. Passing its index also means a
    // boundary line is not judged alone.
    if (vp != Geocoordinate<double>(0.0, 0.0)) {
        candidates.push_back(vp);
        earlier_index = kEarlierCandidate;
    }
    return select_best_vanishing_point(width, height, direction, angle_threshold, candidates, inlier_lines,
                                       reference_angle, vp, earlier_index, with_boundary_line);
}

}  // namespace geometric
