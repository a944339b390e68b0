#ifndef VELMO_BOUNDARY_CORRECTION_QUADRANGLEDIMENSION_H
#define VELMO_BOUNDARY_CORRECTION_QUADRANGLEDIMENSION_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// Size of the upright image that four corners (top-left, top-right,
// bottom-right, bottom-left) rectify into: the mean length of the top and
// bottom sides plus 1.5, cut toward zero, and the same for left and right.
// Given ratio pointers receive the longer over the shorter of the opposite
// sides. A size that is not finite or does not fit an int comes out 0.
// Throws Geometricexception for fewer than four corners.
VELMO_API void calculate_quadrangle_dimension(std::vector<Geocoordinate<float>> const& q, int& width,
                                              int& height, float* top_bottom_ratio = nullptr,
                                              float* left_right_ratio = nullptr);

}  // namespace geometric

#endif
