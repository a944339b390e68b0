#include "velmo/boundary/estimation/BlobBoundaryEstimator.h"

#include <algorithm>

#include "boundary/estimation/BlobSelector.h"
#include "boundary/estimation/ContourLineFitter.h"
#include "imaging/detail/Truncation.h"

namespace geometric_test {

using geometric::Geocoordinate;
using geometric::GeolineBasePoints;

BlobBoundaryEstimator::BlobBoundaryEstimator(std::vector<std::vector<Geocoordinate<int>>> const& contours_value,
                                             std::vector<geometric::Geobox<int>> const& boxes_value,
                                             BoundingLineArrayWrapper& model_value)
    : status(-1),
      blob_share(0.2f),
      tolerance(3),
      segment_share(0.1f),
      width(model_value.width),
      height(model_value.height),
      contours(contours_value),
      boxes(boxes_value),
      model(model_value) {}

void BlobBoundaryEstimator::estimate_lines_from_contour(std::vector<Geocoordinate<int>> const& contour,
                                                        std::vector<GeolineBasePoints<int>>& lines) const {
    float const shorter_side = static_cast<float>(std::min(width, height));
    int const min_length = geometric::detail::truncate_saturating<int>(shorter_side * segment_share);
    ContourLineFitter(tolerance, min_length).fit_lines(contour, lines);
}

}  // namespace geometric_test
