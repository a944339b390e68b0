/*
 * Turns images grey, in place or into a second image, and picks a representative colour from a
 * list of RGB triples. The member transforms check gray_method_ and hand over to the static
 * norm_color_gray forms, which choose the work by image type and send colour pixels through
 * luminance_row. The two pickers work on plain byte triples and rank them by luminance.
 */
#include "velmo/imaging/pixelops/Color2gray.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/Checks.h"
#include "imaging/detail/Sizes.h"
#include "imaging/pixelops/LuminanceRows.h"
#include "velmo/imaging/image/GeoimageTypeTransformer.h"

namespace geometric {

namespace {

using detail::luminance;

// Grey byte i from pixel i, in the widest instruction set this processor runs.
void luminance_row(detail::PixelOrder order, unsigned char const* src, unsigned char* dst, std::size_t n) {
    detail::luminance_row(detail::best_instruction_set(), order, src, n, dst);
}

// The one value of gray_method_ that converts; with any other, both transforms return without
// touching an image.
constexpr int luminance_method = 0;

}  // namespace

void Color2gray::transform_color_gray(Geoimage& image) const {
    if (gray_method_ == luminance_method)
        norm_color_gray(image);
}

void Color2gray::transform_color_gray(Geoimage const& in, Geoimage& out) const {
    if (gray_method_ != luminance_method)
        return;
    // A grey input is only aliased and needs no care.
    if (in.obtain_type() == Geoimage::GREY)
        norm_color_gray(in, out);
    else
        detail::produce_apart(in, out, [](Geoimage const& page, Geoimage& grey) { norm_color_gray(page, grey); });
}

// Converts COLOR only: a BGRA image returns unchanged here, while the two-image form accepts it.
void Color2gray::norm_color_gray(Geoimage& image) {
    if (image.obtain_type() != Geoimage::COLOR)
        return;
    detail::require_pixels(image);
    // Source and destination are the same address. Grey byte i lands at offset i while its pixel
    // starts at 3 * i, so a front-to-back pass overwrites no pixel still to be read.
    luminance_row(detail::PixelOrder::rgb, image.begin(), image.begin(), detail::pixel_count(image));
    image.color_2_gray_type();
}

// For COLOR and BGRA, out must not share in's pixels, because out is reset before in is read;
// transform_color_gray goes through produce_apart for this.
void Color2gray::norm_color_gray(Geoimage const& in, Geoimage& out) {
    bool const colours = in.obtain_type() == Geoimage::COLOR || in.obtain_type() == Geoimage::BGRA;
    if (colours)
        detail::require_pixels(in);
    switch (in.obtain_type()) {
    case Geoimage::COLOR:
        // Every byte is written: the new grey image needs no clearing first.
        detail::reset_for_overwrite(out, in.Height(), in.Width(), Geoimage::GREY);
        luminance_row(detail::PixelOrder::rgb, in.begin(), out.begin(), detail::pixel_count(in));
        break;
    case Geoimage::BGRA:
        detail::reset_for_overwrite(out, in.Height(), in.Width(), Geoimage::GREY);
        luminance_row(detail::PixelOrder::bgra, in.begin(), out.begin(), detail::pixel_count(in));
        break;
    case Geoimage::GREY:
        in.shallow_copy_to(out);
        break;
    case Geoimage::BITONAL:
        // Black 1 becomes 255, white 0 stays 0: the grey page is inverted.
        GeoimageTypeTransformer::transform_geo_binary_2_gray(in, out);
        for (unsigned char* p = out.begin(); p != out.end(); ++p)
            *p = static_cast<unsigned char>(0u - *p);
        break;
    default:
        // No pixel format: there are no bits to read behind the pixels.
        detail::require(in.PixelNum() == 0, detail::Fact::unknown_type);
        out.new_grey_img(in.Height(), in.Width());
        break;
    }
}

// The strict comparison lets the first of several equally bright colours win.
void Color2gray::find_bright_color(int n, unsigned char const* rgb, unsigned char* out) {
    detail::require(n >= 1, "find_bright_color needs at least one colour");
    unsigned char const* best = rgb;
    for (int i = 1; i < n; ++i) {
        unsigned char const* c = rgb + 3 * i;
        if (luminance(c[0], c[1], c[2]) > luminance(best[0], best[1], best[2]))
            best = c;
    }
    std::copy(best, best + 3, out);
}

// Averages the brighter half of the colours band by band; with n below 1, out is left unwritten.
void Color2gray::find_above_median_color(int n, unsigned char const* rgb, unsigned char* out) {
    if (n < 1)
        return;
    std::vector<std::pair<unsigned, int>> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        unsigned char const* c = rgb + 3 * i;
        order[i] = {luminance(c[0], c[1], c[2]), i};
    }
    // Brightest first. Stability keeps equally bright colours in input order, which settles which
    // of them fall inside the first k.
    std::stable_sort(order.begin(), order.end(),
                     [](std::pair<unsigned, int> const& a, std::pair<unsigned, int> const& b) {
                         return a.first > b.first;
                     });
    // Five colours average the 2 brightest. For n = 1 the half would be 0, so the max keeps that
    // colour and avoids a division by zero.
    int const k = std::max(n / 2, 1);
    int sum[3] = {0, 0, 0};
    for (int i = 0; i < k; ++i)
        for (int band = 0; band < 3; ++band)
            sum[band] += rgb[3 * order[i].second + band];
    for (int band = 0; band < 3; ++band)
        out[band] = static_cast<unsigned char>(sum[band] / k);
}

}  // namespace geometric
