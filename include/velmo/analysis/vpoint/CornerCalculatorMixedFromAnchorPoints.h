#ifndef VELMO_ANALYSIS_VPOINT_CORNERCALCULATORMIXEDFROMANCHORPOINTS_H
#define VELMO_ANALYSIS_VPOINT_CORNERCALCULATORMIXEDFROMANCHORPOINTS_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// Page corners from one anchor point per side: the sides of a direction with a
// vanishing point pass through it, those of a parallel direction lie at its
// angle (degrees). The corners are emptied and four appended (top-left,
// top-right, bottom-right, bottom-left); a pair of sides that does not meet
// leaves its corner at (0, 0).
class VELMO_API CornerCalculatorMixedFromAnchorPoints {
public:
    // Neither point found: the corners are left as they are.
    static void identifyInputCorners(Geocoordinate<double> const& horizontal_point,
                                     Geocoordinate<double> const& vertical_point, bool horizontal_found,
                                     bool vertical_found, Geocoordinate<float> const& left,
                                     Geocoordinate<float> const& right, Geocoordinate<float> const& top,
                                     Geocoordinate<float> const& bottom, std::vector<Geocoordinate<float>>& corners,
                                     float horizontal_angle, float vertical_angle);
    // Left and right at the vertical angle (vertical within [89.6, 90.4]).
    static void identifyHorizontalInputCorners(Geocoordinate<double> const& horizontal_point,
                                               Geocoordinate<float> const& left, Geocoordinate<float> const& right,
                                               Geocoordinate<float> const& top, Geocoordinate<float> const& bottom,
                                               std::vector<Geocoordinate<float>>& corners, float vertical_angle);
    // Top and bottom at the horizontal angle (horizontal below 0.2 or above 179.8).
    static void identifyVeritcalInputCorners(Geocoordinate<double> const& vertical_point,
                                             Geocoordinate<float> const& left, Geocoordinate<float> const& right,
                                             Geocoordinate<float> const& top, Geocoordinate<float> const& bottom,
                                             std::vector<Geocoordinate<float>>& corners, float horizontal_angle);
    static void identifyTwoDirectionInputCorners(Geocoordinate<double> const& horizontal_point,
                                                 Geocoordinate<double> const& vertical_point,
                                                 Geocoordinate<float> const& left, Geocoordinate<float> const& right,
                                                 Geocoordinate<float> const& top, Geocoordinate<float> const& bottom,
                                                 std::vector<Geocoordinate<float>>& corners);
};

}  // namespace geometric

#endif
