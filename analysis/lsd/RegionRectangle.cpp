/*
 * Fits a rectangle to a grown region and tightens the region when it fills too little of that
 * rectangle. The fit takes the gradient-weighted centre, then the main axis through it, then the
 * extent of the points along that axis. Refinement first regrows from the same seed with a
 * tolerance measured near it, and if that is still too sparse it drops the points far from the
 * seed. Both steps depend on points[0] being the seed and on keeping the used image in step with
 * the region's contents.
 */
#include "analysis/lsd/RegionRectangle.h"

#include <algorithm>
#include <cmath>

#include "analysis/lsd/AngleTolerance.h"
#include "analysis/lsd/RectangleGeometry.h"

namespace geometric {

namespace {

double point_distance(RegionPoint const& a, RegionPoint const& b) {
    long long const dx = a.x - b.x;
    long long const dy = a.y - b.y;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

// Share of the rectangle's area covered by region points: 45 points in a rectangle 20 long and 3
// wide give 0.75.
double region_density(BlobCoordinatesWrapper const& region, LineSegmentRect const& rect) {
    return region.count / (end_point_distance(rect) * rect.width);
}

void release_region(BlobCoordinatesWrapper const& region, ImageObject<unsigned char>& used) {
    for (int i = 0; i < region.count; ++i)
        used(region.points[i].x, region.points[i].y) = 0;
}

// Twice the standard deviation of the angles near the seed, measured from the
// seed's angle: the tolerance of the regrowing.
double seed_neighbourhood_tolerance(BlobCoordinatesWrapper const& region, ImageObject<double> const& angles,
                                    double radius) {
    // The radius must be above 0, so that the seed at distance 0 is counted and n is not 0.
    // Differences of 0, 0.1 and 0.2 have mean 0.1 and a standard deviation of about 0.082, so the
    // tolerance is about 0.163.
    RegionPoint const& seed = region.points[0];
    double const seed_angle = angles(seed.x, seed.y);
    double sum = 0.0;
    double square_sum = 0.0;
    int n = 0;
    for (int i = 0; i < region.count; ++i) {
        RegionPoint const& point = region.points[i];
        if (point_distance(point, seed) < radius) {
            double const difference = signed_angle_difference(angles(point.x, point.y), seed_angle);
            sum += difference;
            square_sum += difference * difference;
            ++n;
        }
    }
    double const mean = sum / n;
    return 2.0 * std::sqrt(square_sum / n - mean * mean);
}

// Shrinks the region around its seed by 0.75 per round until it is dense.
int reduce_region_radius(BlobCoordinatesWrapper& region, double region_angle, LineSegmentRect& rect,
                         ImageObject<unsigned char>& used, ImageObject<double> const& gradient, double density_th) {
    // Copied because the fit and the distances need it while the array is being rearranged. The
    // inner loop starts at 1, so the seed itself stays at index 0.
    RegionPoint const seed = region.points[0];
    // Starts at the farther end of the rectangle's axis; from 40 the rounds use 30, then 22.5, and
    // so on.
    double radius = std::max(distance_between(seed.x, seed.y, rect.x1, rect.y1),
                             distance_between(seed.x, seed.y, rect.x2, rect.y2));
    double const prec = rect.prec;
    do {
        radius *= 0.75;
        for (int i = 1; i < region.count; ++i) {
            if (point_distance(region.points[i], seed) > radius) {
                used(region.points[i].x, region.points[i].y) = 0;
                // The last point fills the gap, and --i makes the loop test it too. With five
                // points and index 2 dropped, point 4 moves to slot 2 and count becomes 4. The
                // order of the points after the seed is not kept.
                region.points[i] = region.points[region.count - 1];
                --region.count;
                --i;
            }
        }
        // On this exit rect still holds the fit of the round before, and the seed stays marked as
        // used.
        if (region.count < 2)
            return -1;
        convert_region_to_rectangle(region, gradient, region_angle, prec, rect);
    } while (region_density(region, rect) < density_th);
    return 3;
}

}  // namespace

// Pixels with a stronger gradient pull the centre towards them: x = 10 with weight 1 and x = 20
// with weight 3 give 17.5. The weights must not sum to 0, since the sum is the divisor.
void calculate_region_center(BlobCoordinatesWrapper const& region, ImageObject<double> const& gradient,
                             double& center_x, double& center_y) {
    double sum_x = 0.0;
    double sum_y = 0.0;
    double sum_weight = 0.0;
    for (int i = 0; i < region.count; ++i) {
        RegionPoint const& point = region.points[i];
        double const weight = gradient(point.x, point.y);
        sum_x += point.x * weight;
        sum_y += point.y * weight;
        sum_weight += weight;
    }
    center_x = sum_x / sum_weight;
    center_y = sum_y / sum_weight;
}

double calculate_rectangle_angle(BlobCoordinatesWrapper const& region, ImageObject<double> const& gradient,
                                 double center_x, double center_y, double region_angle, double prec) {
    Inertia inertia;
    for (int i = 0; i < region.count; ++i) {
        RegionPoint const& point = region.points[i];
        // Offsets are taken from the centre, so the inertia describes the region's shape and not
        // its position in the image.
        inertia.add(point.x - center_x, point.y - center_y, gradient(point.x, point.y));
    }
    return inertia.main_axis(region_angle, prec);
}

void convert_region_to_rectangle(BlobCoordinatesWrapper const& region, ImageObject<double> const& gradient,
                                 double region_angle, double prec, LineSegmentRect& rect) {
    double center_x = 0.0;
    double center_y = 0.0;
    calculate_region_center(region, gradient, center_x, center_y);
    AxisExtent extent(center_x, center_y,
                      calculate_rectangle_angle(region, gradient, center_x, center_y, region_angle, prec));
    for (int i = 0; i < region.count; ++i)
        extent.add(region.points[i].x, region.points[i].y);
    extent.write(rect, prec);
}

int refine_region(BlobCoordinatesWrapper& region, double& region_angle, LineSegmentRect& rect,
                  RegionGrow const& grow, ImageObject<double> const& gradient, double density_th) {
    if (region_density(region, rect) >= density_th)
        return 1;
    if (region.count < 1)
        return -1;

    // prec, the seed and the tolerance are read first because the steps below overwrite the
    // region's points and rect.
    double const prec = rect.prec;
    RegionPoint const seed = region.points[0];
    double const tolerance = seed_neighbourhood_tolerance(region, grow.angles(), rect.width);
    // Has to come before the regrowing: the seed is still marked as used, and a marked seed makes
    // perform_region_grow return -1 with an empty region. Releasing every point also lets the new
    // growth choose among them again.
    release_region(region, grow.used());
    RegionGrow(grow.angles(), grow.used(), tolerance).perform_region_grow(seed.x, seed.y, region, region_angle);
    convert_region_to_rectangle(region, gradient, region_angle, prec, rect);
    if (region_density(region, rect) >= density_th)
        return 2;
    return reduce_region_radius(region, region_angle, rect, grow.used(), gradient, density_th);
}

}  // namespace geometric
