#include "velmo/imaging/pixelops/ColorTransform.h"

#include <algorithm>
#include <cstddef>

#include "imaging/detail/Checks.h"
#include "imaging/detail/Sizes.h"

namespace geometric {

namespace {

// The three bytes of every pixel, for a colour image only: other types hold
// fewer than three bytes per pixel.
template <typename Convert>
void for_each_colour_pixel(Geoimage& image, Convert convert) {
    detail::require(image.obtain_type() == Geoimage::COLOR, detail::Fact::needs_colour);
    std::size_t const n = detail::pixel_count(image);
    unsigned char* p = image.begin();
    for (std::size_t i = 0; i < n; ++i, p += 3)
        convert(p);
}

unsigned char clamp_byte(int v) { return static_cast<unsigned char>(std::min(std::max(v, 0), 255)); }

}  // namespace

void ColorTransform::color_transform(Geoimage& image) const {
    if (transform_type_ == 0)
        trans_RGB2YUV(image);
    else if (transform_type_ == 1)
        trans_YUV2RGB(image);
}

void ColorTransform::trans_RGB2YUV(Geoimage& image) {
    for_each_colour_pixel(image, [](unsigned char* p) {
        int const r = p[0], g = p[1], b = p[2];
        // The Y weights sum to 65536 and are never negative, so the shift is a
        // plain floor; Cr and Cb take signed divisions that truncate toward 0.
        int const y = (19595 * r + 38470 * g + 7471 * b) >> 16;
        int const cr = (32768 * r - 27440 * g - 5328 * b) / 65536 + 128;
        int const cb = (-11056 * r - 21712 * g + 32768 * b) / 65536 + 128;
        p[0] = static_cast<unsigned char>(y);
        p[1] = static_cast<unsigned char>(cr);
        p[2] = static_cast<unsigned char>(cb);
    });
}

void ColorTransform::trans_YUV2RGB(Geoimage& image) {
    for_each_colour_pixel(image, [](unsigned char* p) {
        int const y = p[0], cr = p[1], cb = p[2];
        p[0] = clamp_byte(y + (cr - 128) * 91881 / 65536);
        p[1] = clamp_byte(y - (46802 * cr + 22553 * cb - 8877440) / 65536);
        p[2] = clamp_byte(y + (cb - 128) * 116130 / 65536);
    });
}

}  // namespace geometric
