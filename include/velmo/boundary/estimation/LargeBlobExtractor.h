#ifndef VELMO_BOUNDARY_ESTIMATION_LARGEBLOBEXTRACTOR_H
#define VELMO_BOUNDARY_ESTIMATION_LARGEBLOBEXTRACTOR_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/components/ConnectedComponentCalculator.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// What makes a component large in an image of width x height pixels.
struct VELMO_API LargeBlobExtractorPara {
    LargeBlobExtractorPara(int width, int height);

    float minimum_area;    // box area, 0.1 of the image area
    float minimum_width;   // box width, 0.05 of the image width
    float minimum_height;  // box height, 0.05 of the image height
    float area_bound;      // 0.25 of the image area; read by no operation here
    int maximum_count;     // 3
};

// The boundary points of the large connected components of a bitonal image,
// for the Hough page-side search.
class VELMO_API LargeBlobExtractor {
public:
    // The parameters of the image's size.
    explicit LargeBlobExtractor(geometric::Geoimage const& image);

    // Labels the image (bitonal, or 8-bit with non-zero foreground;
    // 8-connected) and appends to xs and ys the outer contour points of every
    // component that is large by box area, box width or box height, in
    // component order. False, with nothing appended, when none is.
    bool obtain_large_blob(geometric::Geoimage const& bitonal, std::vector<int>& xs, std::vector<int>& ys);

    LargeBlobExtractorPara para;

private:
    // Appends the contours (points at x or y = 1 left out) of the components
    // whose running indices are listed; sorts the indices.
    void create_contours_for_selected_blobs(geometric::ConnectedComponentCalculator& components,
                                            std::vector<int>& indices, std::vector<int>& xs, std::vector<int>& ys);
};

}  // namespace geometric_test

#endif
