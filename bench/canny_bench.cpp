#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/pixelops/CannyEdgeDetector.h>

#include <benchmark/benchmark.h>

#include "support/SyntheticPage.h"

namespace {

// Thresholds as the corner search picks them on a smoothed page (a few per
// cent of the mean) and a pair well above the background texture.
void BM_CannyPagePhoto(benchmark::State& state) {
    geometric::Geoimage const& photo = velmo_test::working_page_photo();
    int const low = static_cast<int>(state.range(0));
    int const high = static_cast<int>(state.range(1));
    geometric::Geoimage edges;
    for (auto _ : state) {
        geometric::CannyEdgeDetector::perform_edge_detect(low, high, photo, edges);
        benchmark::DoNotOptimize(edges.obtain_buffer());
    }
    state.SetItemsProcessed(state.iterations() * photo.PixelNum());
}

BENCHMARK(BM_CannyPagePhoto)->Args({6, 12})->Args({20, 60})->Unit(benchmark::kMillisecond);

}  // namespace
