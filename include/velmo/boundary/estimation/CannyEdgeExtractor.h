#ifndef VELMO_BOUNDARY_ESTIMATION_CANNYEDGEEXTRACTOR_H
#define VELMO_BOUNDARY_ESTIMATION_CANNYEDGEEXTRACTOR_H

#include "velmo/boundary/estimation/EdgeExtractor.h"
#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// Canny edges of the page, smoothed by its noise and dilated once
// (geometric::CornerPreprocessing::perform_edge_detection).
class VELMO_API CannyEdgeExtractor : public EdgeExtractor {
public:
    CannyEdgeExtractor() = default;

    // Returns 0; throws as the edge detection for a page that is not grey.
    int extract_edges(geometric::Geoimage const& grey, geometric::Geoimage& edges) override;
};

}  // namespace geometric_test

#endif
