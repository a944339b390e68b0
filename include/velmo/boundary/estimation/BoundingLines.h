#ifndef VELMO_BOUNDARY_ESTIMATION_BOUNDINGLINES_H
#define VELMO_BOUNDARY_ESTIMATION_BOUNDINGLINES_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/BoundingLine.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric_test {

// The page sides an edge analyzer hands to a corner estimator: candidate
// lines and, once initialize has run, which of them is the left, top, right
// and bottom side (-1 for a side without a line). A vertical side's first
// end point is its upper end, a horizontal side's its left end.
class VELMO_API BoundingLines {
public:
    // No lines; every index -1.
    BoundingLines();

    // -1 (indices unchanged) unless there are exactly four lines; otherwise
    // each line sets the index of its side (a later line of the same side
    // wins, a line of no side 0 to 3 sets none) and the result is 0.
    int initialize();

    // The line of the side; throws geometric::Geometricexception when the
    // side has no line.
    geometric::BoundingLine& left_line();
    geometric::BoundingLine& top_line();
    geometric::BoundingLine& right_line();
    geometric::BoundingLine& bottom_line();

    // corners gets four points (those it holds stay): left x top, top x
    // right, right x bottom, bottom x left; a parallel pair leaves its corner
    // as it was. Returns 0. Throws as the line accessors.
    int obtain_quadrangle_vetex(std::vector<geometric::Geocoordinate<float>>& corners);
    // Half the absolute shoelace sum over the points, in single precision
    // (0 without points). Returns 0.
    int obtain_quadrangle_area(std::vector<geometric::Geocoordinate<float>> const& corners, float& area) const;
    // No side's segment runs more than 50 pixels past either of its corners.
    // False for fewer than four corners. Throws as the line accessors.
    bool is_bounding_box_corner_feasible(std::vector<geometric::Geocoordinate<float>> const& corners);

    std::vector<geometric::BoundingLine> lines;
    int top_index;
    int bottom_index;
    int left_index;
    int right_index;

private:
    geometric::BoundingLine& line_at(int index);

    bool is_top_left_corner_feasible(geometric::Geocoordinate<float> const& corner);
    bool is_top_right_corner_feasible(geometric::Geocoordinate<float> const& corner);
    bool is_bottom_right_corner_feasible(geometric::Geocoordinate<float> const& corner);
    bool is_bottom_left_corner_feasible(geometric::Geocoordinate<float> const& corner);

    // Each passes when the segment does not reach past the corner on that
    // side, else when its end lies within 50 pixels of the corner.
    static bool is_top_corner_feasible(geometric::Geocoordinate<float> const& corner,
                                       geometric::BoundingLine const& line);
    static bool is_bottom_corner_feasible(geometric::Geocoordinate<float> const& corner,
                                          geometric::BoundingLine const& line);
    static bool is_left_corner_feasible(geometric::Geocoordinate<float> const& corner,
                                        geometric::BoundingLine const& line);
    static bool is_right_corner_feasible(geometric::Geocoordinate<float> const& corner,
                                         geometric::BoundingLine const& line);
};

}  // namespace geometric_test

#endif
