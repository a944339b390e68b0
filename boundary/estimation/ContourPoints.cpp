/*
 * Answers which contour points lie near a segment. The first near_piece call loads all points,
 * each tagged with its contour position, into an R-tree that later calls reuse; a query filters by
 * box, then by true distance, and sorts by tag. The tree is not refreshed, so the contour must
 * stay unchanged between calls.
 */
#include "boundary/estimation/ContourPoints.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

// Boost 1.74's R-tree and distance reach a Boost header that Boost itself
// marks deprecated; the note it prints says nothing about this code.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/distance.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

namespace geometric_test {

using geometric::Geocoordinate;

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

// Contour pixels are whole numbers, exact in double; Boost measures in double
// either way.
using Point = bg::model::d2::point_xy<double>;
using Segment = bg::model::segment<Point>;
using Box = bg::model::box<Point>;
// A contour point with its place in the contour.
using IndexedPoint = std::pair<Point, std::size_t>;

Point point_of(Geocoordinate<int> const& p) { return Point(static_cast<double>(p.x), static_cast<double>(p.y)); }

}  // namespace

// Keeps the result buffer next to the tree, so its capacity carries over from query to query.
struct ContourPoints::Index {
    bgi::rtree<IndexedPoint, bgi::quadratic<16, 4>> tree;
    std::vector<IndexedPoint> found;
};

ContourPoints::ContourPoints(std::vector<Geocoordinate<int>> const& contour, double tolerance)
    : contour_(contour), tolerance_(tolerance) {}

// Defined here because unique_ptr needs the complete Index type to delete it, and the header only
// declares it.
ContourPoints::~ContourPoints() = default;

void ContourPoints::near_piece(Geocoordinate<int> const& p, Geocoordinate<int> const& q,
                               std::vector<Geocoordinate<int>>& support) {
    if (!index_) {
        std::vector<IndexedPoint> values;
        values.reserve(contour_.size());
        for (std::size_t i = 0; i < contour_.size(); ++i)
            values.emplace_back(point_of(contour_[i]), i);
        index_ = std::make_unique<Index>();
        index_->tree = decltype(index_->tree)(values.begin(), values.end());
    }
    Segment const piece(point_of(p), point_of(q));
    double const t = tolerance_;
    // The box lets the tree skip distant nodes and loses no point, as anything closer than t is
    // inside it. For (10, 20) to (30, 20) and t = 2 it spans (8, 18) to (32, 22); the box corner
    // (8, 18) is 2.83 from the piece, so the distance test drops it.
    Box const around(Point(std::min(p.x, q.x) - t, std::min(p.y, q.y) - t),
                     Point(std::max(p.x, q.x) + t, std::max(p.y, q.y) + t));
    std::vector<IndexedPoint>& found = index_->found;
    found.clear();
    index_->tree.query(bgi::intersects(around) && bgi::satisfies([&piece, t](IndexedPoint const& v) {
                           return bg::distance(v.first, piece) < t;
                       }),
                       std::back_inserter(found));
    // The tree reports hits in the order of its nodes, so contour order has to be restored from
    // the stored positions.
    std::sort(found.begin(), found.end(),
              [](IndexedPoint const& u, IndexedPoint const& v) { return u.second < v.second; });
    support.clear();
    for (IndexedPoint const& v : found)
        support.push_back(contour_[v.second]);
}

}  // namespace geometric_test
