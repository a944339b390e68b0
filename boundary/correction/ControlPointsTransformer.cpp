/*
 * Compares and zeroes sets of four corners, and sets up the default corners that span a whole
 * image.
 */
#include "velmo/boundary/correction/ControlPointsTransformer.h"

namespace geometric {

bool operator==(ControlPointCorners const& a, ControlPointCorners const& b) {
    for (int i = 0; i < 4; ++i)
        if (a.x[i] != b.x[i] || a.y[i] != b.y[i])
            return false;
    return true;
}

void clean_control_points(ControlPointCorners& corners) {
    for (int i = 0; i < 4; ++i) {
        corners.x[i] = 0;
        corners.y[i] = 0;
    }
}

void intialize_control_points(std::vector<Geocoordinate<float>>& corners, int width, int height) {
    // Corners are pixel indices, not sizes: 100 x 50 gives (0,0), (99,0), (99,49), (0,49),
    // clockwise from the top left.
    float const right = static_cast<float>(width - 1);
    float const bottom = static_cast<float>(height - 1);
    corners = {Geocoordinate<float>(0.0f, 0.0f), Geocoordinate<float>(right, 0.0f),
               Geocoordinate<float>(right, bottom), Geocoordinate<float>(0.0f, bottom)};
}

}  // namespace geometric
