#ifndef VELMO_ANALYSIS_VPOINT_VPOINTRANSACSOLVER_H
#define VELMO_ANALYSIS_VPOINT_VPOINTRANSACSOLVER_H

#include <utility>
#include <vector>

#include "velmo/analysis/vpoint/RansacVanishingPointConstrains.h"
#include "velmo/analysis/vpoint/VanishingPointOutput.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Direction.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// The vanishing point of many lines of one direction: RANSAC fits a line
// through their dual points, and the inliers meet in the point. For the
// vertical direction the dual points (and the threshold) are scaled by 100000
// for the fit.
class VELMO_API VpointRansacSolver {
public:
    VpointRansacSolver(Direction direction, int width, int height, RansacVanishingPointConstrains const& c);

    // Two lines: their crossing (1) or parallel (2), inliers {0, 1} appended.
    // More: RANSAC without pairs; this clears use_pairs for good, so later
    // searches on this solver never try pairs. vp is written only on 1.
    VanishingPointOutput perform_ransac_vpoint_searching(std::vector<GeolineBase> const& lines,
                                                         std::vector<int>& inliers, Geocoordinate<double>& vp);

    // RANSAC trying the pairs first (while use_pairs is set), then a plain and a
    // weighted (horizontal) or adaptive (vertical) fit of the inliers and the vp
    // handed in, when it is not (0, 0), as candidates. With with_boundary_line
    // the last line is a page side and always among the inliers. With more than
    // two lines and fewer weights than lines: 0, nothing touched.
    VanishingPointOutput perform_ransac_vpoint_searching(std::vector<GeolineBase> const& lines,
                                                         std::vector<std::pair<int, int>> const& pairs,
                                                         std::vector<double> const& weights,
                                                         std::vector<int>& inliers, Geocoordinate<double>& vp,
                                                         float reference_angle, bool with_boundary_line);

    Direction direction;
    double threshold;
    double probability;
    bool use_pairs;
    std::vector<std::pair<int, int>> pairs;
    int count;
    float angle_threshold;
    int width;
    int height;

private:
    VanishingPointOutput special_treatment_for_input_lines(std::vector<GeolineBase> const& lines,
                                                           std::vector<int>& inliers, Geocoordinate<double>& vp);
    // The dual points of the lines (scaled for the fit when vertical, then
    // back) and the inliers of a RANSAC line through them; false without one.
    bool fit_dual_points(std::vector<GeolineBase> const& lines, std::vector<Geocoordinate<double>>& duals,
                         std::vector<int>& inliers) const;
};

}  // namespace geometric

#endif
