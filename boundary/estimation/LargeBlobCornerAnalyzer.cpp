#include "velmo/boundary/estimation/LargeBlobCornerAnalyzer.h"

#include <vector>

#include "boundary/model/BoundaryLineConversion.h"
#include "imaging/detail/Checks.h"
#include "velmo/boundary/estimation/AnalysisBlobExtractor.h"
#include "velmo/boundary/estimation/BlobBoundaryEstimator.h"
#include "velmo/boundary/model/BoundingLineArrayWrapper.h"
#include "velmo/imaging/image/GeoimageTypeTransformer.h"
#include "velmo/imaging/pixelops/Color2gray.h"
#include "velmo/imaging/pixelops/GeoMorphIterativeDilation.h"

namespace geometric_test {

using geometric::Geoimage;

namespace {

// The edges as given and three dilations. A Canny edge band needs one or two
// dilations before a side fitted to its outer contour has edge pixels 7
// pixels inside, where the side's contrast is measured; Otsu regions stand at
// once. Every step moves the sides a pixel outwards, so one step more than
// the synthetic page photos needed is the last.
constexpr int kRounds = 4;

Geoimage bitonal_copy(Geoimage const& edges) {
    geometric::detail::require(edges.obtain_type() == Geoimage::BITONAL || edges.obtain_type() == Geoimage::GREY,
                               "the edge image must be bitonal or grey");
    geometric::detail::require_some_pixels(edges);
    if (edges.obtain_type() == Geoimage::BITONAL)
        return edges;
    Geoimage copy;
    geometric::GeoimageTypeTransformer::transform_geo_gray_2_binary(edges, copy);
    return copy;
}

enum class Sides { found, not_yet, only_the_frame };

// Four sides along the image frame are a component that fills the image
// (on a page without visible edges, noise binarized into one piece): no
// page was seen. Their contrast cannot be measured that close to the frame,
// which counts as strong, so the model takes them.
bool on_the_frame(BoundingLineArrayWrapper const& model) {
    for (int position = geometric::LEFT_BOUNDING_LINE; position <= geometric::BOTTOM_BOUNDING_LINE; ++position)
        if (!model.boundaries[static_cast<std::size_t>(position)].is_near_image_border(model.width, model.height))
            return false;
    return true;
}

// The blob boundary estimation on the objects, into a fresh model; when
// four boundaries stand they are appended to lines.
Sides estimate_sides(Geoimage const& objects, Geoimage const& rendering, std::vector<geometric::BoundingLine>& lines) {
    std::vector<std::vector<geometric::Geocoordinate<int>>> contours;
    std::vector<geometric::Geobox<int>> boxes;
    AnalysisBlobExtractor(0.1f, 0.05f, 0.05f, 5).extract_analysis_blobs(objects, contours, boxes);
    BoundingLineArrayWrapper model(objects.Width(), objects.Height(), rendering);
    BlobBoundaryEstimator estimator(contours, boxes, model);
    if (estimator.estimate_blob_lines() != BlobBoundaryEstimator::FOUR_BOUNDARIES ||
        !model.are_four_boundaries_valid())
        return Sides::not_yet;
    if (on_the_frame(model))
        return Sides::only_the_frame;
    append_current_boundaries(model, lines);
    return Sides::found;
}

}  // namespace

int LargeBlobCornerAnalyzer::extract_bounding_lines(Geoimage const& edges, BoundingLines& lines) {
    Geoimage objects = bitonal_copy(edges);
    Geoimage rendering;
    for (int round = 0; round < kRounds; ++round) {
        if (round > 0)
            geometric::GeoMorphIterativeDilation(1, true).dilate_image_iterative(objects);
        geometric::Color2gray().transform_color_gray(objects, rendering);
        Sides const sides = estimate_sides(objects, rendering, lines.lines);
        if (sides == Sides::found)
            return 0;
        if (sides == Sides::only_the_frame)
            return -1;  // dilating cannot show more
    }
    return -1;
}

}  // namespace geometric_test
