#ifndef VELMO_IMAGING_PIXELOPS_AVERAGEFILTERING_H
#define VELMO_IMAGING_PIXELOPS_AVERAGEFILTERING_H

#include <cstdint>

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Rectangular mean of wx x wy pixels, both odd, centred on each pixel and
// rounded half up: (2 S + N) / (2 N) for the window sum S of N pixels.
// Outside the image the rows and columns are mirrored without repeating the
// edge pixel (... c b | a b c ...), repeatedly where the window is larger
// than the image. The three filters give byte-identical results; out becomes
// a grey image of in's size and may be in itself. Even or non-positive
// window sizes throw a Geometricexception. Along a side of one pixel the
// window is cut to 1 (the means are the same); a window of more than 8405020
// pixels, or one whose mirrored copy of the page would exceed 2^31 - 1 bytes,
// throws a Geometricexception.
class VELMO_API AverageFiltering {
public:
    // Running column and row sums over a mirrored copy of the image.
    static void use_opencv_algorithm(Geoimage const& in, Geoimage& out, int wx, int wy);
    // A rolling summed-area table over a mirrored copy of the image.
    static void use_summed_area_table(Geoimage const& in, Geoimage& out, int wx, int wy);
    // The interior straight from the image, the border bands and corners from
    // small mirrored patches.
    static void use_native(Geoimage const& in, Geoimage& out, int wx, int wy);

    // Block workers over src_height rows of src_width bytes: the mean of every
    // window that lies wholly inside the block, centred at (c, r), is written
    // to destination pixel (c - ox, r - oy) of rows dst_width bytes long.
    // dst_height is not consulted: the caller keeps the results inside dst.
    // This one keeps a rolling summed-area table of wy + 1 rows.
    static void perform_averaging(unsigned char const* src, int src_width, int src_height, unsigned char* dst,
                                  int dst_width, int dst_height, int wx, int wy, int ox, int oy);
    // This one sums every window directly (wx * wy additions per pixel).
    static void sum_area_table(unsigned char const* src, int src_width, int src_height, unsigned char* dst,
                               int dst_width, int dst_height, int wx, int wy, int ox, int oy);
};

// The box-filter kernel: the rounded means of every full wx x wy window of
// src (rows of src_width pixels), out_width = src_width - wx + 1 per row (a
// wider row throws a Geometricexception) and src_height - wy + 1 rows
// (out_height is not consulted). The first result goes to
// dst[ox + oy * src_width] and each further row starts out_width + 2 ox
// pixels after the previous one. The 32-bit instance keeps the rows that
// leave the window in a ring, so dst may be src: with out size
// (width - 2) x (height - 2), a 3 x 3 window and offset (1, 1) it smooths the
// interior in place from unsmoothed values and leaves the frame alone.
template <typename T>
VELMO_API void perform_box_filtering(T const* src, int src_width, int src_height, T* dst, int out_width,
                                     int out_height, int wx, int wy, int ox, int oy);

extern template VELMO_API void perform_box_filtering<unsigned char>(unsigned char const*, int, int, unsigned char*,
                                                                    int, int, int, int, int, int);
extern template VELMO_API void perform_box_filtering<std::uint32_t>(std::uint32_t const*, int, int, std::uint32_t*,
                                                                    int, int, int, int, int, int);

}  // namespace geometric

#endif
