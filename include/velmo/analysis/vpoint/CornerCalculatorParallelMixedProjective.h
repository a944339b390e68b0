#ifndef VELMO_ANALYSIS_VPOINT_CORNERCALCULATORPARALLELMIXEDPROJECTIVE_H
#define VELMO_ANALYSIS_VPOINT_CORNERCALCULATORPARALLELMIXEDPROJECTIVE_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Direction.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// The virtual page of an image with a vanishing point in one direction and
// parallel lines at a known angle in the other.
class VELMO_API CornerCalculatorParallelMixedProjective {
public:
    CornerCalculatorParallelMixedProjective(int width, int height);

    // direction is the vanishing point's (0 horizontal, otherwise vertical);
    // angle is the other direction's, in degrees. The corners are emptied and
    // four appended. False, with the corners untouched, for a point in the
    // image's span of its direction; false after writing when two sides do not
    // meet (that corner stays (0, 0)).
    bool estimate_mixed_virtual_corners(Direction direction, Geocoordinate<double> const& point, float angle,
                                        std::vector<Geocoordinate<float>>& corners) const;

    int width;
    int height;
};

}  // namespace geometric

#endif
