/*
 * Turns lines into dual points, fits a line through them with RANSAC, and chooses among candidate
 * vanishing points. Lines through one common point have dual points on one straight line, which is
 * why a line fit can find a vanishing point. A candidate is judged by the projective matrix it
 * yields: the smaller the mean angle between the transformed lines and the direction's axis, the
 * better. The selection then weighs that deviation against the threshold and, without a boundary
 * line, against the lines as they stand.
 */
#include "velmo/analysis/vpoint/VanishingPointFunctions.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

#include "analysis/vpoint/DualLines.h"
#include "velmo/analysis/vpoint/GeneralLineParamEstimator.h"
#include "velmo/analysis/vpoint/ProjectiveMatrixEstimator.h"
#include "velmo/analysis/vpoint/RANSAC.h"
#include "velmo/imaging/geometry/LineAngleComparator.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

namespace {

// How far an angle in [0, 180) lies from the direction's axis.
double axis_deviation(double angle, Direction direction) {
    // An angle of 80 is 10 off the vertical axis; 170 is 10 off the horizontal one, since 0 and
    // 180 are the same direction.
    if (direction == VERTICAL_DIRECTION)
        return std::fabs(90.0 - angle);
    return std::min(angle, 180.0 - angle);
}

// How far an angle lies from the reference angle r, both in [0, 180).
double reference_deviation(double angle, double r, Direction direction) {
    if (direction == VERTICAL_DIRECTION)
        return std::fabs(r - angle);
    // Near-horizontal angles wrap at 180, so angles on opposite sides of 90 are measured across
    // the wrap: r = 175 and angle 5 give 5 + 180 - 175 = 10.
    if (r > 90.0)
        return angle > 90.0 ? std::fabs(angle - r) : angle + 180.0 - r;
    return angle > 90.0 ? 180.0 - angle + r : std::fabs(angle - r);
}

}  // namespace

void lines_to_dual_points(std::vector<GeolineBase> const& lines, std::vector<Geocoordinate<double>>& out) {
    out.resize(lines.size());
    // Dividing a·x + b·y + c = 0 by c leaves the dual point (a/c, b/c); a line through the origin
    // has c = 0 and no finite dual point.
    for (std::size_t i = 0; i < lines.size(); ++i)
        out[i].set(lines[i].a / lines[i].c, lines[i].b / lines[i].c);
}

void select_lines_by_index(std::vector<GeolineBase> const& lines, std::vector<int> const& indices,
                           std::vector<GeolineBase>& out) {
    // Filled apart and swapped in last, so a bad index leaves out unchanged and out may be the
    // same vector as lines.
    std::vector<GeolineBase> selected;
    selected.reserve(indices.size());
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= lines.size())
            throw Geometricexception("a line index lies outside the lines");
        selected.push_back(lines[static_cast<std::size_t>(index)]);
    }
    out.swap(selected);
}

bool fit_line_ransac(GeoRansacLine& r, std::vector<Geocoordinate<double>>& points, std::vector<int>& inliers) {
    GeneralLineParamEstimator<double> estimator(r.threshold);
    std::vector<double> parameters;
    RANSAC<Geocoordinate<double>, double>::compute(parameters, &estimator, points, r.probability, inliers,
                                                   r.use_pairs, r.pairs);
    // Only a three-value result counts as a line; otherwise r keeps the coefficients it had.
    if (parameters.size() != 3)
        return false;
    r.set_coef(parameters);
    return true;
}

double calculate_transformed_line_deviation(std::vector<GeolineBase> const& lines, ProjectiveMatrix const& m,
                                            Direction direction) {
    double sum = 0.0;
    for (GeolineBase const& line : lines)
        sum += axis_deviation(calculate_transformed_line_angle(m, line), direction);
    // An empty list gives 0/0, a NaN, which can never win the comparison in
    // select_best_vanishing_point.
    return sum / static_cast<double>(lines.size());
}

double calculate_mean_line_deviation(std::vector<GeolineBase> const& lines, float reference_angle,
                                     Direction direction) {
    double sum = 0.0;
    for (GeolineBase const& line : lines)
        sum += reference_deviation(line.angle(), reference_angle, direction);
    return sum / static_cast<double>(lines.size());
}

VanishingPointOutput select_best_vanishing_point(int width, int height, Direction direction, float angle_threshold,
                                                 std::vector<Geocoordinate<double>> const& candidates,
                                                 std::vector<GeolineBase> const& lines, float reference_angle,
                                                 Geocoordinate<double>& vp, int earlier_index,
                                                 bool with_boundary_line) {
    // A page side whose lines disagree in angle is judged alone.
    std::vector<GeolineBase> last_line;
    bool const side_alone = with_boundary_line && earlier_index == NO_EARLIER_CANDIDATE && !lines.empty() &&
                            LineAngleComparator::calculate_angle_standard_derivation(lines) >= 1.0;
    // The page side has to be the last line; the RANSAC solver orders its inliers to make it so.
    if (side_alone)
        last_line.push_back(lines.back());
    std::vector<GeolineBase> const& judged = side_alone ? last_line : lines;

    ProjectiveMatrixEstimator const estimator(width, height);
    int best_index = -1;
    double best_deviation = DBL_MAX;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        ProjectiveMatrix matrix;
        if (!dual_lines::is_finite(candidates[i]) ||
            !estimator.estimate_projective_matrix(candidates[i], direction, matrix))
            continue;
        double const deviation = calculate_transformed_line_deviation(judged, matrix, direction);
        // Strictly less, so on a tie the candidate listed first wins.
        if (deviation < best_deviation) {
            best_deviation = deviation;
            best_index = static_cast<int>(i);
        }
    }
    // When the caller's earlier point wins, vp already holds it, and neither threshold test below
    // applies.
    if (best_index == earlier_index)
        return EARLIER_VANISHING_POINT_KEPT;
    double const threshold = angle_threshold;
    // If the lines are straighter untransformed, no correction is wanted: a best of 1.5 against
    // 0.8 untransformed is parallel at threshold 2 but a failure at 0.5. With no usable candidate
    // the best is still DBL_MAX and ends here too.
    if (!with_boundary_line) {
        double const untransformed = calculate_mean_line_deviation(judged, reference_angle, direction);
        if (best_deviation > untransformed)
            return untransformed <= threshold ? PARALLEL_DIRECTION : NO_VANISHING_POINT;
    }
    // vp is written only on this path, so other results leave the caller's point alone.
    if (best_index >= 0 && best_deviation <= threshold) {
        vp = candidates[static_cast<std::size_t>(best_index)];
        return VANISHING_POINT_FOUND;
    }
    return NO_VANISHING_POINT;
}

}  // namespace geometric
