#ifndef VELMO_BOUNDARY_ESTIMATION_CORNEREXAMINER_H
#define VELMO_BOUNDARY_ESTIMATION_CORNEREXAMINER_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// Shape checks of four page corners (top-left, top-right, bottom-right, bottom-left).
class VELMO_API CornerExaminer {
public:
    // Exactly four points turning one way; collinear triples count for neither way.
    static bool is_convex(std::vector<Geocoordinate<float>> const& corners);
    // Every corner but the top-left lies between min_angle and 180 - min_angle degrees.
    static bool check_angles(std::vector<Geocoordinate<float>> const& corners, double min_angle);
    static bool check_constrains(std::vector<Geocoordinate<float>> const& corners, double min_angle);
};

}  // namespace geometric

#endif
