/*
 * Measures Otsu thresholding, full binarization and contour tracing on the shared working page
 * photo. The first two report throughput in input bytes. The contour benchmark prepares a
 * despeckled binary page, labels it and picks the large components before its loop, so that only
 * the tracing is timed.
 */
#include <velmo/imaging/binarization/OtsuBinarization.h>
#include <velmo/imaging/components/BinaryConnectedComponent.h>
#include <velmo/imaging/components/ConnectedComponentCalculator.h>
#include <velmo/imaging/image/Geoimage.h>

#include <benchmark/benchmark.h>

#include <vector>

#include "support/SyntheticPage.h"

namespace {

// The binarizer gets the addresses of both images, and the despeckle flag must be set before the
// run. The result is returned by value, so it does not depend on the local binarizer.
geometric::Geoimage otsu_of(geometric::Geoimage const& page, bool despeckle) {
    geometric::Geoimage out;
    geometric::OtsuBinarization otsu(&page, &out);
    otsu.despeckle_flag = despeckle;
    otsu.run_binarization();
    return out;
}

void BM_OtsuThreshold(benchmark::State& state) {
    geometric::Geoimage const& photo = velmo_test::working_page_photo();
    for (auto _ : state) {
        unsigned char threshold = 0;
        geometric::OtsuBinarization::obtain_threshold(photo, threshold);
        benchmark::DoNotOptimize(threshold);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * photo.size());
}
BENCHMARK(BM_OtsuThreshold)->Unit(benchmark::kMillisecond);

// Threshold and bitonal output, without and with despeckling.
void BM_OtsuBinarization(benchmark::State& state) {
    geometric::Geoimage const& photo = velmo_test::working_page_photo();
    bool const despeckle = state.range(0) != 0;
    // Output and binarizer are kept across iterations, so each run writes to the same image,
    // unlike a one-off binarization that begins with an empty one.
    geometric::Geoimage out;
    geometric::OtsuBinarization otsu(&photo, &out);
    otsu.despeckle_flag = despeckle;
    for (auto _ : state) {
        otsu.run_binarization();
        benchmark::DoNotOptimize(out.begin());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * photo.size());
}
BENCHMARK(BM_OtsuBinarization)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Contours of the components of at least 1000 pixels of the binarized page.
void BM_LargeComponentContours(benchmark::State& state) {
    geometric::Geoimage const binary = otsu_of(velmo_test::working_page_photo(), true);
    geometric::ConnectedComponentCalculator components;
    components.formulate_connected_components(binary);
    // These pointers refer to components held by the calculator. It must stay alive and must not
    // be labelled again while they are in use.
    std::vector<geometric::BinaryConnectedComponent const*> large;
    for (geometric::BinaryConnectedComponentIterator it = components.begin(); it != components.end(); ++it)
        if (it->count_pixel() >= 1000)
            large.push_back(&*it);
    std::vector<int> xs;
    std::vector<int> ys;
    for (auto _ : state) {
        // Tracing appends to the vectors, so without clearing, the points of all iterations would
        // pile up. Clearing keeps the capacity, so later iterations hardly need to allocate.
        xs.clear();
        ys.clear();
        for (geometric::BinaryConnectedComponent const* component : large)
            component->get_boundary(xs, ys, true);
        benchmark::DoNotOptimize(xs.data());
    }
    state.counters["components"] = static_cast<double>(large.size());
    // Points of the last iteration only, summed over all large components.
    state.counters["points"] = static_cast<double>(xs.size());
}
BENCHMARK(BM_LargeComponentContours)->Unit(benchmark::kMillisecond);

}  // namespace
