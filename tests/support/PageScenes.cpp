/*
 * Turns a short description of a desk, a tilt and a photo size into the parameters of a synthetic
 * page, and measures how far found corners lie from the true ones. Corners are matched by index
 * throughout, clockwise from the top left.
 */
#include "support/PageScenes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmo_test {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kKeystone = 0.04;

struct DeskLook {
    int background;
    int texture;
    int noise;
};

DeskLook look_of(Desk desk, int paper) {
    switch (desk) {
    case Desk::dark:
        return {30, 10, 6};
    case Desk::textured:
        return {70, 10, 6};
    case Desk::patterned:
        return {95, 25, 12};
    case Desk::white:
        // The desk takes the paper's own grey, without a pattern and with the noise amplitude of
        // the paper, so brightness hardly tells the two apart.
        return {paper, 0, 3};
    }
    // Reached only by a value outside the enumeration, which gets the textured look.
    return {70, 10, 6};
}

}  // namespace

std::string desk_name(Desk desk) {
    switch (desk) {
    case Desk::dark:
        return "dark";
    case Desk::textured:
        return "textured";
    case Desk::patterned:
        return "patterned";
    case Desk::white:
        return "white";
    }
    return "unknown";
}

SyntheticPagePara scene_para(PageScene const& scene) {
    SyntheticPagePara para;
    para.photo_width = scene.photo_width;
    para.photo_height = scene.photo_height;
    para.seed = scene.seed;
    para.printed = scene.printed;
    DeskLook const look = look_of(scene.desk, para.paper);
    para.background = look.background;
    para.texture = look.texture;
    para.desk_noise = look.noise;
    // The turned page's box is w (cos + 1.414 sin) by w (sin + 1.414 cos).
    double const t = std::fabs(scene.tilt) * kPi / 180.0;
    double const ratio = std::sqrt(2.0);
    // The tighter of the two photo sides decides. At tilt 0 in a 600 x 800 photo the limits are
    // 600 and 800 / 1.414 = 565.7, so w is 0.85 * 565.7 = 480.8.
    double const w = 0.85 * std::min(scene.photo_width / (std::cos(t) + ratio * std::sin(t)),
                                      scene.photo_height / (std::sin(t) + ratio * std::cos(t)));
    std::array<Point, 4> corners = turned_page(scene.photo_width, scene.photo_height, w, w * ratio, scene.tilt);
    // Pull the top corners towards each other: the camera looks slightly down the page.
    Point const tl = corners[0], tr = corners[1];
    // Each top corner moves 2 % along the edge: ends at 0 and 500 become 10 and 490. The copies tl
    // and tr keep the second move independent of the first.
    corners[0] = Point(tl.x + (tr.x - tl.x) * kKeystone / 2, tl.y + (tr.y - tl.y) * kKeystone / 2);
    corners[1] = Point(tr.x - (tr.x - tl.x) * kKeystone / 2, tr.y - (tr.y - tl.y) * kKeystone / 2);
    para.corners = corners;
    // make_synthetic_page refuses sides below 8. The corners keep the unrounded size.
    para.page_width = std::max(static_cast<int>(w), 8);
    para.page_height = std::max(static_cast<int>(w * ratio), 8);
    return para;
}

double page_diagonal(std::array<Point, 4> const& corners) {
    double const d1 = std::hypot(corners[2].x - corners[0].x, corners[2].y - corners[0].y);
    double const d2 = std::hypot(corners[3].x - corners[1].x, corners[3].y - corners[1].y);
    return (d1 + d2) / 2;
}

double largest_corner_error(std::vector<geometric::Geocoordinate<float>> const& found,
                            std::array<Point, 4> const& truth) {
    // Infinity exceeds every finite limit a test may set; corners after the fourth are ignored.
    if (found.size() < 4)
        return std::numeric_limits<double>::infinity();
    double error = 0.0;
    for (int k = 0; k < 4; ++k)
        error = std::max(error, std::hypot(found[k].x - truth[k].x, found[k].y - truth[k].y));
    return error;
}

}  // namespace velmo_test
