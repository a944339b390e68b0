// The corner searches over synthetic page photographs: dark and textured
// desks, tilts up to 30 degrees, 1 to 12 megapixels; then harder and nearly
// upright pages, and a blank sheet on a white desk. Prints per page and method the result, the largest corner
// error as a share of the page diagonal and the search time, then per method
// how many pages it found within 1 % of the diagonal.
//   corner_sweep [METHOD ...]        (default: every method that is built)
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "support/CornerSearch.h"
#include "support/PageScenes.h"

namespace {

using velmo_test::Desk;
using velmo_test::PageScene;

struct SweepPage {
    PageScene scene;
    velmo_test::PixelFormat format;
};

// Ten pages the searches should find.
std::vector<SweepPage> const& sweep_pages() {
    using velmo_test::PixelFormat;
    static std::vector<SweepPage> const pages = {
        {{Desk::dark, 0.0, 864, 1152, 1}, PixelFormat::grey},
        {{Desk::textured, 5.0, 864, 1152, 2}, PixelFormat::colour},
        {{Desk::dark, -8.0, 1224, 1632, 3}, PixelFormat::colour},
        {{Desk::textured, 12.0, 1500, 2000, 4}, PixelFormat::grey},
        {{Desk::dark, -15.0, 1500, 2000, 5}, PixelFormat::colour},
        {{Desk::textured, 20.0, 1944, 2592, 6}, PixelFormat::colour},
        {{Desk::dark, -24.0, 1944, 2592, 7}, PixelFormat::grey},
        {{Desk::textured, 27.0, 2448, 3264, 8}, PixelFormat::colour},
        {{Desk::dark, 30.0, 3000, 4000, 9}, PixelFormat::colour},
        {{Desk::textured, -30.0, 3000, 4000, 10}, PixelFormat::grey},
    };
    return pages;
}

// Harder pages, reported but not counted: a patterned desk, and a printed
// page on a white desk, whose edges cannot be seen but whose text block can.
std::vector<SweepPage> const& harder_pages() {
    using velmo_test::PixelFormat;
    static std::vector<SweepPage> const pages = {
        {{Desk::patterned, 0.0, 864, 1152, 12}, PixelFormat::colour},
        {{Desk::patterned, 15.0, 1944, 2592, 13}, PixelFormat::grey},
        {{Desk::patterned, -25.0, 3000, 4000, 14}, PixelFormat::colour},
        {{Desk::white, 10.0, 1500, 2000, 15}, PixelFormat::colour},
    };
    return pages;
}

// Nearly upright pages of 1, 3 and 12 megapixels, where the page's printed
// rules compete with its top and bottom edges in the Hough search.
std::vector<SweepPage> upright_pages() {
    std::vector<SweepPage> pages;
    int const sizes[3][2] = {{864, 1152}, {1500, 2000}, {3000, 4000}};
    unsigned seed = 20;
    for (auto const& size : sizes)
        for (double tilt : {0.0, 2.0, 4.0, 6.0, 8.0, 10.0})
            pages.push_back({{Desk::textured, tilt, size[0], size[1], seed++}, velmo_test::PixelFormat::grey});
    return pages;
}

// A blank sheet on a white desk: nothing to see, every search must fail.
SweepPage const kInvisible{{Desk::white, 10.0, 1500, 2000, 11, false}, velmo_test::PixelFormat::colour};

struct Outcome {
    int code;
    double error;  // share of the page diagonal
};

// Runs every method on the page and prints one line.
std::vector<Outcome> sweep(SweepPage const& sweep_page, std::vector<int> const& methods) {
    velmo_test::SyntheticPagePara para = velmo_test::scene_para(sweep_page.scene);
    para.format = sweep_page.format;
    velmo_test::SyntheticPage const page = velmo_test::make_synthetic_page(para);
    double const diagonal = velmo_test::page_diagonal(page.corners);
    std::printf("%-9s %-7s %+5.1f deg %4d x %4d %-6s", velmo_test::desk_name(sweep_page.scene.desk).c_str(),
                sweep_page.scene.printed ? "printed" : "blank", sweep_page.scene.tilt, sweep_page.scene.photo_width,
                sweep_page.scene.photo_height, sweep_page.format == velmo_test::PixelFormat::grey ? "grey" : "colour");
    std::vector<Outcome> outcomes;
    for (int method : methods) {
        velmo_test::CornerSearchResult const found = velmo_test::search_corners(*velmo_test::corner_search(method), page.photo);
        double const error = velmo_test::largest_corner_error(found.corners, page.corners) / diagonal;
        std::printf(" | m%d %2d %7.2f%% %6.1f ms", method, found.code, 100.0 * error, found.milliseconds);
        outcomes.push_back({found.code, error});
    }
    std::printf("\n");
    std::fflush(stdout);
    return outcomes;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> methods;
    for (int i = 1; i < argc; ++i) {
        int method = 0;
        if (!velmo_test::parse_method(argv[i], method)) {
            std::fprintf(stderr, "no corner search of method %s\n", argv[i]);
            return 2;
        }
        methods.push_back(method);
    }
    if (methods.empty())
        for (int method = 1; method <= 5; ++method)
            if (velmo_test::corner_search(method))
                methods.push_back(method);
    std::vector<int> within(methods.size(), 0);
    for (SweepPage const& page : sweep_pages()) {
        std::vector<Outcome> const outcomes = sweep(page, methods);
        for (std::size_t m = 0; m < methods.size(); ++m)
            within[m] += outcomes[m].code == 1 && outcomes[m].error <= 0.01;
    }
    std::printf("harder pages:\n");
    for (SweepPage const& page : harder_pages())
        sweep(page, methods);
    std::printf("nearly upright pages:\n");
    for (SweepPage const& page : upright_pages())
        sweep(page, methods);
    std::printf("nothing to see:\n");
    std::vector<Outcome> const blank = sweep(kInvisible, methods);
    for (std::size_t m = 0; m < methods.size(); ++m)
        std::printf("method %d: %d of %zu pages within 1 %% of the diagonal; the blank sheet gives %d\n", methods[m],
                    within[m], sweep_pages().size(), blank[m].code);
    return 0;
}
