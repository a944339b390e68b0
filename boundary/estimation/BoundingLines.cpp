/*
 * Holds the lines of the page sides, computes the corners where they meet and the enclosed area,
 * and judges whether the corners fit the measured segments. initialize must run once four lines
 * are present, and again whenever they change, because the sides are found through indices into
 * the vector. Corners run top left, top right, bottom right, bottom left, and the feasibility
 * tests rely on that order.
 */
#include "velmo/boundary/estimation/BoundingLines.h"

#include <cmath>
#include <cstddef>

#include "imaging/detail/Checks.h"
#include "velmo/imaging/geometry/LineFunctions.h"

namespace geometric_test {

using geometric::BoundingLine;
using geometric::Geocoordinate;

namespace {

// How far a segment may run past its corner, in pixels.
constexpr double kOvershootLimit = 50.0;

// x of the line at row y and y of the line at column x, in double, kept as float.
float x_at(geometric::GeolineBase const& line, float y) {
    // Solves a*x + b*y + c = 0 for x: with a = 1, b = -0.1 and c = -5, row 100 gives 15.
    return static_cast<float>(-(line.b * y + line.c) / line.a);
}

float y_at(geometric::GeolineBase const& line, float x) {
    return static_cast<float>(-(line.a * x + line.c) / line.b);
}

bool within_limit(Geocoordinate<float> const& corner, float x, float y) {
    float const dx = corner.x - x;
    float const dy = corner.y - y;
    // The limit is inclusive: offsets of 30 and 40 give exactly 50 and pass.
    return std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy) <= kOvershootLimit;
}

}  // namespace

BoundingLines::BoundingLines() : top_index(-1), bottom_index(-1), left_index(-1), right_index(-1) {}

int BoundingLines::initialize() {
    // With any other number of lines the indices keep their earlier values.
    if (lines.size() != 4)
        return -1;
    // The order must match the values of the position constants, as side is used directly as the
    // index.
    int* const index_of_side[4] = {&left_index, &top_index, &right_index, &bottom_index};
    for (int* index : index_of_side)
        *index = -1;
    for (int k = 0; k < 4; ++k) {
        int const side = lines[k].position;
        // If two lines claim the same side, the later one wins. The side left without a line keeps
        // -1 although 0 is returned, and line_at catches it on use.
        if (side >= geometric::LEFT_BOUNDING_LINE && side <= geometric::BOTTOM_BOUNDING_LINE)
            *index_of_side[side] = k;
    }
    return 0;
}

BoundingLine& BoundingLines::line_at(int index) {
    geometric::detail::require(index >= 0 && static_cast<std::size_t>(index) < lines.size(),
                               "the page side has no line");
    return lines[static_cast<std::size_t>(index)];
}

BoundingLine& BoundingLines::left_line() { return line_at(left_index); }
BoundingLine& BoundingLines::top_line() { return line_at(top_index); }
BoundingLine& BoundingLines::right_line() { return line_at(right_index); }
BoundingLine& BoundingLines::bottom_line() { return line_at(bottom_index); }

int BoundingLines::obtain_quadrangle_vetex(std::vector<Geocoordinate<float>>& corners) {
    // The left line stands at both ends to close the ring, so neighbours k and k + 1 meet in
    // corner k, starting with left and top.
    BoundingLine const* const around[5] = {&left_line(), &top_line(), &right_line(), &bottom_line(), &left_line()};
    corners.resize(4);
    for (int k = 0; k < 4; ++k)
        geometric::calculate_line_intersection(around[k]->line, around[k + 1]->line, corners[k]);
    return 0;
}

int BoundingLines::obtain_quadrangle_area(std::vector<Geocoordinate<float>> const& corners, float& area) const {
    float sum = 0.0f;
    std::size_t const n = corners.size();
    // Shoelace formula, with the modulo joining the last corner to the first. The corners (0,0),
    // (4,0), (4,3), (0,3) sum to 24, so the area is 12. No corners give 0.
    for (std::size_t i = 0; i < n; ++i) {
        Geocoordinate<float> const& p = corners[i];
        Geocoordinate<float> const& q = corners[(i + 1) % n];
        sum += p.x * q.y - q.x * p.y;
    }
    // The sign of the sum depends on the direction around the outline; fabs makes either direction
    // valid.
    area = 0.5f * std::fabs(sum);
    return 0;
}

bool BoundingLines::is_bounding_box_corner_feasible(std::vector<Geocoordinate<float>> const& corners) {
    // The size test comes first, so a short vector gives false before any corner is read.
    return corners.size() >= 4 && is_top_left_corner_feasible(corners[0]) &&
           is_top_right_corner_feasible(corners[1]) && is_bottom_right_corner_feasible(corners[2]) &&
           is_bottom_left_corner_feasible(corners[3]);
}

bool BoundingLines::is_top_left_corner_feasible(Geocoordinate<float> const& corner) {
    // Each corner is checked on both sides that meet there: the upright one by its y extent, the
    // level one by its x extent.
    return is_top_corner_feasible(corner, left_line()) && is_left_corner_feasible(corner, top_line());
}

bool BoundingLines::is_top_right_corner_feasible(Geocoordinate<float> const& corner) {
    return is_top_corner_feasible(corner, right_line()) && is_right_corner_feasible(corner, top_line());
}

bool BoundingLines::is_bottom_right_corner_feasible(Geocoordinate<float> const& corner) {
    return is_bottom_corner_feasible(corner, right_line()) && is_right_corner_feasible(corner, bottom_line());
}

bool BoundingLines::is_bottom_left_corner_feasible(Geocoordinate<float> const& corner) {
    return is_bottom_corner_feasible(corner, left_line()) && is_left_corner_feasible(corner, bottom_line());
}

// A line that cannot be evaluated there (parallel to the axis it is read
// along) gives a non-finite point, which is never within the limit.
bool BoundingLines::is_top_corner_feasible(Geocoordinate<float> const& corner, BoundingLine const& line) {
    // first_end_point is taken as the upper end of the segment. If the corner lies at or above it,
    // the segment does not run past the corner and the test passes. Otherwise the overshoot is
    // measured to the point on the line at that row: on an upright line with the corner at y =
    // 100, a segment starting at 70 passes and one starting at 40 fails.
    float const y = line.first_end_point.y;
    return !(corner.y > y) || within_limit(corner, x_at(line.line, y), y);
}

bool BoundingLines::is_bottom_corner_feasible(Geocoordinate<float> const& corner, BoundingLine const& line) {
    // Mirror case: second_end_point is the lower end, and only a segment reaching below the corner
    // is measured.
    float const y = line.second_end_point.y;
    return !(y > corner.y) || within_limit(corner, x_at(line.line, y), y);
}

bool BoundingLines::is_left_corner_feasible(Geocoordinate<float> const& corner, BoundingLine const& line) {
    // For level lines first_end_point is the left end, and the line is read at a column instead of
    // a row.
    float const x = line.first_end_point.x;
    return !(corner.x > x) || within_limit(corner, x, y_at(line.line, x));
}

bool BoundingLines::is_right_corner_feasible(Geocoordinate<float> const& corner, BoundingLine const& line) {
    float const x = line.second_end_point.x;
    return !(x > corner.x) || within_limit(corner, x, y_at(line.line, x));
}

}  // namespace geometric_test
