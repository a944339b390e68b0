#ifndef VELMO_ANALYSIS_VPOINT_RANSACVANISHINGPOINTCONSTRAINS_H
#define VELMO_ANALYSIS_VPOINT_RANSACVANISHINGPOINTCONSTRAINS_H

#include "velmo/export.h"

namespace geometric {

// The settings of the RANSAC vanishing-point solver.
class VELMO_API RansacVanishingPointConstrains {
public:
    RansacVanishingPointConstrains()
        : threshold(1e-4f),
          probability(0.99f),
          count(10),
          second_count(2),
          use_pairs(true),
          angle_threshold(3.5f),
          second_angle(2.0f) {}

    // Distance threshold between dual points (lines a·x + b·y + c = 0 as (a/c, b/c)).
    float threshold;
    float probability;
    // Carried into the solver; no search reads it.
    int count;
    // Not read by the solvers.
    int second_count;
    // Try the handed-in line pairs first.
    bool use_pairs;
    // Degrees: the largest mean deviation a chosen vanishing point may leave.
    float angle_threshold;
    // Not read by the solvers.
    float second_angle;
};

}  // namespace geometric

#endif
