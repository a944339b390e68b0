#ifndef VELMO_ANALYSIS_VPOINT_DUALLINES_H
#define VELMO_ANALYSIS_VPOINT_DUALLINES_H

#include <vector>

#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// Vanishing points from lines and from lines fitted through dual points. A point
// with an infinite or undefined coordinate is no vanishing point.
namespace dual_lines {

using Points = std::vector<Geocoordinate<double>>;

bool is_finite(Geocoordinate<double> const& p);

// The crossing of two lines into vp; false, vp untouched, when they do not
// meet or meet only at infinity.
bool crossing(GeolineBase const& first, GeolineBase const& second, Geocoordinate<double>& vp);

// The vanishing point (A / D, B / D) of the dual line A·u + B·v + D = 0, as it
// comes out (possibly not finite).
Geocoordinate<double> vanishing_point_of(GeolineBase const& dual_line);

// Candidates fitted to the finite dual points only (dual points of lines
// through (0, 0) are not); with none left the candidate is undefined (NaN).
// Plain least squares.
Geocoordinate<double> plain_candidate(Points const& points);
// Weighted least squares; weights[i] belongs to points[i].
Geocoordinate<double> weighted_candidate(Points const& points, std::vector<double> const& weights);
// The adaptive refit, weighting on.
Geocoordinate<double> adaptive_candidate(Points const& points);

}  // namespace dual_lines

}  // namespace geometric

#endif
