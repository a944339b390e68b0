/*
 * Holds the state of the four-boundary model and answers the basic questions about it: which sides
 * are empty or valid, which one of a pair is missing or longer, and how far out a side reaches.
 * The first four entries of boundaries and vertices are the current set; kept sets follow in
 * fours, with one score per set. The side queries go through current(), while obtain_boundingline
 * can also reach kept sets. References and pointers handed out lead into boundaries, so they must
 * not be used after that list grows or is reset.
 */
#include "velmo/boundary/model/BoundingLineArrayWrapper.h"

#include <cstddef>

#include "boundary/model/BoundarySides.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric_test {

using geometric::BOTTOM_BOUNDING_LINE;
using geometric::LEFT_BOUNDING_LINE;
using geometric::RIGHT_BOUNDING_LINE;
using geometric::TOP_BOUNDING_LINE;

// Stores only the address of the image, so the image must outlive the model and its copies.
BoundingLineArrayWrapper::BoundingLineArrayWrapper(int width_value, int height_value,
                                                   geometric::Geoimage const& image_value)
    : width(width_value), height(height_value), image(&image_value), weak_boundary_count(0.0f), scores{100.0},
      ready(false) {
    initBoundingLineArray();
}

// Members are listed by hand: para and previous_wrapper are not taken from other, and a new member
// has to be added here and in operator= to travel with a copy.
BoundingLineArrayWrapper::BoundingLineArrayWrapper(BoundingLineArrayWrapper const& other)
    : vertices(other.vertices),
      boundaries(other.boundaries),
      width(other.width),
      height(other.height),
      image(other.image),
      weak_boundary_count(other.weak_boundary_count),
      scores(other.scores),
      ready(other.ready) {}

// Brings back the backup taken in update_with_potential_boundary, kept sets included, while para
// keeps its present values.
BoundingLineArrayWrapper& BoundingLineArrayWrapper::operator=(BoundingLineArrayWrapper const& other) {
    vertices = other.vertices;
    boundaries = other.boundaries;
    width = other.width;
    height = other.height;
    image = other.image;
    weak_boundary_count = other.weak_boundary_count;
    scores = other.scores;
    ready = other.ready;
    return *this;
}

BoundingLineArrayWrapper::~BoundingLineArrayWrapper() = default;

// Cuts both lists down to one empty current set but leaves scores alone; clear() trims those.
void BoundingLineArrayWrapper::initBoundingLineArray() {
    boundaries.assign(4, BoundingLine());
    vertices.assign(4, geometric::Geocoordinate<float>(0.0f, 0.0f));
    weak_boundary_count = 0.0f;
    ready = false;
}

void BoundingLineArrayWrapper::clear() {
    initBoundingLineArray();
    // The kept sets are gone, so are their scores; score 0 stays.
    scores.resize(1, 100.0);
}

// Unlike clear(), leaves the kept sets, vertices and scores in place;
// update_with_three_available_boundaries calls it between the two sets it keeps.
void BoundingLineArrayWrapper::clear_current_boundaries() {
    for (int position = 0; position < 4; ++position)
        current(position).clear();
    weak_boundary_count = 0.0f;
    ready = false;
}

BoundingLine& BoundingLineArrayWrapper::current(int position) { return boundaries[side_index(position)]; }

BoundingLine const& BoundingLineArrayWrapper::current(int position) const { return boundaries[side_index(position)]; }

bool BoundingLineArrayWrapper::is_empty(int position) const { return current(position).is_empty(); }

bool BoundingLineArrayWrapper::is_valid(int position) const { return current(position).is_valid(); }

bool BoundingLineArrayWrapper::are_four_boundaries_valid() const { return calculate_valid_boundary_number() == 4; }

bool BoundingLineArrayWrapper::are_four_boundaries_invalid() const { return calculate_valid_boundary_number() == 0; }

int BoundingLineArrayWrapper::calculate_valid_boundary_number() const {
    int count = 0;
    for (int position = 0; position < 4; ++position)
        count += is_valid(position) ? 1 : 0;
    return count;
}

// Missing means empty here; the cross and pair tests below ask for validity instead.
bool BoundingLineArrayWrapper::is_left_or_right_boundary_missing() const {
    return is_empty(LEFT_BOUNDING_LINE) || is_empty(RIGHT_BOUNDING_LINE);
}

bool BoundingLineArrayWrapper::is_top_or_bottom_missing() const {
    return is_empty(TOP_BOUNDING_LINE) || is_empty(BOTTOM_BOUNDING_LINE);
}

// Needs one valid side of each direction: left and bottom will do, left and right alone will not.
bool BoundingLineArrayWrapper::does_cross_boundary_exist() const {
    return (is_valid(LEFT_BOUNDING_LINE) || is_valid(RIGHT_BOUNDING_LINE)) &&
           (is_valid(TOP_BOUNDING_LINE) || is_valid(BOTTOM_BOUNDING_LINE));
}

bool BoundingLineArrayWrapper::is_valid_boundary_pairs(geometric::Direction direction) const {
    if (direction == geometric::VERTICAL_DIRECTION)
        return is_valid(LEFT_BOUNDING_LINE) && is_valid(RIGHT_BOUNDING_LINE);
    return is_valid(TOP_BOUNDING_LINE) && is_valid(BOTTOM_BOUNDING_LINE);
}

// True only for a valid top and bottom without a valid left and right pair; four valid sides give
// false.
bool BoundingLineArrayWrapper::has_valid_boundary_pairs() const {
    return is_valid_boundary_pairs(geometric::HORIZONTAL_DIRECTION) &&
           !is_valid_boundary_pairs(geometric::VERTICAL_DIRECTION);
}

// The left side wins when both are empty. -1 means that neither is, so test for it before using
// the result as a position.
int BoundingLineArrayWrapper::missing_left_or_right_pos() const {
    if (is_empty(LEFT_BOUNDING_LINE))
        return LEFT_BOUNDING_LINE;
    return is_empty(RIGHT_BOUNDING_LINE) ? RIGHT_BOUNDING_LINE : -1;
}

int BoundingLineArrayWrapper::missing_top_or_bottom_pos() const {
    if (is_empty(TOP_BOUNDING_LINE))
        return TOP_BOUNDING_LINE;
    return is_empty(BOTTOM_BOUNDING_LINE) ? BOTTOM_BOUNDING_LINE : -1;
}

// Decides by the left side alone, so it finds the missing side only if exactly one of the two is
// valid: with both valid it returns the right side, with neither the left. The three selectors
// below work the same way.
BoundingLine& BoundingLineArrayWrapper::missing_left_or_right_line() {
    return current(is_valid(LEFT_BOUNDING_LINE) ? RIGHT_BOUNDING_LINE : LEFT_BOUNDING_LINE);
}

BoundingLine& BoundingLineArrayWrapper::missing_top_or_bottom_line() {
    return current(is_valid(TOP_BOUNDING_LINE) ? BOTTOM_BOUNDING_LINE : TOP_BOUNDING_LINE);
}

BoundingLine& BoundingLineArrayWrapper::valid_left_or_right_line() {
    return current(is_valid(LEFT_BOUNDING_LINE) ? LEFT_BOUNDING_LINE : RIGHT_BOUNDING_LINE);
}

BoundingLine& BoundingLineArrayWrapper::valid_top_or_bottom_line() {
    return current(is_valid(TOP_BOUNDING_LINE) ? TOP_BOUNDING_LINE : BOTTOM_BOUNDING_LINE);
}

// Index 4k + position reaches kept set k, so 6 is the right side of set 1. An index outside the
// list throws.
BoundingLine& BoundingLineArrayWrapper::obtain_boundingline(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= boundaries.size())
        throw geometric::Geometricexception("no boundary at that index");
    return boundaries[static_cast<std::size_t>(index)];
}

bool BoundingLineArrayWrapper::obtain_cross_boundaries(int corner, BoundingLine** horizontal,
                                                       BoundingLine** vertical) {
    // Both pointers are set whatever the result, so after false either may lead to an empty side.
    CornerSides const sides = corner_sides(corner);
    *horizontal = &current(sides.horizontal);
    *vertical = &current(sides.vertical);
    return (*horizontal)->is_valid() && (*vertical)->is_valid();
}

BoundingLine& BoundingLineArrayWrapper::inferior_boundary(geometric::Direction direction) {
    bool const horizontal = direction == geometric::HORIZONTAL_DIRECTION;
    return shorter_of(current(horizontal ? BOTTOM_BOUNDING_LINE : RIGHT_BOUNDING_LINE),
                      current(horizontal ? TOP_BOUNDING_LINE : LEFT_BOUNDING_LINE));
}

BoundingLine& BoundingLineArrayWrapper::superior_boundary(geometric::Direction direction) {
    int const first = direction == geometric::HORIZONTAL_DIRECTION ? TOP_BOUNDING_LINE : LEFT_BOUNDING_LINE;
    int const second = direction == geometric::HORIZONTAL_DIRECTION ? BOTTOM_BOUNDING_LINE : RIGHT_BOUNDING_LINE;
    // With both sides empty the second one is returned, so the result can be an empty boundary.
    if (current(first).is_empty())
        return current(second);
    if (current(second).is_empty())
        return current(first);
    int const first_length = static_cast<int>(current(first).line_segment_length());
    int const second_length = static_cast<int>(current(second).line_segment_length());
    // Lengths are compared without their fractions and a tie goes to the second side: 200.9
    // against 200.2 is a tie, so bottom or right wins.
    return current(first_length > second_length ? first : second);
}

// In these four getters a missing top or left side gives -1 and a missing bottom or right side
// 10000, values outside an image of up to 10000 pixels each way.
int BoundingLineArrayWrapper::horizontal_top_most_y() const {
    return is_empty(TOP_BOUNDING_LINE) ? -1 : current(TOP_BOUNDING_LINE).most_top_y();
}

int BoundingLineArrayWrapper::horizontal_bottom_most_y() const {
    return is_empty(BOTTOM_BOUNDING_LINE) ? 10000 : current(BOTTOM_BOUNDING_LINE).most_bottom_y();
}

int BoundingLineArrayWrapper::vertical_left_most_x() const {
    return is_empty(LEFT_BOUNDING_LINE) ? -1 : current(LEFT_BOUNDING_LINE).most_left_x();
}

int BoundingLineArrayWrapper::vertical_right_most_x() const {
    return is_empty(RIGHT_BOUNDING_LINE) ? 10000 : current(RIGHT_BOUNDING_LINE).most_right_x();
}

}  // namespace geometric_test
