#ifndef VELMO_TESTS_SUPPORT_PAGESCENES_H
#define VELMO_TESTS_SUPPORT_PAGESCENES_H

#include <array>
#include <string>
#include <vector>

#include <velmo/imaging/geometry/Geocoordinate.h>

#include "support/SyntheticPage.h"

namespace velmo_test {

// The desks a page is photographed on: dark and textured as the synthetic
// page's own background (grey 30 and 70, a faint pattern and noise), a
// patterned one (grey 95 with a strong pattern and noise), and a white one as
// light as the paper.
enum class Desk { dark, textured, patterned, white };

std::string desk_name(Desk desk);

struct PageScene {
    Desk desk;
    double tilt;  // degrees, clockwise
    int photo_width;
    int photo_height;
    unsigned seed;
    bool printed = true;  // a blank sheet without
};

// A portrait page of A4 proportions with a slight keystone (its top edge 4 %
// narrower), turned by the tilt about the photo centre and as large as fits
// into 85 % of the photo, on the scene's desk.
SyntheticPagePara scene_para(PageScene const& scene);

// The mean length of the quadrilateral's two diagonals.
double page_diagonal(std::array<Point, 4> const& corners);

// The largest distance between a found corner and the true one; infinite
// for fewer than four corners.
double largest_corner_error(std::vector<geometric::Geocoordinate<float>> const& found,
                            std::array<Point, 4> const& truth);

}  // namespace velmo_test

#endif
