#ifndef VELMO_BOUNDARY_ESTIMATION_LARGEBLOBCORNERANALYZER_H
#define VELMO_BOUNDARY_ESTIMATION_LARGEBLOBCORNERANALYZER_H

#include "velmo/boundary/estimation/BoundingLines.h"
#include "velmo/boundary/estimation/EdgeAnalyzer.h"
#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// The four page sides from the contours of the edge image's large
// components, by the blob boundary estimation, on a private copy of the
// edge image that is dilated a step at a time until the sides stand.
class VELMO_API LargeBlobCornerAnalyzer : public EdgeAnalyzer {
public:
    LargeBlobCornerAnalyzer() = default;

    // Each round takes the analysis blobs of the copy and runs the blob
    // boundary estimation on a fresh four-boundary model, which measures
    // contrast on the copy drawn in grey (255 on the edges). When four
    // boundaries stand, they are appended to lines.lines (left, top, right,
    // bottom; the first end point the upper end of a vertical side, the
    // left end of a horizontal one) and the result is 0, unless all four
    // run along the image frame (a component that fills the image: no page
    // seen), which gives -1 at once. Otherwise the copy is dilated by one
    // step for the next round: four rounds in all (the edges as given and
    // three dilations), then -1 with lines as they were.
    // The edge image is bitonal, or 8-bit grey with non-zero edges, and
    // stays as it is; any other image, or one without pixels, throws
    // geometric::Geometricexception.
    int extract_bounding_lines(geometric::Geoimage const& edges, BoundingLines& lines) override;
};

}  // namespace geometric_test

#endif
