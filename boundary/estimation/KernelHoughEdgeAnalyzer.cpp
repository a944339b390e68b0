/*
 * Leaves the lines untouched and returns 0 whatever the edges hold.
 */
#include "velmo/boundary/estimation/KernelHoughEdgeAnalyzer.h"

namespace geometric_test {

int KernelHoughEdgeAnalyzer::extract_bounding_lines(geometric::Geoimage const&, BoundingLines&) { return 0; }

}  // namespace geometric_test
