#ifndef VELMO_BOUNDARY_MODEL_BLOBSIDELISTS_H
#define VELMO_BOUNDARY_MODEL_BLOBSIDELISTS_H

#include <vector>

#include "velmo/imaging/geometry/Geobox.h"
#include "velmo/imaging/geometry/GeolineBasePoints.h"

namespace geometric_test {

// The candidate lines (indices into a blob's lines) of each side of a page,
// first choices and second choices.
struct BlobSideLists {
    std::vector<int> left;
    std::vector<int> top;
    std::vector<int> right;
    std::vector<int> bottom;
    std::vector<int> left2;
    std::vector<int> top2;
    std::vector<int> right2;
    std::vector<int> bottom2;
};

// Places the lines near the reference direction at the top or bottom of the
// blob's box, as first or second choices by how far they lie from it
// (tolerance pixels). Lines on the top or bottom rows of the image are second
// choices, and of the bottom candidates only used when no other is left.
void assign_horizontal_lines(std::vector<geometric::GeolineBasePoints<int>> const& lines,
                             std::vector<int> const& horizontal, geometric::Geobox<int> const& box, int image_height,
                             int tolerance, BlobSideLists& sides);

// Places the other lines at the left or right of the box. On a tilted page
// whose blob does not touch two image borders, right candidates far left of
// the others at mid-height become second choices for the left.
void assign_vertical_lines(std::vector<geometric::GeolineBasePoints<int>> const& lines,
                           std::vector<int> const& vertical, geometric::Geobox<int> const& box, int image_width,
                           int image_height, int tolerance, bool tilted, bool touches_two_borders,
                           BlobSideLists& sides);

}  // namespace geometric_test

#endif
