#ifndef VELMO_IMAGING_IMAGE_IMAGEOPERATOR_H
#define VELMO_IMAGING_IMAGE_IMAGEOPERATOR_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Whole-image operations shared by the analyses. Those that address pixels by
// position take packed grey images and throw Geometricexception for any other.
class VELMO_API ImageOperator {
public:
    // Noise estimate of a grey page: the third smallest deviation of six square
    // border patches (corners and the middle of both sides, side max(min(h, w) /
    // 100, 7) limited to the image). The smallest deviation is stored through
    // smallest when it is not null. Throws for an image without pixels.
    static float calculate_background_std(Geoimage const& grey, float* smallest = nullptr);

    // The central patch of a grey page that keeps about area_ratio of its area;
    // it reaches one pixel past the symmetric centre on the right and bottom, as
    // far as the page allows. out may be grey itself. Throws for a negative or
    // NaN ratio and for an image without pixels.
    static void fetch_image_patch_central(Geoimage const& grey, double area_ratio, Geoimage& out);

    // True when every byte of the buffer is 0 (for a bitonal page: no black pixel).
    static bool is_complete_background(Geoimage const& image);

    // Mean of all buffer bytes; throws for an image without pixels.
    static float mean(Geoimage const& image);

    // Every byte of b becomes max(a - b, 0), a read at the same offsets; throws
    // when a holds fewer bytes than b.
    static void substract(Geoimage const& a, Geoimage& b);
};

}  // namespace geometric

#endif
