#ifndef VELMO_ANALYSIS_VPOINT_PROJECTIVEMATRIXESTIMATOR_H
#define VELMO_ANALYSIS_VPOINT_PROJECTIVEMATRIXESTIMATOR_H

#include <vector>

#include "velmo/analysis/vpoint/ProjectiveMatrix.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Direction.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// Homographies of an image of the given size: from four point pairs, and the
// one that makes the lines through a vanishing point parallel.
class VELMO_API ProjectiveMatrixEstimator {
public:
    ProjectiveMatrixEstimator(int width, int height);

    // The map that takes each point of second onto the matching point of first
    // (exactly four pairs). False, with m untouched, for other list sizes or a
    // singular system.
    bool estimate_matrix_via_correponding_points(std::vector<Geocoordinate<float>> const& first,
                                                 std::vector<Geocoordinate<float>> const& second,
                                                 ProjectiveMatrix& m) const;

    // False, with m untouched, for a point within [0, width] (direction 0) or
    // [0, height] (direction 1) in its axis; false with m the identity when no
    // virtual page can be built for the point.
    bool estimate_projective_matrix(Geocoordinate<double> const& vp, Direction direction, ProjectiveMatrix& m) const;

    int width;
    int height;
};

// The x (or y) of every point, in order; out holds nothing else.
VELMO_API void obtain_x_coordinates(std::vector<Geocoordinate<float>> const& points, std::vector<float>& out);
VELMO_API void obtain_y_coordinates(std::vector<Geocoordinate<float>> const& points, std::vector<float>& out);

}  // namespace geometric

#endif
