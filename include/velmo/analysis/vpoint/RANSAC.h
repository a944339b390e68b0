#ifndef VELMO_ANALYSIS_VPOINT_RANSAC_H
#define VELMO_ANALYSIS_VPOINT_RANSAC_H

#include <utility>
#include <vector>

#include "velmo/analysis/vpoint/ParameterEstimator.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// A robust fit of the estimator's model to the data. Draws come from the
// library's generator with seed 0 on every call, so equal input gives equal output.
template <class T, class S>
class VELMO_API RANSAC {
public:
    // Returns the share of the data that agrees with the best model (0.0 when
    // nothing was fitted); parameters become the least-squares model of the best
    // consensus set and inliers its indices, ascending. With use_pairs, try i
    // (i below the number of pairs) takes pairs[i] instead of a random draw; a
    // pair with an index outside the data, or a draw that takes one datum twice,
    // is a try without a model. Fewer data than the estimator needs, or a
    // probability outside (0, 1): 0.0 with inliers empty and parameters as they were.
    // Throws Geometricexception for a null estimator.
    static double compute(std::vector<S>& parameters, ParameterEstimator<T, S>* estimator, std::vector<T>& data,
                          double probability, std::vector<int>& inliers, bool use_pairs,
                          std::vector<std::pair<int, int>> const& pairs);

private:
    static unsigned int choose(unsigned int n, unsigned int m);
};

extern template class VELMO_API RANSAC<Geocoordinate<double>, double>;

}  // namespace geometric

#endif
