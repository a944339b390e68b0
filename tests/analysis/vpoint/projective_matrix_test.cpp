/*
 * Checks the projective matrices that straighten a page, the linear solver beneath them and the
 * helpers that measure lines after a transform. Matrices are estimated from four point pairs or
 * from a vanishing point, then judged by where they send points, by whether their two halves are
 * inverse, and against a separate elimination written here. Other tests fix what happens on
 * refusal: odd values placed in the outputs must survive, except in one case that yields the
 * identity.
 */
#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <velmo/analysis/vpoint/LinearSystem.h>
#include <velmo/analysis/vpoint/ProjectiveMatrix.h>
#include <velmo/analysis/vpoint/ProjectiveMatrixEstimator.h>
#include <velmo/analysis/vpoint/VanishingPointFunctions.h>

namespace {

using geometric::Direction;
using geometric::GeolineBase;
using geometric::ProjectiveMatrix;
using geometric::ProjectiveMatrixEstimator;
using FloatPoint = geometric::Geocoordinate<float>;
using Points = std::vector<FloatPoint>;
namespace ublas = boost::numeric::ublas;

// H = transpose(second) takes every second point onto its first point.
void expect_maps_onto(ProjectiveMatrix const& m, Points const& first, Points const& second, double tolerance) {
    // Points multiply the matrix from the left as row vectors, which is why the indices look
    // swapped and the bottom row holds the shift. Dividing by w turns the homogeneous result back
    // into pixels. The second list must be at least as long as the first.
    for (std::size_t i = 0; i < first.size(); ++i) {
        double const x = second[i].x;
        double const y = second[i].y;
        double const w = m.second[0][2] * x + m.second[1][2] * y + m.second[2][2];
        EXPECT_NEAR((m.second[0][0] * x + m.second[1][0] * y + m.second[2][0]) / w, first[i].x, tolerance) << i;
        EXPECT_NEAR((m.second[0][1] * x + m.second[1][1] * y + m.second[2][1]) / w, first[i].y, tolerance) << i;
    }
}

// For square matrices a product equal to the identity in one order implies the same in the other,
// so a single product is enough.
void expect_inverse_pair(ProjectiveMatrix const& m) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            double product = 0.0;
            for (int k = 0; k < 3; ++k)
                product += m.first[r][k] * m.second[k][c];
            EXPECT_NEAR(product, r == c ? 1.0 : 0.0, 1e-9) << r << ", " << c;
        }
    }
}

// The eight unknowns by Gaussian elimination with partial pivoting, all in double.
std::array<double, 8> reference_solve(Points const& first, Points const& second) {
    // Eight equations in eight unknowns; the ninth column holds the right-hand side.
    double a[8][9] = {};
    for (int i = 0; i < 4; ++i) {
        double const x1 = first[i].x, y1 = first[i].y, x2 = second[i].x, y2 = second[i].y;
        // Comes from x1 = (h0*x2 + h1*y2 + h2) / (h6*x2 + h7*y2 + 1), multiplied out so that it is
        // linear in h; row_y does the same for y1. The pair (12, 7) and (0, 0) reduces to h2 = 12
        // and h5 = 7.
        double const row_x[9] = {x2, y2, 1, 0, 0, 0, -x2 * x1, -y2 * x1, x1};
        double const row_y[9] = {0, 0, 0, x2, y2, 1, -x2 * y1, -y2 * y1, y1};
        for (int j = 0; j < 9; ++j) {
            a[i][j] = row_x[j];
            a[4 + i][j] = row_y[j];
        }
    }
    for (int col = 0; col < 8; ++col) {
        // Choosing the largest entry in the column is needed for more than accuracy: a second
        // point at (0, 0) puts a 0 in the first diagonal place, and dividing by it would ruin the
        // solution.
        int pivot = col;
        for (int r = col + 1; r < 8; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        for (int j = 0; j < 9; ++j)
            std::swap(a[col][j], a[pivot][j]);
        // Clears the column above the pivot as well as below it, so the matrix ends up diagonal
        // and no back substitution is needed. The factor is taken before the inner loop overwrites
        // a[r][col].
        for (int r = 0; r < 8; ++r) {
            if (r == col)
                continue;
            double const f = a[r][col] / a[col][col];
            for (int j = col; j < 9; ++j)
                a[r][j] -= f * a[col][j];
        }
    }
    // Each row now holds one unknown, so a single division gives it. A system without a unique
    // solution is not caught here; the caller's point pairs must determine one.
    std::array<double, 8> h{};
    for (int i = 0; i < 8; ++i)
        h[i] = a[i][8] / a[i][i];
    return h;
}

// A new matrix starts as zeros, not as the identity, so set_unit_matrix must be called before it
// can serve as a neutral transform. It fills both halves.
TEST(ProjectiveMatrix, UnitMatrixAndZeroStart) {
    ProjectiveMatrix m;
    EXPECT_EQ(m.first[1][1], 0.0);
    m.set_unit_matrix();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(m.first[r][c], r == c ? 1.0 : 0.0);
            EXPECT_EQ(m.second[r][c], r == c ? 1.0 : 0.0);
        }
    ProjectiveMatrix const copy(m);
    EXPECT_EQ(copy.second[2][2], 1.0);
}

TEST(ProjectiveMatrixEstimator, IdentityFromEqualPairs) {
    Points const square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ProjectiveMatrix m;
    ASSERT_TRUE(ProjectiveMatrixEstimator(100, 100).estimate_matrix_via_correponding_points(square, square, m));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(m.first[r][c], r == c ? 1.0 : 0.0, 1e-15);
            EXPECT_NEAR(m.second[r][c], r == c ? 1.0 : 0.0, 1e-15);
        }
}

TEST(ProjectiveMatrixEstimator, FourPairsMapBack) {
    // Integer coordinates keep the single-precision products of the system exact.
    std::vector<std::array<Points, 2>> const cases = {
        {{{{12, 7}, {611, 33}, {580, 790}, {40, 755}}, {{0, 0}, {599, 0}, {599, 799}, {0, 799}}}},
        {{{{-300, 10}, {999, -75}, {999, 1474}, {0, 1399}}, {{0, 0}, {999, 0}, {999, 1399}, {0, 1399}}}},
        {{{{3, 2}, {17, 5}, {15, 21}, {1, 19}}, {{101, 7}, {230, 12}, {219, 170}, {95, 150}}}},
    };
    ProjectiveMatrixEstimator const estimator(1000, 1400);
    for (std::array<Points, 2> const& c : cases) {
        ProjectiveMatrix m;
        ASSERT_TRUE(estimator.estimate_matrix_via_correponding_points(c[0], c[1], m));
        expect_maps_onto(m, c[0], c[1], 1e-9);
        expect_inverse_pair(m);
        std::array<double, 8> const h = reference_solve(c[0], c[1]);
        // Lists the stored values column by column, because second holds the transpose of the
        // matrix whose unknowns h0 to h7 were solved row by row.
        double const stored[8] = {m.second[0][0], m.second[1][0], m.second[2][0], m.second[0][1],
                                  m.second[1][1], m.second[2][1], m.second[0][2], m.second[1][2]};
        // The tolerance is relative for large values and absolute below 1: a shift of 12 may
        // differ by 1.2e-8, a tiny perspective term by 1e-9.
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(stored[i], h[i], 1e-9 * std::max(1.0, std::fabs(h[i]))) << i;
        // This entry is fixed at 1 rather than solved for, which is what leaves eight unknowns for
        // the eight equations of four pairs.
        EXPECT_EQ(m.second[2][2], 1.0);
    }
}

// Exactly four pairs are accepted, so three, five, unequal and empty lists are refused. Four
// second points at (0, 0) have the right count but repeat the same two equations, so no unique
// solution exists.
TEST(ProjectiveMatrixEstimator, RefusedCorrespondencesLeaveTheMatrix) {
    Points const square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Points const collapsed(4, FloatPoint(0, 0));
    Points const three = {{0, 0}, {1, 0}, {1, 1}};
    Points const five = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 2}};
    ProjectiveMatrixEstimator const estimator(10, 10);
    for (auto const& pair : {std::array<Points, 2>{{square, collapsed}}, std::array<Points, 2>{{three, three}},
                             std::array<Points, 2>{{five, five}}, std::array<Points, 2>{{square, five}},
                             std::array<Points, 2>{{Points(), Points()}}}) {
        ProjectiveMatrix m;
        // One odd value in each half shows that a refused call changes neither.
        m.first[0][0] = 7.0;
        m.second[1][2] = 8.0;
        EXPECT_FALSE(estimator.estimate_matrix_via_correponding_points(pair[0], pair[1], m));
        EXPECT_EQ(m.first[0][0], 7.0);
        EXPECT_EQ(m.second[1][2], 8.0);
    }
}

// The span includes both ends here: x = 0 and x = 100 are refused for a width of 100 and y = 200
// for a height of 200, while x = 101 is accepted.
TEST(ProjectiveMatrixEstimator, VanishingPointWithinItsSpanGivesNoMatrix) {
    ProjectiveMatrixEstimator const estimator(100, 200);
    ProjectiveMatrix m;
    m.first[0][0] = 7.0;
    EXPECT_FALSE(estimator.estimate_projective_matrix({100.0, -500.0}, geometric::HORIZONTAL_DIRECTION, m));
    EXPECT_FALSE(estimator.estimate_projective_matrix({0.0, -500.0}, geometric::HORIZONTAL_DIRECTION, m));
    EXPECT_FALSE(estimator.estimate_projective_matrix({-900.0, 200.0}, geometric::VERTICAL_DIRECTION, m));
    EXPECT_EQ(m.first[0][0], 7.0);
    EXPECT_TRUE(estimator.estimate_projective_matrix({101.0, -500.0}, geometric::HORIZONTAL_DIRECTION, m));
    // A point beyond the span for which no page can be built (undefined x
    // counts as inside the image columns): the identity.
    EXPECT_FALSE(estimator.estimate_projective_matrix({std::nan(""), 50.0}, geometric::HORIZONTAL_DIRECTION, m));
    // This failure differs from the ones above: the matrix left by the successful call is replaced
    // by the identity instead of being kept.
    EXPECT_EQ(m.first[0][0], 1.0);
    EXPECT_EQ(m.second[0][1], 0.0);
    EXPECT_EQ(m.second[2][2], 1.0);
}

// Lines that meet in the vanishing point must come out parallel to the requested axis. Points on
// both sides of the image are tried for each direction.
TEST(ProjectiveMatrixEstimator, LinesThroughTheVanishingPointBecomeParallel) {
    struct Case {
        geometric::Geocoordinate<double> vp;
        Direction direction;
    };
    for (Case const& c : {Case{{-4000.0, 300.0}, geometric::HORIZONTAL_DIRECTION},
                          Case{{5200.0, 900.0}, geometric::HORIZONTAL_DIRECTION},
                          Case{{500.0, 9000.0}, geometric::VERTICAL_DIRECTION},
                          Case{{-300.0, -6000.0}, geometric::VERTICAL_DIRECTION}}) {
        std::vector<GeolineBase> lines;
        for (int i = 0; i < 12; ++i) {
            // Through vp and a point spread over the image.
            double const px = c.direction == geometric::HORIZONTAL_DIRECTION ? 500.0 : 80.0 * i;
            double const py = c.direction == geometric::HORIZONTAL_DIRECTION ? 100.0 * i + 50.0 : 700.0;
            // Written as m*x - y + c = 0, the line needs a finite slope, so px must never equal
            // the x of the vanishing point. The px values are 500, or multiples of 80 up to 880,
            // and none of them matches its case's point.
            double const m = (c.vp.y - py) / (c.vp.x - px);
            lines.emplace_back(m, -1.0, py - m * px);
        }
        ProjectiveMatrix m;
        ASSERT_TRUE(ProjectiveMatrixEstimator(1000, 1400).estimate_projective_matrix(c.vp, c.direction, m));
        EXPECT_LT(geometric::calculate_transformed_line_deviation(lines, m, c.direction), 1e-6);
        // The 12 angles are added behind the existing entry, which gives 13; unlike the coordinate
        // helpers, this function does not clear its output.
        std::vector<double> angles = {-1.0};
        geometric::calculate_transformed_line_angles(m, lines, angles);
        EXPECT_EQ(angles.size(), 13u);
    }
}

// With the identity the angle is that of the line itself: y = x gives 45 and y = -x + 3 gives 135.
// The upright line x = 4 has b = 0, so its slope is undefined and it must still give exactly 90.
TEST(ProjectiveMatrix, TransformedLineAngle) {
    ProjectiveMatrix m;
    m.set_unit_matrix();
    EXPECT_DOUBLE_EQ(geometric::calculate_transformed_line_angle(m, GeolineBase(1.0, -1.0, 0.0)), 45.0);
    EXPECT_DOUBLE_EQ(geometric::calculate_transformed_line_angle(m, GeolineBase(-1.0, -1.0, 3.0)), 135.0);
    EXPECT_EQ(geometric::calculate_transformed_line_angle(m, GeolineBase(1.0, 0.0, -4.0)), 90.0);
    // A transform that swaps a and b turns a horizontal line vertical.
    m.second[0][0] = 0.0;
    // Only second is changed while first stays the identity, so the expected 90 also shows that
    // the angle is taken from second. The line y = 5 has a = 0 and b = -1; after the swap b is 0.
    m.second[0][1] = 1.0;
    m.second[1][0] = 1.0;
    m.second[1][1] = 0.0;
    EXPECT_EQ(geometric::calculate_transformed_line_angle(m, GeolineBase(0.0, -1.0, 5.0)), 90.0);
}

TEST(LinearSystem, SolveAndInvert) {
    ublas::matrix<double> A(3, 3);
    // The 0 in the top left corner forces a row exchange, since elimination cannot start by
    // dividing by it. The solution is (1, 2, 1): 2*2 + 1 = 5, 1 + 2 = 3 and 3*1 + 1 = 4.
    double const values[3][3] = {{0, 2, 1}, {1, 1, 0}, {3, 0, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            A(r, c) = values[r][c];
    ublas::vector<double> b(3);
    b(0) = 5;
    b(1) = 3;
    b(2) = 4;
    ublas::vector<double> x;
    ASSERT_TRUE(geometric::solve_linear_system(A, b, x));
    EXPECT_NEAR(x(0), 1.0, 1e-12);
    EXPECT_NEAR(x(1), 2.0, 1e-12);
    EXPECT_NEAR(x(2), 1.0, 1e-12);

    // The result starts empty and gets its size from the call, as x did above.
    ublas::matrix<double> inverse;
    ASSERT_TRUE(geometric::invert_matrix(A, inverse));
    ublas::matrix<double> const product = ublas::prod(A, inverse);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(product(r, c), r == c ? 1.0 : 0.0, 1e-12);

    // The second row is twice the first, so the determinant 1*4 - 2*2 is 0 and both functions must
    // refuse the matrix.
    ublas::matrix<double> singular(2, 2);
    singular(0, 0) = 1;
    singular(0, 1) = 2;
    singular(1, 0) = 2;
    singular(1, 1) = 4;
    ublas::vector<double> two(2);
    EXPECT_FALSE(geometric::solve_linear_system(singular, two, x));
    ublas::matrix<double> untouched(1, 1);
    untouched(0, 0) = 9;
    EXPECT_FALSE(geometric::invert_matrix(singular, untouched));
    EXPECT_EQ(untouched(0, 0), 9.0);
    // Sizes that do not fit are refused too: a vector of two for a 3 by 3 matrix, and a matrix
    // that is not square.
    EXPECT_FALSE(geometric::solve_linear_system(A, two, x));
    EXPECT_FALSE(geometric::invert_matrix(ublas::matrix<double>(2, 3), untouched));
}

// The output starts longer than the input, so the result is right only if the old entries are
// dropped and the order of the points is kept.
TEST(PointCoordinates, XAndYInOrder) {
    Points const points = {{1, 2}, {3, 4}, {5, 6}};
    std::vector<float> out = {9, 9, 9, 9};
    geometric::obtain_x_coordinates(points, out);
    EXPECT_EQ(out, (std::vector<float>{1, 3, 5}));
    geometric::obtain_y_coordinates(points, out);
    EXPECT_EQ(out, (std::vector<float>{2, 4, 6}));
}

}  // namespace
