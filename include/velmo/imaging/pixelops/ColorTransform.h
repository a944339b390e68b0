#ifndef VELMO_IMAGING_PIXELOPS_COLORTRANSFORM_H
#define VELMO_IMAGING_PIXELOPS_COLORTRANSFORM_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Converts the pixels of a colour image with packed rows in place between
// R, G, B and Y, Cr, Cb in 16-bit fixed point. Other image types are refused
// with a Geometricexception.
class VELMO_API ColorTransform {
public:
    // 0: R, G, B to Y, Cr, Cb; 1: back; any other type does nothing.
    using TransformType = int;

    ColorTransform() = default;
    explicit ColorTransform(TransformType type) : transform_type_(type) {}

    void color_transform(Geoimage& image) const;

    static void trans_RGB2YUV(Geoimage& image);
    // Each result is clamped to 0..255.
    static void trans_YUV2RGB(Geoimage& image);

private:
    TransformType transform_type_ = 0;
};

}  // namespace geometric

#endif
