/*
 * Hands the grey page to the shared edge detection with one dilation, drops its smoothing flag and
 * returns 0 in every case.
 */
#include "velmo/boundary/estimation/CannyEdgeExtractor.h"

#include "velmo/boundary/estimation/CornerPreprocessing.h"

namespace geometric_test {

int CannyEdgeExtractor::extract_edges(geometric::Geoimage const& grey, geometric::Geoimage& edges) {
    bool smoothed_7 = false;
    geometric::CornerPreprocessing::perform_edge_detection(grey, edges, smoothed_7, 1);
    return 0;
}

}  // namespace geometric_test
