#ifndef VELMO_ANALYSIS_LSD_LINESEGMENTSEARCH_H
#define VELMO_ANALYSIS_LSD_LINESEGMENTSEARCH_H

#include <vector>

#include "analysis/lsd/LevelLineAngles.h"
#include "velmo/analysis/lsd/LineSegmentGenerator.h"
#include "velmo/analysis/lsd/LineSegmentRect.h"

namespace geometric {

// Grows, refines and tests regions from every seed of the field in order and
// appends the accepted rectangles, end points on whole pixels.
void perform_line_segment_search(LineSegmentGenerator const& para, LevelLineField const& field,
                                 std::vector<LineSegmentRect>& segments);

}  // namespace geometric

#endif
