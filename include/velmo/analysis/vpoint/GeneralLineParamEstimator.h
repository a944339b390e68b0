#ifndef VELMO_ANALYSIS_VPOINT_GENERALLINEPARAMESTIMATOR_H
#define VELMO_ANALYSIS_VPOINT_GENERALLINEPARAMESTIMATOR_H

#include <vector>

#include "velmo/analysis/vpoint/ParameterEstimator.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// The straight-line model of RANSAC: parameters (a, b, c) of a·x + b·y + c = 0,
// fitted by least squares; a point agrees when it lies closer than the threshold.
template <class S>
class VELMO_API GeneralLineParamEstimator : public ParameterEstimator<Geocoordinate<S>, S> {
public:
    explicit GeneralLineParamEstimator(double threshold);

    // Fewer than two points give no parameters.
    void estimate(std::vector<Geocoordinate<S>*>& data, std::vector<S>& parameters) override;
    void leastSquaresEstimate(std::vector<Geocoordinate<S>*>& data, std::vector<S>& parameters) override;
    // Takes the line from the parameters (at least three); strictly closer than the threshold agrees.
    bool agree(std::vector<S>& parameters, Geocoordinate<S>& data) override;

    GeolineBase const& line() const { return line_; }

private:
    void fit(std::vector<Geocoordinate<S>*> const& data, std::vector<S>& parameters);

    GeolineBase line_;
    double squared_threshold_;
    // The points of the fit, kept so that a try allocates nothing.
    std::vector<Geocoordinate<S>> points_;
};

extern template class VELMO_API GeneralLineParamEstimator<double>;

}  // namespace geometric

#endif
