// The corner searches end to end through the frame on a 12-megapixel colour
// page photo, and their steps one by one on its working image, to show where
// the time goes.
#include <velmo/boundary/estimation/BoundingLines.h>
#include <velmo/boundary/estimation/CannyEdgeExtractor.h>
#include <velmo/boundary/estimation/HoughEdgeAnalyzer.h>
#include <velmo/boundary/estimation/LargeBlobCornerAnalyzer.h>
#include <velmo/boundary/estimation/LargeBlobExtractor.h>
#include <velmo/boundary/estimation/OTSUEdgeExtractor.h>
#include <velmo/boundary/estimation/StrictBoundinglineCornerEstimator.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/pixelops/Color2gray.h>
#include <velmo/imaging/pixelops/ImageIntegerDownSampling.h>

#include <benchmark/benchmark.h>

#include <vector>

#include "support/CornerSearch.h"
#include "support/PageScenes.h"

namespace {

using geometric::Geoimage;

velmo_test::SyntheticPage const& page_photo() {
    static velmo_test::SyntheticPage const page = [] {
        // A textured desk, a tilt of 12 degrees and a photo of 3000 x 4000 pixels; the colour
        // format makes the grey conversion part of the work.
        velmo_test::SyntheticPagePara para =
            velmo_test::scene_para({velmo_test::Desk::textured, 12.0, 3000, 4000, 1});
        para.format = velmo_test::PixelFormat::colour;
        return velmo_test::make_synthetic_page(para);
    }();
    return page;
}

// The frame's working image of the photo: grey, reduced by its rate of 3.
Geoimage make_working(Geoimage const& photo) {
    Geoimage grey, working;
    geometric::Color2gray().transform_color_gray(photo, grey);
    // At a rate of 3 the 3000 x 4000 photo shrinks to about 1000 x 1333, a ninth of the pixels.
    // The reduction works on the grey image, so the conversion must come first.
    geometric::ImageIntegerDownSampling::DownSamplingCombined(grey, working, 3);
    return working;
}

// The cached copy for the step benchmarks. The function make_working itself stays uncached,
// because its own cost is measured below.
Geoimage const& working_image() {
    static Geoimage const working = make_working(page_photo().photo);
    return working;
}

// Last in a chain of cached inputs: the first call also builds the working image and the photo if
// nothing has asked for them yet. The analyzers share this one edge map.
Geoimage const& canny_edges() {
    static Geoimage const edges = [] {
        Geoimage out;
        geometric_test::CannyEdgeExtractor().extract_edges(working_image(), out);
        return out;
    }();
    return edges;
}

void BM_CornerSearch(benchmark::State& state) {
    int const method = static_cast<int>(state.range(0));
    // Created once and reused by all iterations. The result is dereferenced in the loop, so only
    // methods that corner_search can supply may be registered.
    auto const search = velmo_test::corner_search(method);
    Geoimage const& photo = page_photo().photo;
    int code = 0;
    for (auto _ : state) {
        velmo_test::CornerSearchResult const found = velmo_test::search_corners(*search, photo);
        code = found.code;
        benchmark::DoNotOptimize(found.corners.data());
    }
    // The code of the last iteration, shown beside the time so that a search that ends with
    // another result is noticed.
    state.counters["code"] = code;
}

void BM_WorkingImage(benchmark::State& state) {
    for (auto _ : state) {
        Geoimage working = make_working(page_photo().photo);
        benchmark::DoNotOptimize(working.obtain_buffer());
    }
}

// Extractor must be default-constructible and offer extract_edges with an input and an output
// image. A new extractor and a new output each time keep iterations independent.
template <class Extractor>
void BM_Edges(benchmark::State& state) {
    for (auto _ : state) {
        Geoimage edges;
        Extractor().extract_edges(working_image(), edges);
        benchmark::DoNotOptimize(edges.obtain_buffer());
    }
}

void BM_LargeBlobPoints(benchmark::State& state) {
    std::size_t points = 0;
    for (auto _ : state) {
        std::vector<int> xs, ys;
        // The same edge image goes to the constructor and to the call. The points come back as
        // parallel vectors, so the size of xs is the number of points.
        geometric_test::LargeBlobExtractor(canny_edges()).obtain_large_blob(canny_edges(), xs, ys);
        points = xs.size();
        benchmark::DoNotOptimize(xs.data());
    }
    state.counters["points"] = static_cast<double>(points);
}

// On the Canny edges of the working image.
template <class Analyzer>
void BM_Analyzer(benchmark::State& state) {
    int result = 0;
    for (auto _ : state) {
        // Starts empty each time, so lines found earlier cannot pile up or affect the next result.
        geometric_test::BoundingLines lines;
        result = Analyzer().extract_bounding_lines(canny_edges(), lines);
        benchmark::DoNotOptimize(lines.lines.data());
    }
    state.counters["result"] = result;
}

BENCHMARK(BM_CornerSearch)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkingImage)->Unit(benchmark::kMillisecond);
// Both extractors read the same working image, so their times can be compared directly.
BENCHMARK_TEMPLATE(BM_Edges, geometric_test::CannyEdgeExtractor)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Edges, geometric_test::OTSUEdgeExtractor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeBlobPoints)->Unit(benchmark::kMillisecond);
// These two also share their input, the cached Canny edges; a change to the Canny extractor can
// therefore shift their times too.
BENCHMARK_TEMPLATE(BM_Analyzer, geometric_test::HoughEdgeAnalyzer)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Analyzer, geometric_test::LargeBlobCornerAnalyzer)->Unit(benchmark::kMillisecond);

}  // namespace
