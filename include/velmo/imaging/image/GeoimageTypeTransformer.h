#ifndef VELMO_IMAGING_IMAGE_GEOIMAGETYPETRANSFORMER_H
#define VELMO_IMAGING_IMAGE_GEOIMAGETYPETRANSFORMER_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"
#include "velmo/records.h"

namespace geometric {

class VELMO_API GeoimageTypeTransformer {
public:
    // Describes the image's rows in a header without copying them.
    static void transform_2_header_image(Geoimage const& img, GeoImageHeader& hdr);
    // Grey 1 for black, 0 for white; anything but bitonal rows throws
    // "Unknown image data type".
    static void transform_geo_binary_2_gray(Geoimage const& bin, Geoimage& grey);
    // A set bit where the grey byte is non-zero. A bin that does not own its
    // buffer must already be a bitonal image of the grey image's size, else
    // Geometricexception.
    static void transform_geo_gray_2_binary(Geoimage const& grey, Geoimage& bin);
};

}  // namespace geometric

#endif
