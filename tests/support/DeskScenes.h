#ifndef VELMO_TESTS_SUPPORT_DESKSCENES_H
#define VELMO_TESTS_SUPPORT_DESKSCENES_H

#include <string>
#include <vector>

#include "support/SyntheticPage.h"

namespace velmo_test {

// A 330 x 440 page turned by `tilt` degrees about the centre of a 600 x 800
// photo, on a desk of the given mean grey.
struct DeskScene {
    char const* desk;
    int background;
    double tilt;
};

// Dark and textured desks, tilts from -30 to 30 degrees.
std::vector<DeskScene> desks_and_tilts();
// A test name: "dark_17", "textured_minus_30".
std::string scene_name(DeskScene const& scene);
SyntheticPage desk_page_photo(DeskScene const& scene);

// The true corners a side joins, by position: left, top, right, bottom.
struct PageSide {
    int from;
    int to;
};
extern PageSide const page_sides[4];

}  // namespace velmo_test

#endif
