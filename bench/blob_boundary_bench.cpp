/*
 * Times the boundary estimation in two ways on the same photo. One benchmark prepares the blobs
 * before its loop, so that only the estimator and its model are measured; the other makes objects
 * image and blobs anew in each iteration. For the same argument, the difference is roughly the
 * cost of producing the blobs. Both report the estimator's return value from the last iteration as
 * a counter.
 */
#include <velmo/boundary/estimation/AdaptiveContourGenerator.h>
#include <velmo/boundary/estimation/AnalysisBlobExtractor.h>
#include <velmo/boundary/estimation/BlobBoundaryEstimator.h>
#include <velmo/boundary/model/BoundingLineArrayWrapper.h>
#include <velmo/imaging/geometry/Geobox.h>
#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/image/Geoimage.h>

#include <benchmark/benchmark.h>

#include <vector>

#include "support/SyntheticPage.h"

namespace {

using Contours = std::vector<std::vector<geometric::Geocoordinate<int>>>;
using Boxes = std::vector<geometric::Geobox<int>>;

geometric::Geoimage const& page_photo() {
    static velmo_test::SyntheticPage const page = velmo_test::make_page_photo(1000, 1333);
    return page.photo;
}

// The analysis blobs of the binarized-image stage (0) or the edge stage (1).
void analysis_blobs(bool edges, Contours& contours, Boxes& boxes) {
    geometric::Geoimage objects;
    geometric_test::AdaptiveContourGenerator generator(page_photo(), objects);
    if (edges)
        generator.generate_edge_objects();
    else
        generator.generate_binary_objects();
    geometric_test::AnalysisBlobExtractor().extract_analysis_blobs(objects, contours, boxes);
}

int estimate(Contours const& contours, Boxes const& boxes) {
    geometric::Geoimage const& photo = page_photo();
    // A new model for each call, so that no lines from an earlier iteration can influence this
    // one. Its construction therefore counts as part of the estimation time.
    geometric_test::BoundingLineArrayWrapper model(photo.Width(), photo.Height(), photo);
    geometric_test::BlobBoundaryEstimator estimator(contours, boxes, model);
    return estimator.estimate_blob_lines();
}

// The estimation alone, on the blobs of one objects image: selection,
// contour lines, boundary assignment and the model's tests.
void BM_BlobBoundaryEstimation(benchmark::State& state) {
    Contours contours;
    Boxes boxes;
    // Done once, outside the loop. The estimate function takes both vectors by const reference, so
    // every iteration works on the same input.
    analysis_blobs(state.range(0) != 0, contours, boxes);
    int result = 0;
    for (auto _ : state) {
        result = estimate(contours, boxes);
        benchmark::DoNotOptimize(result);
    }
    state.counters["blobs"] = static_cast<double>(boxes.size());
    state.counters["result"] = result;
}
BENCHMARK(BM_BlobBoundaryEstimation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A whole blob stage: objects image, analysis blobs and the estimation.
void BM_BlobBoundaryStage(benchmark::State& state) {
    int result = 0;
    for (auto _ : state) {
        // Declared inside the loop so that each iteration starts with empty vectors; their
        // allocation and release belong to the measured stage.
        Contours contours;
        Boxes boxes;
        analysis_blobs(state.range(0) != 0, contours, boxes);
        result = estimate(contours, boxes);
        benchmark::DoNotOptimize(result);
    }
    state.counters["result"] = result;
}
BENCHMARK(BM_BlobBoundaryStage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
