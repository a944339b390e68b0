#ifndef VELMO_BOUNDARY_MODEL_BOUNDINGLINE_H
#define VELMO_BOUNDARY_MODEL_BOUNDINGLINE_H

#include <string>

#include "velmo/export.h"
#include "velmo/imaging/geometry/BoundingLine.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"
#include "velmo/imaging/geometry/GeolineBasePoints.h"

namespace geometric_test {

// One side of a page as the four-boundary model holds it: the side it stands
// for (a geometric::BoundingLinePosition, or -1 when empty), the line with
// the points that carry it, and a geometric::BoundingLineType. The lines the
// library builds carry their two end points, the upper end first for a left
// or right line and the left end first for a top or bottom line; the
// operations that read end points need two points (first_point and
// second_point throw geometric::Geometricexception without them).
class VELMO_API BoundingLine {
public:
    // Empty: position -1, line (0, 0, 0), no points, type 0.
    BoundingLine();
    // The line's crossings with the frame of a width x height image become
    // its points: at x = 0 and x = width - 1 for a top or bottom line, at
    // y = 0 and y = height - 1 otherwise; truncated, not clipped. Throws
    // geometric::Geometricexception when a crossing is not finite or lies
    // beyond 2^30 (the line runs along that side).
    BoundingLine(geometric::GeolineBase const& line, geometric::BoundingLinePosition position, int width, int height,
                 geometric::BoundingLineType type);
    // Copies the line with its points and orders the first two. Throws
    // geometric::Geometricexception for a side 0 to 3 with fewer than two points.
    BoundingLine(geometric::BoundingLinePosition position, geometric::GeolineBasePoints<int> const& line,
                 geometric::BoundingLineType type);

    bool is_empty() const;
    bool is_valid() const;
    bool is_vertical_line() const;
    bool is_horizontal_line() const;

    geometric::Geocoordinate<int>& first_point();
    geometric::Geocoordinate<int>& second_point();
    geometric::Geocoordinate<int> const& first_point() const;
    geometric::Geocoordinate<int> const& second_point() const;
    int most_left_x() const;
    int most_right_x() const;
    int most_top_y() const;
    int most_bottom_y() const;
    // The outermost end-point coordinate toward the line's own side; -1 for
    // an empty line.
    int indicate_position() const;
    // The length of the polyline through the points.
    double line_segment_length() const;
    // The greater distance of the two end points from the line.
    double internal_distance_between_point_and_line() const;
    // Whether the points' mean coordinate across the line lies within 2
    // pixels of the line's own image edge; true for an empty line.
    bool is_near_image_border(int width, int height) const;
    std::string line_name() const;
    // The coefficients agree within DBL_EPSILON; sides, points and types are
    // not compared.
    bool operator==(BoundingLine const& other) const;

    // Empties the line; the type stays.
    void clear();
    // The line through the first and second point, which become its only points.
    void recalculate_with_two_endpoints();
    // Offers a new line for this side: it replaces this one when it lies
    // further out and is not much shorter or turned, or when it is much
    // longer and not far inside. False when the candidate was refused; true
    // when it was taken or this line stands as the better one.
    bool update(BoundingLine const& candidate);

    int position;
    geometric::GeolineBasePoints<int> line;
    int type;

private:
    bool update_stragety_position_priority(BoundingLine const& candidate);
    bool update_stragety_size_priority(BoundingLine const& candidate);
};

}  // namespace geometric_test

#endif
