/*
 * Assigns lines to the four sides of a box and measures the box from them.
 * initializeBoundingLineProperty comes first: it puts each line's ends in a fixed order and
 * records its index in the property. The angle, corner and gap functions then reach the lines
 * through those indices, so the vector must keep its order between the calls.
 */
#include "velmo/imaging/geometry/BoundingLinesOperator.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "velmo/imaging/geometry/LineFunctions.h"

namespace geometric {

namespace {

// The line at a side's index, or null when the index does not name a line.
BoundingLine const* side_at(std::vector<BoundingLine> const& lines, int index) {
    // An index of -1, the property's starting value, means that no line was found for the side.
    if (index < 0 || static_cast<std::size_t>(index) >= lines.size())
        return nullptr;
    return &lines[static_cast<std::size_t>(index)];
}

// Indices that name no line are left out of both the sum and the count; `none` is the answer when
// nothing remains.
float mean_angle(std::vector<BoundingLine> const& lines, std::vector<int> const& indices, float none) {
    float sum = 0.0f;
    int count = 0;
    for (int index : indices) {
        BoundingLine const* side = side_at(lines, index);
        if (side == nullptr)
            continue;
        sum = static_cast<float>(sum + side->line.angle());
        ++count;
    }
    return count == 0 ? none : sum / static_cast<float>(count);
}

// Leaves corner as it was when either side is missing.
void cross(BoundingLine const* first, BoundingLine const* second, Geocoordinate<float>& corner) {
    if (first != nullptr && second != nullptr)
        calculate_line_intersection(first->line, second->line, corner);
}

}  // namespace

// Adds to the property without clearing it, so each call needs a fresh one or the index lists hold
// old entries too. When two lines share a side, the later one takes the side's index, but both
// stay in the list and count in the mean angle.
void BoundingLinesOperator::initializeBoundingLineProperty(std::vector<BoundingLine>& lines,
                                                           BoundingLineProperty& property) {
    for (std::size_t n = 0; n < lines.size(); ++n) {
        BoundingLine& line = lines[n];
        int const i = static_cast<int>(n);
        bool const vertical = line.position == LEFT_BOUNDING_LINE || line.position == RIGHT_BOUNDING_LINE;
        bool const horizontal = line.position == TOP_BOUNDING_LINE || line.position == BOTTOM_BOUNDING_LINE;
        if (vertical) {
            // Vertical sides run from top to bottom and horizontal ones from left to right;
            // obtainUnclosedDistance relies on this to pair the ends that meet at a corner.
            if (line.first_end_point.y > line.second_end_point.y)
                std::swap(line.first_end_point, line.second_end_point);
            (line.position == LEFT_BOUNDING_LINE ? property.left : property.right) = i;
            property.vertical_indices.push_back(i);
        } else if (horizontal) {
            if (line.first_end_point.x > line.second_end_point.x)
                std::swap(line.first_end_point, line.second_end_point);
            (line.position == TOP_BOUNDING_LINE ? property.top : property.bottom) = i;
            property.horizontal_indices.push_back(i);
        }
    }
}

float BoundingLinesOperator::getHorizontalAngle(std::vector<BoundingLine> const& lines,
                                                BoundingLineProperty const& property) {
    // Without horizontal lines the answer is 0, a level line; getVerticalAngle likewise falls back
    // to 90.
    return mean_angle(lines, property.horizontal_indices, 0.0f);
}

float BoundingLinesOperator::getVerticalAngle(std::vector<BoundingLine> const& lines,
                                              BoundingLineProperty const& property) {
    return mean_angle(lines, property.vertical_indices, 90.0f);
}

void BoundingLinesOperator::obtainBoundingLineControlPoints(std::vector<BoundingLine> const& lines,
                                                            BoundingLineProperty const& property,
                                                            std::vector<Geocoordinate<float>>& corners) {
    // The corners run top left, top right, bottom right, bottom left. Entries already in the
    // vector survive the resize, so the two corners next to a missing side keep the values they
    // came in with.
    corners.resize(4);
    BoundingLine const* left = side_at(lines, property.left);
    BoundingLine const* top = side_at(lines, property.top);
    BoundingLine const* right = side_at(lines, property.right);
    BoundingLine const* bottom = side_at(lines, property.bottom);
    cross(left, top, corners[0]);
    cross(top, right, corners[1]);
    cross(right, bottom, corners[2]);
    cross(bottom, left, corners[3]);
}

// Counts every line, also several at one side or one with no side.
int BoundingLinesOperator::obtainSegmentLenSum(std::vector<BoundingLine> const& lines) {
    int sum = 0;
    for (BoundingLine const& line : lines)
        sum += line.segment_length;
    return sum;
}

float BoundingLinesOperator::obtainUnclosedDistance(std::vector<BoundingLine> const& lines,
                                                    BoundingLineProperty const& property) {
    BoundingLine const* left = side_at(lines, property.left);
    BoundingLine const* top = side_at(lines, property.top);
    BoundingLine const* right = side_at(lines, property.right);
    BoundingLine const* bottom = side_at(lines, property.bottom);
    // Without all four sides there is no outline to close; infinity is larger than any real gap.
    if (left == nullptr || top == nullptr || right == nullptr || bottom == nullptr)
        return std::numeric_limits<float>::infinity();
    float total = 0.0f;
    // One gap per corner, in the order of the control points. If only the top left ends are apart,
    // by 3 in x and 4 in y, the total is 5.
    total += float_point_distance(left->first_end_point, top->first_end_point);
    total += float_point_distance(right->first_end_point, top->second_end_point);
    total += float_point_distance(bottom->second_end_point, right->second_end_point);
    total += float_point_distance(left->second_end_point, bottom->first_end_point);
    return total;
}

}  // namespace geometric
