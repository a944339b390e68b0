/*
 * Computes one output pixel from the source bytes around a position, by nearest, bilinear or
 * bicubic interpolation, or by bilinear reading combined with a YCrCb to RGB conversion. The
 * constructor picks one member function from the mode and stores it in kernel_, so the choice is
 * made once and not per pixel. Each kernel gets a pointer to the base pixel and the fractions fx
 * and fy, and steps to neighbours with the stored pixel and row sizes.
 */
#include "velmo/boundary/correction/Sampling.h"

#include <algorithm>

#include "boundary/correction/BilinearByte.h"

namespace geometric {

namespace {

int bytes_of(Geoimage::ImageType type) {
    switch (type) {
    case Geoimage::COLOR:
        return 3;
    case Geoimage::BGRA:
        return 4;
    default:
        return 1;
    }
}

unsigned char clamp_byte(int value) {
    return static_cast<unsigned char>(std::min(255, std::max(0, value)));
}

// The cubic pass along four pixels; local, so that it inlines.
void sampling_bicubic_1D(unsigned char const* p, float f, unsigned char* out, int step) {
    // The cubic runs through the two middle pixels: f = 0 gives p1 and f = 1 gives p2. For 10, 20,
    // 30, 40 and f = 0.5, a and b are 0 and c is 20, so cubic is 50 and the result 25.
    int const p0 = p[0];
    int const p1 = p[step];
    int const p2 = p[2 * step];
    int const p3 = p[3 * step];
    float const a = static_cast<float>(2 * p0 - 5 * p1 + 4 * p2 - p3);
    float const b = static_cast<float>(-p0 + 3 * p1 - 3 * p2 + p3);
    float const c = static_cast<float>(p2 - p0);
    float const cubic = ((a + b * f) * f + c) * f + static_cast<float>(2 * p1);
    out[0] = static_cast<unsigned char>(static_cast<int>(0.5f * cubic) & 0xff);
}

// Bilinear byte `channel` of a pixel of `bytes` bytes in rows of `row` bytes.
unsigned char linear_channel(unsigned char const* p, int channel, int bytes, int row, float fx, float fy) {
    return detail::bilinear_byte(p + channel, bytes, row, fx, fy);
}

}  // namespace

Sampling::Sampling(Geoimage::ImageType type, int width, InterpolationType mode)
    : kernel_class_(0), bytes_per_pixel_(bytes_of(type)), row_bytes_(bytes_per_pixel_ * width) {
    switch (mode) {
    case INTERPOLATION_NEAREST:
        kernel_ = &Sampling::sampling_nearest;
        break;
    case INTERPOLATION_BILINEAR:
        kernel_class_ = 1;
        // The four-byte type needs its own kernel because sampling_linear writes a single byte.
        if (type == Geoimage::BGRA)
            kernel_ = &Sampling::four_byte_linear;
        else
            kernel_ = &Sampling::sampling_linear;
        break;
    case INTERPOLATION_BICUBIC:
        kernel_class_ = 2;
        kernel_ = &Sampling::sampling_bicubic;
        break;
    case INTERPOLATION_COLOR_FROM_YCRCB:
        kernel_class_ = 2;
        kernel_ = &Sampling::sampling_color;
        break;
    case INTERPOLATION_COLOR_BILINEAR:
        kernel_class_ = 1;
        kernel_ = &Sampling::color_linear;
        break;
    }
}

void Sampling::sampling_nearest(unsigned char const* p, float, float, unsigned char* out) const {
    out[0] = p[0];
}

void Sampling::sampling_linear(unsigned char const* p, float fx, float fy, unsigned char* out) const {
    out[0] = linear_channel(p, 0, bytes_per_pixel_, row_bytes_, fx, fy);
}

void Sampling::four_byte_linear(unsigned char const* p, float fx, float fy, unsigned char* out) const {
    for (int channel = 0; channel < 4; ++channel)
        out[channel] = linear_channel(p, channel, bytes_per_pixel_, row_bytes_, fx, fy);
}

void Sampling::color_linear(unsigned char const* p, float fx, float fy, unsigned char* out) const {
    for (int channel = 0; channel < 3; ++channel)
        out[channel] = linear_channel(p, channel, bytes_per_pixel_, row_bytes_, fx, fy);
}

void Sampling::sampling_color(unsigned char const* p, float fx, float fy, unsigned char* out) const {
    // The source bytes are read in the order Y, Cr, Cb.
    int const y = linear_channel(p, 0, bytes_per_pixel_, row_bytes_, fx, fy);
    int const cr = linear_channel(p, 1, bytes_per_pixel_, row_bytes_, fx, fy);
    int const cb = linear_channel(p, 2, bytes_per_pixel_, row_bytes_, fx, fy);
    // Fixed-point arithmetic in units of 1/65536; intermediate values stay far inside an int. With
    // y = 100, cr = 228, cb = 128 the three outputs are 240, 29 and 100.
    out[0] = clamp_byte(y + (cr - 128) * 91881 / 65536);
    // The constant is 128 * (46802 + 22553), which takes the offset of 128 off both channels in
    // one step.
    out[1] = clamp_byte(y - (46802 * cr + 22553 * cb - 8877440) / 65536);
    out[2] = clamp_byte(y + (cb - 128) * 116130 / 65536);
}

void Sampling::sampling_bicubic(unsigned char const* p, float fx, float fy, unsigned char* out) const {
    unsigned char rows[4];
    // The 4 by 4 block starts one row up and one pixel left of p, so p needs one row above, two
    // below, one pixel to the left and two to the right.
    unsigned char const* first = p - row_bytes_ - bytes_per_pixel_;
    for (int r = 0; r < 4; ++r)
        sampling_bicubic_1D(first + r * row_bytes_, fx, &rows[r], bytes_per_pixel_);
    // The four row results lie next to each other, hence the step of 1 for the vertical pass.
    sampling_bicubic_1D(rows, fy, out, 1);
}

}  // namespace geometric
