#ifndef VELMO_ANALYSIS_HOUGH_HOUGHTRANSFORMPARA_H
#define VELMO_ANALYSIS_HOUGH_HOUGHTRANSFORMPARA_H

#include "velmo/export.h"

namespace geometric {

// Settings of the page-boundary search over a rho/theta accumulator. Angles
// are counted in angle cells, distances in pixels.
class VELMO_API HoughTransformPara {
public:
    HoughTransformPara();

    float angle_step;                       // degrees per angle cell
    float rho_step;                         // kept, not read: a rho cell is one pixel
    bool smooth_accumulator;                // smooth along rho after voting
    float minimum_segment_ratio;            // shortest fitted segment, share of its reference length
    int horizontal_angle_range;             // window half-width and partner angle limit, near-horizontal
    int vertical_angle_range;               // the same near-vertical; also the perpendicular window
    float minimum_parallel_distance_ratio;  // partner distance, share of the height (width)
    float distance_weight;                  // weight of the distance in the partner score
    float candidate_threshold_ratio;        // candidate votes, share of the reference cell's
    int threshold_tries;                    // candidate thresholds tried, each half the one before
    int rho_tolerance;                      // half-width of the point band around a line
    float minimum_perimeter_ratio;          // four segments against 2 x (width + height)
};

}  // namespace geometric

namespace geometric_test {

// The same settings under the test namespace: a type of its own.
class VELMO_API HoughTransformPara : public geometric::HoughTransformPara {};

}  // namespace geometric_test

#endif
