// What the four-boundary model hands to the rest of the library: corners,
// box, vanishing points, pair measures, corner gaps and interior angles.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "boundary/model/BoundarySides.h"
#include "imaging/detail/Angles.h"
#include "velmo/boundary/model/BoundingLineArrayWrapper.h"
#include "velmo/imaging/geometry/LineAngleComparator.h"
#include "velmo/imaging/geometry/LineFunctions.h"

namespace geometric_test {

using geometric::BOTTOM_BOUNDING_LINE;
using geometric::Geocoordinate;
using geometric::LEFT_BOUNDING_LINE;
using geometric::RIGHT_BOUNDING_LINE;
using geometric::TOP_BOUNDING_LINE;

namespace {

// The interior angles (degrees) at vertices 0 to 3, computed in the order of
// vertices 1, 2, 3, 0.
std::array<double, 4> interior_angles(std::vector<Geocoordinate<float>> const& vertices) {
    std::array<double, 4> angles{};
    // The indices wrap with % 4: at i = 5 the angle at vertex 0 is taken between vertex 1 (next)
    // and vertex 3 (previous).
    for (std::size_t i = 2; i <= 5; ++i) {
        Geocoordinate<float> const& v = vertices[(i - 1) % 4];
        Geocoordinate<float> const& next = vertices[i % 4];
        Geocoordinate<float> const& previous = vertices[(i - 2) % 4];
        double const ux = next.x - v.x;
        double const uy = next.y - v.y;
        double const wx = previous.x - v.x;
        double const wy = previous.y - v.y;
        double const dot = ux * wx + uy * wy;
        double const norms = (ux * ux + uy * uy) * (wx * wx + wy * wy);
        // The small term keeps the divisor above zero when neighbouring vertices coincide: the dot
        // product is 0 then, and acos(0) gives 90 degrees instead of NaN.
        angles[(i - 1) % 4] = std::acos(dot / std::sqrt(norms + 1e-10)) / geometric::detail::pi * 180.0;
    }
    return angles;
}

}  // namespace

// Writes the current set only. A vertex is not refreshed when its sides change later, so call this
// again before reading vertices, as the interior angles, covered_share and is_correct_corners do.
void BoundingLineArrayWrapper::calculate_vertex(int corner) {
    // Vertex k lies where boundary k meets boundary k + 1: left and top, top
    // and right, right and bottom, bottom and left.
    geometric::calculate_line_intersection(current(corner).line, current((corner + 1) % 4).line,
                                           vertices[static_cast<std::size_t>(corner)]);
}

void BoundingLineArrayWrapper::calculate_vertex() {
    for (int corner = 0; corner < 4; ++corner)
        calculate_vertex(corner);
}

// Uses the segment ends, not the vertices, so it works before calculate_vertex has run. With four
// empty sides box stays as passed in.
void BoundingLineArrayWrapper::obtain_bounding_box(geometric::Geobox<int>& box) const {
    for (int position = 0; position < 4; ++position) {
        BoundingLine const& boundary = current(position);
        if (boundary.is_empty())
            continue;
        box.reset(boundary.first_point());
        box.reset(boundary.second_point());
    }
}

// Writes nothing for a pair that lacks a valid side and only ever sets parallel to true, so pass a
// freshly initialised info. The intersection goes straight into point, so rely on it only when
// found is true.
void BoundingLineArrayWrapper::obtain_vanishing_points(geometric::VanishingPointHorVerInfo& info) const {
    auto const finite = [](Geocoordinate<double> const& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    if (is_valid_boundary_pairs(geometric::VERTICAL_DIRECTION)) {
        Geocoordinate<double>& p = info.vertical.point;
        // The left/right point counts only outside the image: with width 1000 and height 800,
        // (500, -3000) is found, (500, 400) is not. The top/bottom point below only has to be
        // finite.
        if (!geometric::calculate_line_intersection(current(LEFT_BOUNDING_LINE).line,
                                                    current(RIGHT_BOUNDING_LINE).line, p))
            info.vertical.parallel = true;
        else
            info.vertical.found = finite(p) && (p.x < 0 || p.x > width || p.y < 0 || p.y > height);
    }
    if (is_valid_boundary_pairs(geometric::HORIZONTAL_DIRECTION)) {
        Geocoordinate<double>& p = info.horizontal.point;
        if (!geometric::calculate_line_intersection(current(TOP_BOUNDING_LINE).line,
                                                    current(BOTTOM_BOUNDING_LINE).line, p))
            info.horizontal.parallel = true;
        else
            info.horizontal.found = finite(p);
    }
}

double BoundingLineArrayWrapper::boundary_pair_angle_disparity(geometric::Direction direction) const {
    bool const horizontal = direction == geometric::HORIZONTAL_DIRECTION;
    BoundingLine const& first = current(horizontal ? TOP_BOUNDING_LINE : LEFT_BOUNDING_LINE);
    BoundingLine const& second = current(horizontal ? BOTTOM_BOUNDING_LINE : RIGHT_BOUNDING_LINE);
    return geometric::LineAngleComparator::calculate_angle_disparity(first.line.angle(), second.line.angle());
}

// Not symmetric: the left or top side is taken as a segment, the right or bottom one as an
// unbounded line. An empty side gives 0.0, which reads as too close, so is_distant_boundary_pair
// looks for missing sides first.
double BoundingLineArrayWrapper::boundary_pair_distance(geometric::Direction direction) const {
    bool const vertical = direction == geometric::VERTICAL_DIRECTION;
    BoundingLine const& segment = current(vertical ? LEFT_BOUNDING_LINE : TOP_BOUNDING_LINE);
    BoundingLine const& line = current(vertical ? RIGHT_BOUNDING_LINE : BOTTOM_BOUNDING_LINE);
    if (segment.is_empty() || line.is_empty())
        return 0.0;
    return segment.line.distance_between_linesegment_and_line(line.line);
}

void BoundingLineArrayWrapper::calculate_gap_distance(std::vector<double>& gaps) const {
    // A corner with an empty side has no gap to measure; its points are never read.
    double const none = std::numeric_limits<double>::infinity();
    auto const gap = [&](int first, bool first_end, int second, bool second_end) {
        BoundingLine const& a = current(first);
        BoundingLine const& b = current(second);
        if (a.is_empty() || b.is_empty())
            return none;
        return end_point_distance(first_end ? a.first_point() : a.second_point(),
                           second_end ? b.first_point() : b.second_point());
    };
    // The first end is the upper one on a left or right side and the left one on a top or bottom
    // side. Each corner serves both its sides: bottom left 40, top left 5, top right 12 and bottom
    // right infinite make gaps 5, 5, 12, 40 for left, top, right, bottom.
    double const bottom_left = gap(LEFT_BOUNDING_LINE, false, BOTTOM_BOUNDING_LINE, true);
    double const top_left = gap(LEFT_BOUNDING_LINE, true, TOP_BOUNDING_LINE, true);
    double const top_right = gap(TOP_BOUNDING_LINE, false, RIGHT_BOUNDING_LINE, true);
    double const bottom_right = gap(RIGHT_BOUNDING_LINE, false, BOTTOM_BOUNDING_LINE, false);
    gaps.assign({std::min(bottom_left, top_left), std::min(top_left, top_right), std::min(top_right, bottom_right),
                 std::min(bottom_right, bottom_left)});
}

bool BoundingLineArrayWrapper::is_boundary_closed_with_neighbors(std::vector<double> const& gaps,
                                                                 int position) const {
    std::size_t const index = side_index(position);
    if (index >= gaps.size())
        throw geometric::Geometricexception("a gap per side is needed");
    double const gap = gaps[index];
    // Infinity means that the side or both its neighbours are empty; returning here also avoids
    // dividing by the length of an empty side.
    if (std::isinf(gap))
        return false;
    // A long side may have a wider gap: with the default limit of 50, a gap of 60 passes on a
    // length of 240 (0.25) but not on 150 (0.4).
    return gap <= para.maximum_corner_gap || gap / current(position).line_segment_length() < 0.3;
}

// Compares the upper with the lower corner on each flank, using the stored vertices. Angles of 80,
// 85, 95 and 100 at vertices 0 to 3 give left_pair 20 and right_pair 10.
void BoundingLineArrayWrapper::calculate_interior_angle_disparity(double& left_pair, double& right_pair) const {
    std::array<double, 4> const angles = interior_angles(vertices);
    left_pair = std::fabs(angles[0] - angles[3]);
    right_pair = std::fabs(angles[1] - angles[2]);
}

// While all vertices are still at their initial (0, 0) the result is 90, so a plausible value does
// not prove that corners were calculated.
double BoundingLineArrayWrapper::min_angle() const {
    std::array<double, 4> const angles = interior_angles(vertices);
    return *std::min_element(angles.begin(), angles.end());
}

// Judges by the mean coordinate with strict comparisons: for width 1000 and margin 10, a left side
// goes at x = 9 and stays at 10, a right side goes at 991 and stays at 990.
void BoundingLineArrayWrapper::remove_if_boundary_near_image_edge(int margin) {
    for (int position = 0; position < 4; ++position) {
        BoundingLine& boundary = current(position);
        if (boundary.is_empty())
            continue;
        int const x = boundary.line.average_x_coordinate();
        int const y = boundary.line.average_y_coordinate();
        bool near = false;
        switch (position) {
        case LEFT_BOUNDING_LINE:
            near = x < margin;
            break;
        case TOP_BOUNDING_LINE:
            near = y < margin;
            break;
        case RIGHT_BOUNDING_LINE:
            near = x > width - margin;
            break;
        default:
            near = y > height - margin;
            break;
        }
        if (near)
            boundary.clear();
    }
}

}  // namespace geometric_test
