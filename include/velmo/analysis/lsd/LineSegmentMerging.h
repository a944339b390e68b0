#ifndef VELMO_ANALYSIS_LSD_LINESEGMENTMERGING_H
#define VELMO_ANALYSIS_LSD_LINESEGMENTMERGING_H

#include <vector>

#include "velmo/analysis/lsd/ImageObject.h"
#include "velmo/analysis/lsd/LineSegmentGenerator.h"
#include "velmo/analysis/lsd/LineSegmentRect.h"
#include "velmo/export.h"

namespace geometric {

// Sorts the segments longest first (stable), drops the short ones, merges
// collinear neighbours and, when the parameters ask for it, keeps only merged
// segments that are significant on the angle image. segments is reordered.
VELMO_API void post_process_line_segments(LineSegmentGenerator const& para, ImageObject<double> const& angles,
                                          std::vector<LineSegmentRect>& segments,
                                          std::vector<LineSegmentRect>& result);

// One merged segment per group of the sorted list, appended to result.
VELMO_API void merge_line_segments(LineSegmentGenerator const& para, ImageObject<double> const& angles,
                                   std::vector<LineSegmentRect> const& segments,
                                   std::vector<LineSegmentRect>& result);

// The indices of the group that grows from seed among the segments not yet
// merged (merged flags are set); group_angle receives the group's direction.
VELMO_API std::vector<int> collect_mergeable_segments(LineSegmentGenerator const& para,
                                                      std::vector<LineSegmentRect> const& segments, int seed,
                                                      std::vector<char>& merged, double& group_angle);

// Length-weighted main direction of the member centres, turned by pi when it
// points against group_angle by more than tolerance.
VELMO_API double calculate_merged_segment_angle(std::vector<LineSegmentRect> const& segments,
                                                std::vector<int> const& group, double center_x, double center_y,
                                                double group_angle, double tolerance);

// The segment that covers every member's end points.
VELMO_API LineSegmentRect formulate_merged_segment(std::vector<LineSegmentRect> const& segments,
                                                   std::vector<int> const& group, double group_angle,
                                                   double tolerance);

}  // namespace geometric

#endif
