#include "velmo/boundary/estimation/BlobBoundaryEstimator.h"

namespace geometric_test {

BlobBoundaryEstimator::BlobBoundaryEstimator(
    std::vector<std::vector<geometric::Geocoordinate<int>>> const& contours_value,
    std::vector<geometric::Geobox<int>> const& boxes_value, BoundingLineArrayWrapper& model_value)
    : status(-1),
      blob_share(0.2f),
      tolerance(3),
      segment_share(0.1f),
      width(model_value.width),
      height(model_value.height),
      contours(contours_value),
      boxes(boxes_value),
      model(model_value) {}

}  // namespace geometric_test
