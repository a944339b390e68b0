#ifndef VELMO_IMAGING_GEOMETRY_BOUNDINGLINERATIOS_H
#define VELMO_IMAGING_GEOMETRY_BOUNDINGLINERATIOS_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/BoundingLine.h"
#include "velmo/imaging/geometry/BoundingLineProperty.h"

namespace geometric {

// How well a set of four sides closes and covers the page. The thresholds are
// the limits the registrations hold the ratios to.
struct VELMO_API BoundingLineRatios {
    float area_ratio = 0.0f;
    float perimeter_ratio = 0.0f;
    float unclosed_ratio = 0.0f;
    // Both pairs of opposite sides nearly parallel.
    bool near_parallel = false;
    float area_threshold = 0.2f;
    float perimeter_threshold = 0.4f;
    float unclosed_threshold = 0.2f;
    // Largest top/bottom and left/right angle disparities (degrees) that count as parallel.
    int top_bottom_count = 2;
    int left_right_count = 3;
};

// Only the unclosed ratio: the corner gaps over the segment-length sum.
VELMO_API void calculate_bounding_line_ratios(BoundingLineRatios& ratios, std::vector<BoundingLine> const& lines,
                                              BoundingLineProperty const& property);

// Every ratio, the area one of a box_width × box_height page in the image.
VELMO_API void calculate_bounding_line_ratios(BoundingLineRatios& ratios, int image_width, int image_height,
                                              int box_width, int box_height, std::vector<BoundingLine> const& lines,
                                              BoundingLineProperty const& property);

}  // namespace geometric

#endif
