#ifndef VELMO_ANALYSIS_VPOINT_VANISHINGPOINTFUNCTIONS_H
#define VELMO_ANALYSIS_VPOINT_VANISHINGPOINTFUNCTIONS_H

#include <vector>

#include "velmo/analysis/vpoint/GeoRansacLine.h"
#include "velmo/analysis/vpoint/ProjectiveMatrix.h"
#include "velmo/analysis/vpoint/VanishingPointOutput.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Direction.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// Line a·x + b·y + c = 0 becomes (a/c, b/c): the lines through one point X have
// their dual points on the line X·u + Y·v + 1 = 0. A line through (0, 0) has an
// infinite or undefined dual point. out is resized to the number of lines.
VELMO_API void lines_to_dual_points(std::vector<GeolineBase> const& lines, std::vector<Geocoordinate<double>>& out);

// out becomes lines[i] for every index, in order (out may be lines). Throws
// Geometricexception for an index outside the lines.
VELMO_API void select_lines_by_index(std::vector<GeolineBase> const& lines, std::vector<int> const& indices,
                                     std::vector<GeolineBase>& out);

// A RANSAC line through the points with r's settings; true, with r's line set,
// when a model was fitted.
VELMO_API bool fit_line_ransac(GeoRansacLine& r, std::vector<Geocoordinate<double>>& points, std::vector<int>& inliers);

// The earlier index of select_best_vanishing_point that names no candidate.
constexpr int NO_EARLIER_CANDIDATE = 100;

// Judges each candidate by the homography that makes the lines through it
// parallel: the one whose transformed lines deviate least from the direction
// wins (the first on ties). Candidates with an infinite or undefined coordinate
// get no homography. Returns 3 when the winner is candidates[earlier_index]
// (vp untouched); otherwise 1 with vp written, or 4 or 0 as the deviations
// decide. With with_boundary_line the last line is a page side: when
// earlier_index is NO_EARLIER_CANDIDATE and the line angles spread by 1 degree or more, only it
// is judged.
VELMO_API VanishingPointOutput select_best_vanishing_point(int width, int height, Direction direction,
                                                           float angle_threshold,
                                                           std::vector<Geocoordinate<double>> const& candidates,
                                                           std::vector<GeolineBase> const& lines,
                                                           float reference_angle, Geocoordinate<double>& vp,
                                                           int earlier_index, bool with_boundary_line);

// The mean deviation in degrees of the transformed lines from the direction's
// axis (NaN for no lines).
VELMO_API double calculate_transformed_line_deviation(std::vector<GeolineBase> const& lines, ProjectiveMatrix const& m,
                                                      Direction direction);
// The mean deviation in degrees of the lines from the reference angle (NaN for no lines).
VELMO_API double calculate_mean_line_deviation(std::vector<GeolineBase> const& lines, float reference_angle,
                                               Direction direction);

}  // namespace geometric

#endif
