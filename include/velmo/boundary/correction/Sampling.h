#ifndef VELMO_BOUNDARY_CORRECTION_SAMPLING_H
#define VELMO_BOUNDARY_CORRECTION_SAMPLING_H

#include <boost/function.hpp>

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

enum InterpolationType {
    INTERPOLATION_NEAREST = 0,
    INTERPOLATION_BILINEAR = 1,          // one byte per pixel; all four bytes of four-byte pixels
    INTERPOLATION_BICUBIC = 2,           // one byte per pixel
    INTERPOLATION_COLOR_FROM_YCRCB = 3,  // bilinear Y, Cr, Cb in, R, G, B out
    INTERPOLATION_COLOR_BILINEAR = 4     // bilinear on three bytes as they are
};

// One pixel of a resampled image from the source pixels around a position.
// The kernel gets the pixel at the floor of the position and the fractions
// in [0, 1); it reads one pixel right and below (bicubic: one more, and one
// left and above), so callers keep that margin inside the source. Every
// product is single precision and each byte is cut toward zero.
class VELMO_API Sampling {
public:
    typedef boost::function<void(Sampling const&, unsigned char const*, float, float, unsigned char*)>
        Kernel;

    // Bytes per pixel from the type (colour 3, four-byte 4, any other 1), the
    // source rows of `width` pixels. A mode outside 0..4 leaves the kernel
    // empty, and sampling then throws boost::bad_function_call.
    Sampling(Geoimage::ImageType type, int width, InterpolationType mode);

    void interpolate(unsigned char const* pixel, float fx, float fy, unsigned char* out) const {
        kernel_(*this, pixel, fx, fy, out);
    }

    int kernel_class() const { return kernel_class_; }
    int bytes_per_pixel() const { return bytes_per_pixel_; }
    int row_bytes() const { return row_bytes_; }

private:
    void sampling_nearest(unsigned char const* p, float fx, float fy, unsigned char* out) const;
    // Byte 0 only.
    void sampling_linear(unsigned char const* p, float fx, float fy, unsigned char* out) const;
    void four_byte_linear(unsigned char const* p, float fx, float fy, unsigned char* out) const;
    void color_linear(unsigned char const* p, float fx, float fy, unsigned char* out) const;
    void sampling_color(unsigned char const* p, float fx, float fy, unsigned char* out) const;
    // Catmull-Rom over 4 x 4 pixels. An overshoot keeps its low eight bits
    // (it wraps instead of clamping); the correction never picks this mode.
    void sampling_bicubic(unsigned char const* p, float fx, float fy, unsigned char* out) const;

    int kernel_class_;
    int bytes_per_pixel_;
    int row_bytes_;
    Kernel kernel_;
};

}  // namespace geometric

#endif
