#ifndef VELMO_ANALYSIS_VPOINT_VPOINTBOUNDINGLINESOLVER_H
#define VELMO_ANALYSIS_VPOINT_VPOINTBOUNDINGLINESOLVER_H

#include <vector>

#include "velmo/analysis/vpoint/VanishingPointOutput.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/BoundingLine.h"
#include "velmo/imaging/geometry/BoundingLineProperty.h"
#include "velmo/imaging/geometry/Direction.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// The tolerances of a pair of page sides; angles in degrees, ratios of the image height.
class VELMO_API VpointBoundingLinePara {
public:
    VpointBoundingLinePara()
        : horizontal_tolerance(12.0f),
          folded_horizontal_tolerance(15.0f),
          long_same_side_tolerance(25.0f),
          long_opposite_tolerance(25.0f),
          short_same_side_tolerance(7.0f),
          short_opposite_tolerance(14.0f),
          long_ratio(0.3f),
          combined_ratio(0.7f),
          horizontal_parallel_limit(0.2f),
          vertical_parallel_limit(0.4f) {}

    // Top and bottom whose angles differ by at most 90, and by more (folded).
    float horizontal_tolerance;
    float folded_horizontal_tolerance;
    // Long left/right pairs leaning to the same side of the vertical, and to opposite sides.
    float long_same_side_tolerance;
    float long_opposite_tolerance;
    float short_same_side_tolerance;
    float short_opposite_tolerance;
    // A side is long above long_ratio × height; a pair also when together above
    // combined_ratio × height and each above half of long_ratio × height.
    float long_ratio;
    float combined_ratio;
    // Disparities at or below these make the pair parallel.
    float horizontal_parallel_limit;
    float vertical_parallel_limit;
};

// The vanishing point of the two page sides of one direction.
class VELMO_API VpointBoundingLineSolver {
public:
    VpointBoundingLineSolver(int width, int height);

    // The pair named by the property (top/bottom for direction 0, left/right
    // otherwise): 0 when its index list does not hold two entries, an index is
    // missing or outside the lines, or the angle test fails; 4 when parallel;
    // else their crossing (1). Writes the property's side distance.
    VanishingPointOutput perform_boundingline_vpoint_searching(std::vector<BoundingLine> const& lines,
                                                               BoundingLineProperty& property, Direction direction,
                                                               Geocoordinate<double>& vp);
    // Whether top and bottom agree in angle; sets the horizontal disparity and
    // the property's top-to-bottom distance at x = 0.
    bool check_horizontal_line_angle_disparity(GeolineBase const& first, GeolineBase const& second,
                                               BoundingLineProperty& property);
    // Whether left and right agree in their lean from the vertical; sets the vertical disparity.
    bool check_vertical_line_angle_disparity(BoundingLine const& first, BoundingLine const& second);
    // Whether the pair is long against the image height.
    bool is_large_vertical_blob(BoundingLine const& first, BoundingLine const& second) const;

    int width;
    int height;
    VpointBoundingLinePara para;
    float horizontal_disparity;
    float vertical_disparity;
};

}  // namespace geometric

#endif
