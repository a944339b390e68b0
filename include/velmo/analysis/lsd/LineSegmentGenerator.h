#ifndef VELMO_ANALYSIS_LSD_LINESEGMENTGENERATOR_H
#define VELMO_ANALYSIS_LSD_LINESEGMENTGENERATOR_H

#include <vector>

#include "velmo/analysis/lsd/ImageObject.h"
#include "velmo/analysis/lsd/LineSegmentRect.h"
#include "velmo/export.h"

namespace geometric {

// The line-segment detector: a-contrario segments on an 8-bit grey image,
// merged and re-validated afterwards. Holds parameters only.
class VELMO_API LineSegmentGenerator {
public:
    LineSegmentGenerator();

    // Appends the segments of the image, in its pixels, to segments and
    // returns 0; segments already in the list are left as they are. An image
    // without rows or columns has no segments.
    int generate_line_segments(ImageObject<unsigned char> const& image, std::vector<LineSegmentRect>& segments) const;

    double scale;        // Gaussian sampling to this scale; exactly 1 skips it
    double sigma_scale;  // sigma = sigma_scale / scale below scale 1
    double quant;        // gradient quantisation error bound
    double ang_th;       // angle tolerance, degrees
    double log_eps;      // a segment needs -log10 NFA above this
    double density_th;   // minimum share of region points in the rectangle
    int n_bins;          // gradient-norm buckets of the seed order
    bool merge_segments;
    double merge_angle_tolerance;  // degrees
    bool validate_merged_segments;
    double merge_log_eps;
    double minimum_length;  // in sampled pixels
    double maximum_gap;     // in sampled pixels
};

}  // namespace geometric

#endif
