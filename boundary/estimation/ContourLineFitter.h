#ifndef VELMO_BOUNDARY_ESTIMATION_CONTOURLINEFITTER_H
#define VELMO_BOUNDARY_ESTIMATION_CONTOURLINEFITTER_H

#include <vector>

#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBasePoints.h"

namespace geometric_test {

// Straight lines along the long pieces of a traced contour. The contour is
// simplified by Douglas-Peucker within the tolerance; every piece of the
// simplified path (the path is not closed) longer than the minimum length
// gets a least-squares line through the contour points within the tolerance
// of it, kept when both ends of the piece lie within the tolerance of the
// line. Each line holds the two ends of its piece.
class ContourLineFitter {
public:
    ContourLineFitter(int tolerance_value, int min_length_value)
        : tolerance(tolerance_value), min_length(min_length_value) {}

    // The contour simplified by Douglas-Peucker within the tolerance (a
    // contour of at most two points as it is).
    std::vector<geometric::Geocoordinate<int>> simplify(
        std::vector<geometric::Geocoordinate<int>> const& contour) const;
    // Appends the lines, in path order.
    void fit_lines(std::vector<geometric::Geocoordinate<int>> const& contour,
                   std::vector<geometric::GeolineBasePoints<int>>& lines) const;

    // The fitted line of a support: y on x, or x on y when the guide angle
    // lies from 85 to 95 degrees.
    static geometric::GeolineBase fit_support(std::vector<geometric::Geocoordinate<int>> const& support,
                                              double guide_angle);

    int tolerance;   // pixels: simplification, support and end-point distance
    int min_length;  // pieces of at most this length give no line
};

}  // namespace geometric_test

#endif
