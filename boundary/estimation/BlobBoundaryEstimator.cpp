/*
 * Looks for the page boundaries among the analysis blobs. BlobSelector ranks the blobs,
 * ContourLineFitter turns the contour of each usable one into lines, and the first blob whose
 * lines give four boundaries ends the search. If none does, the candidate sets held in the model
 * decide. status starts at -1 and becomes 0 for four boundaries from one set or 2 for a
 * combination; it stays -1 for the weaker outcomes.
 */
#include "velmo/boundary/estimation/BlobBoundaryEstimator.h"

#include <algorithm>

#include "boundary/estimation/BlobSelector.h"
#include "boundary/estimation/ContourLineFitter.h"
#include "imaging/detail/Truncation.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric_test {

using geometric::Geocoordinate;
using geometric::GeolineBasePoints;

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

BlobBoundaryEstimator::BlobLineEstimationStatus BlobBoundaryEstimator::estimate_blob_lines() {
    if (contours.size() != boxes.size())
        throw geometric::Geometricexception("the analysis blobs need one contour per box");
    // segment_share is used twice: here as the selector's thinness limit and later as the shortest
    // line length.
    std::vector<BlobSelector::SelectedBlob> const selection =
        BlobSelector(contours, boxes, width, height, blob_share, segment_share).select();
    std::vector<GeolineBasePoints<int>> lines;
    // The order of the selection matters, since later blobs are not tried once one succeeds.
    for (SelectedBlob const& entry : selection) {
        if (entry.usability == 0)
            continue;
        lines.clear();
        estimate_lines_from_contour(contours[entry.blob_index], lines);
        if (lines.empty())
            continue;
        if (estimate_blob_boundaries(entry, lines) == FOUR_BOUNDARIES) {
            status = 0;
            return FOUR_BOUNDARIES;
        }
    }
    return choose_among_candidate_sets();
}

// No blob gave four ready boundaries by itself: the smallest complete
// candidate set, unless the candidate sets combine into four.
BlobBoundaryEstimator::BlobLineEstimationStatus BlobBoundaryEstimator::choose_among_candidate_sets() {
    std::vector<int> starts;
    if (model.is_small_polygon_candiate_boundary_available(starts)) {
        model.replace_with_small_polygon_candiate_boundary(starts);
        // The combination works on a cleared model, so the small polygon is copied first and put
        // back if the combination fails.
        BoundingLineArrayWrapper const smallest(model);
        model.clear_current_boundaries();
        if (model.combine_multiple_candidate_boundaries()) {
            status = 2;
        } else {
            model = smallest;
            status = 0;
        }
        return FOUR_BOUNDARIES;
    }
    if (model.combine_multiple_candidate_boundaries()) {
        status = 2;
        return FOUR_BOUNDARIES;
    }
    if (model.is_cross_boundaries_ready())
        return CROSS_BOUNDARIES;
    // Boundaries that form neither a crossing pair nor a ready single one are cleared, so no
    // partial result stays in the model.
    if (!model.is_single_boundary_ready())
        model.clear_current_boundaries();
    return AT_MOST_ONE_BOUNDARY;
}

void BlobBoundaryEstimator::estimate_lines_from_contour(std::vector<Geocoordinate<int>> const& contour,
                                                        std::vector<GeolineBasePoints<int>>& lines) const {
    float const shorter_side = static_cast<float>(std::min(width, height));
    // The minimum length follows the shorter side: an 800 by 605 image with a share of 0.1 gives
    // 60.5, cut to 60.
    int const min_length = geometric::detail::truncate_saturating<int>(shorter_side * segment_share);
    ContourLineFitter(tolerance, min_length).fit_lines(contour, lines);
}

}  // namespace geometric_test
