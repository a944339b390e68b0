#ifndef VELMO_IMAGING_GEOMETRY_BOUNDINGLINE_H
#define VELMO_IMAGING_GEOMETRY_BOUNDINGLINE_H

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// The page side a boundary line stands for; left and right are the vertical
// sides. -1 marks a line whose side is not set.
enum BoundingLinePosition : int {
    LEFT_BOUNDING_LINE = 0,
    TOP_BOUNDING_LINE = 1,
    RIGHT_BOUNDING_LINE = 2,
    BOTTOM_BOUNDING_LINE = 3
};

// How a boundary line was found: an ordinary line, a Hough peak, or a line
// marked as a single strong boundary or a completed fourth side.
enum BoundingLineType : int { ORDINARY_BOUNDING_LINE = 0, HOUGH_BOUNDING_LINE = 1, MARKED_BOUNDING_LINE = 3 };

// A candidate for one side of the page: its line, the length of the segment
// that carries it and that segment's end points.
class VELMO_API BoundingLine {
public:
    BoundingLine();
    BoundingLine(BoundingLinePosition position_value, GeolineBase const& line_value);
    BoundingLine(BoundingLinePosition position_value, BoundingLineType type_value, GeolineBase const& line_value);

    int obtainSegmentLength() const;
    // The mean x of the end points for a vertical side, else their mean y.
    float position_indicator() const;
    bool operator==(BoundingLine const& other) const;

    BoundingLinePosition position;
    GeolineBase line;
    BoundingLineType type;
    int segment_length;
    // Once the set is indexed, the upper end of a vertical side and the left
    // end of a horizontal one come first.
    Geocoordinate<float> first_end_point;
    Geocoordinate<float> second_end_point;
    bool flag;
};

}  // namespace geometric

#endif
