#ifndef VELMO_ANALYSIS_VPOINT_UBLASWITHOUTCHECKS_H
#define VELMO_ANALYSIS_VPOINT_UBLASWITHOUTCHECKS_H

// uBLAS's debug checks multiply every factorisation out again and throw when an
// ill-conditioned one misses their tolerance, so a debug build would decide
// differently from a release build. Every unit of the library that uses uBLAS
// includes this header before anything else.
#ifndef BOOST_UBLAS_NDEBUG
#define BOOST_UBLAS_NDEBUG
#endif

#include <boost/numeric/ublas/lu.hpp>
#include <boost/numeric/ublas/matrix.hpp>
#include <boost/numeric/ublas/vector.hpp>

#endif
