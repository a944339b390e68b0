#ifndef VELMO_BOUNDARY_MODEL_IMAGECROSSSECTIONPROFILING_H
#define VELMO_BOUNDARY_MODEL_IMAGECROSSSECTIONPROFILING_H

#include "velmo/boundary/model/BoundingLine.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/BoundingLine.h"
#include "velmo/imaging/geometry/GeolineBasePoints.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// The grey-level contrast across a page side: the upper median of the pixels
// offset pixels to one side of the line against that of the pixels offset
// pixels to the other, walked from the first to the second point. Positive
// when the page side (right of a left line, below a top line, and so on) is
// the brighter. Top and bottom lines, and unplaced lines within 45 degrees
// of the horizontal, are walked along x; the others along y. 1000 when
// nothing can be measured: fewer than two points, a first point beyond the
// second, or no sample pair inside the image. Only the part of the walk that
// lies in the image is sampled.
template <class T>
class VELMO_API ImageCrossSectionProfiling {
public:
    static int calculate_edge_cross_section_disparity(geometric::Geoimage const& image,
                                                      geometric::GeolineBasePoints<T> const& line, int offset,
                                                      geometric::BoundingLinePosition position);
    static int calculate_edge_cross_section_disparity(geometric::Geoimage const& image, BoundingLine& line,
                                                      int offset);
};

extern template class ImageCrossSectionProfiling<int>;

}  // namespace geometric_test

#endif
