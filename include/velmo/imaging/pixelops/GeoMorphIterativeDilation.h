#ifndef VELMO_IMAGING_PIXELOPS_GEOMORPHITERATIVEDILATION_H
#define VELMO_IMAGING_PIXELOPS_GEOMORPHITERATIVEDILATION_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Repeated 8-neighbourhood dilation of a bitonal image: each step ORs the
// neighbourhood set of the image into a scratch image that is never cleared
// and copies it back, so after k steps the image is the union of the k
// successive neighbourhood sets.
class VELMO_API GeoMorphIterativeDilation {
public:
    // clear_padding: afterwards clear the two columns just right of the image,
    // into which the dilation spreads.
    GeoMorphIterativeDilation(int iterations, bool clear_padding)
        : iterations_(iterations), clear_padding_(clear_padding) {}

    // Dilates the image's own pixels in place: the pixels are written although
    // the image is passed as const (a wrapped caller's rows change too).
    void dilate_image_iterative(Geoimage const& image) const;

private:
    int iterations_;
    bool clear_padding_;
};

}  // namespace geometric

#endif
