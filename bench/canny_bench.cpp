#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/pixelops/CannyEdgeDetector.h>

#include <benchmark/benchmark.h>

#include "support/SyntheticPage.h"

namespace {

geometric::Geoimage const& page_photo() {
    static velmo_test::SyntheticPage const page = velmo_test::make_page_photo(1500, 2000);
    return page.photo;
}

// Thresholds as the corner search picks them on a smoothed page (a few per
// cent of the mean) and a pair well above the background texture.
void BM_CannyPagePhoto(benchmark::State& state) {
    geometric::Geoimage const& photo = page_photo();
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
