#ifndef VELMO_ANALYSIS_VPOINT_CORNERCALCULATORPARALLELFROMANCHORPOINTS_H
#define VELMO_ANALYSIS_VPOINT_CORNERCALCULATORPARALLELFROMANCHORPOINTS_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// Page corners from one anchor point per side when the lines of a direction are
// parallel at a known angle (degrees); a direction that is not parallel gets
// axis-aligned sides through its anchors. The corners are resized to four
// (top-left, top-right, bottom-right, bottom-left); a pair of sides that does
// not meet leaves its corner as it was.
class VELMO_API CornerCalculatorParallelFromAnchorPoints {
public:
    // Neither direction parallel: the corners are left as they are.
    static void identifyInputCorners(float horizontal_angle, float vertical_angle, bool horizontal_parallel,
                                     bool vertical_parallel, Geocoordinate<float> const& left,
                                     Geocoordinate<float> const& right, Geocoordinate<float> const& top,
                                     Geocoordinate<float> const& bottom, std::vector<Geocoordinate<float>>& corners);
    // Vertical sides through the left and right anchors; top and bottom at the angle (even 0).
    static void identifyHorizontalInputCorners(float horizontal_angle, Geocoordinate<float> const& left,
                                               Geocoordinate<float> const& right, Geocoordinate<float> const& top,
                                               Geocoordinate<float> const& bottom,
                                               std::vector<Geocoordinate<float>>& corners);
    // Left and right at the angle (vertical within [89.6, 90.4]); horizontal top and bottom.
    static void identifyVerticalInputCorners(float vertical_angle, Geocoordinate<float> const& left,
                                             Geocoordinate<float> const& right, Geocoordinate<float> const& top,
                                             Geocoordinate<float> const& bottom,
                                             std::vector<Geocoordinate<float>>& corners);
    static void identifyTwoDirectionInputCorners(float horizontal_angle, float vertical_angle,
                                                 Geocoordinate<float> const& left, Geocoordinate<float> const& right,
                                                 Geocoordinate<float> const& top, Geocoordinate<float> const& bottom,
                                                 std::vector<Geocoordinate<float>>& corners);
};

}  // namespace geometric

#endif
