#ifndef VELMO_IMAGING_IMAGE_IMAGECOMPARATOR_H
#define VELMO_IMAGING_IMAGE_IMAGECOMPARATOR_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// A comparison setting carried for callers; the library itself reads neither field.
class VELMO_API ImageComparator {
public:
    using CompareCriterion = int;

    ImageComparator();
    explicit ImageComparator(CompareCriterion criterion);

    CompareCriterion criterion;
    int parameter;
};

// True when type, size and resolutions agree and the first channel of every
// pixel differs by at most tolerance (the bit, the grey byte or the R byte).
// Throws "Unknown image data type" for four-byte and untyped images with pixels.
VELMO_API bool Approximate_image(Geoimage const& a, Geoimage const& b, unsigned char tolerance);

}  // namespace geometric

#endif
