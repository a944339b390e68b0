#ifndef VELMO_BOUNDARY_ESTIMATION_ANALYSISBLOBEXTRACTOR_H
#define VELMO_BOUNDARY_ESTIMATION_ANALYSISBLOBEXTRACTOR_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geobox.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// The large connected components of an objects image, as analysis blobs for
// the boundary estimation: each blob's traced outer contour and its box.
class VELMO_API AnalysisBlobExtractor {
public:
    AnalysisBlobExtractor() : area_share(0.1f), width_share(0.05f), height_share(0.05f), reserved(5) {}
    AnalysisBlobExtractor(float area, float width, float height, int reserved_value)
        : area_share(area), width_share(width), height_share(height), reserved(reserved_value) {}

    // Labels the image (bitonal, or 8-bit with non-zero foreground;
    // 8-connected) and appends, in component order, the contour (every
    // point) and the box of each component that is large in box area, box
    // width or box height. Returns 0.
    int extract_analysis_blobs(geometric::Geoimage const& binary,
                               std::vector<std::vector<geometric::Geocoordinate<int>>>& contours,
                               std::vector<geometric::Geobox<int>>& boxes);

    float area_share;    // of the image area, reached by a large box
    float width_share;   // of the image width, reached by a large box
    float height_share;  // of the image height, reached by a large box
    int reserved;        // read by no extraction
};

}  // namespace geometric_test

#endif
