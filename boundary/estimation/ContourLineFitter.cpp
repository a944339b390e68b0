/*
 * Turns a traced contour into fitted straight lines. fit_lines reduces the contour to a path,
 * walks its consecutive corner pairs, collects the original contour points beside each long piece
 * through one ContourPoints object, and regresses a line on them. The piece itself only guides the
 * choice of points and of the regression axis, and a fit that drifts off either end of the piece
 * is dropped.
 */
#include "boundary/estimation/ContourLineFitter.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include <boost/geometry/algorithms/simplify.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/strategies/strategies.hpp>

#include "boundary/estimation/ContourPoints.h"
#include "velmo/imaging/geometry/GeolineLeastSquare.h"

namespace geometric_test {

using geometric::Geocoordinate;
using geometric::GeolineBase;
using geometric::GeolineBasePoints;

namespace {

namespace bg = boost::geometry;

// Contour pixels are whole numbers, exact in double; Boost measures in double
// either way.
using PathPoint = bg::model::d2::point_xy<double>;
using Path = bg::model::linestring<PathPoint>;

double piece_length(Geocoordinate<int> const& p, Geocoordinate<int> const& q) {
    double const dx = static_cast<double>(p.x) - static_cast<double>(q.x);
    double const dy = static_cast<double>(p.y) - static_cast<double>(q.y);
    return std::sqrt(dx * dx + dy * dy);
}

double point_line_distance(GeolineBase const& line, Geocoordinate<int> const& p) {
    // Dividing by the length of the normal (a, b) gives pixels whatever the line's scale: for a =
    // 2, b = 0, c = -10 and x = 8 it is |16 - 10| / 2 = 3.
    return std::fabs(line.a * p.x + line.b * p.y + line.c) / std::sqrt(line.a * line.a + line.b * line.b);
}

}  // namespace

std::vector<Geocoordinate<int>> ContourLineFitter::simplify(std::vector<Geocoordinate<int>> const& contour) const {
    if (contour.size() <= 2)
        return contour;
    Path path;
    path.reserve(contour.size());
    for (Geocoordinate<int> const& p : contour)
        path.push_back(PathPoint(static_cast<double>(p.x), static_cast<double>(p.y)));
    Path simple;
    bg::simplify(path, simple, static_cast<double>(tolerance));
    std::vector<Geocoordinate<int>> out;
    out.reserve(simple.size());
    for (PathPoint const& p : simple)
        out.emplace_back(static_cast<int>(p.x()), static_cast<int>(p.y()));
    return out;
}

GeolineBase ContourLineFitter::fit_support(std::vector<Geocoordinate<int>> const& support, double guide_angle) {
    geometric::GeolineLeastSquare fitted;
    if (guide_angle < 85.0 || guide_angle > 95.0) {
        fitted.fit_line_least_squares(support);
        return fitted;
    }
    // Near vertical: x on y, then turned back.
    std::vector<Geocoordinate<int>> swapped;
    swapped.reserve(support.size());
    // Summed in 64 bits, since many int coordinates could overflow an int; only the exactly
    // vertical case below needs it.
    std::int64_t x_sum = 0;
    for (Geocoordinate<int> const& p : support) {
        swapped.emplace_back(p.y, p.x);
        x_sum += p.x;
    }
    fitted.fit_line_least_squares(swapped);
    // The swapped fit reads a*y + b*x + c = 0. With a near 0, x does not depend on y, so the line
    // is x = mean of x, and the division by a below is avoided. Otherwise solving for y turns 0.1y
    // - x + 5 = 0 into 10x - y - 50 = 0.
    if (std::fabs(fitted.a) < FLT_EPSILON)
        return GeolineBase(1.0, 0.0, -(static_cast<double>(x_sum) / static_cast<double>(support.size())));
    return GeolineBase(-fitted.b / fitted.a, -1.0, -fitted.c / fitted.a);
}

void ContourLineFitter::fit_lines(std::vector<Geocoordinate<int>> const& contour,
                                  std::vector<GeolineBasePoints<int>>& lines) const {
    std::vector<Geocoordinate<int>> const path = simplify(contour);
    // Shared by all pieces, so the points are indexed at most once, and not at all when every
    // piece is too short.
    ContourPoints points(contour, static_cast<double>(tolerance));
    std::vector<Geocoordinate<int>> support;
    // Written as i + 1 because the size is unsigned: for an empty path, size() - 1 would wrap to a
    // huge count.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        Geocoordinate<int> const& p = path[i];
        Geocoordinate<int> const& q = path[i + 1];
        if (piece_length(p, q) <= static_cast<double>(min_length))
            continue;
        points.near_piece(p, q, support);
        GeolineBasePoints<int> guide;
        guide.use_two_points(p, q);
        GeolineBase const fitted = fit_support(support, guide.angle());
        if (point_line_distance(fitted, p) < tolerance && point_line_distance(fitted, q) < tolerance) {
            GeolineBasePoints<int> line(fitted);
            // The ends are the path's own corners, not projected onto the fitted line, so each may
            // lie just under the tolerance away from it.
            line.points = {p, q};
            lines.push_back(std::move(line));
        }
    }
}

}  // namespace geometric_test
