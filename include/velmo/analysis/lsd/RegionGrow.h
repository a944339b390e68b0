#ifndef VELMO_ANALYSIS_LSD_REGIONGROW_H
#define VELMO_ANALYSIS_LSD_REGIONGROW_H

#include <vector>

#include "velmo/analysis/lsd/ImageObject.h"
#include "velmo/export.h"

namespace geometric {

struct RegionPoint {
    // Left unset: point buffers are sized to whole images and mostly stay unused.
    RegionPoint() {}
    RegionPoint(int px, int py) : x(px), y(py) {}

    int x;
    int y;
};

// The points of one region. The buffer is sized once to the whole image, so
// growing a region never reallocates.
struct VELMO_API BlobCoordinatesWrapper {
    BlobCoordinatesWrapper(int width, int height);

    std::vector<RegionPoint> points;
    int count = 0;
};

// Grows regions of connected pixels whose level-line angles agree with the
// region's mean angle within a precision. Pixels taken are marked in the
// used-pixel image (0 free, 1 used).
class VELMO_API RegionGrow {
public:
    RegionGrow(ImageObject<double> const& angles, ImageObject<unsigned char>& used, double precision);

    // Returns -1 (region empty) when the seed is already used, else 0; the
    // region's mean angle goes to region_angle. Throws for a seed outside the image.
    int perform_region_grow(int x, int y, BlobCoordinatesWrapper& region, double& region_angle) const;

    // False for an undefined angle; throws outside the image.
    bool is_angle_aligned(int x, int y, double theta, double prec) const;

    ImageObject<double> const& angles() const { return *angles_; }
    ImageObject<unsigned char>& used() const { return *used_; }
    double precision() const { return precision_; }

private:
    ImageObject<double> const* angles_;
    ImageObject<unsigned char>* used_;
    double precision_;
};

}  // namespace geometric

#endif
