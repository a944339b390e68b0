/*
 * Tests whether four corners make a usable page quadrangle, by turning direction and then by
 * angle. check_constrains runs the convexity test first, and the && skips the angle test when that
 * fails.
 */
#include "velmo/boundary/estimation/CornerExaminer.h"

#include <cmath>

#include "imaging/detail/Angles.h"

namespace geometric {

bool CornerExaminer::is_convex(std::vector<Geocoordinate<float>> const& corners) {
    if (corners.size() != 4)
        return false;
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 4; ++i) {
        Geocoordinate<float> const& a = corners[i];
        Geocoordinate<float> const& b = corners[(i + 1) % 4];
        Geocoordinate<float> const& c = corners[(i + 2) % 4];
        // The sign tells which way the outline turns at b. A zero counts for neither side, so one
        // straight corner is tolerated, while four corners on one line end with both flags unset
        // and fail.
        float const cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        negative = negative || cross < 0.0f;
        positive = positive || cross > 0.0f;
        if (negative && positive)
            return false;
    }
    return negative || positive;
}

bool CornerExaminer::check_angles(std::vector<Geocoordinate<float>> const& corners, double min_angle) {
    if (corners.size() < 4)
        return false;
    double const limit = std::cos(detail::degrees_to_radians(min_angle));
    for (int k = 1; k <= 3; ++k) {
        Geocoordinate<float> const& p = corners[k];
        Geocoordinate<float> const& prev = corners[k - 1];
        Geocoordinate<float> const& next = corners[(k + 1) % 4];
        double const ux = prev.x - p.x, uy = prev.y - p.y;
        double const vx = next.x - p.x, vy = next.y - p.y;
        double const dot = ux * vx + uy * vy;
        double const norms = (ux * ux + uy * uy) * (vx * vx + vy * vy);
        // Taking the absolute value bounds the angle on both sides: a minimum of 45 degrees also
        // rejects angles above 135. The small term keeps the divisor above zero when neighbouring
        // corners coincide.
        if (std::fabs(dot) / std::sqrt(norms + 1e-10) > limit)
            return false;
    }
    return true;
}

bool CornerExaminer::check_constrains(std::vector<Geocoordinate<float>> const& corners, double min_angle) {
    return is_convex(corners) && check_angles(corners, min_angle);
}

}  // namespace geometric
