/*
 * Returns 0 only when the lines initialize, all four side indices are set and the corners prove
 * feasible. The corners are computed before that last test, so a result of -1 can leave rejected
 * ones behind.
 */
#include "velmo/boundary/estimation/StrictBoundinglineCornerEstimator.h"

namespace geometric_test {

int StrictBoundinglineCornerEstimator::estimate_corners(BoundingLines& lines,
                                                        std::vector<geometric::Geocoordinate<float>>& corners) {
    if (lines.initialize() != 0)
        return -1;
    if (lines.left_index < 0 || lines.top_index < 0 || lines.right_index < 0 || lines.bottom_index < 0)
        return -1;
    lines.obtain_quadrangle_vetex(corners);
    return lines.is_bounding_box_corner_feasible(corners) ? 0 : -1;
}

}  // namespace geometric_test
