// Corrects a photographed page, from four corners given or found.
//   velmo_correct INPUT OUTPUT.png x0 y0 x1 y1 x2 y2 x3 y3
//   velmo_correct INPUT OUTPUT.png --method N
// INPUT is a PNG or JPEG page. Corners are top-left, top-right, bottom-right,
// bottom-left in input pixels; with --method the corner search N (as
// velmo_find_corners numbers them) finds them. Beside OUTPUT it writes
// OUTPUT's name with "-outline" added: the input with the quadrilateral
// drawn on it. A bad argument or a page it cannot read gives exit status 2;
// corners that give no page, 1.
#include <velmo/velmo.h>

#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/GeoimageTypeTransformer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "support/CornerSearch.h"
#include "support/Jpeg.h"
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

// The corners from the command line, or from the corner search; false with
// a message when there are none.
bool obtain_corners(char** argv, int method, Geoimage const& page, ControlPointCorners& corners) {
    if (method == 0) {
        for (int i = 0; i < 4; ++i) {
            corners.x[i] = std::atoi(argv[3 + 2 * i]);
            corners.y[i] = std::atoi(argv[4 + 2 * i]);
        }
        return true;
    }
    velmo_test::CornerSearchResult const found = velmo_test::search_corners(*velmo_test::corner_search(method), page);
    corners = velmo_test::control_points(found.corners);
    if (found.code != 1) {
        std::fprintf(stderr, "method %d found no corners (code %d)\n", method, found.code);
        return false;
    }
    std::printf("method %d found the corners in %.1f ms:", method, found.milliseconds);
    for (int i = 0; i < 4; ++i)
        std::printf(" %d %d", corners.x[i], corners.y[i]);
    std::printf("\n");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int method = 0;  // corners from the command line
    bool const search = argc == 5 && std::strcmp(argv[3], "--method") == 0;
    if (!(argc == 11 || search)) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT.png x0 y0 x1 y1 x2 y2 x3 y3\n"
                             "       %s INPUT OUTPUT.png --method N\n", argv[0], argv[0]);
        return 2;
    }
    if (search && !velmo_test::parse_method(argv[4], method)) {
        std::fprintf(stderr, "no corner search of method %s\n", argv[4]);
        return 2;
    }
    Geoimage page;
    try {
        page = velmo_test::read_image(argv[1]);
    } catch (std::exception const& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    try {
        ControlPointCorners corners;
        if (!obtain_corners(argv, method, page, corners))
            return 1;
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
