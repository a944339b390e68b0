#ifndef VELMO_TESTS_SUPPORT_SYNTHETICPAGE_H
#define VELMO_TESTS_SUPPORT_SYNTHETICPAGE_H

#include <array>
#include <cstdint>

#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/image/Geoimage.h>

namespace velmo_test {

using Point = geometric::Geocoordinate<double>;

// A plane projective map, row-major 3 x 3.
struct Homography {
    std::array<double, 9> m{{1, 0, 0, 0, 1, 0, 0, 0, 1}};

    Point apply(Point const& p) const;
    Homography inverse() const;
    // The map that takes (0, 0), (w, 0), (w, h), (0, h) onto q[0..3].
    static Homography from_rectangle(double w, double h, std::array<Point, 4> const& q);
};

enum class PixelFormat { grey, colour, bgra, bitonal };

struct SyntheticPagePara {
    int photo_width = 600;
    int photo_height = 800;
    int page_width = 440;   // the flat page, in its own pixels
    int page_height = 600;
    // Where the page's corners land in the photo: top-left, top-right,
    // bottom-right, bottom-left. Zero means "a moderate perspective view".
    std::array<Point, 4> corners{};
    PixelFormat format = PixelFormat::grey;
    unsigned seed = 1;
    int paper = 215;       // grey of the paper
    int ink = 30;          // grey of text and rules
    int background = 70;   // mean grey of the textured background
    int texture = 10;      // amplitude of the background's pattern
    int desk_noise = 6;    // amplitude of the background's pixel noise
    bool printed = true;   // text, rules and picture on the page; a blank sheet without
};

// A light page with dark text-like blobs in lines, a few ruled lines and a
// picture block, warped into a darker textured background. Flat page pixel
// (i, j) sits at page point (i, j); the page spans [0, w - 1] x [0, h - 1],
// and photo pixel (x, y) shows the page point that page_to_photo maps to (x, y).
struct SyntheticPage {
    geometric::Geoimage photo;  // the warped page, in the requested format
    geometric::Geoimage flat;   // the page itself, upright, in the same format
    std::array<Point, 4> corners;  // the page's corners in the photo
    Homography page_to_photo;      // flat page point -> photo point
};

SyntheticPage make_synthetic_page(SyntheticPagePara const& para);

// A grey photo of the given size whose page is three quarters of it, in a
// moderate perspective: the benchmarks' page.
SyntheticPage make_page_photo(int photo_width, int photo_height);

// The benchmarks' working-size page: make_page_photo (1500, 2000), made once.
geometric::Geoimage const& working_page_photo();

// A perspective quadrilateral that keeps the page well inside a photo.
std::array<Point, 4> moderate_perspective(int photo_width, int photo_height);

// The corners of a page_width x page_height page centred in the photo and
// turned by `degrees` (clockwise on the screen).
std::array<Point, 4> turned_page(int photo_width, int photo_height, double page_width, double page_height,
                                 double degrees);

// Converts a grey image to the format: colour and four-byte pages get a slight
// warm tint of the grey, bitonal pages are black below 128.
geometric::Geoimage convert_grey(geometric::Geoimage const& grey, PixelFormat format);

}  // namespace velmo_test

#endif
