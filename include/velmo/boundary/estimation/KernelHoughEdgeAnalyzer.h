#ifndef VELMO_BOUNDARY_ESTIMATION_KERNELHOUGHEDGEANALYZER_H
#define VELMO_BOUNDARY_ESTIMATION_KERNELHOUGHEDGEANALYZER_H

#include "velmo/boundary/estimation/BoundingLines.h"
#include "velmo/boundary/estimation/EdgeAnalyzer.h"
#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// A placeholder analyzer: it finds no side, so a corner estimator after it fails.
class VELMO_API KernelHoughEdgeAnalyzer : public EdgeAnalyzer {
public:
    KernelHoughEdgeAnalyzer() = default;

    // Returns 0 and leaves lines as they are.
    int extract_bounding_lines(geometric::Geoimage const& edges, BoundingLines& lines) override;
};

}  // namespace geometric_test

#endif
