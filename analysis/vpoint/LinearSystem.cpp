/*
 * Solves square linear systems and inverts matrices by LU factorisation with row pivoting. Both
 * functions report a wrong shape or a zero pivot as false.
 */
#include "analysis/vpoint/UblasWithoutChecks.h"

#include "velmo/analysis/vpoint/LinearSystem.h"

namespace geometric {

namespace ublas = boost::numeric::ublas;

bool solve_linear_system(ublas::matrix<double> A, ublas::vector<double> b, ublas::vector<double>& x) {
    if (A.size1() != A.size2() || A.size1() != b.size())
        return false;
    // The substitution works in place, so x starts as the right-hand side and still holds it if
    // the factorisation fails.
    x = b;
    ublas::permutation_matrix<std::size_t> permutation(A.size1());
    if (ublas::lu_factorize(A, permutation) != 0)
        return false;
    ublas::lu_substitute(A, permutation, x);
    return true;
}

bool invert_matrix(ublas::matrix<double> const& A, ublas::matrix<double>& inverse) {
    if (A.size1() != A.size2())
        return false;
    try {
        ublas::matrix<double> factors(A);
        ublas::permutation_matrix<std::size_t> permutation(factors.size1());
        if (ublas::lu_factorize(factors, permutation) != 0)
            return false;
        ublas::matrix<double> result(ublas::identity_matrix<double>(factors.size1()));
        ublas::lu_substitute(factors, permutation, result);
        // Swapping only at the end leaves inverse unchanged on failure, exceptions included.
        inverse.swap(result);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace geometric
