/*
 * Renders a test page twice: flat, and as a photo under a known projective map, so that tests have
 * exact corners to compare with. FlatPage draws paper, text and a picture; render_photo then walks
 * over the photo's pixels, maps each back to the page and takes either a page sample or the desk.
 * Both results are drawn in grey and converted to the requested format at the end. Randomness
 * comes only from the seed, through Lcg for the layout and hash_noise for the grain, so equal
 * parameters give equal images.
 */
#include "support/SyntheticPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace velmo_test {

using geometric::Geoimage;

// Multiplies (x, y, 1) by the row-major 3 x 3 matrix and divides by the third component, which
// must not be 0 at p.
Point Homography::apply(Point const& p) const {
    double const w = m[6] * p.x + m[7] * p.y + m[8];
    return Point((m[0] * p.x + m[1] * p.y + m[2]) / w, (m[3] * p.x + m[4] * p.y + m[5]) / w);
}

// Divides the transposed cofactors by the determinant. c00, c01 and c02 are the cofactors of the
// first row; they give the determinant and then form the first column of the inverse.
Homography Homography::inverse() const {
    auto const& a = m;
    double const c00 = a[4] * a[8] - a[5] * a[7];
    double const c01 = a[5] * a[6] - a[3] * a[8];
    double const c02 = a[3] * a[7] - a[4] * a[6];
    double const det = a[0] * c00 + a[1] * c01 + a[2] * c02;
    if (det == 0.0)
        throw std::runtime_error("singular homography");
    Homography inv;
    inv.m = {c00 / det, (a[2] * a[7] - a[1] * a[8]) / det, (a[1] * a[5] - a[2] * a[4]) / det,
             c01 / det, (a[0] * a[8] - a[2] * a[6]) / det, (a[2] * a[3] - a[0] * a[5]) / det,
             c02 / det, (a[1] * a[6] - a[0] * a[7]) / det, (a[0] * a[4] - a[1] * a[3]) / det};
    return inv;
}

// Maps (0, 0), (w, 0), (w, h) and (0, h) onto q[0] to q[3] in this order; w and h must not be 0.
Homography Homography::from_rectangle(double w, double h, std::array<Point, 4> const& q) {
    // Unit square onto the quadrilateral, then the rectangle onto the unit square.
    double const sx = q[0].x - q[1].x + q[2].x - q[3].x;
    double const sy = q[0].y - q[1].y + q[2].y - q[3].y;
    double g = 0.0;
    double hh = 0.0;
    // Both sums are 0 exactly when the corners form a parallelogram. The map is then affine, and g
    // and hh stay 0.
    if (sx != 0.0 || sy != 0.0) {
        double const dx1 = q[1].x - q[2].x, dx2 = q[3].x - q[2].x;
        double const dy1 = q[1].y - q[2].y, dy2 = q[3].y - q[2].y;
        double const den = dx1 * dy2 - dx2 * dy1;
        g = (sx * dy2 - dx2 * sy) / den;
        hh = (dx1 * sy - sx * dy1) / den;
    }
    double const a = q[1].x - q[0].x + g * q[1].x, b = q[3].x - q[0].x + hh * q[3].x;
    double const d = q[1].y - q[0].y + g * q[1].y, e = q[3].y - q[0].y + hh * q[3].y;
    Homography out;
    // Dividing the first column by w and the second by h builds in the step from rectangle to unit
    // square. Check with (w, 0): x is (a + q[0].x) / (g + 1) = q[1].x (1 + g) / (1 + g) = q[1].x.
    out.m = {a / w, b / h, q[0].x, d / w, e / h, q[0].y, g / w, hh / h, 1.0};
    return out;
}

namespace {

// Deterministic pseudo-random numbers, independent of the standard library.
class Lcg {
public:
    explicit Lcg(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    unsigned next() {
        state_ = state_ * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after short periods, so the low eight are
        // dropped and the next 24 used.
        return (state_ >> 8) & 0xFFFFFFu;
    }
    // Both ends are included and hi must not be below lo: uniform(2, 8) is 2 plus a remainder of 0
    // to 6.
    int uniform(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<unsigned>(hi - lo + 1)); }

private:
    std::uint32_t state_;
};

// Depends on the position and the seed alone, not on earlier calls, so a pixel gets the same noise
// in whatever order the image is drawn. Amplitude 3 takes the remainder by 7 less 3, which is -3
// to 3.
int hash_noise(int x, int y, unsigned seed, int amplitude) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<int>(h % static_cast<std::uint32_t>(2 * amplitude + 1)) - amplitude;
}

// Cuts fractions off and does not round; a caller that wants rounding adds 0.5 first, as
// render_photo does.
unsigned char clamp_byte(double v) { return static_cast<unsigned char>(std::min(255.0, std::max(0.0, v))); }

// The upright page as a grey raster. The constructor does the drawing, and the public methods only
// read it.
class FlatPage {
public:
    FlatPage(SyntheticPagePara const& para) : para_(para), w_(para.page_width), h_(para.page_height), rng_(para.seed) {
        pixels_.assign(static_cast<std::size_t>(w_) * h_, 0);
        // The paper grain goes down first, since the print is laid over it and replaces the pixels
        // it covers.
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                at(x, y) = clamp_byte(para.paper + hash_noise(x, y, para.seed, 3));
        if (para.printed)
            lay_out();
    }

    Geoimage image() const {
        Geoimage out(h_, w_, Geoimage::GREY);
        // Copies the rows in one piece, which relies on a grey image storing them one after
        // another without padding.
        std::copy(pixels_.begin(), pixels_.end(), out.obtain_buffer());
        return out;
    }

    // Bilinear value with pixel centres at whole coordinates: u = 2.25 mixes columns 2 and 3 with
    // weights 0.75 and 0.25. Indices and weights are held to the page, so a position beyond the
    // border repeats the border pixel.
    double sample(double u, double v) const {
        int const x0 = std::min(std::max(static_cast<int>(std::floor(u)), 0), w_ - 1);
        int const y0 = std::min(std::max(static_cast<int>(std::floor(v)), 0), h_ - 1);
        int const x1 = std::min(x0 + 1, w_ - 1);
        int const y1 = std::min(y0 + 1, h_ - 1);
        double const fx = std::min(std::max(u - x0, 0.0), 1.0);
        double const fy = std::min(std::max(v - y0, 0.0), 1.0);
        double const top = pixel(x0, y0) * (1 - fx) + pixel(x1, y0) * fx;
        double const bottom = pixel(x0, y1) * (1 - fx) + pixel(x1, y1) * fx;
        return top * (1 - fy) + bottom * fy;
    }

private:
    unsigned char& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * w_ + x]; }
    double pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * w_ + x]; }

    // The right and bottom limits are excluded and the box is clipped to the page, so an empty or
    // outlying box draws nothing.
    void fill(int x0, int y0, int x1, int y1, int value) {
        for (int y = std::max(y0, 0); y < std::min(y1, h_); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, w_); ++x)
                at(x, y) = static_cast<unsigned char>(value);
    }

    // Text lines of word-like blobs on a common baseline, two rules and a picture block.
    void lay_out() {
        // The layout scales with the page, in whole pixels. For 330 x 440, unit is 7, pitch 17,
        // the text runs from x = 33 to 297 and the picture from y = 238 to 311.
        int const unit = std::max(h_ / 60, 4);  // x-height
        int const pitch = unit * 5 / 2;         // baseline to baseline
        int const left = w_ / 10, right = w_ - w_ / 10;
        int const top = h_ / 12, bottom = h_ - h_ / 12;
        int const picture_top = top + (bottom - top) * 11 / 20;
        int const picture_bottom = picture_top + (bottom - top) / 5;
        fill(left, top + unit, right, top + unit + std::max(unit / 4, 2), para_.ink);
        int line = 0;
        for (int base = top + 3 * unit; base < bottom - unit; base += pitch, ++line) {
            // Leaves out lines that would touch the picture, with room for tall letters above the
            // baseline. On the 330 x 440 page the last baseline above it is 227 and the next one
            // drawn is 329. The counter goes on for skipped lines.
            if (base + unit > picture_top && base - 2 * unit < picture_bottom)
                continue;
            // Every seventh line stops at 60 % of the width, like the end of a paragraph.
            int const end = line % 7 == 6 ? left + (right - left) * 3 / 5 : right;
            write_line(left, end, base, unit);
        }
        fill(left, bottom, right, bottom + std::max(unit / 4, 2), para_.ink);
        draw_picture(left + (right - left) / 6, picture_top, right - (right - left) / 6, picture_bottom);
    }

    // Fills the line with words of two to eight box letters, about one in five of them taller.
    // Each letter takes two random numbers, so a change in the number or order of draws alters the
    // text after it.
    void write_line(int left, int right, int base, int unit) {
        int x = left;
        while (x < right) {
            int const letters = rng_.uniform(2, 8);
            for (int k = 0; k < letters && x < right; ++k) {
                int const cw = rng_.uniform(unit * 3 / 5, unit);
                int const tall = rng_.uniform(0, 4) == 0 ? unit * 3 / 2 : unit;
                int const stroke = std::max(unit / 4, 1);
                int const x_end = std::min(x + cw, right);
                fill(x, base - tall, x_end, base, para_.ink);
                // Repainting the inside with paper leaves an outline one stroke wide; a letter too
                // small for that stays solid.
                if (cw > 2 * stroke + 1 && tall > 2 * stroke + 1)
                    fill(x + stroke, base - tall + stroke, x_end - stroke, base - stroke, para_.paper);
                x += cw + std::max(unit / 4, 1);
            }
            // Adds to the gap already left after the last letter, which makes word gaps wider than
            // letter gaps.
            x += unit;
        }
    }

    // A ramp from 90 at the left to almost 160 at the right, with a disc on it that goes from 60
    // at its centre to almost 100 at its rim.
    void draw_picture(int x0, int y0, int x1, int y1) {
        double const cx = (x0 + x1) * 0.5, cy = (y0 + y1) * 0.5;
        double const radius = std::min(x1 - x0, y1 - y0) * 0.35;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                double const r = std::hypot(x - cx, y - cy);
                double v = 90.0 + 70.0 * (x - x0) / std::max(x1 - x0, 1);
                if (r < radius)
                    v = 60.0 + 40.0 * r / radius;
                if (x >= 0 && x < w_ && y >= 0 && y < h_)
                    at(x, y) = clamp_byte(v);
            }
    }

    // A reference, so the parameters must outlive the page.
    SyntheticPagePara const& para_;
    int w_;
    int h_;
    Lcg rng_;
    std::vector<unsigned char> pixels_;
};

// A smooth wave plus noise around the mean grey: mean 95, texture 25 and noise 12 stay within 58
// to 132. The shifted seed keeps the desk's grain different from the paper's.
double background(SyntheticPagePara const& para, int x, int y) {
    double const pattern = para.texture * std::sin(x * 0.05) * std::cos(y * 0.07);
    return para.background + pattern + (para.desk_noise > 0 ? hash_noise(x, y, para.seed + 7, para.desk_noise) : 0);
}

Geoimage render_photo(SyntheticPagePara const& para, FlatPage const& page, Homography const& page_to_photo) {
    // Working from photo to page gives each photo pixel a value; mapping page pixels forward could
    // leave gaps.
    Homography const photo_to_page = page_to_photo.inverse();
    // Positions run from the first pixel centre to the last, so the limit is the size less one, as
    // in the rectangle make_synthetic_page maps.
    double const w = para.page_width - 1, h = para.page_height - 1;
    Geoimage photo(para.photo_height, para.photo_width, Geoimage::GREY);
    // Four samples, a quarter pixel off the centre each way, soften the page's outline: two on
    // paper of 230 and two on a desk of 30 give 130.
    static double const offsets[2] = {-0.25, 0.25};
    for (int y = 0; y < para.photo_height; ++y) {
        unsigned char* row = photo.get_nth_line(y);
        for (int x = 0; x < para.photo_width; ++x) {
            double sum = 0.0;
            for (double oy : offsets)
                for (double ox : offsets) {
                    Point const p = photo_to_page.apply(Point(x + ox, y + oy));
                    bool const inside = p.x >= 0.0 && p.x <= w && p.y >= 0.0 && p.y <= h;
                    // The desk is taken at the whole pixel, so the samples of one pixel that miss
                    // the page share one value.
                    sum += inside ? page.sample(p.x, p.y) : background(para, x, y);
                }
            row[x] = clamp_byte(sum / 4.0 + 0.5);
        }
    }
    return photo;
}

}  // namespace

std::array<Point, 4> moderate_perspective(int photo_width, int photo_height) {
    double const w = photo_width, h = photo_height;
    return {Point(0.14 * w, 0.10 * h), Point(0.86 * w, 0.07 * h), Point(0.91 * w, 0.91 * h),
            Point(0.09 * w, 0.94 * h)};
}

// Turns the four corners about the photo centre. With y pointing down, positive degrees turn
// clockwise; at 90 degrees the page's top-left corner lies at the upper right but keeps index 0.
std::array<Point, 4> turned_page(int photo_width, int photo_height, double page_width, double page_height,
                                 double degrees) {
    double const a = degrees * 3.141592653589793 / 180.0;
    double const c = std::cos(a), s = std::sin(a);
    double const ux[4] = {-page_width / 2, page_width / 2, page_width / 2, -page_width / 2};
    double const uy[4] = {-page_height / 2, -page_height / 2, page_height / 2, page_height / 2};
    std::array<Point, 4> corners;
    for (int k = 0; k < 4; ++k)
        corners[k] = Point(photo_width / 2.0 + ux[k] * c - uy[k] * s, photo_height / 2.0 + ux[k] * s + uy[k] * c);
    return corners;
}

Geoimage convert_grey(Geoimage const& grey, PixelFormat format) {
    int const w = grey.Width(), h = grey.Height();
    // Red, green and blue get different shares, so that swapped channels show: grey 200 becomes
    // 200, 192 and 176.
    auto tint = [](unsigned char g, int band) {
        static int const percent[3] = {100, 96, 88};
        return static_cast<unsigned char>(g * percent[band] / 100);
    };
    switch (format) {
    case PixelFormat::grey:
        return grey;
    case PixelFormat::colour:
    case PixelFormat::bgra: {
        bool const bgra = format == PixelFormat::bgra;
        Geoimage out(h, w, bgra ? Geoimage::BGRA : Geoimage::COLOR);
        for (int y = 0; y < h; ++y) {
            unsigned char const* in = grey.get_nth_line(y);
            unsigned char* o = out.get_nth_line(y);
            for (int x = 0; x < w; ++x) {
                if (bgra) {
                    // BGRA stores blue first, so the bands are taken in reverse; alpha is opaque.
                    o[4 * x] = tint(in[x], 2);
                    o[4 * x + 1] = tint(in[x], 1);
                    o[4 * x + 2] = tint(in[x], 0);
                    o[4 * x + 3] = 255;
                } else {
                    for (int band = 0; band < 3; ++band)
                        o[3 * x + band] = tint(in[x], band);
                }
            }
        }
        return out;
    }
    // Levels below 128 become set bits, meaning ink, which matches how write_png turns bits into
    // black.
    case PixelFormat::bitonal: {
        Geoimage out(h, w, Geoimage::BITONAL);
        for (int y = 0; y < h; ++y) {
            unsigned char const* in = grey.get_nth_line(y);
            unsigned char* o = out.get_nth_line(y);
            for (int x = 0; x < w; ++x)
                out.fast_set_pixel_binary_image(o, x, in[x] < 128);
        }
        return out;
    }
    }
    // Reached only by a value outside the enumeration.
    throw std::invalid_argument("unknown pixel format");
}

SyntheticPage make_synthetic_page(SyntheticPagePara const& para) {
    // The minimum also keeps the rectangle sides below, size less one, away from 0, by which
    // from_rectangle divides.
    if (para.page_width < 8 || para.page_height < 8 || para.photo_width < 8 || para.photo_height < 8)
        throw std::invalid_argument("synthetic pages need at least 8 x 8 pixels");
    std::array<Point, 4> corners = para.corners;
    // Four corners at (0, 0) stand for "not given" and select the moderate perspective.
    bool const unset = std::all_of(corners.begin(), corners.end(), [](Point const& p) { return p.x == 0 && p.y == 0; });
    if (unset)
        corners = moderate_perspective(para.photo_width, para.photo_height);
    Homography const page_to_photo = Homography::from_rectangle(para.page_width - 1, para.page_height - 1, corners);
    FlatPage const page(para);
    SyntheticPage out;
    out.flat = convert_grey(page.image(), para.format);
    out.photo = convert_grey(render_photo(para, page, page_to_photo), para.format);
    // Returns the corners in use, so a caller that gave none learns the default ones.
    out.corners = corners;
    out.page_to_photo = page_to_photo;
    return out;
}

SyntheticPage make_page_photo(int photo_width, int photo_height) {
    SyntheticPagePara para;
    para.photo_width = photo_width;
    para.photo_height = photo_height;
    // Three quarters of the photo in whole pixels: 1500 x 2000 gives a page of 1125 x 1500.
    para.page_width = photo_width * 3 / 4;
    para.page_height = photo_height * 3 / 4;
    return make_synthetic_page(para);
}

geometric::Geoimage const& working_page_photo() {
    // Rendered at the first call and kept until the program ends, so later calls cost nothing and
    // the returned reference stays valid for the tests that share it.
    static SyntheticPage const page = make_page_photo(1500, 2000);
    return page.photo;
}

}  // namespace velmo_test
