#ifndef VELMO_IMAGING_PIXELOPS_COLOR2GRAY_H
#define VELMO_IMAGING_PIXELOPS_COLOR2GRAY_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Turns colour, four-byte and bitonal pages into grey by the integer
// luminance (299 R + 587 G + 114 B) / 1000.
class VELMO_API Color2gray {
public:
    // 0 is luminance; any other method makes the conversions do nothing.
    using GrayingMethod = int;

    Color2gray() = default;
    void set_gray_method(GrayingMethod method) { gray_method_ = method; }

    // In place: only a colour image is converted; its allocation is kept and
    // the image becomes grey. Other types are left as they are.
    void transform_color_gray(Geoimage& image) const;
    // out becomes a new grey image of in's size, except that a grey input is
    // not copied: out then aliases in's rows. A bitonal page becomes its
    // inverse, 255 for black and 0 for white; an image of type 0 with pixels
    // throws "Unknown image data type". out may be in itself.
    void transform_color_gray(Geoimage const& in, Geoimage& out) const;

    // The colour of the largest luminance among n colours (R, G, B bytes
    // each), the earlier one on equal luminance; n must be at least 1.
    static void find_bright_color(int n, unsigned char const* rgb, unsigned char* out);
    // Mean R, G, B of the brighter half of n colours (R, G, B bytes each), by
    // integer luminance; a single colour is its own mean.
    static void find_above_median_color(int n, unsigned char const* rgb, unsigned char* out);

private:
    static void norm_color_gray(Geoimage& image);
    static void norm_color_gray(Geoimage const& in, Geoimage& out);

    GrayingMethod gray_method_ = 0;
};

}  // namespace geometric

#endif
