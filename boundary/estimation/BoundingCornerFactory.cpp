/*
 * Builds the matching edge extractor, edge analyzer and corner estimator for a method number. Two
 * switches choose the first two independently, and both must accept the same numbers, or the set
 * would be incomplete.
 */
#include "boundary/estimation/BoundingCornerFactory.h"

#include <boost/make_shared.hpp>

#include "velmo/boundary/estimation/CannyEdgeExtractor.h"
#include "velmo/boundary/estimation/HoughEdgeAnalyzer.h"
#include "velmo/boundary/estimation/LargeBlobCornerAnalyzer.h"
#include "velmo/boundary/estimation/OTSUEdgeExtractor.h"
#include "velmo/boundary/estimation/StrictBoundinglineCornerEstimator.h"

namespace geometric_test {

namespace {

boost::shared_ptr<EdgeExtractor> extractor_for(int method) {
    switch (method) {
    case 1:
    case 4:
        return boost::make_shared<CannyEdgeExtractor>();
    case 2:
    case 5:
        return boost::make_shared<OTSUEdgeExtractor>();
    default:
        // Unlisted numbers, 3 among them, give a null pointer here and in analyzer_for.
        return {};
    }
}

boost::shared_ptr<EdgeAnalyzer> analyzer_for(int method) {
    switch (method) {
    case 1:
    case 2:
        return boost::make_shared<HoughEdgeAnalyzer>();
    case 4:
    case 5:
        return boost::make_shared<LargeBlobCornerAnalyzer>();
    default:
        return {};
    }
}

}  // namespace

BoundingCornerFactory::BoundingCornerFactory(int method)
    : extractor(extractor_for(method)), analyzer(analyzer_for(method)) {
    // The estimator does not depend on the method, so it is tied to the extractor; an unknown
    // method thus leaves all three pointers null.
    if (extractor)
        estimator = boost::make_shared<StrictBoundinglineCornerEstimator>();
}

}  // namespace geometric_test
