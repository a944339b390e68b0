// Corrects a photographed page from its four corners.
//   velmo_correct INPUT.png OUTPUT.png x0 y0 x1 y1 x2 y2 x3 y3
// Corners are top-left, top-right, bottom-right, bottom-left in input pixels.
// Beside OUTPUT it writes OUTPUT's name with "-outline" added: the input with
// the quadrilateral drawn on it.
#include <velmo/velmo.h>

#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/GeoimageTypeTransformer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "support/Png.h"

namespace {

using geometric::Geoimage;

std::string outline_path(std::string const& output) {
    std::string::size_type const dot = output.rfind('.');
    std::string const stem = dot == std::string::npos ? output : output.substr(0, dot);
    return stem + "-outline.png";
}

void draw_line(Geoimage& image, int x0, int y0, int x1, int y1) {
    int const steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    unsigned const red = image.obtain_type() == Geoimage::COLOR ? 0xFF0000u : 0u;
    for (int s = 0; s <= steps; ++s) {
        double const t = steps == 0 ? 0.0 : static_cast<double>(s) / steps;
        int const x = static_cast<int>(std::lround(x0 + t * (x1 - x0)));
        int const y = static_cast<int>(std::lround(y0 + t * (y1 - y0)));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int const px = x + dx, py = y + dy;
                if (px >= 0 && py >= 0 && px < image.Width() && py < image.Height())
                    image.set_pixel(px, py, red);
            }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 11) {
        std::fprintf(stderr, "usage: %s INPUT.png OUTPUT.png x0 y0 x1 y1 x2 y2 x3 y3\n", argv[0]);
        return 2;
    }
    try {
        Geoimage page = velmo_test::read_png(argv[1]);
        ControlPointCorners corners;
        for (int i = 0; i < 4; ++i) {
            corners.x[i] = std::atoi(argv[3 + 2 * i]);
            corners.y[i] = std::atoi(argv[4 + 2 * i]);
        }
        int width = 0, height = 0;
        if (obtain_output_image_dimension(&corners, &width, &height) != 0) {
            std::fprintf(stderr, "the corners give no page\n");
            return 1;
        }
        Geoimage corrected(height, width, page.obtain_type());
        GeoImageHeader source{}, destination{};
        geometric::GeoimageTypeTransformer::transform_2_header_image(page, source);
        geometric::GeoimageTypeTransformer::transform_2_header_image(corrected, destination);
        if (perform_projective_correction(&corners, &source, &destination) != 0) {
            std::fprintf(stderr, "the correction refused these corners\n");
            return 1;
        }
        velmo_test::write_png(argv[2], corrected);
        for (int i = 0; i < 4; ++i)
            draw_line(page, corners.x[i], corners.y[i], corners.x[(i + 1) % 4], corners.y[(i + 1) % 4]);
        std::string const outline = outline_path(argv[2]);
        velmo_test::write_png(outline, page);
        std::printf("corrected page (%d x %d): %s\nquadrilateral drawn on the input: %s\n", width, height, argv[2],
                    outline.c_str());
    } catch (std::exception const& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
