/*
 * Measures a quadrangle's four sides and turns them into the size of the upright image that
 * replaces it, plus, on request, how unequal its opposite sides are.
 */
#include "velmo/boundary/correction/QuadrangleDimension.h"

#include <cmath>
#include <limits>

#include "imaging/detail/Checks.h"

namespace geometric {

namespace {

// Mean of two opposite sides plus 1.5, cut toward zero; 0 when that is no int.
int rectified_length(float side_a, float side_b) {
    // The 1.0 turns a distance between end pixels into a pixel count and the 0.5 rounds: sides of
    // 99 and 101 give 101.5, so 101.
    double const length = static_cast<double>(side_a) * 0.5 + static_cast<double>(side_b) * 0.5 + 1.0 + 0.5;
    // The negated comparison also catches a NaN length, which a plain >= would let through to the
    // cast.
    if (!(length < static_cast<double>(std::numeric_limits<int>::max())))
        return 0;
    return static_cast<int>(length);
}

float longer_over_shorter(float side_a, float side_b) {
    return side_a > side_b ? side_a / side_b : side_b / side_a;
}

}  // namespace

void calculate_quadrangle_dimension(std::vector<Geocoordinate<float>> const& q, int& width, int& height,
                                    float* top_bottom_ratio, float* left_right_ratio) {
    // Corners must follow the outline, top side first; in another order some of these distances
    // would be diagonals.
    detail::require(q.size() >= 4, detail::Fact::four_corners);
    float const top = float_point_distance(q[0], q[1]);
    float const bottom = float_point_distance(q[2], q[3]);
    float const left = float_point_distance(q[0], q[3]);
    float const right = float_point_distance(q[1], q[2]);
    width = rectified_length(bottom, top);
    height = rectified_length(right, left);
    if (top_bottom_ratio)
        *top_bottom_ratio = longer_over_shorter(top, bottom);
    if (left_right_ratio)
        *left_right_ratio = longer_over_shorter(left, right);
}

}  // namespace geometric
