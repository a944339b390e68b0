#ifndef VELMO_BOUNDARY_MODEL_BOUNDINGLINEARRAYWRAPPER_H
#define VELMO_BOUNDARY_MODEL_BOUNDINGLINEARRAYWRAPPER_H

#include <vector>

#include <boost/shared_ptr.hpp>

#include "velmo/analysis/vpoint/VanishingPointHorVerInfo.h"
#include "velmo/boundary/model/BoundingLine.h"
#include "velmo/boundary/model/BoundingLineArrayWrapperPara.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Direction.h"
#include "velmo/imaging/geometry/Geobox.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// The boundaries of a page while they are being built: the four current
// boundaries (indexed by geometric::BoundingLinePosition, each empty or of
// its own position), candidate sets kept for later, the corner vertices, the
// confidence scores, the grey image contrast is measured on and the model of
// an earlier stage. Kept set k (from 1) holds boundaries and vertices 4k to
// 4k + 3 and score k. Corners are numbered 0 top-left, 1 top-right,
// 2 bottom-right, 3 bottom-left; vertex k is where boundary k meets boundary
// (k + 1) mod 4. Positions and corners outside 0 to 3, and indices outside
// the lists, throw geometric::Geometricexception.
class VELMO_API BoundingLineArrayWrapper {
public:
    // Four empty boundaries, four vertices (0, 0), scores {100}; the image
    // is not owned and must outlive the model.
    BoundingLineArrayWrapper(int width, int height, geometric::Geoimage const& image);
    // The backup: boundaries, vertices, scores, size, weak count, image and
    // ready flag. The copy has the default parameters and no previous model.
    BoundingLineArrayWrapper(BoundingLineArrayWrapper const& other);
    // The restore: the same members; this model keeps its own parameters and
    // previous model.
    BoundingLineArrayWrapper& operator=(BoundingLineArrayWrapper const& other);
    ~BoundingLineArrayWrapper();

    // Drops every kept set with its vertices and score, and empties the four
    // current boundaries; score 0 stays as it was.
    void clear();
    // Empties the four current boundaries (their types stay); kept sets,
    // vertices and scores stay.
    void clear_current_boundaries();

    bool is_empty(int position) const;
    bool is_valid(int position) const;
    bool are_four_boundaries_valid() const;
    bool are_four_boundaries_invalid() const;
    int calculate_valid_boundary_number() const;
    bool is_left_or_right_boundary_missing() const;
    bool is_top_or_bottom_missing() const;
    // A vertical and a horizontal boundary are valid.
    bool does_cross_boundary_exist() const;
    // Left and right (vertical direction) or top and bottom (any other) are valid.
    bool is_valid_boundary_pairs(geometric::Direction direction) const;
    // Top and bottom are valid while left and right are not both.
    bool has_valid_boundary_pairs() const;
    // The first empty side of the pair, -1 when both are valid.
    int missing_left_or_right_pos() const;
    int missing_top_or_bottom_pos() const;
    // The right (bottom) boundary when the left (top) is valid, else the left (top).
    BoundingLine& missing_left_or_right_line();
    BoundingLine& missing_top_or_bottom_line();
    // The left (top) boundary when it is valid, else the right (bottom).
    BoundingLine& valid_left_or_right_line();
    BoundingLine& valid_top_or_bottom_line();
    // Any boundary, kept sets included.
    BoundingLine& obtain_boundingline(int index);
    // Points at the horizontal and vertical boundary of the corner; true when
    // both are valid.
    bool obtain_cross_boundaries(int corner, BoundingLine** horizontal, BoundingLine** vertical);
    // The shorter of top and bottom (horizontal direction; the bottom when it
    // is not longer) or of left and right (the right when it is not longer).
    BoundingLine& inferior_boundary(geometric::Direction direction);
    // The valid one of the pair when the other is empty, else the longer by
    // whole pixels, the bottom (right) when they are as long.
    BoundingLine& superior_boundary(geometric::Direction direction);
    // The outermost end-point coordinate of a side; -1 (top, left) or 10000
    // (bottom, right) when it is empty.
    int horizontal_top_most_y() const;
    int horizontal_bottom_most_y() const;
    int vertical_left_most_x() const;
    int vertical_right_most_x() const;

    // Sets vertices 0 to 3 where the current boundaries meet; a vertex whose
    // lines are parallel keeps its value.
    void calculate_vertex();
    // Widens box, which is not reset, by the end points of every valid boundary.
    void obtain_bounding_box(geometric::Geobox<int>& box) const;
    // The vertical point from left and right, found only outside the image;
    // the horizontal point from top and bottom. Writes only the point, found
    // and parallel flags of a direction whose pair is valid: clear the record first.
    void obtain_vanishing_points(geometric::VanishingPointHorVerInfo& info) const;
    // The angle in [0, 90] between top and bottom (horizontal direction) or
    // left and right (any other).
    double boundary_pair_angle_disparity(geometric::Direction direction) const;
    // The mean distance of the top (left) segment's points from the bottom
    // (right) line; 0 when either is empty.
    double boundary_pair_distance(geometric::Direction direction) const;
    // Per side, the smaller of the end-point gaps at its two corners; a
    // corner with an empty boundary is infinitely far.
    void calculate_gap_distance(std::vector<double>& gaps) const;
    // The side's gap is within the corner-gap limit or below 0.3 of its length.
    bool is_boundary_closed_with_neighbors(std::vector<double> const& gaps, int position) const;
    // The differences of the interior angles at the two corners of the left
    // side and of the right side, and the smallest interior angle (degrees).
    void calculate_interior_angle_disparity(double& left_pair, double& right_pair) const;
    double min_angle() const;
    // Empties each valid boundary whose points lie, on average, within margin
    // of its own image edge.
    void remove_if_boundary_near_image_edge(int margin);

    // Plausibility tests of the current boundaries. They are not pure: a
    // failing test empties the boundary it blames (the shorter of two, by a
    // rule of its own), and the corner tests lower score 0.

    // Every corner of two valid boundaries meets at the smallest cross angle
    // or more; at the first that does not, the shorter boundary goes (the
    // vertical one when the horizontal one is not shorter).
    bool is_large_cross_boundary_angle();
    bool is_large_angle();
    // Opposite boundaries lie far enough apart: a pair that is too close
    // loses its shorter member (the bottom, the right when not longer); true
    // when a boundary of each direction remains.
    bool is_distant_boundary_pair();
    bool check_cross_angles_disparity() const;
    // The quadrilateral of vertices 0 to 3 covers at least 0.1 of the image.
    bool is_large_polygon() const;
    // No side of the corner (all corners in order) runs more than the
    // overshoot limit past its vertex; the overshoot lowers score 0. The
    // shorter side goes at a failing corner (the top or bottom when not
    // longer). A corner with an empty side passes untouched.
    bool is_correct_corners(int corner);
    bool is_correct_corners();
    // The same after recomputing the vertex of each corner of two valid sides.
    bool is_cross_boundary_corner_correct(int corner);
    bool is_cross_boundary_corner_correct();
    // True for an empty side (contrast untouched); otherwise whether the
    // side's grey contrast, written to contrast, is positive.
    bool examine_gray_disparity(int position, int& contrast) const;
    // Counts the weak sides (contrast of at most the weak threshold either
    // way); unless a lenient pass applies, empties them and fails.
    bool examine_gray_disparity(bool strict);
    // The four sides form a plausible page: angles, corners, pairs, then the
    // ready flag, then the grey examination. A small page with keep_small
    // becomes a candidate set instead and the test fails.
    bool is_four_boundaries_ready(bool keep_small, bool strict);
    // Two crossing sides (or more) form a plausible corner. While the ready
    // flag stands the grey examination is not run again; otherwise weak
    // sides are emptied and the test passes when a corner remains.
    bool is_cross_boundaries_ready();
    // The only valid side has clear contrast; it is marked (type 3).
    bool is_single_boundary_ready();
    // Three valid sides, none of the four marked, no weak side found.
    bool can_be_trusted_as_previous_wrapper() const;

    // Updates and candidate sets. Every write of a line into a current
    // boundary clears the ready flag, so no later test passes on lines that
    // no examination saw.

    // Puts the line (of side 0 to 3) into its side: directly when the side
    // is empty, else by the side's position-priority update.
    bool update_boundary(BoundingLine& line);
    // A trial on a backup: with three sides, the line for the fourth must
    // make the four ready (true); with two, a line for an empty side stays
    // when the sides are cross-ready (false all the same). Anything else
    // changes nothing (false).
    bool update_with_potential_boundary(BoundingLine& line, bool strict);
    // Appends the four current boundaries, vertices 0 to 3 and score 0 as a
    // kept set, then empties the current boundaries.
    void keep_as_candidate_boundaries();
    // Completes three sides with a fourth through the free ends of its
    // neighbours when the page is regular enough and the four are ready;
    // keeps the three and the new side as two sets and empties the current.
    bool update_with_three_available_boundaries();
    // Appends the start index of every kept set of four valid boundaries.
    bool is_small_polygon_candiate_boundary_available(std::vector<int>& starts) const;
    // Makes the listed set of smallest area current, with its vertices and score.
    void replace_with_small_polygon_candiate_boundary(std::vector<int>& starts);
    // Makes the kept set with the most valid boundaries current (boundaries only).
    void select_prominent_four_boundaries();
    // Regroups every kept boundary (and the previous model's) by side,
    // chooses the outermost of each side and tests the four.
    bool combine_multiple_candidate_boundaries();
    // Chooses current from the candidates of its side, or of the opposite
    // side when it has none, avoiding marked lines; both lists may shrink.
    void update_with_candiate_boundaries(BoundingLine& current, geometric::BoundingLinePosition position,
                                         std::vector<BoundingLine>& own, std::vector<BoundingLine>& opposite);

    boost::shared_ptr<BoundingLineArrayWrapper> previous_wrapper;
    std::vector<geometric::Geocoordinate<float>> vertices;
    std::vector<BoundingLine> boundaries;
    int width;
    int height;
    BoundingLineArrayWrapperPara para;
    geometric::Geoimage const* image;
    float weak_boundary_count;
    std::vector<double> scores;
    bool ready;

private:
    void initBoundingLineArray();
    bool is_small_horizontal_angle_disparity();
    bool check_four_angle_disparity();
    bool is_small_vertical_angle_disparity() const;
    bool check_interior_angle_disparity(double left_pair, double right_pair) const;
    void calculate_vertex(int corner);
    float covered_share() const;
    int boundary_contrast(int position) const;
    BoundingLine& current(int position);
    BoundingLine const& current(int position) const;
};

}  // namespace geometric_test

#endif
