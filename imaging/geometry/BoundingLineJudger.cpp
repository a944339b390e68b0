#include "velmo/imaging/geometry/BoundingLineJudger.h"

#include <cstddef>

namespace geometric {

namespace {

bool is_vertical_side(BoundingLinePosition position) {
    return position == LEFT_BOUNDING_LINE || position == RIGHT_BOUNDING_LINE;
}

bool is_horizontal_side(BoundingLinePosition position) {
    return position == TOP_BOUNDING_LINE || position == BOTTOM_BOUNDING_LINE;
}

// Gives the line further along the axis (by first end point) the far side and
// the other the near side. True when the line's own side, set before, differed
// from the existing line's earlier side.
bool order_pair(BoundingLine& line, BoundingLine& existing, float Geocoordinate<float>::*axis,
                BoundingLinePosition near_side, BoundingLinePosition far_side) {
    bool const different_sides = line.position != existing.position;
    bool const line_further = line.first_end_point.*axis > existing.first_end_point.*axis;
    line.position = line_further ? far_side : near_side;
    existing.position = line_further ? near_side : far_side;
    return different_sides;
}

}  // namespace

BoundingLineJudger::BoundingLineJudger(int width, int height)
    : image_width(width),
      image_height(height),
      centre_x(static_cast<float>(width / 2)),
      centre_y(static_cast<float>(height / 2)) {}

bool BoundingLineJudger::formulateBoundingLine(std::vector<BoundingLine>& lines, BoundingLine& line,
                                               bool horizontal) {
    std::size_t const n = lines.size();
    // The line the new one is paired with: the earlier line of its
    // orientation among the first two, and from the fourth line on always the
    // third line, whatever its orientation.
    BoundingLine* partner = nullptr;
    if (n >= 3) {
        partner = &lines[2];
    } else if (n >= 1) {
        BoundingLine& earlier = lines[n - 1];
        bool const same = horizontal ? is_horizontal_side(earlier.position) : is_vertical_side(earlier.position);
        if (same)
            partner = &earlier;
    }
    bool result = true;
    if (partner == nullptr) {
        if (horizontal)
            setSingleHorizontalLinePostion(line);
        else
            SetSingleVerticalLinePosition(line);
    } else {
        result = horizontal ? setTwoHorizontalLinePositon(line, *partner) : setTwoVerticalLinePosition(line, *partner);
    }
    lines.push_back(line);
    return result;
}

void BoundingLineJudger::SetSingleVerticalLinePosition(BoundingLine& line) const {
    line.position = centre_x > line.first_end_point.x ? LEFT_BOUNDING_LINE : RIGHT_BOUNDING_LINE;
}

void BoundingLineJudger::setSingleHorizontalLinePostion(BoundingLine& line) const {
    line.position = centre_y > line.first_end_point.y ? TOP_BOUNDING_LINE : BOTTOM_BOUNDING_LINE;
}

bool BoundingLineJudger::setTwoVerticalLinePosition(BoundingLine& line, BoundingLine& existing) const {
    SetSingleVerticalLinePosition(line);
    return order_pair(line, existing, &Geocoordinate<float>::x, LEFT_BOUNDING_LINE, RIGHT_BOUNDING_LINE);
}

bool BoundingLineJudger::setTwoHorizontalLinePositon(BoundingLine& line, BoundingLine& existing) const {
    setSingleHorizontalLinePostion(line);
    return order_pair(line, existing, &Geocoordinate<float>::y, TOP_BOUNDING_LINE, BOTTOM_BOUNDING_LINE);
}

}  // namespace geometric
