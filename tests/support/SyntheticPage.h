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
    int photo_width = 800;
    int photo_height = 600;
    int page_width = 600;   // the flat page, in its own pixels
    int page_height = 800;
    // Where the page's corners land in the photo: top-left, top-right,
    // bottom-right, bottom-left. Zero means "a moderate perspective view".
    std::array<Point, 4> corners{};
    PixelFormat format = PixelFormat::grey;
    unsigned seed = 1;
    int paper = 215;       // grey of the paper
    int ink = 30;          // grey of text and rules
    int background = 70;   // mean grey of the textured background
};

// A light page with dark text-like blobs in lines, a few ruled lines and a
// picture block, warped into a darker textured background.
struct SyntheticPage {
    geometric::Geoimage photo;  // the warped page, in the requested format
    geometric::Geoimage flat;   // the page itself, upright, in the same format
    std::array<Point, 4> corners;  // the page's corners in the photo
    Homography page_to_photo;      // flat page pixel -> photo pixel
};

SyntheticPage make_synthetic_page(SyntheticPagePara const& para);

// A perspective quadrilateral that keeps the page well inside a photo.
std::array<Point, 4> moderate_perspective(int photo_width, int photo_height);

// Converts a grey image (any format accepted by the page maker) to the format.
geometric::Geoimage convert_grey(geometric::Geoimage const& grey, PixelFormat format);

}  // namespace velmo_test

#endif
