#ifndef VELMO_BOUNDARY_ESTIMATION_BOUNDINGCORNERFACTORY_H
#define VELMO_BOUNDARY_ESTIMATION_BOUNDINGCORNERFACTORY_H

#include <boost/shared_ptr.hpp>

#include "velmo/boundary/estimation/BoundinglineCornersEstimator.h"
#include "velmo/boundary/estimation/EdgeAnalyzer.h"
#include "velmo/boundary/estimation/EdgeExtractor.h"

namespace geometric_test {

// The three strategies of a bounding-edge registration, by method: 1 Canny
// edges and Hough lines, 2 Otsu regions and Hough lines, 4 Canny edges and
// large blobs, 5 Otsu regions and large blobs, each with the strict corner
// estimator. Any other method holds no strategies.
class BoundingCornerFactory {
public:
    explicit BoundingCornerFactory(int method);

    // All three strategies are there.
    bool is_complete() const { return extractor && analyzer && estimator; }

    boost::shared_ptr<EdgeExtractor> extractor;
    boost::shared_ptr<EdgeAnalyzer> analyzer;
    boost::shared_ptr<BoundinglineCornersEstimator> estimator;
};

}  // namespace geometric_test

#endif
