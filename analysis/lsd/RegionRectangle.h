#ifndef VELMO_ANALYSIS_LSD_REGIONRECTANGLE_H
#define VELMO_ANALYSIS_LSD_REGIONRECTANGLE_H

#include "velmo/analysis/lsd/ImageObject.h"
#include "velmo/analysis/lsd/LineSegmentRect.h"
#include "velmo/analysis/lsd/RegionGrow.h"

namespace geometric {

// Gradient-weighted mean of the region's points.
void calculate_region_center(BlobCoordinatesWrapper const& region, ImageObject<double> const& gradient,
                             double& center_x, double& center_y);

// Main axis of the region's gradient-weighted inertia, turned by pi when it
// points against the region angle by more than prec.
double calculate_rectangle_angle(BlobCoordinatesWrapper const& region, ImageObject<double> const& gradient,
                                 double center_x, double center_y, double region_angle, double prec);

// The smallest rectangle along the main axis that holds every region point.
void convert_region_to_rectangle(BlobCoordinatesWrapper const& region, ImageObject<double> const& gradient,
                                 double region_angle, double prec, LineSegmentRect& rect);

// Makes the region dense enough for its rectangle: 1 dense already, 2 after
// regrowing with a tolerance from the seed's neighbourhood, 3 after shrinking
// the radius around the seed, -1 when fewer than two points remain. Points
// dropped from the region are released in the grower's used-pixel image.
int refine_region(BlobCoordinatesWrapper& region, double& region_angle, LineSegmentRect& rect,
                  RegionGrow const& grow, ImageObject<double> const& gradient, double density_th);

}  // namespace geometric

#endif
