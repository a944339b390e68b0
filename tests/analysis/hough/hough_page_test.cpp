/*
 * Runs the line search on synthetic desk photographs and compares the sides it finds with the
 * known page corners. Each scene becomes an edge map, then a list of marked points, then four
 * lines sorted by side. The same lines fill a boundary model, whose computed vertices must also
 * land on the corners.
 */
#include <velmo/analysis/hough/HoughTransform.h>
#include <velmo/boundary/model/BoundingLineArrayWrapper.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/DeskScenes.h"
#include "support/EdgeMaps.h"
#include "support/LineDistances.h"
#include "support/SyntheticPage.h"

using geometric::BoundingLine;
using geometric::Geoimage;
using velmo_test::Point;

namespace {

constexpr double kPi = 3.141592653589793;

// Folds the direction into 0 to 180 degrees, so a side has the same angle whichever end it is
// walked from: (0, -1) gives -90 and becomes 90.
double direction_of(double dx, double dy) {
    double const t = std::atan2(dy, dx) * 180.0 / kPi;
    return t < 0 ? t + 180.0 : (t >= 180.0 ? t - 180.0 : t);
}

// Angles of undirected lines meet again at 180: 179 and 2 differ by 177, which counts as 3. Both
// arguments must lie in 0 to 180.
double angle_between(double a, double b) {
    double const d = std::fabs(a - b);
    return d > 90.0 ? 180.0 - d : d;
}

}  // namespace

class HoughPagePhoto : public ::testing::TestWithParam<velmo_test::DeskScene> {};

// The edges are made as the corner search makes them: smoothed page, Canny
// edges at 4 and 8 per cent of its mean, one dilation.
TEST_P(HoughPagePhoto, FindsTheFourSidesAndTheModelCornersFollow) {
    velmo_test::SyntheticPage const page = velmo_test::desk_page_photo(GetParam());
    Geoimage const edges = velmo_test::prepared_edges(page.photo, 5, true);
    std::vector<int> xs, ys;
    velmo_test::marked_points(edges, xs, ys);

    geometric::HoughTransform hough(edges.Width(), edges.Height());
    std::vector<BoundingLine> lines, candidates;
    // Starts as the opposite of the expected answer, so the check below fails if the search does
    // not write it.
    bool horizontal = true;
    ASSERT_TRUE(hough.get_bounding_lines(xs, ys, lines, candidates, horizontal));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(candidates.empty());
    // The longer sides are the near-vertical ones and give the strongest line.
    EXPECT_FALSE(horizontal);

    geometric_test::BoundingLineArrayWrapper model(edges.Width(), edges.Height(), page.photo);
    bool seen[4] = {false, false, false, false};
    for (BoundingLine const& line : lines) {
        // The position indexes three arrays below, so its range is asserted first. Four lines
        // without a repeated position then cover all four sides.
        ASSERT_GE(line.position, 0);
        ASSERT_LE(line.position, 3);
        EXPECT_FALSE(seen[line.position]) << "two lines for side " << line.position;
        seen[line.position] = true;
        Point const a = page.corners[velmo_test::page_sides[line.position].from];
        Point const b = page.corners[velmo_test::page_sides[line.position].to];
        EXPECT_LE(angle_between(line.line.angle(), direction_of(b.x - a.x, b.y - a.y)), 1.0) << line.position;
        // The angle alone would accept a parallel line shifted off the page, so the distance to
        // both corners is tested as well.
        EXPECT_LE(velmo_test::distance_to_line(line.line, a), 2.0) << line.position;
        EXPECT_LE(velmo_test::distance_to_line(line.line, b), 2.0) << line.position;

        geometric::GeolineBasePoints<int> carried(line.line);
        // The casts cut the end points toward zero, which can move each coordinate by almost a
        // pixel.
        carried.points = {geometric::Geocoordinate<int>(static_cast<int>(line.first_end_point.x),
                                                        static_cast<int>(line.first_end_point.y)),
                          geometric::Geocoordinate<int>(static_cast<int>(line.second_end_point.x),
                                                        static_cast<int>(line.second_end_point.y))};
        model.boundaries[line.position] =
            geometric_test::BoundingLine(line.position, carried, geometric::HOUGH_BOUNDING_LINE);
    }
    // The vertices come from all four boundaries, so their validity is asserted before the
    // calculation.
    ASSERT_TRUE(model.are_four_boundaries_valid());
    model.calculate_vertex();
    for (int k = 0; k < 4; ++k)
        EXPECT_LE(std::hypot(model.vertices[k].x - page.corners[k].x, model.vertices[k].y - page.corners[k].y), 2.0)
            << "corner " << k;
}

// GoogleTest appends the scene name to the test name, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DesksAndTilts, HoughPagePhoto, ::testing::ValuesIn(velmo_test::desks_and_tilts()),
                         [](::testing::TestParamInfo<velmo_test::DeskScene> const& info) {
                             return velmo_test::scene_name(info.param);
                         });
