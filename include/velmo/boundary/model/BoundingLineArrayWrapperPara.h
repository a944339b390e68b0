#ifndef VELMO_BOUNDARY_MODEL_BOUNDINGLINEARRAYWRAPPERPARA_H
#define VELMO_BOUNDARY_MODEL_BOUNDINGLINEARRAYWRAPPERPARA_H

#include "velmo/export.h"

namespace geometric_test {

// The limits by which the four-boundary model judges its boundaries; angles
// in degrees, distances in pixels.
class VELMO_API BoundingLineArrayWrapperPara {
public:
    BoundingLineArrayWrapperPara();

    float spare_ratio;                          // not read by the model
    float minimum_pair_distance_ratio;          // opposite sides apart, share of the height (width)
    double maximum_horizontal_angle_disparity;  // top against bottom; also a completed side's limit
    double maximum_vertical_angle_disparity;    // left against right
    double maximum_interior_angle_ratio;        // of the two interior-angle differences
    int maximum_corner_gap;                     // of a side closed with its neighbours
    double minimum_cross_angle;                 // between two adjacent sides
    int maximum_corner_overshoot;               // a side's run past a corner; also the side tolerance of blob lines
    int weak_contrast_threshold;                // a side of at most this grey contrast is weak
    bool binarized_image_stage;                 // set by the registration stages, not read by the model
};

}  // namespace geometric_test

#endif
