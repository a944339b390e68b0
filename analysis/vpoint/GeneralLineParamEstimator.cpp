/*
 * Fits a line to points and tests whether a point lies close to it, as the model used by RANSAC.
 * The latest line and a point buffer are members that calls overwrite, so one instance cannot
 * serve two runs at once.
 */
#include "velmo/analysis/vpoint/GeneralLineParamEstimator.h"

#include <cmath>

#include "velmo/imaging/geometry/GeolineLeastSquare.h"

namespace geometric {

template <class S>
GeneralLineParamEstimator<S>::GeneralLineParamEstimator(double threshold)
    : ParameterEstimator<Geocoordinate<S>, S>(2), squared_threshold_(threshold * threshold) {}

template <class S>
void GeneralLineParamEstimator<S>::fit(std::vector<Geocoordinate<S>*> const& data, std::vector<S>& parameters) {
    points_.clear();
    for (Geocoordinate<S> const* p : data)
        points_.push_back(*p);
    GeolineLeastSquare fitted;
    fitted.fit_line_least_squares(points_);
    line_ = fitted;
    parameters.clear();
    parameters.push_back(line_.a);
    parameters.push_back(line_.b);
    parameters.push_back(line_.c);
}

template <class S>
void GeneralLineParamEstimator<S>::estimate(std::vector<Geocoordinate<S>*>& data, std::vector<S>& parameters) {
    parameters.clear();
    // Too few points leave parameters empty, which RANSAC reads as a try without a model.
    if (data.size() < this->numForEstimate())
        return;
    fit(data, parameters);
}

template <class S>
void GeneralLineParamEstimator<S>::leastSquaresEstimate(std::vector<Geocoordinate<S>*>& data,
                                                        std::vector<S>& parameters) {
    fit(data, parameters);
}

template <class S>
bool GeneralLineParamEstimator<S>::agree(std::vector<S>& parameters, Geocoordinate<S>& data) {
    line_.set_coef(parameters);
    // Dividing by the normal's length gives the true distance: for 3x + 4y - 5 = 0 and the point
    // (3, 4) it is 20 / 5 = 4. A distance equal to the threshold does not agree.
    double const d = std::fabs(line_.a * data.x + line_.b * data.y + line_.c) /
                     std::sqrt(line_.a * line_.a + line_.b * line_.b);
    return squared_threshold_ > d * d;
}

template class GeneralLineParamEstimator<double>;

}  // namespace geometric
