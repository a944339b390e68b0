#ifndef VELMO_BOUNDARY_ESTIMATION_OTSUEDGEEXTRACTOR_H
#define VELMO_BOUNDARY_ESTIMATION_OTSUEDGEEXTRACTOR_H

#include "velmo/boundary/estimation/EdgeExtractor.h"
#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// The regions brighter than their 77 x 77 surroundings, by Otsu's threshold
// (geometric::CornerPreprocessing::perform_adaptive_binarization).
class VELMO_API OTSUEdgeExtractor : public EdgeExtractor {
public:
    OTSUEdgeExtractor() = default;

    // Returns 0; throws as the binarization for a page that is not grey.
    int extract_edges(geometric::Geoimage const& grey, geometric::Geoimage& edges) override;
};

}  // namespace geometric_test

#endif
