/*
 * Measures the library's pixel operations alone on images of random bytes: grey conversion,
 * integer downsampling and three mean filters. Each benchmark makes its input before the loop and
 * writes into one output that is reused, so the loop holds little besides the operation.
 * Afterwards count_bytes() turns the iterations into throughput, measured on the input.
 */
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/pixelops/AverageFiltering.h>
#include <velmo/imaging/pixelops/Color2gray.h>
#include <velmo/imaging/pixelops/ImageIntegerDownSampling.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

namespace {

using geometric::Geoimage;

// A full-size page: 4000 x 3000 pixels.
constexpr int page_width = 4000;
constexpr int page_height = 3000;

Geoimage noise_image(int width, int height, Geoimage::ImageType type) {
    // The constructor takes the height before the width, the reverse of this function's
    // parameters.
    Geoimage image(height, width, type);
    // The fixed seed gives the same bytes in every run, so timings of different runs refer to the
    // same input.
    std::mt19937 generator(1);
    for (unsigned char* p = image.begin(); p != image.end(); ++p)
        *p = static_cast<unsigned char>(generator());
    return image;
}

void count_bytes(benchmark::State& state, Geoimage const& in) {
    // The cast comes before the product because an int would overflow: 200 iterations over 12
    // million pixels already make 2.4 billion.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * in.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * in.PixelNum());
}

void grey_conversion(benchmark::State& state, Geoimage::ImageType type) {
    Geoimage const page = noise_image(page_width, page_height, type);
    Geoimage grey;
    geometric::Color2gray const converter;
    for (auto _ : state) {
        converter.transform_color_gray(page, grey);
        // Using the result's address keeps the optimizer from dropping the call as unused work.
        benchmark::DoNotOptimize(grey.begin());
    }
    count_bytes(state, page);
}

void BM_GreyFromColour(benchmark::State& state) { grey_conversion(state, Geoimage::COLOR); }
void BM_GreyFromFourByte(benchmark::State& state) { grey_conversion(state, Geoimage::BGRA); }

void BM_DownSamplingCombined(benchmark::State& state) {
    int const rate = static_cast<int>(state.range(0));
    Geoimage const page = noise_image(page_width, page_height, Geoimage::GREY);
    Geoimage reduced;
    for (auto _ : state) {
        geometric::ImageIntegerDownSampling::DownSamplingCombined(page, reduced, rate);
        benchmark::DoNotOptimize(reduced.begin());
    }
    count_bytes(state, page);
}

// The filter is a template argument, so each method is registered as a benchmark of its own with
// the same window sizes.
template <void (*filter)(Geoimage const&, Geoimage&, int, int)>
void BM_Mean(benchmark::State& state) {
    int const window = static_cast<int>(state.range(0));
    Geoimage const page = noise_image(1500, 2000, Geoimage::GREY);
    Geoimage mean;
    for (auto _ : state) {
        filter(page, mean, window, window);
        benchmark::DoNotOptimize(mean.begin());
    }
    count_bytes(state, page);
}

}  // namespace

BENCHMARK(BM_GreyFromColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GreyFromFourByte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownSamplingCombined)->Arg(3)->Arg(2)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Mean, geometric::AverageFiltering::use_opencv_algorithm)
    ->Arg(31)->Arg(77)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Mean, geometric::AverageFiltering::use_summed_area_table)
    ->Arg(31)->Arg(77)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Mean, geometric::AverageFiltering::use_native)
    ->Arg(31)->Arg(77)->Unit(benchmark::kMillisecond);
