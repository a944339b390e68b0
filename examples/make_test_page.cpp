// Writes a synthetic photographed page as PNG and prints its four corners,
// so the correction can be tried without outside data.
//   make_test_page OUTPUT.png [grey|colour|bitonal]
#include <cstdio>
#include <cstring>
#include <exception>

#include "support/Png.h"
#include "support/SyntheticPage.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [grey|colour|bitonal]\n", argv[0]);
        return 2;
    }
    velmo_test::SyntheticPagePara para;
    para.photo_width = 1200;
    para.photo_height = 1600;
    para.page_width = 880;
    para.page_height = 1200;
    if (argc > 2 && std::strcmp(argv[2], "colour") == 0)
        para.format = velmo_test::PixelFormat::colour;
    else if (argc > 2 && std::strcmp(argv[2], "bitonal") == 0)
        para.format = velmo_test::PixelFormat::bitonal;
    try {
        velmo_test::SyntheticPage const page = velmo_test::make_synthetic_page(para);
        velmo_test::write_png(argv[1], page.photo);
        for (auto const& c : page.corners)
            std::printf("%d %d ", static_cast<int>(c.x + 0.5), static_cast<int>(c.y + 0.5));
        std::printf("\n");
    } catch (std::exception const& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
