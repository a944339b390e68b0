/*
 * Chooses how page corners are computed from four anchor points, depending on which of the two
 * direction points were found. With both found, the two points set the directions; with one found,
 * an angle given by the caller stands in for the other. The calculations themselves are in
 * side_lines, and the methods here pass their arguments on and let it fill corners.
 */
#include "velmo/analysis/vpoint/CornerCalculatorMixedFromAnchorPoints.h"

#include "analysis/vpoint/SideLines.h"

namespace geometric {

void CornerCalculatorMixedFromAnchorPoints::identifyInputCorners(
    Geocoordinate<double> const& horizontal_point, Geocoordinate<double> const& vertical_point,
    bool horizontal_found, bool vertical_found, Geocoordinate<float> const& left, Geocoordinate<float> const& right,
    Geocoordinate<float> const& top, Geocoordinate<float> const& bottom, std::vector<Geocoordinate<float>>& corners,
    float horizontal_angle, float vertical_angle) {
    // The case with both must be tested first, since either single test would also match it. Here
    // the two angles are not used. When neither point was found no branch runs and corners keeps
    // what it held, so a caller has to check the flags or the vector.
    if (horizontal_found && vertical_found)
        identifyTwoDirectionInputCorners(horizontal_point, vertical_point, left, right, top, bottom, corners);
    else if (vertical_found)
        identifyVeritcalInputCorners(vertical_point, left, right, top, bottom, corners, horizontal_angle);
    else if (horizontal_found)
        identifyHorizontalInputCorners(horizontal_point, left, right, top, bottom, corners, vertical_angle);
}

void CornerCalculatorMixedFromAnchorPoints::identifyHorizontalInputCorners(
    Geocoordinate<double> const& horizontal_point, Geocoordinate<float> const& left, Geocoordinate<float> const& right,
    Geocoordinate<float> const& top, Geocoordinate<float> const& bottom, std::vector<Geocoordinate<float>>& corners,
    float vertical_angle) {
    side_lines::mixed_horizontal(horizontal_point, left, right, top, bottom, corners, vertical_angle);
}

void CornerCalculatorMixedFromAnchorPoints::identifyVeritcalInputCorners(
    Geocoordinate<double> const& vertical_point, Geocoordinate<float> const& left, Geocoordinate<float> const& right,
    Geocoordinate<float> const& top, Geocoordinate<float> const& bottom, std::vector<Geocoordinate<float>>& corners,
    float horizontal_angle) {
    side_lines::mixed_vertical(vertical_point, left, right, top, bottom, corners, horizontal_angle);
}

void CornerCalculatorMixedFromAnchorPoints::identifyTwoDirectionInputCorners(
    Geocoordinate<double> const& horizontal_point, Geocoordinate<double> const& vertical_point,
    Geocoordinate<float> const& left, Geocoordinate<float> const& right, Geocoordinate<float> const& top,
    Geocoordinate<float> const& bottom, std::vector<Geocoordinate<float>>& corners) {
    side_lines::mixed_two_direction(horizontal_point, vertical_point, left, right, top, bottom, corners);
}

}  // namespace geometric
