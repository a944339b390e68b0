#ifndef VELMO_IMAGING_PIXELOPS_ENHANCESTRETCHLINEAR_H
#define VELMO_IMAGING_PIXELOPS_ENHANCESTRETCHLINEAR_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Linear grey-level stretch between the levels that cut off a fraction of the
// pixels at either end of the histogram.
class VELMO_API EnhanceStretchLinear {
public:
    // out becomes in stretched. A colour image is stretched on its Y, Cr, Cb
    // luminance and converted back; out may be in itself.
    static void perform_linear_stretch(Geoimage const& in, Geoimage& out, double fraction);

protected:
    // Levels up to low become 0, from high up 255, those between
    // (v - low) * (255 / r) with the integer scale 255 / r of the range
    // r = high - low. Only the histogram's byte of each pixel is written; out
    // starts as a copy of in when its type or size differs. out may be in.
    static void linear_stretch_single_band_image(Geoimage const& in, Geoimage& out, double fraction);
};

}  // namespace geometric

#endif
