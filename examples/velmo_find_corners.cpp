// Finds the four corners of a photographed page.
//   velmo_find_corners [--method N] INPUT
// INPUT is a PNG or JPEG page. N is the corner search as the corner-search
// engine numbers them: 1 Canny edges and Hough lines, 2 Otsu regions and
// Hough lines, 3 both in turn, 4 Canny edges and large blobs, 5 Otsu regions
// and large blobs (the default: on synthetic page photos it found every page
// and refused the pages whose edges cannot be seen).
// Prints one JSON line:
//   {"image": "...", "method": N, "code": C, "corners": [[x0, y0], ...], "ms": T}
// with the corners top-left, top-right, bottom-right, bottom-left in input
// pixels, C the search's result (1 found; -1 not found; -3, -4, -5 corners
// refused as outside the page, too small, not convex or too sharp) and T the
// time of the search alone in milliseconds. A page it cannot read or a bad
// argument gives a message on standard error and exit status 2.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "support/CornerSearch.h"
#include "support/Jpeg.h"

namespace {

std::string json_string(std::string const& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

int usage(char const* program) {
    std::fprintf(stderr, "usage: %s [--method N] INPUT\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int method = 5;
    char const* input = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--method") == 0 && i + 1 < argc) {
            if (!velmo_test::parse_method(argv[++i], method)) {
                std::fprintf(stderr, "no corner search of method %s\n", argv[i]);
                return 2;
            }
        } else if (input == nullptr && argv[i][0] != '-') {
            input = argv[i];
        } else {
            return usage(argv[0]);
        }
    }
    if (input == nullptr)
        return usage(argv[0]);
    geometric::Geoimage page;
    try {
        page = velmo_test::read_image(input);
    } catch (std::exception const& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    try {
        velmo_test::CornerSearchResult const found = velmo_test::search_corners(*velmo_test::corner_search(method), page);
        ControlPointCorners const c = velmo_test::control_points(found.corners);
        std::printf("{\"image\": %s, \"method\": %d, \"code\": %d, \"corners\": [[%d, %d], [%d, %d], [%d, %d], [%d, %d]], "
                    "\"ms\": %.1f}\n",
                    json_string(input).c_str(), method, found.code, c.x[0], c.y[0], c.x[1], c.y[1], c.x[2], c.y[2],
                    c.x[3], c.y[3], found.milliseconds);
    } catch (std::exception const& e) {
        std::fprintf(stderr, "the corner search failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
