// The line-segment detector on grey page photos of two working sizes.
#include <velmo/velmo.h>

#include "support/SyntheticPage.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SearchForLineSegments(benchmark::State& state) {
    velmo_test::SyntheticPage const page =
        velmo_test::make_page_photo(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The header borrows the photo's pixels, so page has to outlive the loop.
    GeoImageHeader const header{page.photo.Width(), page.photo.Height(), 300, 300, 1, 0, page.photo.obtain_buffer()};
    // One detector handle serves all iterations, so its creation is not timed.
    void* const handle = lsd_create();
    int count = 0;
    for (auto _ : state) {
        double* const lines = search_for_line_segments(handle, &header, &count);
        benchmark::DoNotOptimize(lines);
        // Each search hands back its own array, which is released before the next one; the release
        // is part of the measured time.
        clean_lines(lines);
    }
    destroy_lsd(handle);
    state.counters["segments"] = count;
}

}  // namespace

BENCHMARK(BM_SearchForLineSegments)->Args({1000, 1333})->Args({3000, 4000})->Unit(benchmark::kMillisecond);
