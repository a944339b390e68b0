/*
 * Builds synthetic photos of a flat page with a known homography and checks that its corners can
 * be recovered. PhotographedPage maps page positions into the photo and supplies the sides, the
 * anchor points and noisy text lines. The tests get the page directions from the true sides, from
 * vanishing points that a RANSAC solver finds in the noisy lines, or from known angles, and pass
 * them with the anchors to the corner calculators. The result is compared with the photo corners
 * the page was built from.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include <velmo/analysis/vpoint/CornerCalculatorMixedFromAnchorPoints.h>
#include <velmo/analysis/vpoint/CornerCalculatorParallelFromAnchorPoints.h>
#include <velmo/analysis/vpoint/RansacVanishingPointConstrains.h>
#include <velmo/analysis/vpoint/VpointRansacSolver.h>
#include <velmo/imaging/geometry/LineFunctions.h>

#include "support/SyntheticPage.h"

namespace {

using geometric::GeolineBase;
using velmo_test::Homography;
using velmo_test::Point;
using Anchor = geometric::Geocoordinate<float>;
using Corners = std::vector<Anchor>;

// The solvers must be given the size of the photo in which the lines lie, so both take these same
// values.
int const kPhotoWidth = 1500;
int const kPhotoHeight = 2000;
double const kPageWidth = 1100;
double const kPageHeight = 1500;

// Gives the coefficients of a*x + b*y + c = 0 without dividing, so upright lines need no special
// case. For p = (0, 0) and q = (2, 1) they are 1, -2 and 0, and both points satisfy the equation.
// Equal points would give 0, 0, 0, which is no line.
GeolineBase line_through(Point const& p, Point const& q) {
    return GeolineBase(q.y - p.y, p.x - q.x, q.x * p.y - p.x * q.y);
}

Anchor anchor(Point const& p) { return Anchor(static_cast<float>(p.x), static_cast<float>(p.y)); }

// A photographed page: the flat page's rows and columns, its sides, and where
// they land in the photo.
struct PhotographedPage {
    Homography page_to_photo;
    // Order is top left, top right, bottom right, bottom left. The sides below rely on it, and so
    // does the comparison with the calculators' corners.
    std::array<Point, 4> corners;

    explicit PhotographedPage(std::array<Point, 4> const& photo_corners)
        : page_to_photo(Homography::from_rectangle(kPageWidth, kPageHeight, photo_corners)), corners(photo_corners) {}

    Point photo(double x, double y) const { return page_to_photo.apply(Point(x, y)); }

    // Page sides through their true corners; anchors where they cross the middle of the page.
    GeolineBase top() const { return line_through(corners[0], corners[1]); }
    GeolineBase bottom() const { return line_through(corners[3], corners[2]); }
    GeolineBase left() const { return line_through(corners[0], corners[3]); }
    GeolineBase right() const { return line_through(corners[1], corners[2]); }
    // The middle of a flat side does not land in the middle of the photographed one, but a
    // homography keeps straight lines straight, so the anchor still lies on that side. That is all
    // the calculators need from it.
    Anchor left_anchor() const { return anchor(photo(0, kPageHeight / 2)); }
    Anchor right_anchor() const { return anchor(photo(kPageWidth, kPageHeight / 2)); }
    Anchor top_anchor() const { return anchor(photo(kPageWidth / 2, 0)); }
    Anchor bottom_anchor() const { return anchor(photo(kPageWidth / 2, kPageHeight)); }

    // Text baselines (rows of the page) or margins and rules (columns), with
    // their ends off by up to a third of a pixel, and every fifth line a stray
    // one across the page.
    std::vector<GeolineBase> page_lines(bool rows, int count) const {
        // Fixed seeds make the noise the same on every run, and different for rows and columns.
        std::uint64_t state = rows ? 7 : 9;
        auto jitter = [&state]() {
            // The unsigned product wraps modulo 2^64, which is well defined. Dropping the low 11
            // bits leaves 53, so the division gives a value in [0, 1) and the result lies in
            // [-0.33, 0.33).
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            return (static_cast<double>(state >> 11) / 9007199254740992.0 - 0.5) * 0.66;
        };
        std::vector<GeolineBase> lines;
        for (int i = 0; i < count; ++i) {
            // Spreads the lines evenly strictly inside the page: with 40 lines t runs from 1/41 to
            // 40/41, so none falls on an edge.
            double const t = (i + 1.0) / (count + 1.0);
            Point p = rows ? photo(0.1 * kPageWidth, t * kPageHeight) : photo(t * kPageWidth, 0.1 * kPageHeight);
            Point q = rows ? photo(0.9 * kPageWidth, t * kPageHeight) : photo(t * kPageWidth, 0.9 * kPageHeight);
            // Shifting one end across the line turns it away from the common vanishing point. The
            // shift grows with i, from 76 pixels at i = 4 to 121 at i = 9, so the strays are bent
            // by different amounts. Of 40 rows 8 are strays, of 25 columns 5.
            if (i % 5 == 4)
                (rows ? q.y : q.x) += 40.0 + 9.0 * i;
            p.x += jitter();
            p.y += jitter();
            q.x += jitter();
            q.y += jitter();
            lines.push_back(line_through(p, q));
        }
        return lines;
    }
};

void expect_page_corners(Corners const& corners, std::array<Point, 4> const& truth, double tolerance) {
    ASSERT_EQ(corners.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, truth[i].x, tolerance) << "corner " << i;
        EXPECT_NEAR(corners[i].y, truth[i].y, tolerance) << "corner " << i;
    }
}

// The vanishing points come from the true sides, so nothing is estimated and the tolerance only
// has to absorb rounding, including that of the float anchors.
TEST(PerspectivePage, CornersFromTheSidesVanishingPoints) {
    PhotographedPage const page(velmo_test::moderate_perspective(kPhotoWidth, kPhotoHeight));
    geometric::Geocoordinate<double> horizontal, vertical;
    ASSERT_TRUE(geometric::calculate_line_intersection(page.top(), page.bottom(), horizontal));
    ASSERT_TRUE(geometric::calculate_line_intersection(page.left(), page.right(), vertical));
    Corners corners;
    geometric::CornerCalculatorMixedFromAnchorPoints::identifyInputCorners(
        horizontal, vertical, true, true, page.left_anchor(), page.right_anchor(), page.top_anchor(),
        page.bottom_anchor(), corners, 0.0f, 90.0f);
    expect_page_corners(corners, page.corners, 0.01);
}

// Four fifths of the lines agree on a vanishing point, up to their jitter, and the solver has to
// find it despite the strays. The anchors are still exact, so the wider tolerance of one pixel
// covers the error of the two estimated points.
TEST(PerspectivePage, CornersFromVanishingPointsOfItsLines) {
    PhotographedPage const page(velmo_test::moderate_perspective(kPhotoWidth, kPhotoHeight));
    geometric::RansacVanishingPointConstrains const constraints;
    geometric::VpointRansacSolver rows(geometric::HORIZONTAL_DIRECTION, kPhotoWidth, kPhotoHeight, constraints);
    geometric::VpointRansacSolver columns(geometric::VERTICAL_DIRECTION, kPhotoWidth, kPhotoHeight, constraints);
    std::vector<int> inliers;
    geometric::Geocoordinate<double> horizontal, vertical;
    ASSERT_EQ(rows.perform_ransac_vpoint_searching(page.page_lines(true, 40), inliers, horizontal),
              geometric::VANISHING_POINT_FOUND);
    ASSERT_EQ(columns.perform_ransac_vpoint_searching(page.page_lines(false, 25), inliers, vertical),
              geometric::VANISHING_POINT_FOUND);
    Corners corners;
    geometric::CornerCalculatorMixedFromAnchorPoints::identifyInputCorners(
        horizontal, vertical, true, true, page.left_anchor(), page.right_anchor(), page.top_anchor(),
        page.bottom_anchor(), corners, 0.0f, 90.0f);
    expect_page_corners(corners, page.corners, 1.0);
}

// Between x = 200 and x = 1300 the distance from top to bottom grows from 1440 to 1750, so the two
// sides meet at about (-4910, 864).
TEST(PerspectivePage, CornersOfAKeystonedPage) {
    // Vertical sides parallel at 90 degrees; the rows converge to the left.
    PhotographedPage const page({Point(200, 260), Point(1300, 130), Point(1300, 1880), Point(200, 1700)});
    geometric::Geocoordinate<double> horizontal;
    ASSERT_TRUE(geometric::calculate_line_intersection(page.top(), page.bottom(), horizontal));
    Corners corners;
    // The vertical flag is off, so the empty point is only a placeholder and the 90 degrees decide
    // the left and right sides.
    geometric::CornerCalculatorMixedFromAnchorPoints::identifyInputCorners(
        horizontal, {}, true, false, page.left_anchor(), page.right_anchor(), page.top_anchor(),
        page.bottom_anchor(), corners, 0.0f, 90.0f);
    expect_page_corners(corners, page.corners, 0.01);
}

TEST(PerspectivePage, CornersOfATurnedPage) {
    // A page turned by 3 degrees: both directions parallel.
    double const turn = 3.0 * 3.141592653589793 / 180.0;
    // Rotates about the page's top left corner and moves it to (200, 150). With y pointing down
    // the top then runs at 3 degrees and the left side at 93; the top right corner lands near
    // (1298.5, 207.6).
    auto const turned = [turn](double x, double y) {
        return Point(200 + x * std::cos(turn) - y * std::sin(turn), 150 + x * std::sin(turn) + y * std::cos(turn));
    };
    PhotographedPage const page({turned(0, 0), turned(kPageWidth, 0), turned(kPageWidth, kPageHeight),
                                 turned(0, kPageHeight)});
    Corners corners;
    // The 93 degrees must be used as given. The left anchor is 750 pixels down the side, so an
    // upright side through it would miss the top left corner by about 39 pixels.
    geometric::CornerCalculatorParallelFromAnchorPoints::identifyInputCorners(
        3.0f, 93.0f, true, true, page.left_anchor(), page.right_anchor(), page.top_anchor(), page.bottom_anchor(),
        corners);
    expect_page_corners(corners, page.corners, 0.05);
}

}  // namespace
