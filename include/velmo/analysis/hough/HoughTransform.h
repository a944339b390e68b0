#ifndef VELMO_ANALYSIS_HOUGH_HOUGHTRANSFORM_H
#define VELMO_ANALYSIS_HOUGH_HOUGHTRANSFORM_H

#include <utility>
#include <vector>

#include "velmo/analysis/hough/HoughTransformPara.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/BoundingLine.h"
#include "velmo/imaging/geometry/Geobox.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// The page-boundary search over a rho/theta accumulator, shared by the two
// exported Hough classes; Para is the parameter record of each.
//
// Points are centred on the image centre. The accumulator is the caller's:
// rho_count x angle_count cells, row-major by rho, cell (r, t) at
// r * angle_count + t; angle index t stands for t * angle_step degrees, and a
// cell is near-horizontal when 45 <= t <= 135. An end-point pair holds the
// two points where a cell's line meets the image frame.
template <class Para>
class VELMO_API BasicHoughTransform {
public:
    using EndPoints = std::pair<Geocoordinate<int>, Geocoordinate<int>>;

    // Throws Geometricexception for a negative width or height.
    BasicHoughTransform(int width, int height);
    // The image's columns and rows; the image is not owned and must outlive
    // the object. Throws Geometricexception for a null image.
    explicit BasicHoughTransform(Geoimage* image);

    // Looks for the four page sides among the points (xs[i], ys[i]): the
    // strongest line, a roughly parallel partner, the perpendicular line and
    // its partner, each refitted to the points near it and positioned into
    // lines. True when all four were found and their segments reach the
    // perimeter share. When the perpendicular pair is incomplete or too short,
    // the lines found go into candidate_lines as well. horizontal tells the
    // orientation of the strongest line. Fewer than 10 points, lists of
    // different lengths or a point outside the image give false with nothing
    // written.
    bool get_bounding_lines(std::vector<int> const& xs, std::vector<int> const& ys,
                            std::vector<BoundingLine>& lines, std::vector<BoundingLine>& candidate_lines,
                            bool& horizontal);

protected:
    void initialize_hough_table();
    // Sizes the accumulator and votes every point (which must lie inside the
    // image) in every angle column, then smooths when the parameters say so.
    void set_up_accumulator_map(std::vector<unsigned>& accumulator, std::vector<int> const& xs,
                                std::vector<int> const& ys) const;
    // The same for every pixel of the image whose value is 1. Throws
    // Geometricexception without an image.
    void set_up_accumulator_map(std::vector<unsigned>& accumulator) const;
    // Three-tap mean along rho in place (row r - 1 is already smoothed when
    // row r is computed); the first and last row stay.
    void smooth_accumulator_map(std::vector<unsigned>& accumulator) const;
    // Where the line of cell (r, t) meets the frame; true for a
    // near-horizontal cell.
    bool supporting_double_end_line(int r, int t, int& x1, int& y1, int& x2, int& y2) const;
    // Refits cell (r, t) to the points near it into out (coefficients and
    // segment length; end points and continuity only when it is long enough
    // against the reference or, without one, the image side).
    bool evalute_selected_hough_line(std::vector<int> const& xs, std::vector<int> const& ys,
                                     std::vector<unsigned> const& accumulator, EndPoints const& ends, int r,
                                     int t, bool horizontal, BoundingLine& out, BoundingLine* reference) const;
    // The line fitted to the largest connected piece of the points within
    // rho_tolerance of cell (r, t); the piece's box goes into box, which stays
    // as given when no point lies in the band.
    GeolineBase obtain_largest_segment_around_selected_hough_line(std::vector<int> const& xs,
                                                                  std::vector<int> const& ys,
                                                                  std::vector<unsigned> const& accumulator,
                                                                  EndPoints const& ends, int r, int t,
                                                                  bool horizontal, Geobox<int>& box,
                                                                  bool& continuous) const;
    bool select_hough_line_same_direction(std::vector<unsigned> const& accumulator, EndPoints const& reference,
                                          int t, unsigned reference_value, bool horizontal, EndPoints& found,
                                          int& r, int& t_found) const;
    // Appends the inclusive angle ranges of the window centre +- half_width,
    // wrapped at 180.
    void obtain_angle_search_range(int centre, int half_width, std::vector<int>& low,
                                   std::vector<int>& high) const;
    bool perform_parallel_line_selection(std::vector<unsigned> const& accumulator, unsigned threshold,
                                         std::vector<int> const& low, std::vector<int> const& high,
                                         EndPoints const& reference, bool horizontal, EndPoints& found, int& r,
                                         int& t) const;
    // Appends every cell of the windows holding at least threshold votes.
    bool collect_parallel_lines(std::vector<unsigned> const& accumulator, unsigned threshold,
                                std::vector<int> const& low, std::vector<int> const& high,
                                std::vector<EndPoints>& ends, std::vector<unsigned>& values, std::vector<int>& rs,
                                std::vector<int>& ts) const;
    bool select_best_parallel_line(EndPoints const& reference, std::vector<EndPoints> const& candidates,
                                   std::vector<unsigned> const& values, int& index, bool horizontal) const;
    bool is_parallel_line_qualified(EndPoints const& reference, EndPoints const& candidate, double& distance,
                                    bool& side, float angle_tolerance, float minimum_distance) const;
    // The first cell with the most votes.
    void peak(std::vector<unsigned> const& accumulator, int& r, int& t, unsigned& value) const;
    // The cell of the windows with the most votes, strictly above value as
    // given; r, t and value stay when none is.
    void peak(std::vector<unsigned> const& accumulator, std::vector<int> const& low, std::vector<int> const& high,
              int& r, int& t, unsigned& value) const;
    bool estimate_double_end_line(int r, int t, EndPoints& ends) const;
    bool estimate_double_end_line(int r, int t, std::vector<EndPoints>& ends) const;
    // The index entry whose weighted normalised value and distance is the
    // largest; both lists are normalised in place. -1 for empty lists.
    int obtain_best_parallel_line_index(std::vector<double>& values, std::vector<double>& distances,
                                        std::vector<int> const& indices) const;

    Para para;
    int rho_count;
    int angle_count;
    float max_rho;
    double angle_step_radians;
    int width;
    int height;
    std::vector<double> sin_table;
    std::vector<double> cos_table;
    Geoimage* image;

private:
    void vote(std::vector<unsigned>& accumulator, std::vector<int> const& xs, std::vector<int> const& ys) const;
    bool has_inside_points(std::vector<int> const& xs, std::vector<int> const& ys) const;
};

extern template class BasicHoughTransform<HoughTransformPara>;
extern template class BasicHoughTransform<geometric_test::HoughTransformPara>;

// The page-boundary search used by the bounding-edge registrations.
class VELMO_API HoughTransform : public BasicHoughTransform<HoughTransformPara> {
public:
    using BasicHoughTransform<HoughTransformPara>::BasicHoughTransform;
};

}  // namespace geometric

namespace geometric_test {

// The same search under the test namespace: a type of its own.
class VELMO_API HoughTransform : public geometric::BasicHoughTransform<HoughTransformPara> {
public:
    using geometric::BasicHoughTransform<HoughTransformPara>::BasicHoughTransform;
};

}  // namespace geometric_test

#endif
