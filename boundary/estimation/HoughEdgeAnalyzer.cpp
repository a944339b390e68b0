/*
 * Collects the boundary coordinates of the large edge blobs and lets a Hough transform sized to
 * the image derive bounding lines from them. Returns 1 on success and -1 otherwise; without a
 * large blob the transform gets empty lists.
 */
#include "velmo/boundary/estimation/HoughEdgeAnalyzer.h"

#include <vector>

#include "velmo/analysis/hough/HoughTransform.h"
#include "velmo/boundary/estimation/LargeBlobExtractor.h"

namespace geometric_test {

int HoughEdgeAnalyzer::extract_bounding_lines(geometric::Geoimage const& edges, BoundingLines& lines) {
    std::vector<int> xs;
    std::vector<int> ys;
    LargeBlobExtractor(edges).obtain_large_blob(edges, xs, ys);
    geometric::HoughTransform hough(edges.Width(), edges.Height());
    std::vector<geometric::BoundingLine> candidates;
    bool horizontal = false;
    return hough.get_bounding_lines(xs, ys, lines.lines, candidates, horizontal) ? 1 : -1;
}

}  // namespace geometric_test
