/*
 * Binarizes the grey page against its mean over a window of 77 into edges, and returns 0 in every
 * case.
 */
#include "velmo/boundary/estimation/OTSUEdgeExtractor.h"

#include "velmo/boundary/estimation/CornerPreprocessing.h"

namespace geometric_test {

int OTSUEdgeExtractor::extract_edges(geometric::Geoimage const& grey, geometric::Geoimage& edges) {
    geometric::CornerPreprocessing::perform_adaptive_binarization(grey, edges, 77);
    return 0;
}

}  // namespace geometric_test
