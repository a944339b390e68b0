/*
 * Makes the list of desk scenes, a test name for each and the synthetic photo it describes.
 */
#include "support/DeskScenes.h"

#include <cstdlib>

namespace velmo_test {

// Corners run clockwise from the top left, so the left side goes from corner 3 to corner 0.
PageSide const page_sides[4] = {{3, 0}, {0, 1}, {1, 2}, {2, 3}};

std::vector<DeskScene> desks_and_tilts() {
    return {{"dark", 30, 0.0},     {"dark", 30, 8.0},      {"dark", 30, 17.0},     {"dark", 30, 30.0},
            {"dark", 30, -23.0},   {"textured", 70, 0.0},  {"textured", 70, 4.0},  {"textured", 70, 12.0},
            {"textured", 70, 25.0}, {"textured", 70, -30.0}};
}

std::string scene_name(DeskScene const& scene) {
    // The fraction is dropped and the sign becomes a word: -23.0 on the dark desk gives
    // "dark_minus_23".
    int const tilt = static_cast<int>(scene.tilt);
    return std::string(scene.desk) + (tilt < 0 ? "_minus" : "_") + std::to_string(std::abs(tilt));
}

SyntheticPage desk_page_photo(DeskScene const& scene) {
    SyntheticPagePara para;
    para.photo_width = 600;
    para.photo_height = 800;
    para.page_width = 330;
    para.page_height = 440;
    para.background = scene.background;
    para.corners = turned_page(600, 800, 330, 440, scene.tilt);
    return make_synthetic_page(para);
}

}  // namespace velmo_test
