#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "boundary/estimation/ContourLineFitter.h"
#include "boundary/estimation/ContourPoints.h"
#include "support/LineDistances.h"

using geometric::Geocoordinate;
using geometric::GeolineBasePoints;
using geometric_test::ContourLineFitter;
using geometric_test::ContourPoints;
using velmo_test::distance_to_line;
using velmo_test::segment_distance;

namespace {

using Points = std::vector<Geocoordinate<int>>;

Points run(Geocoordinate<int> from, Geocoordinate<int> to) {
    Points out;
    int const steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int i = 0; i < steps; ++i)
        out.emplace_back(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    return out;
}

std::vector<GeolineBasePoints<int>> lines_of(Points const& contour, int min_length) {
    std::vector<GeolineBasePoints<int>> lines;
    ContourLineFitter(3, min_length).fit_lines(contour, lines);
    return lines;
}

}  // namespace

// The indexed search gives exactly the points a plain scan gives, in contour
// order, duplicates included; at exactly the tolerance a point is out, also
// past the ends of the piece.
TEST(ContourPoints, NearPieceEqualsAPlainScan) {
    Points const edge = {{5, 3}, {5, 2}, {13, 0}, {12, 2}, {-2, -2}, {-3, 0}, {0, 0}, {5, 2}};
    ContourPoints near_edge(edge, 3.0);
    Points support;
    near_edge.near_piece({0, 0}, {10, 0}, support);
    EXPECT_EQ(support, (Points{{5, 2}, {12, 2}, {-2, -2}, {0, 0}, {5, 2}}));

    std::mt19937 random(7);
    for (int trial = 0; trial < 40; ++trial) {
        Points contour;
        Geocoordinate<int> p(50, 50);
        int const n = 20 + trial * 25;
        for (int i = 0; i < n; ++i) {
            p.x += static_cast<int>(random() % 5) - 2;
            p.y += static_cast<int>(random() % 5) - 2;
            contour.push_back(p);
        }
        ContourPoints indexed(contour, 3.0);
        for (int piece = 0; piece < 10; ++piece) {
            Geocoordinate<int> const& a = contour[random() % contour.size()];
            Geocoordinate<int> const& b = contour[random() % contour.size()];
            Points expected;
            for (Geocoordinate<int> const& c : contour)
                if (segment_distance(c, a, b) < 3.0)
                    expected.push_back(c);
            indexed.near_piece(a, b, support);
            EXPECT_EQ(expected, support) << "trial " << trial << " piece " << piece;
        }
    }
}

// Pieces of exactly the minimum length give no line; one pixel more does.
TEST(ContourLineFitter, PiecesOfTheMinimumLengthGiveNoLine) {
    Points const bar = run({0, 0}, {61, 0});  // (0, 0) ... (60, 0)
    EXPECT_TRUE(lines_of(bar, 60).empty());
    std::vector<GeolineBasePoints<int>> const lines = lines_of(bar, 59);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ((Points{{0, 0}, {60, 0}}), lines[0].points);
    EXPECT_DOUBLE_EQ(0.0, lines[0].angle());
    EXPECT_DOUBLE_EQ(0.0, distance_to_line(lines[0], Geocoordinate<int>(30, 0)));
}

// A guide within 5 degrees of vertical is fitted as x on y; points with no
// slope in x give exactly x = their mean x.
TEST(ContourLineFitter, NearVerticalPiecesAreFittedAsXOnY) {
    std::vector<GeolineBasePoints<int>> const column = lines_of(run({7, 0}, {7, 101}), 20);
    ASSERT_EQ(1u, column.size());
    EXPECT_EQ(1.0, column[0].a);
    EXPECT_EQ(0.0, column[0].b);
    EXPECT_EQ(-7.0, column[0].c);

    // Two columns side by side: the mean x is 7.5, in double.
    Points bar = run({7, 0}, {7, 101});
    for (Geocoordinate<int> const& p : run({8, 100}, {8, -1}))
        bar.push_back(p);
    std::vector<GeolineBasePoints<int>> const wide = lines_of(bar, 20);
    ASSERT_FALSE(wide.empty());
    EXPECT_EQ(1.0, wide[0].a);
    EXPECT_EQ(0.0, wide[0].b);
    EXPECT_EQ(-7.5, wide[0].c);

    Points slanted;
    for (int y = 0; y <= 100; ++y)
        slanted.emplace_back(10 + y / 20, y);
    std::vector<GeolineBasePoints<int>> const lines = lines_of(slanted, 20);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(-1.0, lines[0].b);
    EXPECT_NEAR(87.1, lines[0].angle(), 0.2);
    for (Geocoordinate<int> const& p : slanted)
        EXPECT_LT(distance_to_line(lines[0], p), 1.0);

    // The same staircase on the other side of vertical.
    Points const rising = {{30, 0}, {29, 30}, {28, 60}, {27, 90}};
    EXPECT_GT(lines_of(rising, 20).at(0).angle(), 90.0);
}

// A fitted line that leaves an end of its piece 3 pixels or more away is
// dropped; the same piece with a milder bend keeps its line.
TEST(ContourLineFitter, LinesThatMissAnEndOfTheirPieceAreDropped) {
    struct Case {
        int from, to;
        bool kept;
    };
    for (Case const c : {Case{10, 40, false}, Case{1, 30, true}}) {
        Points contour = {{0, 0}};
        for (int x = c.from; x <= c.to; ++x)
            contour.emplace_back(x, 2);
        for (int x = 100 - c.to; x <= 100 - c.from; ++x)
            contour.emplace_back(x, -2);
        contour.emplace_back(100, 0);
        ASSERT_EQ((Points{{0, 0}, {100, 0}}), ContourLineFitter(3, 10).simplify(contour));
        EXPECT_EQ(c.kept, lines_of(contour, 10).size() == 1u) << c.from << ".." << c.to;
    }
}

// The path is not closed: the way back from the last point to the first
// gives no line. Each side of this U gives one, through the points near it
// (a few of the next side's points near a corner among them).
TEST(ContourLineFitter, ThePathIsNotClosed) {
    Points contour = run({0, 0}, {0, 100});
    for (Geocoordinate<int> const& p : run({0, 100}, {80, 100}))
        contour.push_back(p);
    for (Geocoordinate<int> const& p : run({80, 100}, {80, -1}))
        contour.push_back(p);
    std::vector<GeolineBasePoints<int>> const lines = lines_of(contour, 50);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ((Points{{0, 0}, {0, 100}}), lines[0].points);
    EXPECT_EQ((Points{{0, 100}, {80, 100}}), lines[1].points);
    EXPECT_EQ((Points{{80, 100}, {80, 0}}), lines[2].points);
    EXPECT_NEAR(90.0, lines[0].angle(), 0.2);
    EXPECT_NEAR(0.0, std::fmod(lines[1].angle() + 90.0, 180.0) - 90.0, 0.2);
    EXPECT_NEAR(90.0, lines[2].angle(), 0.2);
}

// Contours of fewer than three points are not simplified; none of them
// gives a line without a long enough piece.
TEST(ContourLineFitter, ShortContours) {
    EXPECT_TRUE(lines_of({}, 0).empty());
    EXPECT_TRUE(lines_of({{4, 4}}, 0).empty());
    std::vector<GeolineBasePoints<int>> const two = lines_of({{0, 0}, {9, 9}}, 5);
    ASSERT_EQ(1u, two.size());
    EXPECT_NEAR(45.0, two[0].angle(), 1e-9);
}
