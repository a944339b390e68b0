#ifndef VELMO_ANALYSIS_VPOINT_VPOINTMARGINSOLVER_H
#define VELMO_ANALYSIS_VPOINT_VPOINTMARGINSOLVER_H

#include <vector>

#include "velmo/analysis/vpoint/VanishingPointOutput.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Direction.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// The vanishing point of a few weighted text-margin lines.
class VELMO_API VpointMarginSolver {
public:
    VpointMarginSolver(int width, int height, float angle_threshold, Direction direction);

    // With three or more lines, lines weighing less than (1/n)/3 are left out
    // of the fits and weights is reduced to the kept entries (with fewer than
    // two left, all but the lightest are kept); the judgement takes every line. An earlier vp (not (0, 0)) that
    // wins is reported as 1. Fewer weights than lines: 0, nothing touched.
    VanishingPointOutput perform_margin_vpoint_searching(std::vector<GeolineBase> const& lines,
                                                         std::vector<double>& weights, Geocoordinate<double>& vp,
                                                         float reference_angle) const;

    int width;
    int height;
    Direction direction;
    float angle_threshold;
};

}  // namespace geometric

#endif
