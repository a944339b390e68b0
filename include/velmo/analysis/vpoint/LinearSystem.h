#ifndef VELMO_ANALYSIS_VPOINT_LINEARSYSTEM_H
#define VELMO_ANALYSIS_VPOINT_LINEARSYSTEM_H

#include <boost/numeric/ublas/matrix.hpp>
#include <boost/numeric/ublas/vector.hpp>

#include "velmo/export.h"

namespace geometric {

// Solves A·x = b by LU factorisation with partial pivoting. False for a
// singular matrix (an exact zero pivot) or sizes that do not fit together.
VELMO_API bool solve_linear_system(boost::numeric::ublas::matrix<double> A, boost::numeric::ublas::vector<double> b,
                                   boost::numeric::ublas::vector<double>& x);

// The inverse of a square matrix by LU factorisation with partial pivoting.
// False, with inverse untouched, for a singular or non-square matrix or when
// the factorisation throws.
VELMO_API bool invert_matrix(boost::numeric::ublas::matrix<double> const& A,
                             boost::numeric::ublas::matrix<double>& inverse);

}  // namespace geometric

#endif
