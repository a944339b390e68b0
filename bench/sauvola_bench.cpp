/*
 * Times Sauvola binarization of synthetic page photos at two sizes. The benchmarks differ in what
 * the loop contains: with reuse, binarizer and output are built once ahead of it, otherwise anew
 * in each iteration. The photos come from a cache that lasts for the whole run, so making them is
 * not timed.
 */
#include <velmo/imaging/binarization/SauvolaBinarization.h>
#include <velmo/imaging/image/Geoimage.h>

#include <benchmark/benchmark.h>

#include <map>
#include <utility>

#include "support/SyntheticPage.h"

namespace {

geometric::Geoimage const& page_photo(int width, int height) {
    static std::map<std::pair<int, int>, velmo_test::SyntheticPage> pages;
    auto it = pages.find({width, height});
    // A photo is made on the first request for its size. Later insertions leave the map's elements
    // in place, so returned references stay valid.
    if (it == pages.end())
        it = pages.emplace(std::make_pair(width, height), velmo_test::make_page_photo(width, height)).first;
    return it->second.photo;
}

// One binarizer and output reused, as a handle that binarizes page after
// page: its buffers are warm. Optionally without smoothing and despeckling,
// the thresholding alone.
void run_reused(benchmark::State& state, bool whole) {
    geometric::Geoimage const& photo = page_photo(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    geometric::Geoimage out;
    geometric::SauvolaBinarization sauvola(&photo, &out);
    // One switch drives both flags, so the two reused benchmarks differ in nothing else.
    sauvola.para.smoothing_flag = whole;
    sauvola.despeckle_flag = whole;
    for (auto _ : state) {
        sauvola.run_binarization();
        benchmark::DoNotOptimize(out.begin());
    }
    // An item is one pixel of the photo, which makes the rates of the two sizes comparable.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * photo.PixelNum());
}

void BM_SauvolaReused(benchmark::State& state) { run_reused(state, true); }
BENCHMARK(BM_SauvolaReused)->Args({1000, 1333})->Args({3000, 4000})->Unit(benchmark::kMillisecond);

void BM_SauvolaThresholdOnly(benchmark::State& state) { run_reused(state, false); }
BENCHMARK(BM_SauvolaThresholdOnly)->Args({1000, 1333})->Args({3000, 4000})->Unit(benchmark::kMillisecond);

// A fresh binarizer and output every time: every buffer is allocated anew.
void BM_SauvolaFresh(benchmark::State& state) {
    geometric::Geoimage const& photo = page_photo(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // Declared inside the loop, both objects are also destroyed in it, so releasing their
        // memory is timed as well.
        geometric::Geoimage out;
        geometric::SauvolaBinarization sauvola(&photo, &out);
        sauvola.run_binarization();
        benchmark::DoNotOptimize(out.begin());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * photo.PixelNum());
}
BENCHMARK(BM_SauvolaFresh)->Args({1000, 1333})->Args({3000, 4000})->Unit(benchmark::kMillisecond);

}  // namespace
