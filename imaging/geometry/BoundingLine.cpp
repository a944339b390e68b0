/*
 * Builds bounding lines and compares them; the shorter constructors hand over to the full one, so
 * the starting length of 0 and flag of true are set in one place.
 */
#include "velmo/imaging/geometry/BoundingLine.h"

namespace geometric {

BoundingLine::BoundingLine()
    : BoundingLine(static_cast<BoundingLinePosition>(-1), HOUGH_BOUNDING_LINE, GeolineBase()) {}

BoundingLine::BoundingLine(BoundingLinePosition position_value, GeolineBase const& line_value)
    : BoundingLine(position_value, HOUGH_BOUNDING_LINE, line_value) {}

BoundingLine::BoundingLine(BoundingLinePosition position_value, BoundingLineType type_value,
                           GeolineBase const& line_value)
    : position(position_value), line(line_value), type(type_value), segment_length(0), flag(true) {}

int BoundingLine::obtainSegmentLength() const { return segment_length; }

// Midpoint of the two ends across the line: x for left and right, y for every other position. A
// left line with ends at x 10 and 14 gives 12.
float BoundingLine::position_indicator() const {
    bool const vertical = position == LEFT_BOUNDING_LINE || position == RIGHT_BOUNDING_LINE;
    float const sum = vertical ? first_end_point.x + second_end_point.x : first_end_point.y + second_end_point.y;
    return sum * 0.5f;
}

// End points are compared in order, so a segment with its distinct ends exchanged is unequal.
bool BoundingLine::operator==(BoundingLine const& other) const {
    return position == other.position && line == other.line && type == other.type &&
           segment_length == other.segment_length && first_end_point == other.first_end_point &&
           second_end_point == other.second_end_point && flag == other.flag;
}

}  // namespace geometric
