#include <velmo/analysis/hough/HoughTransform.h>
#include <velmo/boundary/model/BoundingLineArrayWrapper.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/EdgeMaps.h"
#include "support/PageScenes.h"
#include "support/SyntheticPage.h"

using geometric::BoundingLine;
using geometric::Geoimage;
using velmo_test::Point;

namespace {

constexpr double kPi = 3.141592653589793;

double direction_of(double dx, double dy) {
    double const t = std::atan2(dy, dx) * 180.0 / kPi;
    return t < 0 ? t + 180.0 : (t >= 180.0 ? t - 180.0 : t);
}

double angle_between(double a, double b) {
    double const d = std::fabs(a - b);
    return d > 90.0 ? 180.0 - d : d;
}

double distance_to(geometric::GeolineBase const& l, Point const& p) {
    return std::fabs(l.a * p.x + l.b * p.y + l.c) / std::hypot(l.a, l.b);
}

struct Scene {
    char const* desk;
    int background;
    double tilt;
};

// The side a position stands for, as the pair of true corners it joins.
struct Side {
    int from;
    int to;
};
Side const kSides[4] = {{3, 0}, {0, 1}, {1, 2}, {2, 3}};  // left, top, right, bottom

}  // namespace

class HoughPagePhoto : public ::testing::TestWithParam<Scene> {};

// The edges are made as the corner search makes them: smoothed page, Canny
// edges at 4 and 8 per cent of its mean, one dilation.
TEST_P(HoughPagePhoto, FindsTheFourSidesAndTheModelCornersFollow) {
    Scene const scene = GetParam();
    velmo_test::SyntheticPagePara para;
    para.photo_width = 600;
    para.photo_height = 800;
    para.page_width = 330;
    para.page_height = 440;
    para.background = scene.background;
    para.corners = velmo_test::turned_page(600, 800, 330, 440, scene.tilt);
    velmo_test::SyntheticPage const page = velmo_test::make_synthetic_page(para);
    Geoimage const edges = velmo_test::prepared_edges(page.photo, 5, true);
    std::vector<int> xs, ys;
    velmo_test::marked_points(edges, xs, ys);

    geometric::HoughTransform hough(edges.Width(), edges.Height());
    std::vector<BoundingLine> lines, candidates;
    bool horizontal = true;
    ASSERT_TRUE(hough.get_bounding_lines(xs, ys, lines, candidates, horizontal));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(candidates.empty());
    // The longer sides are the near-vertical ones and give the strongest line.
    EXPECT_FALSE(horizontal);

    geometric_test::BoundingLineArrayWrapper model(edges.Width(), edges.Height(), page.photo);
    bool seen[4] = {false, false, false, false};
    for (BoundingLine const& line : lines) {
        ASSERT_GE(line.position, 0);
        ASSERT_LE(line.position, 3);
        EXPECT_FALSE(seen[line.position]) << "two lines for side " << line.position;
        seen[line.position] = true;
        Point const a = page.corners[kSides[line.position].from];
        Point const b = page.corners[kSides[line.position].to];
        EXPECT_LE(angle_between(line.line.angle(), direction_of(b.x - a.x, b.y - a.y)), 1.0) << line.position;
        EXPECT_LE(distance_to(line.line, a), 2.0) << line.position;
        EXPECT_LE(distance_to(line.line, b), 2.0) << line.position;

        geometric::GeolineBasePoints<int> carried(line.line);
        carried.points = {geometric::Geocoordinate<int>(static_cast<int>(line.first_end_point.x),
                                                        static_cast<int>(line.first_end_point.y)),
                          geometric::Geocoordinate<int>(static_cast<int>(line.second_end_point.x),
                                                        static_cast<int>(line.second_end_point.y))};
        model.boundaries[line.position] =
            geometric_test::BoundingLine(line.position, carried, geometric::HOUGH_BOUNDING_LINE);
    }
    ASSERT_TRUE(model.are_four_boundaries_valid());
    model.calculate_vertex();
    for (int k = 0; k < 4; ++k)
        EXPECT_LE(std::hypot(model.vertices[k].x - page.corners[k].x, model.vertices[k].y - page.corners[k].y), 2.0)
            << "corner " << k;
}

INSTANTIATE_TEST_SUITE_P(DesksAndTilts, HoughPagePhoto,
                         ::testing::Values(Scene{"dark", 30, 0.0}, Scene{"dark", 30, 8.0}, Scene{"dark", 30, 17.0},
                                           Scene{"dark", 30, 30.0}, Scene{"dark", 30, -23.0},
                                           Scene{"textured", 70, 0.0}, Scene{"textured", 70, 4.0},
                                           Scene{"textured", 70, 12.0}, Scene{"textured", 70, 25.0},
                                           Scene{"textured", 70, -30.0}),
                         [](::testing::TestParamInfo<Scene> const& info) {
                             int const tilt = static_cast<int>(info.param.tilt);
                             return std::string(info.param.desk) + (tilt < 0 ? "_minus" : "_") +
                                    std::to_string(std::abs(tilt));
                         });
