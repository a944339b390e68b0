/*
 * Finds where a side's line passes the middle of the image: one coordinate is fixed at half the
 * image size, a·x + b·y + c = 0 is solved for the other, and the result is held inside the image.
 */
#include "velmo/imaging/geometry/BoundingLineAnchorCornerCalculator.h"

namespace geometric {

namespace {

// Holds v to 0 .. limit - 1, the pixel positions along a side: with limit 100, 120 gives 99.
float clamped(float v, int limit) {
    if (v < 0.0f)
        v = 0.0f;
    if (v > static_cast<float>(limit - 1))
        v = static_cast<float>(limit - 1);
    return v;
}

}  // namespace

BoundingLineAnchorCornerCalculator::BoundingLineAnchorCornerCalculator(int width, int height)
    : image_width(width), image_height(height) {}

// A position that is none of the four sides leaves point as it was.
void BoundingLineAnchorCornerCalculator::obtainAnchorPoint(GeolineBase const& line, BoundingLinePosition position,
                                                           Geocoordinate<float>& point) const {
    if (position == TOP_BOUNDING_LINE || position == BOTTOM_BOUNDING_LINE) {
        float const x = static_cast<float>(image_width / 2);
        float const y = static_cast<float>(-(static_cast<double>(x) * line.a + line.c) / line.b);
        point.x = x;
        point.y = clamped(y, image_height);
    } else if (position == LEFT_BOUNDING_LINE || position == RIGHT_BOUNDING_LINE) {
        float const y = static_cast<float>(image_height / 2);
        float const x = static_cast<float>(-(static_cast<double>(y) * line.b + line.c) / line.a);
        point.y = y;
        point.x = clamped(x, image_width);
    }
}

}  // namespace geometric
