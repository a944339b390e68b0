/*
 * Gives the model's tests their default limits: angle limits in degrees, the interior angle limit
 * as a ratio, the pair distance as a share of image height or width.
 */
#include "velmo/boundary/model/BoundingLineArrayWrapperPara.h"

namespace geometric_test {

BoundingLineArrayWrapperPara::BoundingLineArrayWrapperPara()
    : spare_ratio(0.1f),
      minimum_pair_distance_ratio(0.1f),
      maximum_horizontal_angle_disparity(20.0),
      maximum_vertical_angle_disparity(20.0),
      maximum_interior_angle_ratio(15.0),
      maximum_corner_gap(50),
      minimum_cross_angle(45.0),
      maximum_corner_overshoot(50),
      weak_contrast_threshold(6),
      binarized_image_stage(true) {}

}  // namespace geometric_test
