/*
 * Holds one page side as a line equation with its points, tagged with a position where -1 means
 * empty. The constructors either cut the line with the image frame or put given end points in a
 * fixed order. The position then decides which coordinate tells how far out the side lies, and the
 * update methods weigh that coordinate and the length to decide whether a candidate replaces the
 * whole object.
 */
#include "velmo/boundary/model/BoundingLine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "velmo/imaging/geometry/LineAngleComparator.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric_test {

using geometric::Geocoordinate;
using geometric::Geometricexception;

namespace {

bool is_side(int position) { return position >= geometric::LEFT_BOUNDING_LINE && position <= geometric::BOTTOM_BOUNDING_LINE; }

bool is_horizontal_side(int position) {
    return position == geometric::TOP_BOUNDING_LINE || position == geometric::BOTTOM_BOUNDING_LINE;
}

bool is_vertical_side(int position) {
    return position == geometric::LEFT_BOUNDING_LINE || position == geometric::RIGHT_BOUNDING_LINE;
}

// A frame crossing as an int coordinate; beyond 2^30 sums of two coordinates
// would leave the int range.
int crossing(double value) {
    // A zero divisor in the constructor gives infinity or NaN, which ends here as an exception
    // instead of an undefined cast to int.
    if (!std::isfinite(value) || std::fabs(value) > 1073741824.0)
        throw Geometricexception("the line does not cross the image frame");
    return static_cast<int>(value);
}

Geocoordinate<int> const& stored_point(geometric::GeolineBasePoints<int> const& line, std::size_t index) {
    if (index >= line.points.size())
        throw Geometricexception("the line holds too few points");
    return line.points[index];
}

}  // namespace

BoundingLine::BoundingLine() : position(-1), type(geometric::ORDINARY_BOUNDING_LINE) {}

BoundingLine::BoundingLine(geometric::GeolineBase const& line_value, geometric::BoundingLinePosition position_value,
                           int width, int height, geometric::BoundingLineType type_value)
    : position(position_value), line(line_value), type(type_value) {
    double const a = line.a;
    double const b = line.b;
    double const c = line.c;
    // Top and bottom are solved for y at the first and last column, other positions for x at the
    // first and last row. With width 640 and a=0, b=1, c=-100, a top side gets the points (0, 100)
    // and (639, 100).
    if (is_horizontal_side(position)) {
        double const right = width - 1;
        line.points.assign({Geocoordinate<int>(0, crossing(-(a * 0 + c) / b)),
                            Geocoordinate<int>(width - 1, crossing(-(a * right + c) / b))});
    } else {
        double const bottom = height - 1;
        line.points.assign({Geocoordinate<int>(crossing(-(b * 0 + c) / a), 0),
                            Geocoordinate<int>(crossing(-(b * bottom + c) / a), height - 1)});
    }
}

BoundingLine::BoundingLine(geometric::BoundingLinePosition position_value,
                           geometric::GeolineBasePoints<int> const& line_value, geometric::BoundingLineType type_value)
    : position(position_value), line(line_value), type(type_value) {
    if (!is_side(position))
        return;
    if (line.points.size() < 2)
        throw Geometricexception("a page side needs two end points");
    Geocoordinate<int>& p = line.points[0];
    Geocoordinate<int>& q = line.points[1];
    // Vertical sides run from top to bottom and horizontal ones from left to right. Only the
    // points are swapped; the coefficients stay as they are.
    bool const swap = is_vertical_side(position) ? p.y > q.y : p.x > q.x;
    if (swap)
        std::swap(p, q);
}

bool BoundingLine::is_empty() const { return position == -1; }

bool BoundingLine::is_valid() const { return position != -1; }

bool BoundingLine::is_vertical_line() const { return is_vertical_side(position); }

bool BoundingLine::is_horizontal_line() const { return is_horizontal_side(position); }

Geocoordinate<int>& BoundingLine::first_point() { return line.first_point(); }

Geocoordinate<int>& BoundingLine::second_point() { return line.second_point(); }

Geocoordinate<int> const& BoundingLine::first_point() const { return stored_point(line, 0); }

Geocoordinate<int> const& BoundingLine::second_point() const { return stored_point(line, 1); }

int BoundingLine::most_left_x() const { return std::min(first_point().x, second_point().x); }

int BoundingLine::most_right_x() const { return std::max(first_point().x, second_point().x); }

int BoundingLine::most_top_y() const { return std::min(first_point().y, second_point().y); }

int BoundingLine::most_bottom_y() const { return std::max(first_point().y, second_point().y); }

// Gives the outermost coordinate of the side: with ends at x=12 and x=20 a left side yields 12 and
// a right side 20. An empty boundary yields -1.
int BoundingLine::indicate_position() const {
    switch (position) {
    case geometric::LEFT_BOUNDING_LINE:
        return most_left_x();
    case geometric::TOP_BOUNDING_LINE:
        return most_top_y();
    case geometric::RIGHT_BOUNDING_LINE:
        return most_right_x();
    case geometric::BOTTOM_BOUNDING_LINE:
        return most_bottom_y();
    default:
        return -1;
    }
}

double BoundingLine::line_segment_length() const { return line.length(); }

// Measures how far the stored end points have drifted from the line that a, b and c describe; the
// worse of the two counts.
double BoundingLine::internal_distance_between_point_and_line() const {
    double const norm = std::sqrt(line.a * line.a + line.b * line.b);
    auto const distance = [&](Geocoordinate<int> const& p) {
        return std::fabs(line.a * p.x + line.b * p.y + line.c) / norm;
    };
    return std::max(distance(first_point()), distance(second_point()));
}

// At width 640 a left side is near below an average x of 2, a right side from 638 on. A boundary
// without a side counts as near.
bool BoundingLine::is_near_image_border(int width, int height) const {
    switch (position) {
    case geometric::LEFT_BOUNDING_LINE:
        return line.average_x_coordinate() < 2;
    case geometric::TOP_BOUNDING_LINE:
        return line.average_y_coordinate() < 2;
    case geometric::RIGHT_BOUNDING_LINE:
        return line.average_x_coordinate() >= width - 2;
    case geometric::BOTTOM_BOUNDING_LINE:
        return line.average_y_coordinate() >= height - 2;
    default:
        return true;
    }
}

std::string BoundingLine::line_name() const {
    switch (position) {
    case geometric::LEFT_BOUNDING_LINE:
        return "left";
    case geometric::TOP_BOUNDING_LINE:
        return "top";
    case geometric::RIGHT_BOUNDING_LINE:
        return "right";
    case geometric::BOTTOM_BOUNDING_LINE:
        return "bottom";
    default:
        return "UnknownBoundingLinePosition";
    }
}

// Compares just the base part of the two lines; position and type take no part, so boundaries of
// different sides can be equal.
bool BoundingLine::operator==(BoundingLine const& other) const {
    return static_cast<geometric::GeolineBase const&>(line) == static_cast<geometric::GeolineBase const&>(other.line);
}

void BoundingLine::clear() {
    position = -1;
    line.clear();
}

void BoundingLine::recalculate_with_two_endpoints() {
    Geocoordinate<int> const p = first_point();
    Geocoordinate<int> const q = second_point();
    line.use_two_points(p, q);
}

bool BoundingLine::update(BoundingLine const& candidate) { return update_stragety_position_priority(candidate); }

// False means the candidate was turned down. True means it was taken, or that it was neither
// longer nor further out and nothing changed, so true alone does not show a replacement.
bool BoundingLine::update_stragety_position_priority(BoundingLine const& candidate) {
    double const length = line_segment_length();
    double const candidate_length = candidate.line_segment_length();
    int const here = indicate_position();
    int const there = candidate.indicate_position();
    bool further_out = false;
    if (candidate.position == geometric::LEFT_BOUNDING_LINE || candidate.position == geometric::TOP_BOUNDING_LINE)
        further_out = there < here;
    else if (candidate.position == geometric::RIGHT_BOUNDING_LINE ||
             candidate.position == geometric::BOTTOM_BOUNDING_LINE)
        further_out = there > here;
    bool take = false;
    if (candidate_length > length) {
        // A longer candidate that is not further out must lie within 100 pixels and be over 1.5
        // times as long. Against a left side at x=50 of length 400, one at x=120 of length 700 is
        // taken: the gap is 70, the ratio 1.75.
        take = further_out || (std::abs(here - there) <= 100 && candidate_length / length > 1.5);
        if (!take)
            return false;
    } else {
        if (!further_out)
            return true;
        // A further-out candidate that is not longer may lose only a little length: against 400, a
        // length of 380 passes with 1.05, while 300 gives 1.33 and depends on the angles being
        // close.
        take = length / candidate_length <= 1.2 ||
               geometric::LineAngleComparator::is_small_disparity(line.angle(), candidate.line.angle(), 1.0);
        if (!take)
            return false;
    }
    *this = candidate;
    return true;
}

// Here true does mean that the object was replaced; at equal length the current boundary stays.
bool BoundingLine::update_stragety_size_priority(BoundingLine const& candidate) {
    if (!(candidate.line_segment_length() > line_segment_length()))
        return false;
    *this = candidate;
    return true;
}

}  // namespace geometric_test
