// Whether the current boundaries of the four-boundary model can be a page.
// The tests empty the boundary they blame and lower score 0; callers rely on
// that pruning. The four-boundary readiness test keeps a small page as a
// candidate set (BoundingLineUpdates.cpp), and the trial updates there run
// these tests on a backup: the two files call each other.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "boundary/model/BoundarySides.h"
#include "velmo/boundary/model/BoundingLineArrayWrapper.h"
#include "velmo/boundary/model/ImageCrossSectionProfiling.h"
#include "velmo/imaging/geometry/LineAngleComparator.h"
#include "velmo/imaging/geometry/PolygonMeasures.h"

namespace geometric_test {

using geometric::BOTTOM_BOUNDING_LINE;
using geometric::Geocoordinate;
using geometric::LEFT_BOUNDING_LINE;
using geometric::RIGHT_BOUNDING_LINE;
using geometric::TOP_BOUNDING_LINE;

namespace {

// Offset of the grey samples on either side of a boundary.
constexpr int contrast_offset = 7;

double angle_between(BoundingLine const& first, BoundingLine const& second) {
    return geometric::LineAngleComparator::calculate_angle_disparity(first.line.angle(), second.line.angle());
}

// How far p lies from the truncated vertex.
double overshoot(Geocoordinate<int> const& p, Geocoordinate<float> const& vertex) {
    // The vertex loses its fraction before it is compared with a whole-pixel end: p = (12, 40) and
    // vertex (15.8, 44.9) give offsets -3 and -4, so 5.
    double const dx = p.x - std::trunc(static_cast<double>(vertex.x));
    double const dy = p.y - std::trunc(static_cast<double>(vertex.y));
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Stops at the first corner whose sides differ by less than the limit and empties the shorter one;
// later corners stay untested in that call. Corners with an empty side are skipped, so a model
// without a complete corner passes.
bool BoundingLineArrayWrapper::is_large_cross_boundary_angle() {
    for (int corner = 0; corner < 4; ++corner) {
        CornerSides const sides = corner_sides(corner);
        BoundingLine& horizontal = current(sides.horizontal);
        BoundingLine& vertical = current(sides.vertical);
        if (horizontal.is_empty() || vertical.is_empty())
            continue;
        if (angle_between(horizontal, vertical) < para.minimum_cross_angle) {
            shorter_of(vertical, horizontal).clear();
            return false;
        }
    }
    return true;
}

bool BoundingLineArrayWrapper::is_large_angle() { return is_large_cross_boundary_angle(); }

// A pair that is too close loses its shorter side, yet the result can still be true: it then says
// that a side of the other direction remains, not that nothing was emptied. With the default ratio
// 0.1, top and bottom 60 apart in a height of 800 (0.075) lose one, and left and right are not
// measured in that call.
bool BoundingLineArrayWrapper::is_distant_boundary_pair() {
    if (is_valid(TOP_BOUNDING_LINE) && is_valid(BOTTOM_BOUNDING_LINE)) {
        double const share = boundary_pair_distance(geometric::HORIZONTAL_DIRECTION) / height;
        if (para.minimum_pair_distance_ratio > share) {
            shorter_of(current(BOTTOM_BOUNDING_LINE), current(TOP_BOUNDING_LINE)).clear();
            return !(is_empty(LEFT_BOUNDING_LINE) && is_empty(RIGHT_BOUNDING_LINE));
        }
    }
    // boundary_pair_distance gives 0 for a missing side, which would read as too close below.
    if (is_left_or_right_boundary_missing())
        return true;
    double const share = boundary_pair_distance(geometric::VERTICAL_DIRECTION) / width;
    if (share >= para.minimum_pair_distance_ratio)
        return true;
    shorter_of(current(RIGHT_BOUNDING_LINE), current(LEFT_BOUNDING_LINE)).clear();
    return is_valid(TOP_BOUNDING_LINE) || is_valid(BOTTOM_BOUNDING_LINE);
}

// Empties the shorter side on failure; a pair with a missing side has nothing to compare and
// passes. The left/right counterpart below only reports.
bool BoundingLineArrayWrapper::is_small_horizontal_angle_disparity() {
    if (is_top_or_bottom_missing())
        return true;
    if (boundary_pair_angle_disparity(geometric::HORIZONTAL_DIRECTION) <= para.maximum_horizontal_angle_disparity)
        return true;
    shorter_of(current(BOTTOM_BOUNDING_LINE), current(TOP_BOUNDING_LINE)).clear();
    return false;
}

bool BoundingLineArrayWrapper::check_four_angle_disparity() { return is_small_horizontal_angle_disparity(); }

bool BoundingLineArrayWrapper::is_small_vertical_angle_disparity() const {
    return is_left_or_right_boundary_missing() ||
           boundary_pair_angle_disparity(geometric::VERTICAL_DIRECTION) <= para.maximum_vertical_angle_disparity;
}

bool BoundingLineArrayWrapper::check_cross_angles_disparity() const { return true; }

// The floor of 1.0 keeps a tiny smaller value from inflating the ratio: 12 against 0.1 counts as
// 12 and passes the default 15, while 20 against 0.5 counts as 20 and fails.
bool BoundingLineArrayWrapper::check_interior_angle_disparity(double left_pair, double right_pair) const {
    return std::max(left_pair, right_pair) / std::max(1.0, std::min(left_pair, right_pair)) <=
           para.maximum_interior_angle_ratio;
}

float BoundingLineArrayWrapper::covered_share() const {
    std::vector<Geocoordinate<float>> const corners(vertices.begin(), vertices.begin() + 4);
    // Widened before multiplying, since a product such as 50000 * 50000 does not fit a 32-bit int.
    std::int64_t const pixels = static_cast<std::int64_t>(width) * height;
    return geometric::calculate_polygon_area(corners) / static_cast<float>(pixels);
}

bool BoundingLineArrayWrapper::is_large_polygon() const { return covered_share() >= 0.1; }

// Needs an up-to-date vertex. An end that stops short of it costs nothing; one that runs past
// lowers score 0 or, beyond the limit, empties the shorter side, which need not be the one that
// overshoots.
bool BoundingLineArrayWrapper::is_correct_corners(int corner) {
    CornerSides const sides = corner_sides(corner);
    BoundingLine& horizontal = current(sides.horizontal);
    BoundingLine& vertical = current(sides.vertical);
    if (horizontal.is_empty() || vertical.is_empty())
        return true;
    Geocoordinate<float> const vertex = vertices[static_cast<std::size_t>(corner)];
    bool const left_corner = corner == 0 || corner == 3;
    bool const top_corner = corner == 0 || corner == 1;
    // The end of each side toward the corner, and whether it runs past it.
    Geocoordinate<int> const h_end = left_corner ? horizontal.first_point() : horizontal.second_point();
    Geocoordinate<int> const v_end = top_corner ? vertical.first_point() : vertical.second_point();
    float const hx = static_cast<float>(h_end.x);
    float const vy = static_cast<float>(v_end.y);
    // Running past is judged along one axis, x for the horizontal and y for the vertical side;
    // overshoot then measures the full distance.
    bool const h_past = left_corner ? hx < vertex.x : hx > vertex.x;
    bool const v_past = top_corner ? vy < vertex.y : vy > vertex.y;
    double const gaps[2] = {h_past ? overshoot(h_end, vertex) : 0.0, v_past ? overshoot(v_end, vertex) : 0.0};
    for (double gap : gaps) {
        if (gap > para.maximum_corner_overshoot) {
            shorter_of(horizontal, vertical).clear();
            return false;
        }
        // The worst overshoot decides: 10 gives a score of 80, and anything above 15 falls under
        // the 70 that examine_gray_disparity asks for before it tolerates weak sides.
        scores[0] = std::min(scores[0], 100.0 - gap * 100.0 / 50.0);
    }
    return true;
}

bool BoundingLineArrayWrapper::is_correct_corners() {
    for (int corner = 0; corner < 4; ++corner)
        if (!is_correct_corners(corner))
            return false;
    return true;
}

// Calculates the vertex itself, and only where both sides exist, so a partly filled model can be
// tested.
bool BoundingLineArrayWrapper::is_cross_boundary_corner_correct(int corner) {
    CornerSides const sides = corner_sides(corner);
    if (is_empty(sides.horizontal) || is_empty(sides.vertical))
        return true;
    calculate_vertex(corner);
    return is_correct_corners(corner);
}

bool BoundingLineArrayWrapper::is_cross_boundary_corner_correct() {
    for (int corner = 0; corner < 4; ++corner)
        if (!is_cross_boundary_corner_correct(corner))
            return false;
    return true;
}

// The side to sample comes from the line's own position field, not from the argument;
// combine_multiple_candidate_boundaries sets that field before its readiness test.
int BoundingLineArrayWrapper::boundary_contrast(int position) const {
    BoundingLine const& boundary = current(position);
    return ImageCrossSectionProfiling<int>::calculate_edge_cross_section_disparity(
        *image, boundary.line, contrast_offset, static_cast<geometric::BoundingLinePosition>(boundary.position));
}

// Leaves contrast untouched for an empty side. The sign counts here, whereas the overload below
// goes by the absolute value.
bool BoundingLineArrayWrapper::examine_gray_disparity(int position, int& contrast) const {
    if (is_empty(position))
        return true;
    contrast = boundary_contrast(position);
    return contrast > 0;
}

// Tolerates all weak sides or empties them all. Tolerance needs a non-strict call, top and bottom
// within 5 degrees, score 0 of at least 70, and at most two weak sides when four are valid,
// otherwise one. weak_boundary_count holds the number either way, and
// can_be_trusted_as_previous_wrapper reads it.
bool BoundingLineArrayWrapper::examine_gray_disparity(bool strict) {
    weak_boundary_count = 0.0f;
    bool const all_valid = are_four_boundaries_valid();
    bool weak[4] = {false, false, false, false};
    int n = 0;
    for (int position = 0; position < 4; ++position) {
        // A side that is not valid counts as 100, well above the default threshold of 6, so it is
        // not taken for weak.
        int const contrast = is_valid(position) ? boundary_contrast(position) : 100;
        weak[position] = std::abs(contrast) <= para.weak_contrast_threshold;
        n += weak[position] ? 1 : 0;
    }
    if (n == 0)
        return true;
    weak_boundary_count = static_cast<float>(n);
    // An empty top or bottom has the angle 90 like any other line.
    if (!strict && boundary_pair_angle_disparity(geometric::HORIZONTAL_DIRECTION) <= 5.0 &&
        n <= (all_valid ? 2 : 1) && scores[0] >= 70.0)
        return true;
    for (int position = 0; position < 4; ++position)
        if (weak[position])
            current(position).clear();
    return false;
}

// False has two meanings: a test failed, perhaps after emptying sides, or, with keep_small, a page
// under a tenth of the image passed and was moved to the kept sets, leaving the current set empty.
// A caller that needs the old sides back must copy the model first.
bool BoundingLineArrayWrapper::is_four_boundaries_ready(bool keep_small, bool strict) {
    ready = false;
    scores[0] = 100.0;
    if (!are_four_boundaries_valid())
        return false;
    // The polygon and corner tests read the vertices, so these have to be calculated before them.
    calculate_vertex();
    if (!is_large_cross_boundary_angle())
        return false;
    bool const large = is_large_polygon();
    if (!is_correct_corners() || !is_small_horizontal_angle_disparity() || !is_distant_boundary_pair())
        return false;
    ready = true;
    // A failed examination leaves the flag: the sides it kept were examined.
    if (!examine_gray_disparity(strict))
        return false;
    if (keep_small && !large) {
        keep_as_candidate_boundaries();
        return false;
    }
    return true;
}

bool BoundingLineArrayWrapper::is_cross_boundaries_ready() {
    scores[0] = 100.0;
    bool const no_vertical = is_empty(LEFT_BOUNDING_LINE) && is_empty(RIGHT_BOUNDING_LINE);
    bool const no_horizontal = is_empty(TOP_BOUNDING_LINE) && is_empty(BOTTOM_BOUNDING_LINE);
    if (no_vertical || no_horizontal || !is_large_cross_boundary_angle() || !is_distant_boundary_pair())
        return false;
    // The failed corner test has emptied one side; if a valid vertical and horizontal side remain,
    // the rest get one more try.
    if (!is_cross_boundary_corner_correct()) {
        if (!does_cross_boundary_exist() || !is_cross_boundary_corner_correct())
            return false;
    }
    // The flag says that these sides already went through the grey examination; update_boundary
    // lowers it when a line changes.
    if (ready)
        return true;
    if (examine_gray_disparity(false))
        return true;
    // The weak sides are emptied by now; the model still passes if a valid side of each direction
    // is left.
    return does_cross_boundary_exist();
}

// Success marks the side, and can_be_trusted_as_previous_wrapper refuses a model with a marked
// side. A weak side fails here but is not emptied.
bool BoundingLineArrayWrapper::is_single_boundary_ready() {
    if (calculate_valid_boundary_number() != 1)
        return false;
    for (int position = 0; position < 4; ++position) {
        if (is_empty(position))
            continue;
        if (std::abs(boundary_contrast(position)) <= para.weak_contrast_threshold)
            return false;
        current(position).type = geometric::MARKED_BOUNDING_LINE;
        return true;
    }
    return false;
}

// weak_boundary_count dates from the last grey examination and starts at 0, so a model that was
// not examined passes that part.
bool BoundingLineArrayWrapper::can_be_trusted_as_previous_wrapper() const {
    if (calculate_valid_boundary_number() != 3 || weak_boundary_count >= 1.0f)
        return false;
    for (int position = 0; position < 4; ++position)
        if (current(position).type == geometric::MARKED_BOUNDING_LINE)
            return false;
    return true;
}

}  // namespace geometric_test
