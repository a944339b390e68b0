// How lines enter the four-boundary model and how its candidate sets are
// kept and chosen from. Trial insertions run the plausibility tests
// (BoundingLinePlausibility.cpp) on a backup, and the readiness test there
// keeps small pages through keep_as_candidate_boundaries here: the two files
// call each other.
//
// Kept sets grow the boundaries, the vertices and the scores together, so set
// k always has boundaries and vertices 4k to 4k + 3 and score k. Appending
// may move the lists: nothing here holds a reference into them across an
// append.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "boundary/model/BoundarySides.h"
#include "velmo/boundary/model/BoundingLineArrayWrapper.h"
#include "velmo/imaging/geometry/LineAngleComparator.h"
#include "velmo/imaging/geometry/LineFunctions.h"
#include "velmo/imaging/geometry/PolygonMeasures.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric_test {

using geometric::BOTTOM_BOUNDING_LINE;
using geometric::Geocoordinate;
using geometric::LEFT_BOUNDING_LINE;
using geometric::RIGHT_BOUNDING_LINE;
using geometric::TOP_BOUNDING_LINE;

namespace {

bool is_marked(BoundingLine const& line) { return line.type == geometric::MARKED_BOUNDING_LINE; }

// The candidate combination leaves out boundaries lying exactly on their own
// image edge (a mean coordinate of 0 or of the last column or row).
bool lies_exactly_on_image_edge(BoundingLine const& line, int width, int height) {
    switch (line.position) {
    case LEFT_BOUNDING_LINE:
        return line.line.average_x_coordinate() == 0;
    case TOP_BOUNDING_LINE:
        return line.line.average_y_coordinate() == 0;
    case RIGHT_BOUNDING_LINE:
        return line.line.average_x_coordinate() == width - 1;
    default:
        return line.line.average_y_coordinate() == height - 1;
    }
}

// Drops each line whose coefficients equal those of the line just before it.
void drop_repeated_lines(std::vector<BoundingLine>& lines) {
    if (lines.size() < 2)
        return;
    std::vector<BoundingLine> kept{lines.front()};
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!(lines[i] == lines[i - 1]))
            kept.push_back(lines[i]);
    lines.swap(kept);
}

// Appends the current set of `from` (boundaries and vertices 0 to 3, score 0)
// to the kept sets of `to`. The set is copied first: `from` may be `to`.
void append_current_set(BoundingLineArrayWrapper& to, BoundingLineArrayWrapper const& from) {
    std::vector<BoundingLine> const set(from.boundaries.begin(), from.boundaries.begin() + 4);
    std::vector<Geocoordinate<float>> const corners(from.vertices.begin(), from.vertices.begin() + 4);
    double const score = from.scores[0];
    to.boundaries.insert(to.boundaries.end(), set.begin(), set.end());
    to.vertices.insert(to.vertices.end(), corners.begin(), corners.end());
    to.scores.push_back(score);
}

// The distance of the midpoint of `segment`'s end points from `line`'s line.
double midpoint_distance(BoundingLine const& segment, BoundingLine const& line) {
    int const x = (segment.first_point().x + segment.second_point().x) / 2;
    int const y = (segment.first_point().y + segment.second_point().y) / 2;
    geometric::GeolineBase const& l = line.line;
    return std::fabs(l.a * x + l.b * y + l.c) / std::sqrt(l.a * l.a + l.b * l.b);
}

}  // namespace

bool BoundingLineArrayWrapper::update_boundary(BoundingLine& line) {
    BoundingLine& target = boundaries[side_index(line.position)];
    if (target.is_empty()) {
        target = line;
        ready = false;
        return true;
    }
    BoundingLine const before = target;
    bool const result = target.update(line);
    if (!identical(before, target))
        ready = false;
    return result;
}

bool BoundingLineArrayWrapper::update_with_potential_boundary(BoundingLine& line, bool strict) {
    std::size_t const index = side_index(line.position);
    int const valid = calculate_valid_boundary_number();
    if (boundaries[index].is_valid() || (valid != 3 && valid != 2))
        return false;
    BoundingLine offered = line;
    BoundingLineArrayWrapper const backup(*this);
    update_boundary(offered);
    if (valid == 3) {
        bool const ok = is_four_boundaries_ready(false, strict);
        if (!ok)
            *this = backup;
        return ok;
    }
    if (!is_cross_boundaries_ready())
        *this = backup;
    return false;
}

void BoundingLineArrayWrapper::keep_as_candidate_boundaries() {
    append_current_set(*this, *this);
    for (int position = 0; position < 4; ++position)
        current(position).clear();
}

bool BoundingLineArrayWrapper::update_with_three_available_boundaries() {
    if (calculate_valid_boundary_number() != 3)
        return false;
    int const missing = missing_left_or_right_pos() != -1 ? missing_left_or_right_pos() : missing_top_or_bottom_pos();
    // A vertical side runs between the top and bottom sides, a horizontal
    // one between the left and right; its free ends are the ends of those
    // toward it: the first (upper, left) ends for a left or top side.
    int const first_side = missing % 2 == 0 ? TOP_BOUNDING_LINE : LEFT_BOUNDING_LINE;
    int const second_side = first_side + 2;
    bool const free_first = missing == LEFT_BOUNDING_LINE || missing == TOP_BOUNDING_LINE;
    BoundingLine const first = current(first_side);
    BoundingLine const second = current(second_side);
    BoundingLine const opposite = current((missing + 2) % 4);
    auto const free_end = [&](BoundingLine const& b) { return free_first ? b.first_point() : b.second_point(); };
    auto const far_end = [&](BoundingLine const& b) { return free_first ? b.second_point() : b.first_point(); };

    geometric::GeolineBasePoints<int> through;
    through.use_two_points(free_end(first), free_end(second));
    BoundingLine side(static_cast<geometric::BoundingLinePosition>(missing), through,
                      geometric::ORDINARY_BOUNDING_LINE);
    Geocoordinate<int> first_meet(0, 0);
    Geocoordinate<int> second_meet(0, 0);
    geometric::calculate_line_intersection(opposite.line, first.line, first_meet);
    geometric::calculate_line_intersection(opposite.line, second.line, second_meet);
    double const spread =
        end_point_distance(first_meet, far_end(first)) + end_point_distance(second_meet, far_end(second));
    double const ratio = first.line_segment_length() / second.line_segment_length();
    double const turn =
        geometric::LineAngleComparator::calculate_angle_disparity(opposite.line.angle(), side.line.angle());
    if (turn >= para.maximum_horizontal_angle_disparity || ratio > 1.1 || ratio < 0.9 || spread > 10.0)
        return false;
    if (!update_with_potential_boundary(side, true))
        return false;
    current(missing).clear();
    keep_as_candidate_boundaries();
    clear_current_boundaries();
    side.type = geometric::MARKED_BOUNDING_LINE;
    current(missing) = side;
    keep_as_candidate_boundaries();
    return true;
}

bool BoundingLineArrayWrapper::is_small_polygon_candiate_boundary_available(std::vector<int>& starts) const {
    if (boundaries.size() < 5)
        return false;
    bool appended = false;
    for (std::size_t start = 4; start + 3 < boundaries.size(); start += 4) {
        bool const complete = std::all_of(boundaries.begin() + static_cast<std::ptrdiff_t>(start),
                                          boundaries.begin() + static_cast<std::ptrdiff_t>(start + 4),
                                          [](BoundingLine const& b) { return b.is_valid(); });
        if (complete) {
            starts.push_back(static_cast<int>(start));
            appended = true;
        }
    }
    return appended;
}

void BoundingLineArrayWrapper::replace_with_small_polygon_candiate_boundary(std::vector<int>& starts) {
    if (starts.empty())
        throw geometric::Geometricexception("no candidate set to choose from");
    auto const corners_of = [&](int start) {
        if (start < 4 || start % 4 != 0 || static_cast<std::size_t>(start) + 4 > boundaries.size() ||
            static_cast<std::size_t>(start) + 4 > vertices.size() ||
            static_cast<std::size_t>(start / 4) >= scores.size())
            throw geometric::Geometricexception("no kept set starts at that index");
        return std::vector<Geocoordinate<float>>(vertices.begin() + start, vertices.begin() + start + 4);
    };
    int chosen = starts.front();
    float smallest = geometric::calculate_polygon_area(corners_of(chosen));
    for (std::size_t k = 1; k < starts.size(); ++k) {
        float const area = geometric::calculate_polygon_area(corners_of(starts[k]));
        if (area < smallest) {
            smallest = area;
            chosen = starts[k];
        }
    }
    for (int i = 0; i < 4; ++i) {
        boundaries[static_cast<std::size_t>(i)] = boundaries[static_cast<std::size_t>(chosen + i)];
        vertices[static_cast<std::size_t>(i)] = vertices[static_cast<std::size_t>(chosen + i)];
    }
    scores[0] = scores[static_cast<std::size_t>(chosen / 4)];
    ready = false;
}

void BoundingLineArrayWrapper::select_prominent_four_boundaries() {
    if (boundaries.size() < 8)
        return;
    std::size_t chosen = 4;
    int most = -1;
    for (std::size_t start = 4; start + 3 < boundaries.size(); start += 4) {
        int const count = static_cast<int>(std::count_if(boundaries.begin() + static_cast<std::ptrdiff_t>(start),
                                                         boundaries.begin() + static_cast<std::ptrdiff_t>(start + 4),
                                                         [](BoundingLine const& b) { return b.is_valid(); }));
        if (count > most) {
            most = count;
            chosen = start;
        }
    }
    for (std::size_t i = 0; i < 4; ++i)
        boundaries[i] = boundaries[chosen + i];
    ready = false;
}

void BoundingLineArrayWrapper::update_with_candiate_boundaries(BoundingLine& current_line,
                                                               geometric::BoundingLinePosition,
                                                               std::vector<BoundingLine>& own,
                                                               std::vector<BoundingLine>& opposite) {
    drop_repeated_lines(own);
    drop_repeated_lines(opposite);
    auto const take = [&](BoundingLine const& line) {
        current_line = line;
        ready = false;
    };
    if (own.empty()) {
        // The innermost line of the opposite side stands in for this side.
        if (opposite.size() < 2)
            return;
        take(opposite.back());
        if (!is_marked(opposite.back()))
            return;
        auto const unmarked = std::count_if(opposite.begin(), opposite.end() - 1,
                                            [](BoundingLine const& l) { return !is_marked(l); });
        if (unmarked < 2)
            return;
        auto const last_unmarked = std::find_if(opposite.rbegin() + 1, opposite.rend(),
                                                [](BoundingLine const& l) { return !is_marked(l); });
        take(*last_unmarked);
        return;
    }
    take(own.front());
    if (!is_marked(own.front()) || own.size() == 1)
        return;
    auto const unmarked = std::find_if(own.begin() + 1, own.end(), [](BoundingLine const& l) { return !is_marked(l); });
    if (unmarked == own.end())
        return;
    take(*unmarked);
    own.erase(own.begin(), unmarked + 1);
}

bool BoundingLineArrayWrapper::combine_multiple_candidate_boundaries() {
    // The previous model's current set joins as one more kept set, with its
    // vertices and score so that the lists stay in step.
    if (previous_wrapper)
        append_current_set(*this, *previous_wrapper);
    if (boundaries.size() < 12) {
        select_prominent_four_boundaries();
        return false;
    }
    std::vector<BoundingLine> sides[4];
    for (std::size_t i = 4; i < boundaries.size(); ++i) {
        BoundingLine const& line = boundaries[i];
        if (line.is_valid() && !lies_exactly_on_image_edge(line, width, height))
            sides[side_index(line.position)].push_back(line);
    }
    // Outermost first: smallest x (y) for the left (top), greatest for the right (bottom).
    for (int position = 0; position < 4; ++position) {
        bool const ascending = position == LEFT_BOUNDING_LINE || position == TOP_BOUNDING_LINE;
        std::stable_sort(sides[position].begin(), sides[position].end(),
                         [ascending](BoundingLine const& p, BoundingLine const& q) {
                             return ascending ? p.indicate_position() < q.indicate_position()
                                              : p.indicate_position() > q.indicate_position();
                         });
    }
    bool had_none[4];
    for (int position = 0; position < 4; ++position)
        had_none[position] = sides[position].empty();
    int const order[4] = {LEFT_BOUNDING_LINE, RIGHT_BOUNDING_LINE, TOP_BOUNDING_LINE, BOTTOM_BOUNDING_LINE};
    for (int position : order)
        update_with_candiate_boundaries(current(position), static_cast<geometric::BoundingLinePosition>(position),
                                        sides[position], sides[(position + 2) % 4]);
    // Two sides of a pair that lie too close: the one that had no candidate
    // of its own goes.
    auto const drop_close_pair = [&](int near_side, int far_side, int extent) {
        if (is_empty(near_side) || is_empty(far_side))
            return;
        if (0.1 * extent > midpoint_distance(current(far_side), current(near_side))) {
            if (had_none[near_side])
                current(near_side).clear();
            if (had_none[far_side])
                current(far_side).clear();
        }
    };
    drop_close_pair(TOP_BOUNDING_LINE, BOTTOM_BOUNDING_LINE, height);
    drop_close_pair(LEFT_BOUNDING_LINE, RIGHT_BOUNDING_LINE, width);
    for (int position = 0; position < 4; ++position)
        if (is_valid(position))
            current(position).position = position;
    return is_four_boundaries_ready(false, false);
}

}  // namespace geometric_test
