#ifndef VELMO_ANALYSIS_VPOINT_RANSACTRIES_H
#define VELMO_ANALYSIS_VPOINT_RANSACTRIES_H

#include <cstddef>

namespace geometric {

// The number of m-subsets of n, computed in double and saturated at UINT_MAX.
unsigned int count_subsets(unsigned int n, unsigned int m);

// The tries a consensus of `votes` among n data calls for, for draws of k and a
// success probability whose log(1 - p) is log_failure; added_pairs is added and
// the result never exceeds all_tries. A quotient that an int cannot hold (NaN,
// infinite, 2^31 or more) or that is not below all_tries gives all_tries.
unsigned int adaptive_tries(double log_failure, std::size_t votes, std::size_t n, unsigned int k,
                            std::size_t added_pairs, unsigned int all_tries);

}  // namespace geometric

#endif
