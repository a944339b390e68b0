#ifndef VELMO_BOUNDARY_ESTIMATION_HOUGHEDGEANALYZER_H
#define VELMO_BOUNDARY_ESTIMATION_HOUGHEDGEANALYZER_H

#include "velmo/boundary/estimation/BoundingLines.h"
#include "velmo/boundary/estimation/EdgeAnalyzer.h"
#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// The four page sides by the Hough page-boundary search over the contour
// points of the edge image's large components.
class VELMO_API HoughEdgeAnalyzer : public EdgeAnalyzer {
public:
    HoughEdgeAnalyzer() = default;

    // 1 when four sides were found (lines.lines then holds them, positioned),
    // else -1 (lines.lines may hold the sides found before the search gave
    // up). The edge image is bitonal, or 8-bit with non-zero edges.
    int extract_bounding_lines(geometric::Geoimage const& edges, BoundingLines& lines) override;
};

}  // namespace geometric_test

#endif
