/*
 * Finds up to two pairs of roughly parallel lines among points by Hough voting. The constructor
 * builds sine and cosine tables for one image size, and votes go into an accumulator with a row
 * per rho and a column per angle, rho being measured from the image centre. get_bounding_lines
 * takes the strongest cell, looks for a partner at a similar angle, then repeats this around the
 * perpendicular. A chosen cell only selects a band of points; the line handed out is fitted to the
 * band's largest connected piece. The accumulator is passed between methods, not stored, so it
 * must be filled before any search.
 */
#include "velmo/analysis/hough/HoughTransform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "imaging/detail/Angles.h"
#include "velmo/imaging/components/ConnectedComponentCalculator.h"
#include "velmo/imaging/geometry/BoundingLineJudger.h"
#include "velmo/imaging/geometry/BoundingLinesOperator.h"
#include "velmo/imaging/geometry/GeolineAdaptiveLeastSquare.h"
#include "velmo/imaging/geometry/GeolineBasePoints.h"
#include "velmo/imaging/geometry/LineAngleComparator.h"
#include "velmo/imaging/geometry/LineFitting.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

namespace {

// The limits are cell indices, which equal degrees when the angle step is one degree. The angle is
// that of the line's normal, so a normal near 90 degrees means a line that runs across the image.
bool is_near_horizontal_cell(int t) { return t >= 45 && t <= 135; }

// The line through the two points of an end-point pair, as a float line.
GeolineBasePoints<float> float_line_through(std::pair<Geocoordinate<int>, Geocoordinate<int>> const& ends) {
    GeolineBasePoints<float> line;
    line.use_two_points(Geocoordinate<float>(static_cast<float>(ends.first.x), static_cast<float>(ends.first.y)),
                        Geocoordinate<float>(static_cast<float>(ends.second.x), static_cast<float>(ends.second.y)));
    return line;
}

// Where the processor has them, the rho cells are computed four at a time
// with the same double multiplications and additions (never fused).
#if defined(__GNUC__) && defined(__x86_64__)
#define VELMO_WIDE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VELMO_WIDE_VECTOR_CLONES
#endif

// The rho cell of each centred point (xc[i], yc[i]) at one angle.
VELMO_WIDE_VECTOR_CLONES void project_points(double const* xc, double const* yc, std::size_t m, double cosine,
                                             double sine, float max_rho, int* r) {
    // Adding max_rho moves the signed rho to a row index, and the 0.5 turns the truncating cast
    // into rounding. In a 640 by 480 image max_rho is about 452.55, so the centre point lands in
    // row 453 at every angle.
    double const rho_offset = max_rho;
    for (std::size_t i = 0; i < m; ++i)
        r[i] = static_cast<int>(xc[i] * cosine + yc[i] * sine + rho_offset + 0.5);
}

// Runs inside the initializer list, so a negative size throws before any table is sized from it.
// Zero passes and leads to an empty accumulator, which peak handles.
int checked_size(int value) {
    if (value < 0)
        throw Geometricexception("invalid image dimensions");
    return value;
}

// Returns its argument so that it can wrap the pointer inside the delegating constructor call,
// before the pointer is dereferenced.
Geoimage* checked_image(Geoimage* image) {
    if (image == nullptr)
        throw Geometricexception("the Hough transform needs an image");
    return image;
}

}  // namespace

// Votes from given points need only the size, so the image stays null here; the overload of
// set_up_accumulator_map that reads pixels throws in that case.
template <class Para>
BasicHoughTransform<Para>::BasicHoughTransform(int width_value, int height_value)
    : rho_count(0),
      angle_count(0),
      max_rho(0.0f),
      angle_step_radians(0.0),
      width(checked_size(width_value)),
      height(checked_size(height_value)),
      image(nullptr) {
    initialize_hough_table();
}

// Both arguments go through checked_image because C++ leaves their order of evaluation open. The
// image itself is not copied, so it has to stay alive while its pixels are read through this
// object.
template <class Para>
BasicHoughTransform<Para>::BasicHoughTransform(Geoimage* image_value)
    : BasicHoughTransform(checked_image(image_value)->Width(), checked_image(image_value)->Height()) {
    image = image_value;
}

// Derives everything that depends on the image size and the angle step. It has to run again if
// either changes, because voting and the end-point formulas read the tables and not the parameter.
template <class Para>
void BasicHoughTransform<Para>::initialize_hough_table() {
    angle_count = static_cast<int>(180.0f / para.angle_step);
    angle_step_radians = detail::degrees_to_radians(para.angle_step);
    // Half the diagonal of a square on the longer side, which bounds the distance of any image
    // point from the centre. For 640 by 480 it is about 452.55, giving 2 * 453 = 906 rows.
    max_rho = static_cast<float>(std::sqrt(2.0) * std::max(width, height) * 0.5);
    rho_count = static_cast<int>(2 * std::round(max_rho));
    sin_table.resize(angle_count);
    cos_table.resize(angle_count);
    for (int t = 0; t < angle_count; ++t) {
        sin_table[t] = std::sin(t * angle_step_radians);
        cos_table[t] = std::cos(t * angle_step_radians);
    }
}

template <class Para>
void BasicHoughTransform<Para>::vote(std::vector<unsigned>& accumulator, std::vector<int> const& xs,
                                     std::vector<int> const& ys) const {
    std::size_t const rows = static_cast<std::size_t>(rho_count);
    std::size_t const columns = static_cast<std::size_t>(angle_count);
    // Old contents are discarded, so a caller may reuse one vector for several point sets.
    accumulator.assign(rows * columns, 0u);
    // Votes go angle by angle into an angle-major copy, so that the column
    // of one angle stays in the first-level cache while a block of points
    // votes into it; the counts are the same in any order.
    constexpr std::size_t block = 4096;
    std::vector<unsigned> by_angle(rows * columns, 0u);
    std::vector<double> xc(block);
    std::vector<double> yc(block);
    std::vector<int> r(block);
    std::size_t const n = xs.size();
    for (std::size_t start = 0; start < n; start += block) {
        std::size_t const m = std::min(block, n - start);
        // The halves are exact, so float or double halves give the same values.
        for (std::size_t i = 0; i < m; ++i) {
            xc[i] = xs[start + i] - 0.5 * width;
            yc[i] = ys[start + i] - 0.5 * height;
        }
        // Every angle is handled for one block before the next block starts, so the projected rows
        // in r are overwritten for each angle and used at once.
        for (std::size_t t = 0; t < columns; ++t) {
            project_points(xc.data(), yc.data(), m, cos_table[t], sin_table[t], max_rho, r.data());
            unsigned* const column = by_angle.data() + t * rows;
            // A point on the far corner can reach one row past the last: dropped.
            for (std::size_t i = 0; i < m; ++i)
                if (static_cast<std::size_t>(static_cast<unsigned>(r[i])) < rows)
                    ++column[r[i]];
        }
    }
    // Transposes into the layout the other methods index, with cell (r, t) at r * angle_count + t.
    // Smoothing steps from row to row by angle_count, and peak recovers r and t by division, so
    // all of them depend on it.
    for (std::size_t t = 0; t < columns; ++t)
        for (std::size_t row = 0; row < rows; ++row)
            accumulator[row * columns + t] = by_angle[t * rows + row];
}

template <class Para>
void BasicHoughTransform<Para>::set_up_accumulator_map(std::vector<unsigned>& accumulator,
                                                       std::vector<int> const& xs,
                                                       std::vector<int> const& ys) const {
    if (xs.size() != ys.size())
        throw Geometricexception("point set needs as many x as y values");
    // Smoothing must follow voting, since vote resets the whole accumulator.
    vote(accumulator, xs, ys);
    if (para.smooth_accumulator)
        smooth_accumulator_map(accumulator);
}

template <class Para>
void BasicHoughTransform<Para>::set_up_accumulator_map(std::vector<unsigned>& accumulator) const {
    if (image == nullptr)
        throw Geometricexception("the Hough transform needs an image");
    // The tables and the centre offset come from the size seen at construction, so an image
    // resized since then would vote into the wrong cells.
    if (image->Width() != width || image->Height() != height)
        throw Geometricexception("the image changed its size since the Hough tables were built");
    std::vector<int> xs;
    std::vector<int> ys;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (image->obtain_pixel(x, y, 1) == 1) {
                xs.push_back(x);
                ys.push_back(y);
            }
    set_up_accumulator_map(accumulator, xs, ys);
}

// Averages each cell with its neighbours in rho at the same angle, so that a line whose votes are
// split over adjacent rows still forms one peak. The first and last rows keep their raw counts, as
// they lack a neighbour on one side.
template <class Para>
void BasicHoughTransform<Para>::smooth_accumulator_map(std::vector<unsigned>& accumulator) const {
    if (rho_count < 3)
        return;
    std::size_t const n = static_cast<std::size_t>(angle_count);
    // Works in place from low to high rows, so the row above is already smoothed when it is read.
    // A column of 0, 9, 0, 0 becomes 0, 3, 1, 0: row 1 gives 9 / 3, then row 2 gives (3 + 0 + 0) /
    // 3. Division drops remainders, so a lone count of 2 vanishes.
    for (int r = 1; r <= rho_count - 2; ++r) {
        unsigned* const row = accumulator.data() + static_cast<std::size_t>(r) * n;
        unsigned const* const above = row - n;
        unsigned const* const below = row + n;
        for (std::size_t t = 0; t < n; ++t)
            row[t] = (above[t] + row[t] + below[t]) / 3u;
    }
}

// Turns a cell back into two points by solving rho = (x - cx) * cosine + (y - cy) * sine at two
// opposite image borders. The result tells whether the line is near-horizontal, which decides the
// borders used. The free coordinate is not clipped and can lie outside the image.
template <class Para>
bool BasicHoughTransform<Para>::supporting_double_end_line(int r, int t, int& x1, int& y1, int& x2,
                                                           int& y2) const {
    double const sine = sin_table[t];
    double const cosine = cos_table[t];
    // Undoes the row offset added during voting. With 906 rows, row 553 stands for rho 100.
    int const rho = r - rho_count / 2;
    // The branch keeps the divisor away from zero: outside cells 45 to 135 the cosine is large,
    // inside them the sine is. For 640 by 480, r = 553 and t = 0 give x = 100 + 320, so the line
    // runs from (420, 0) to (420, 480).
    if (!is_near_horizontal_cell(t)) {
        y1 = 0;
        x1 = static_cast<int>((rho - sine * (-(height / 2))) / cosine + width * 0.5);
        y2 = height;
        x2 = static_cast<int>((rho - sine * (height - height / 2)) / cosine + width * 0.5);
        return false;
    }
    x1 = 0;
    y1 = static_cast<int>((rho - cosine * (0 - width * 0.5)) / sine + height * 0.5);
    x2 = width;
    y2 = static_cast<int>((rho - cosine * (width - width * 0.5)) / sine + height * 0.5);
    return true;
}

template <class Para>
bool BasicHoughTransform<Para>::estimate_double_end_line(int r, int t, EndPoints& ends) const {
    return supporting_double_end_line(r, t, ends.first.x, ends.first.y, ends.second.x, ends.second.y);
}

// Appends exactly one entry per call, which lets collect_parallel_lines keep its four result
// vectors in step.
template <class Para>
bool BasicHoughTransform<Para>::estimate_double_end_line(int r, int t, std::vector<EndPoints>& ends) const {
    EndPoints found;
    bool const near_horizontal = estimate_double_end_line(r, t, found);
    ends.push_back(found);
    return near_horizontal;
}

// Collects the points within rho_tolerance rows of the cell, keeps their largest connected piece
// and fits a line to it. The box receives the extent of that piece and continuous reports whether
// the band held together. The votes are not consulted.
template <class Para>
GeolineBase BasicHoughTransform<Para>::obtain_largest_segment_around_selected_hough_line(
    std::vector<int> const& xs, std::vector<int> const& ys, std::vector<unsigned> const&, EndPoints const& ends,
    int r, int t, bool horizontal, Geobox<int>& box, bool& continuous) const {
    continuous = true;
    int const tolerance = para.rho_tolerance;
    // The band is first cut across the line's run: x for a near-vertical
    // line, y for a near-horizontal one.
    int const low = horizontal ? std::min(ends.first.y, ends.second.y) : std::min(ends.first.x, ends.second.x);
    int const high = horizontal ? std::max(ends.first.y, ends.second.y) : std::max(ends.first.x, ends.second.x);
    double const cosine = cos_table[t];
    double const sine = sin_table[t];
    float const row = static_cast<float>(r);
    float const reach = static_cast<float>(tolerance);
    std::vector<int> band_xs;
    std::vector<int> band_ys;
    std::size_t const n = std::min(xs.size(), ys.size());
    for (std::size_t i = 0; i < n; ++i) {
        int const across = horizontal ? ys[i] : xs[i];
        // A cheap integer test that spares most far points the projection below; it is widened by
        // the tolerance so that points beside the line's ends are kept.
        if (across < low - tolerance || across > high + tolerance)
            continue;
        float const projected = static_cast<float>((xs[i] - 0.5 * width) * cosine + (ys[i] - 0.5 * height) * sine);
        // Adding max_rho to the projection puts it on the same scale as the row index, without the
        // rounding used for voting.
        if (std::fabs(projected + max_rho - row) <= reach) {
            band_xs.push_back(xs[i]);
            band_ys.push_back(ys[i]);
        }
    }
    // An empty band (a cell without votes) has nothing to label or fit.
    if (band_xs.empty())
        return GeolineBase();
    ConnectedComponentCalculator calculator;
    std::vector<int> piece_xs;
    std::vector<int> piece_ys;
    int const piece = calculator.calculate_largest_blob_bounding_box(band_xs, band_ys, box, piece_xs, piece_ys);
    // The quotient is taken in integers: only a band in one piece stays continuous.
    if (static_cast<float>(piece / static_cast<int>(band_xs.size())) < 0.6)
        continuous = false;
    std::vector<Geocoordinate<double>> points;
    points.reserve(piece_xs.size());
    for (std::size_t i = 0; i < piece_xs.size(); ++i)
        points.emplace_back(piece_xs[i], piece_ys[i]);
    GeolineAdaptiveLeastSquare fit;
    // Near-horizontal bands get the adaptive fit directly, while the others go through the fit
    // that picks an orientation, because a steep line is badly described as y in terms of x.
    if (horizontal)
        fit.fit_line_adaptive_least_squares(points, true, 0.01);
    else
        fit.fit_line_best_orientation(points, true);
    return fit;
}

// Converts a cell into a measured BoundingLine and rejects it when nothing could be fitted or the
// segment is too short. Without a reference the length is judged against the image side along the
// line; with one, against the length of that earlier segment.
template <class Para>
bool BasicHoughTransform<Para>::evalute_selected_hough_line(std::vector<int> const& xs, std::vector<int> const& ys,
                                                            std::vector<unsigned> const& accumulator,
                                                            EndPoints const& ends, int r, int t, bool horizontal,
                                                            BoundingLine& out, BoundingLine* reference) const {
    Geobox<int> box;
    bool continuous = true;
    GeolineBase const fitted =
        obtain_largest_segment_around_selected_hough_line(xs, ys, accumulator, ends, r, t, horizontal, box, continuous);
    if (box.is_empty() || !std::isfinite(fitted.a) || !std::isfinite(fitted.b) || !std::isfinite(fitted.c))
        return false;
    int const reference_length = reference != nullptr ? reference->segment_length : (horizontal ? width : height);
    // Pixel extents count both ends, hence the + 1, and 64-bit arithmetic keeps the squares from
    // overflowing an int. A box from (0, 0) to (2, 3) gives 3 and 4, so a length of 5.
    std::int64_t const dx = static_cast<std::int64_t>(box.max_x) - box.min_x + 1;
    std::int64_t const dy = static_cast<std::int64_t>(box.max_y) - box.min_y + 1;
    // Line and length are stored before the length test, so a segment rejected as too short still
    // leaves them in out. The candidate list at the end of get_bounding_lines can pick up such a
    // line.
    out.line = fitted;
    out.segment_length = static_cast<int>(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
    if (out.segment_length < static_cast<int>(reference_length * para.minimum_segment_ratio))
        return false;
    out.flag = continuous;
    float const min_x = static_cast<float>(box.min_x);
    float const max_x = static_cast<float>(box.max_x);
    float const min_y = static_cast<float>(box.min_y);
    float const max_y = static_cast<float>(box.max_y);
    // The end points are corners of the box, not points computed on the fitted line. The line's
    // angle only decides which of the two diagonals to take.
    bool const rising = fitted.angle() <= 90.0;
    // Left end first for a near-horizontal line, top end first otherwise.
    if (rising) {
        out.first_end_point.set(min_x, min_y);
        out.second_end_point.set(max_x, max_y);
    } else if (horizontal) {
        out.first_end_point.set(min_x, max_y);
        out.second_end_point.set(max_x, min_y);
    } else {
        out.first_end_point.set(max_x, min_y);
        out.second_end_point.set(min_x, max_y);
    }
    return true;
}

// Builds inclusive windows around an angle that wraps at 180, since a line at cell 179 is almost
// parallel to one at cell 0. Centre 5 with half width 17 gives 0 to 22 and 168 to 179; centre 170
// gives 153 to 179 and 0 to 7. Windows are appended, so the vectors should start empty.
template <class Para>
void BasicHoughTransform<Para>::obtain_angle_search_range(int centre, int half_width, std::vector<int>& low,
                                                          std::vector<int>& high) const {
    auto const add = [&](int first, int last) {
        low.push_back(first);
        high.push_back(last);
    };
    if (centre - half_width < 0) {
        add(0, centre + half_width);
        add(centre - half_width + 180, 179);
    } else if (centre + half_width < 180) {
        add(centre - half_width, centre + half_width);
    } else {
        add(centre - half_width, 179);
        add(0, centre + half_width - 180);
    }
}

// Gathers every cell in the windows that reaches the threshold. The four output vectors share one
// index, so entry i of each describes the same cell; perform_parallel_line_selection depends on
// this to translate a chosen index back into r and t.
template <class Para>
bool BasicHoughTransform<Para>::collect_parallel_lines(std::vector<unsigned> const& accumulator, unsigned threshold,
                                                       std::vector<int> const& low, std::vector<int> const& high,
                                                       std::vector<EndPoints>& ends, std::vector<unsigned>& values,
                                                       std::vector<int>& rs, std::vector<int>& ts) const {
    bool collected = false;
    std::size_t const windows = std::min(low.size(), high.size());
    for (int r = 0; r < rho_count; ++r) {
        unsigned const* const row = accumulator.data() + static_cast<std::size_t>(r) * angle_count;
        for (std::size_t k = 0; k < windows; ++k)
            for (int t = low[k]; t <= high[k]; ++t) {
                if (row[t] < threshold)
                    continue;
                values.push_back(row[t]);
                estimate_double_end_line(r, t, ends);
                rs.push_back(r);
                ts.push_back(t);
                collected = true;
            }
    }
    return collected;
}

// Accepts a candidate whose angle is close to the reference and whose midpoint lies far enough
// from it. A reference at x = 100 and a candidate at x = 400, both vertical, give a distance of
// 300. When the angle test fails, distance and side are left unset.
template <class Para>
bool BasicHoughTransform<Para>::is_parallel_line_qualified(EndPoints const& reference, EndPoints const& candidate,
                                                           double& distance, bool& side, float angle_tolerance,
                                                           float minimum_distance) const {
    GeolineBasePoints<float> const line = float_line_through(reference);
    GeolineBasePoints<float> const other = float_line_through(candidate);
    if (LineAngleComparator::is_large_disparity(line.angle(), other.angle(), angle_tolerance))
        return false;
    float const mid_x = (other.points[0].x + other.points[1].x) / 2.0f;
    float const mid_y = (other.points[0].y + other.points[1].y) / 2.0f;
    double const s = line.a * mid_x + line.b * mid_y + line.c;
    // Dividing by the length of (a, b) makes the result a distance in pixels whatever the scale of
    // the line's coefficients.
    distance = std::fabs(s) / std::sqrt(line.a * line.a + line.b * line.b);
    side = s > 0.0;
    return distance >= minimum_distance;
}

// Picks the candidate with the best weighted sum of votes and distance, both normalised first
// because their raw scales differ. The result is the entry of indices, not the position in the
// filtered lists; -1 is returned for empty input.
template <class Para>
int BasicHoughTransform<Para>::obtain_best_parallel_line_index(std::vector<double>& values,
                                                               std::vector<double>& distances,
                                                               std::vector<int> const& indices) const {
    if (values.size() != distances.size() || values.size() != indices.size())
        throw Geometricexception("every candidate needs a value, a distance and an index");
    if (values.empty())
        return -1;
    if (values.size() == 1)
        return indices[0];
    perform_three_sigma_normalization(values);
    perform_three_sigma_normalization(distances);
    double const distance_weight = para.distance_weight;
    double const value_weight = 1.0f - para.distance_weight;
    std::size_t best = 0;
    // Only a score above zero replaces the start value, so the first candidate wins if none is
    // positive, and also wins ties with later ones.
    double best_score = 0.0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        double const score = distances[k] * distance_weight + values[k] * value_weight;
        if (score > best_score) {
            best_score = score;
            best = k;
        }
    }
    return indices[best];
}

template <class Para>
bool BasicHoughTransform<Para>::select_best_parallel_line(EndPoints const& reference,
                                                          std::vector<EndPoints> const& candidates,
                                                          std::vector<unsigned> const& values, int& index,
                                                          bool horizontal) const {
    float const tolerance = static_cast<float>(horizontal ? para.horizontal_angle_range : para.vertical_angle_range);
    // This minimum also keeps out the reference's own cell and its neighbours, which lie inside
    // the searched windows and collect many votes. With a ratio of 0.25 a vertical partner in a
    // 640 wide image must be 160 pixels away.
    float const minimum_distance = (horizontal ? height : width) * para.minimum_parallel_distance_ratio;
    std::vector<double> votes;
    std::vector<double> distances;
    std::vector<int> indices;
    std::size_t const n = std::min(candidates.size(), values.size());
    for (std::size_t i = 0; i < n; ++i) {
        double distance = 0.0;
        bool side = false;
        if (!is_parallel_line_qualified(reference, candidates[i], distance, side, tolerance, minimum_distance))
            continue;
        distances.push_back(distance);
        votes.push_back(values[i]);
        indices.push_back(static_cast<int>(i));
    }
    // Returning here keeps the -1 for empty input from ever being used as an index into the
    // candidates.
    if (indices.empty())
        return false;
    index = obtain_best_parallel_line_index(votes, distances, indices);
    return true;
}

template <class Para>
bool BasicHoughTransform<Para>::perform_parallel_line_selection(std::vector<unsigned> const& accumulator,
                                                                unsigned threshold, std::vector<int> const& low,
                                                                std::vector<int> const& high,
                                                                EndPoints const& reference, bool horizontal,
                                                                EndPoints& found, int& r, int& t) const {
    std::vector<EndPoints> ends;
    std::vector<unsigned> values;
    std::vector<int> rs;
    std::vector<int> ts;
    if (!collect_parallel_lines(accumulator, threshold, low, high, ends, values, rs, ts))
        return false;
    int index = 0;
    if (!select_best_parallel_line(reference, ends, values, index, horizontal))
        return false;
    found = ends[index];
    r = rs[index];
    t = ts[index];
    return true;
}

template <class Para>
bool BasicHoughTransform<Para>::select_hough_line_same_direction(std::vector<unsigned> const& accumulator,
                                                                 EndPoints const& reference, int t,
                                                                 unsigned reference_value, bool horizontal,
                                                                 EndPoints& found, int& r, int& t_found) const {
    std::vector<int> low;
    std::vector<int> high;
    obtain_angle_search_range(t, horizontal ? para.horizontal_angle_range : para.vertical_angle_range, low, high);
    // The threshold is a share of the reference's votes and is halved after each failed try. With
    // 200 votes, a ratio of 0.3 and two tries, cells need 60 votes first and then 30.
    auto threshold = static_cast<unsigned long>(
        static_cast<long>(static_cast<float>(reference_value) * para.candidate_threshold_ratio));
    for (int attempt = 0; attempt < para.threshold_tries; ++attempt, threshold >>= 1)
        if (perform_parallel_line_selection(accumulator, static_cast<unsigned>(threshold), low, high, reference,
                                            horizontal, found, r, t_found))
            return true;
    return false;
}

// Of several equal maxima the one with the lowest row, then the lowest angle, is returned. With
// 180 angles, index 1000 is row 5 and angle 100.
template <class Para>
void BasicHoughTransform<Para>::peak(std::vector<unsigned> const& accumulator, int& r, int& t,
                                     unsigned& value) const {
    auto const best = std::max_element(accumulator.begin(), accumulator.end());
    if (best == accumulator.end() || angle_count <= 0) {
        r = 0;
        t = 0;
        value = 0;
        return;
    }
    std::size_t const index = static_cast<std::size_t>(best - accumulator.begin());
    r = static_cast<int>(index / static_cast<std::size_t>(angle_count));
    t = static_cast<int>(index % static_cast<std::size_t>(angle_count));
    value = *best;
}

// The incoming value is the score to beat, so it must be set before the call. If no cell in the
// windows exceeds it, r, t and value keep what the caller put there.
template <class Para>
void BasicHoughTransform<Para>::peak(std::vector<unsigned> const& accumulator, std::vector<int> const& low,
                                     std::vector<int> const& high, int& r, int& t, unsigned& value) const {
    // Votes compare as signed values here.
    int best = static_cast<int>(value);
    std::size_t const windows = std::min(low.size(), high.size());
    for (int row = 0; row < rho_count; ++row) {
        unsigned const* const cells = accumulator.data() + static_cast<std::size_t>(row) * angle_count;
        for (std::size_t k = 0; k < windows; ++k)
            for (int column = low[k]; column <= high[k]; ++column)
                if (static_cast<int>(cells[column]) > best) {
                    best = static_cast<int>(cells[column]);
                    r = row;
                    t = column;
                }
    }
    value = static_cast<unsigned>(best);
}

// Returns false for vectors of unequal length, so get_bounding_lines gives up quietly instead of
// reaching the exception in set_up_accumulator_map.
template <class Para>
bool BasicHoughTransform<Para>::has_inside_points(std::vector<int> const& xs, std::vector<int> const& ys) const {
    if (xs.size() != ys.size())
        return false;
    for (std::size_t i = 0; i < xs.size(); ++i)
        if (xs[i] < 0 || xs[i] >= width || ys[i] < 0 || ys[i] >= height)
            return false;
    return true;
}

// Returns true only when all four lines were found, passed the judger and are long enough in
// total. Failures before the last partner search return at once and leave candidate_lines
// untouched, and horizontal is written only after the first peak is known.
template <class Para>
bool BasicHoughTransform<Para>::get_bounding_lines(std::vector<int> const& xs, std::vector<int> const& ys,
                                                   std::vector<BoundingLine>& lines,
                                                   std::vector<BoundingLine>& candidate_lines, bool& horizontal) {
    if (xs.size() < 10 || !has_inside_points(xs, ys))
        return false;
    BoundingLineJudger judger(width, height);
    std::vector<unsigned> accumulator;
    set_up_accumulator_map(accumulator, xs, ys);
    auto const evaluate = [&](EndPoints const& ends, int r, int t, bool h, BoundingLine& out, BoundingLine* ref) {
        return evalute_selected_hough_line(xs, ys, accumulator, ends, r, t, h, out, ref);
    };

    // The strongest line and its partner.
    BoundingLine first;
    BoundingLine partner;
    BoundingLine cross;
    BoundingLine cross_partner;
    int r0 = 0;
    int t0 = 0;
    unsigned p0 = 0;
    peak(accumulator, r0, t0, p0);
    EndPoints ends0;
    bool const h = estimate_double_end_line(r0, t0, ends0);
    horizontal = h;
    if (!evaluate(ends0, r0, t0, h, first, nullptr) || !judger.formulateBoundingLine(lines, first, h))
        return false;
    EndPoints ends;
    int r = 0;
    int t = 0;
    if (!select_hough_line_same_direction(accumulator, ends0, t0, p0, h, ends, r, t))
        return false;
    // The partner is measured against the first segment, not the image side, so a short but
    // accepted first line admits a proportionally short partner.
    if (!evaluate(ends, r, t, h, partner, &first) || !judger.formulateBoundingLine(lines, partner, h))
        return false;

    // The perpendicular line, whatever the orientation of the first, in the
    // vertical window width; the first cell stands when the windows hold no vote.
    std::vector<int> low;
    std::vector<int> high;
    // Moves by 90 cells in whichever direction stays within 0 to 179. A first line at 10 searches
    // around 100, which a half width of 37 turns into 63 to 137.
    obtain_angle_search_range(t0 < 90 ? t0 + 90 : t0 - 90, para.vertical_angle_range, low, high);
    int r3 = r0;
    int t3 = t0;
    unsigned p3 = 0;
    peak(accumulator, low, high, r3, t3, p3);
    EndPoints ends3;
    estimate_double_end_line(r3, t3, ends3);
    if (!evaluate(ends3, r3, t3, !h, cross, nullptr) || !judger.formulateBoundingLine(lines, cross, !h))
        return false;
    // A missing or rejected partner does not return here, unlike the earlier steps, so the three
    // lines already found can still be offered as candidates.
    if (select_hough_line_same_direction(accumulator, ends3, t3, p3, !h, ends, r, t) &&
        evaluate(ends, r, t, !h, cross_partner, &cross)) {
        if (!judger.formulateBoundingLine(lines, cross_partner, !h))
            return false;
        // With a ratio of 0.3, a 640 by 480 image needs a summed segment length of 0.3 * 2240 =
        // 672.
        float const perimeter = static_cast<float>(2 * (width + height)) * para.minimum_perimeter_ratio;
        if (static_cast<float>(BoundingLinesOperator::obtainSegmentLenSum(lines)) >= perimeter)
            return true;
    }

    // Incomplete or too short: what was found becomes the candidates.
    BoundingLine* const found[4] = {&first, &partner, &cross, &cross_partner};
    bool const orientation[4] = {h, h, !h, !h};
    // Slots whose line was never filled in are skipped, which happens to the last one when no
    // partner turned up.
    for (int k = 0; k < 4; ++k)
        if (!found[k]->line.is_empty())
            judger.formulateBoundingLine(candidate_lines, *found[k], orientation[k]);
    return false;
}

// The member templates are defined in this source file, so each parameter type in use has to be
// instantiated explicitly or its users fail to link.
template class BasicHoughTransform<HoughTransformPara>;
template class BasicHoughTransform<geometric_test::HoughTransformPara>;

}  // namespace geometric
