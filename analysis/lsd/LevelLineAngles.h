#ifndef VELMO_ANALYSIS_LSD_LEVELLINEANGLES_H
#define VELMO_ANALYSIS_LSD_LEVELLINEANGLES_H

#include <vector>

#include "velmo/analysis/lsd/ImageObject.h"
#include "velmo/analysis/lsd/RegionGrow.h"

namespace geometric {

// Level-line angles, gradient norms and the seed order of one image.
struct LevelLineField {
    ImageObject<double> angles;    // radians, NOTDEF below the threshold
    ImageObject<double> gradient;  // gradient norm
    // Seeds, strongest gradient first: the pixels but the last row and
    // column, bucketed by norm, the buckets read from the highest down, each
    // in the order x outer, y inner. The buckets below the threshold's hold
    // undefined pixels only and are left out.
    std::vector<RegionPoint> ordered_pixels;
};

// Sets the last row and the last column to NOTDEF.
void set_undefined_border(ImageObject<double>& image);

// Angles from the 2 x 2 gradient; pixels whose norm is at most threshold get
// NOTDEF. Throws for n_bins outside 1 ... 65536.
void calculate_level_line_angles(ImageObject<unsigned char> const& image, double threshold, int n_bins,
                                 LevelLineField& field);
void calculate_level_line_angles(ImageObject<double> const& image, double threshold, int n_bins,
                                 LevelLineField& field);

}  // namespace geometric

#endif
