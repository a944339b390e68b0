/*
 * Fits a line by least squares, then refits it with weights that fall off exponentially with each
 * point's distance from the last line, so far points lose influence. fit_line_in_orientation runs
 * this on the points as given or with x and y exchanged; fit_line_best_orientation tries both and
 * keeps the line with the smaller distance sum. The weight scale comes from the first fit and
 * stays the same in all rounds.
 */
#include "velmo/imaging/geometry/GeolineAdaptiveLeastSquare.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "velmo/imaging/geometry/GeolineLeastSquare.h"
#include "velmo/imaging/geometry/LineFitting.h"
#include "velmo/imaging/geometry/LineFunctions.h"

namespace geometric {

// Results are assigned through GeolineBase alone, so a field added to this class would be left
// behind.
static_assert(sizeof(GeolineAdaptiveLeastSquare) == sizeof(GeolineBase), "a fitted line is a plain line");

namespace {

double const kLowestExponent = -100.0;
// Above this the upper word of the approximation leaves the int range.
double const kHighestExponent = (2147483647.0 - 1072632447.0) / 1512775.0;

// The weight scale: 1 unless adaptive; otherwise tied to the largest distance
// so that the farthest point still counts. A largest distance so small that
// its scale leaves the int range (collinear points) gets the largest int,
// which weighs all points alike, as any scale would.
double weight_factor(std::vector<double> const& distances, bool adaptive) {
    if (!adaptive)
        return 1.0;
    double largest = 0.0;
    for (double d : distances)
        if (d > largest)
            largest = d;
    // A largest distance of 4 gives the factor 0.25, which puts the farthest point at exponent -1.
    if (!(largest <= 1.0))
        return 1.0 / largest;
    // A largest distance of 0.3 gives 4.33, cut to 4, and the farthest point gets exponent -1.2. A
    // distance of 0 gives infinity, which fails the test and takes the largest int.
    double const factor = 1.0 / largest + 1.0;
    return factor < 2147483648.0 ? static_cast<double>(static_cast<int>(factor)) : 2147483647.0;
}

// Turns distances into weights; false when every weight is 0 (nothing to fit).
bool distance_weights(std::vector<double>& values, double factor) {
    bool any = false;
    for (double& v : values) {
        // With a factor of 1, a point more than 100 away weighs exactly 0.
        v = GeolineAdaptiveLeastSquare::fastexp(-factor * v);
        any = any || v != 0.0;
    }
    return any;
}

// Exchanging x and y turns a nearly vertical line into a nearly level one; fit_line_in_orientation
// turns the result back.
template <class T>
std::vector<Geocoordinate<T>> exchanged(std::vector<Geocoordinate<T>> const& points) {
    std::vector<Geocoordinate<T>> out;
    out.reserve(points.size());
    for (Geocoordinate<T> const& p : points)
        out.emplace_back(p.y, p.x);
    return out;
}

}  // namespace

// Approximates e^x by writing a linear function of x into the upper half of a double, where the
// exponent bits make it a power of two. It is coarse: x = 0 gives about 0.971, not 1.
double GeolineAdaptiveLeastSquare::fastexp(double x) {
    if (x < kLowestExponent)
        return 0.0;
    // Negated so that NaN, which fails every comparison, is caught here and never reaches the
    // integer conversion.
    if (!(x <= kHighestExponent))
        return std::isnan(x) ? x : std::numeric_limits<double>::infinity();
    std::int32_t const upper = static_cast<std::int32_t>(x * 1512775.0 + 1072632447.0);
    std::uint64_t const bits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(upper)) << 32;
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <class T>
void GeolineAdaptiveLeastSquare::fit_line_adaptive_least_squares(std::vector<Geocoordinate<T>> const& points,
                                                                 bool adaptive, double tolerance) {
    GeolineLeastSquare fit;
    fit.fit_line_least_squares(points);
    static_cast<GeolineBase&>(*this) = fit;
    double previous_angle = angle();
    std::vector<double> values;
    // Each round starts with distances in values and turns them into weights in place, so they are
    // measured again from the new line before the next round.
    calculate_point_line_distances(*this, points, values);
    double const factor = weight_factor(values, adaptive);
    for (int loop = 0; loop < MAXIMUM_LOOP; ++loop) {
        // Every point beyond the weights' reach: keep the last line.
        if (!distance_weights(values, factor))
            return;
        fit.fit_line_weighted_least_squares(points, values);
        static_cast<GeolineBase&>(*this) = fit;
        double const new_angle = angle();
        // The line has settled once a round turns it by less than the tolerance; otherwise
        // MAXIMUM_LOOP ends the fit.
        if (tolerance > std::fabs(previous_angle - new_angle))
            return;
        previous_angle = new_angle;
        calculate_point_line_distances(*this, points, values);
    }
}

template <class T>
void GeolineAdaptiveLeastSquare::fit_line_in_orientation(std::vector<Geocoordinate<T>> const& points, int swap,
                                                         double tolerance, bool adaptive) {
    if (swap == 0) {
        fit_line_adaptive_least_squares(points, adaptive, tolerance);
        return;
    }
    GeolineAdaptiveLeastSquare fit;
    fit.fit_line_adaptive_least_squares(exchanged(points), adaptive, tolerance);
    // The exchanged line a'·y + b'·x + c' = 0. One without slope there is
    // vertical here, x = -c'/b'.
    if (std::fabs(fit.a) <= DBL_EPSILON) {
        a = 1.0;
        b = 0.0;
        c = fit.c / fit.b;
        return;
    }
    // Solved for y: 2·y - x - 6 = 0 has a' = 2, b' = -1, c' = -6 and becomes a = 0.5, b = -1, c =
    // 3, that is y = 0.5·x + 3.
    a = -fit.b / fit.a;
    b = -1.0;
    c = -fit.c / fit.a;
}

template <class T>
void GeolineAdaptiveLeastSquare::fit_line_best_orientation(std::vector<Geocoordinate<T>> const& points,
                                                           bool adaptive) {
    double const tolerance = 0.01;
    GeolineAdaptiveLeastSquare along_x;
    along_x.fit_line_in_orientation(points, 0, tolerance, adaptive);
    GeolineAdaptiveLeastSquare along_y;
    along_y.fit_line_in_orientation(points, 1, tolerance, adaptive);
    // On equal sums the comparison is false and the exchanged fit is kept.
    bool const keep_x = calculate_distance_sum(along_y, points) > calculate_distance_sum(along_x, points);
    static_cast<GeolineBase&>(*this) = keep_x ? along_x : along_y;
}

// The template bodies are in this source file, so callers can link only to the coordinate types
// instantiated here.
#define VELMO_ADAPTIVE_FITS(T)                                                                                 \
    template VELMO_API void GeolineAdaptiveLeastSquare::fit_line_adaptive_least_squares<T>(                   \
        std::vector<Geocoordinate<T>> const&, bool, double);                                                   \
    template VELMO_API void GeolineAdaptiveLeastSquare::fit_line_in_orientation<T>(                           \
        std::vector<Geocoordinate<T>> const&, int, double, bool);                                              \
    template VELMO_API void GeolineAdaptiveLeastSquare::fit_line_best_orientation<T>(                         \
        std::vector<Geocoordinate<T>> const&, bool);

VELMO_ADAPTIVE_FITS(float)
VELMO_ADAPTIVE_FITS(double)

#undef VELMO_ADAPTIVE_FITS

}  // namespace geometric
