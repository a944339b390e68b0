/*
 * Sets the default tuning values for the Hough line search: a one-degree angle step, smoothing
 * switched on, and the ranges, ratios and tolerances for choosing lines.
 */
#include "velmo/analysis/hough/HoughTransformPara.h"

namespace geometric {

HoughTransformPara::HoughTransformPara()
    : angle_step(1.0f),
      rho_step(1.0f),
      smooth_accumulator(true),
      minimum_segment_ratio(0.2f),
      horizontal_angle_range(17),
      vertical_angle_range(37),
      minimum_parallel_distance_ratio(0.25f),
      distance_weight(0.3f),
      candidate_threshold_ratio(0.3f),
      threshold_tries(2),
      rho_tolerance(20),
      minimum_perimeter_ratio(0.3f) {}

}  // namespace geometric
