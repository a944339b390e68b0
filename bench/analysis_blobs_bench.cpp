/*
 * Times the way from a page photo to its analysis blobs: a generator fills an objects image, and
 * an extractor turns that image into contours and boxes. The benchmark argument picks which of the
 * two object images is made. The photo is shared by all iterations, while the outputs start empty
 * in each one.
 */
#include <velmo/boundary/estimation/AdaptiveContourGenerator.h>
#include <velmo/boundary/estimation/AnalysisBlobExtractor.h>
#include <velmo/imaging/geometry/Geobox.h>
#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/image/Geoimage.h>

#include <benchmark/benchmark.h>

#include <vector>

#include "support/SyntheticPage.h"

namespace {

geometric::Geoimage const& page_photo() {
    // Built on the first call and kept for the whole run. Calling this before the timing loop
    // keeps the synthesis out of the measured time.
    static velmo_test::SyntheticPage const page = velmo_test::make_page_photo(1000, 1333);
    return page.photo;
}

// The objects image of the binarized-image stage (0) or the edge stage (1),
// then its analysis blobs.
void BM_AnalysisBlobs(benchmark::State& state) {
    geometric::Geoimage const& photo = page_photo();
    bool const edges = state.range(0) != 0;
    std::size_t blobs = 0;
    for (auto _ : state) {
        geometric::Geoimage objects;
        // The generator is bound to the output image here, but the generate call below has to run
        // before the extractor reads it.
        geometric_test::AdaptiveContourGenerator generator(photo, objects);
        if (edges)
            generator.generate_edge_objects();
        else
            generator.generate_binary_objects();
        std::vector<std::vector<geometric::Geocoordinate<int>>> contours;
        std::vector<geometric::Geobox<int>> boxes;
        geometric_test::AnalysisBlobExtractor().extract_analysis_blobs(objects, contours, boxes);
        blobs = boxes.size();
        benchmark::DoNotOptimize(contours.data());
    }
    state.counters["blobs"] = static_cast<double>(blobs);
}
BENCHMARK(BM_AnalysisBlobs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
