#ifndef VELMO_ANALYSIS_VPOINT_CORNERCALCULATORPARALLEL_H
#define VELMO_ANALYSIS_VPOINT_CORNERCALCULATORPARALLEL_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// The virtual page of an image whose horizontal and vertical lines are parallel
// (or unknown, which counts as axis-aligned): a parallelogram through the image
// corners. Corners come top-left, top-right, bottom-right, bottom-left.
class VELMO_API CornerCalculatorParallel {
public:
    CornerCalculatorParallel(int width, int height);

    // corners is resized to four. False when two sides do not meet (that corner
    // keeps its earlier value, (0, 0) for a new one).
    bool estimate_parallel_virtual_corners(bool horizontal_parallel, bool vertical_parallel, float horizontal_angle,
                                           float vertical_angle, std::vector<Geocoordinate<float>>& corners) const;

    // The extreme corners of that page: top (smaller y of the top corners, top-right
    // on a tie), bottom (larger y, bottom-left on a tie), left (smaller x,
    // bottom-left on a tie), right (larger x, bottom-right on a tie). False as above.
    bool estimate_anchor_corners(bool horizontal_parallel, bool vertical_parallel, float horizontal_angle,
                                 float vertical_angle, Geocoordinate<float>& top, Geocoordinate<float>& bottom,
                                 Geocoordinate<float>& left, Geocoordinate<float>& right) const;

    int width;
    int height;
};

}  // namespace geometric

#endif
