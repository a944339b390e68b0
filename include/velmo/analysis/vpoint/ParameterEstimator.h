#ifndef VELMO_ANALYSIS_VPOINT_PARAMETERESTIMATOR_H
#define VELMO_ANALYSIS_VPOINT_PARAMETERESTIMATOR_H

#include <vector>

#include "velmo/export.h"

namespace geometric {

// A model that RANSAC fits: an exact estimate from a minimal draw, a least-squares
// estimate from a consensus set, and the test whether one datum agrees with a model.
template <class T, class S>
class VELMO_API ParameterEstimator {
public:
    // count: how many data an exact estimate needs.
    explicit ParameterEstimator(unsigned int count) : minimum_data_count(count) {}
    ParameterEstimator(ParameterEstimator const&) = default;
    ParameterEstimator& operator=(ParameterEstimator const&) = default;

    // An empty result marks a draw that gives no model.
    virtual void estimate(std::vector<T*>& data, std::vector<S>& parameters) = 0;
    virtual void leastSquaresEstimate(std::vector<T*>& data, std::vector<S>& parameters) = 0;
    virtual bool agree(std::vector<S>& parameters, T& data) = 0;
    // Declared after the operations so that they keep the first three slots;
    // virtual, so an estimator may be deleted through this base.
    virtual ~ParameterEstimator() = default;

    unsigned int numForEstimate() const { return minimum_data_count; }

protected:
    unsigned int minimum_data_count;
};

}  // namespace geometric

#endif
