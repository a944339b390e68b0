/*
 * Estimates the projective mapping that belongs to a vanishing point. The point yields four
 * virtual corners paired with the four image corners, the pairs give eight linear equations, and
 * the solution is stored as two matrices for transforming lines. The mapping H takes points of the
 * second list to points of the first, so exchanging the lists would invert it.
 */
#include "analysis/vpoint/UblasWithoutChecks.h"

#include "velmo/analysis/vpoint/ProjectiveMatrixEstimator.h"

#include <cstddef>

#include "velmo/analysis/vpoint/CornerCalculatorProjective.h"
#include "velmo/analysis/vpoint/LinearSystem.h"

namespace geometric {

namespace ublas = boost::numeric::ublas;

namespace {

std::size_t const kPairs = 4;

// The eight equations of x1 = (h0·x2 + h1·y2 + h2) / (h6·x2 + h7·y2 + 1) and
// likewise y1; the products of the last two columns are single precision.
void build_system(std::vector<Geocoordinate<float>> const& first, std::vector<Geocoordinate<float>> const& second,
                  ublas::matrix<double>& A, ublas::vector<double>& b) {
    A = ublas::zero_matrix<double>(2 * kPairs, 2 * kPairs);
    b = ublas::vector<double>(2 * kPairs);
    for (std::size_t i = 0; i < kPairs; ++i) {
        float const x1 = first[i].x;
        float const y1 = first[i].y;
        float const x2 = second[i].x;
        float const y2 = second[i].y;
        // Multiplying out the denominator makes the equation linear: x1 = h0·x2 + h1·y2 + h2 -
        // h6·x2·x1 - h7·y2·x1. Rows 0 to 3 hold the x equations and rows 4 to 7 the y ones. With
        // x2 = 99 and x1 = 110 the entry in column 6 is -10890.
        b(i) = x1;
        b(kPairs + i) = y1;
        A(i, 0) = x2;
        A(i, 1) = y2;
        A(i, 2) = 1.0;
        A(i, 6) = -static_cast<double>(x2 * x1);
        A(i, 7) = -static_cast<double>(y2 * x1);
        A(kPairs + i, 3) = x2;
        A(kPairs + i, 4) = y2;
        A(kPairs + i, 5) = 1.0;
        A(kPairs + i, 6) = -static_cast<double>(x2 * y1);
        A(kPairs + i, 7) = -static_cast<double>(y2 * y1);
    }
}

}  // namespace

ProjectiveMatrixEstimator::ProjectiveMatrixEstimator(int width_value, int height_value)
    : width(width_value), height(height_value) {}

bool ProjectiveMatrixEstimator::estimate_matrix_via_correponding_points(
    std::vector<Geocoordinate<float>> const& first, std::vector<Geocoordinate<float>> const& second,
    ProjectiveMatrix& m) const {
    if (first.size() != kPairs || second.size() != kPairs)
        return false;
    ublas::matrix<double> A;
    ublas::vector<double> b;
    build_system(first, second, A, b);
    ublas::vector<double> h;
    if (!solve_linear_system(A, b, h))
        return false;
    // The transpose of H = [[h0, h1, h2], [h3, h4, h5], [h6, h7, 1]].
    ublas::matrix<double> transposed(3, 3);
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            transposed(r, c) = 3 * c + r < 8 ? h(3 * c + r) : 1.0;
    ublas::matrix<double> inverse;
    if (!invert_matrix(transposed, inverse))
        return false;
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            // If H maps second points to first points, its transpose maps lines of the first plane
            // to the second, and the inverse of the transpose maps them back. Nothing is written
            // to m until both steps have succeeded.
            m.first[r][c] = inverse(r, c);
            m.second[r][c] = transposed(r, c);
        }
    }
    return true;
}

bool ProjectiveMatrixEstimator::estimate_projective_matrix(Geocoordinate<double> const& vp, Direction direction,
                                                           ProjectiveMatrix& m) const {
    bool const horizontal = direction == HORIZONTAL_DIRECTION;
    double const c = horizontal ? vp.x : vp.y;
    double const limit = horizontal ? width : height;
    // Both ends count as inside, so x = 100 is refused for a width of 100, and m keeps its old
    // content. A NaN coordinate passes this test but finds no anchors below, which ends in the
    // unit matrix.
    if (0.0 <= c && c <= limit)
        return false;
    std::vector<Geocoordinate<float>> first;
    std::vector<Geocoordinate<float>> second;
    if (!CornerCalculatorProjective(width, height).estimate_cp_pairs(vp, direction, first, second)) {
        m.set_unit_matrix();
        return false;
    }
    return estimate_matrix_via_correponding_points(first, second, m);
}

void obtain_x_coordinates(std::vector<Geocoordinate<float>> const& points, std::vector<float>& out) {
    out.clear();
    for (Geocoordinate<float> const& p : points)
        out.push_back(p.x);
}

void obtain_y_coordinates(std::vector<Geocoordinate<float>> const& points, std::vector<float>& out) {
    out.clear();
    for (Geocoordinate<float> const& p : points)
        out.push_back(p.y);
}

}  // namespace geometric
