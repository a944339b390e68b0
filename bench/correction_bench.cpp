// Correction of a 12-megapixel page photo into a page of the same size, and
// the rectified-size rule; items are output pixels.
#include <benchmark/benchmark.h>

#include <velmo/boundary/correction/QuadrangleDimension.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/velmo.h>

#include <cstdint>
#include <vector>

using geometric::Geoimage;

namespace {

int const page_width = 4000;
int const page_height = 3000;

// Corners slightly inside the page and tilted, so that the map is a true
// perspective and the output keeps about the page's size.
ControlPointCorners const corners = {{12, 3990, 3975, 3}, {20, 5, 2992, 2980}};

// The arguments type and channels must agree: the buffers are sized from type, while the headers
// announce channels. Colour with 3 takes 4000 * 3000 * 3 = 36 million source bytes.
void correct_page(benchmark::State& state, Geoimage::ImageType type, int channels) {
    int const bytes = type == Geoimage::COLOR ? 3 : 1;
    std::vector<unsigned char> source(static_cast<std::size_t>(page_width) * page_height * bytes);
    // Repeatable noise without a random generator: bits 24 to 31 of the product become the pixel
    // byte. For example, k = 1 gives 158 and k = 2 gives 60.
    for (std::size_t k = 0; k < source.size(); ++k)
        source[k] = static_cast<unsigned char>((k * 2654435761u) >> 24);
    int width = 0, height = 0;
    // The output size follows from the corners, so it must be known before the destination is
    // allocated.
    obtain_output_image_dimension(&corners, &width, &height);
    std::vector<unsigned char> destination(static_cast<std::size_t>(width) * height * bytes);
    // The headers hold raw pointers into the two vectors, which must not be resized while the
    // headers are in use.
    GeoImageHeader const in = {page_width, page_height, 300, 300, channels, 0, source.data()};
    GeoImageHeader const out = {width, height, 300, 300, channels, 0, destination.data()};
    for (auto _ : state) {
        perform_projective_correction(&corners, &in, &out);
        benchmark::DoNotOptimize(destination.data());
        // Makes the compiler treat the written pixels as observed, so that it cannot drop the
        // stores.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(width) * height);
}

void BM_CorrectGreyPage(benchmark::State& state) {
    correct_page(state, Geoimage::GREY, 1);
}

void BM_CorrectColourPage(benchmark::State& state) {
    correct_page(state, Geoimage::COLOR, 3);
}

void BM_QuadrangleDimension(benchmark::State& state) {
    // Close to the corners above, but as points with fractions, in the order top left, top right,
    // bottom right, bottom left.
    std::vector<geometric::Geocoordinate<float>> const q = {
        {12.5f, 20.25f}, {3990.0f, 5.5f}, {3975.75f, 2992.0f}, {3.0f, 2980.5f}};
    for (auto _ : state) {
        int width = 0, height = 0;
        float top_bottom = 0.0f, left_right = 0.0f;
        geometric::calculate_quadrangle_dimension(q, width, height, &top_bottom, &left_right);
        benchmark::DoNotOptimize(width);
        benchmark::DoNotOptimize(height);
        benchmark::DoNotOptimize(top_bottom);
        benchmark::DoNotOptimize(left_right);
    }
    // Here an item is one call, not a pixel.
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_CorrectGreyPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CorrectColourPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuadrangleDimension);
