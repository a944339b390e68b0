/*
 * Measures run decomposition, component labelling and dilation on one generated bitonal page. The
 * page is drawn once, on first use, and handed out by const reference, so the benchmarks share the
 * same input. Each one fetches it before its loop, which leaves the drawing out of the timings.
 */
#include <velmo/imaging/components/ConnectedComponentCalculator.h>
#include <velmo/imaging/components/RunsInImage.h>
#include <velmo/imaging/pixelops/GeoMorphological.h>

#include <benchmark/benchmark.h>

#include <list>
#include <random>

namespace {

using geometric::Geoimage;

void fill(Geoimage& page, int x0, int y0, int w, int h) {
    // Clips at the right and bottom edges only, so x0 and y0 must not be negative. A speck at x =
    // 1499 with width 2 simply loses its second column.
    for (int y = y0; y < y0 + h && y < page.Height(); ++y)
        for (int x = x0; x < x0 + w && x < page.Width(); ++x)
            page.fast_set_pixel_binary_image(page.get_nth_line(y), x, 1);
}

// A 1500 x 2000 bitonal page of text at working size: lines of small glyphs
// made of strokes, bars and dots (some glyphs fall apart into several
// components), plus scattered specks.
Geoimage const& text_page() {
    static Geoimage const page = [] {
        // The height comes first: the page is 1500 wide and 2000 high, as the limits on x and y
        // below assume.
        Geoimage image(2000, 1500, Geoimage::BITONAL);
        // The fixed seed gives the same page in each run of the program, so that timings and
        // component counts can be compared.
        std::mt19937 random(1);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        // With a pitch of 16 rows, text lines stay apart: strokes reach down to line_top + 11 at
        // most, and the next line's dots begin no higher than line_top + 16 - 3 = line_top + 13.
        for (int line_top = 20; line_top + 14 < 1980; line_top += 16) {
            int x = 30 + pick(20);
            while (x < 1460) {
                int const w = 5 + pick(4);
                int const h = 8 + pick(3);
                // Puts the stems on a common baseline: h is 8 to 10, so top lies 2 to 0 rows below
                // line_top.
                int const top = line_top + 10 - h;
                fill(image, x, top, 1 + pick(2), h);                    // stem
                if (pick(2))
                    fill(image, x + w - 2, top + pick(3), 2, h - pick(3));  // second stem
                fill(image, x, top + pick(h), w, 1 + pick(2));          // bar
                if (pick(4) == 0)
                    fill(image, x + w / 2, top - 3, 2, 2);              // dot apart from the glyph
                // Leaves at least two blank columns after the glyph, so that neighbours do not
                // join even under 8-connectivity.
                x += w + 2 + pick(3);
                if (pick(9) == 0)
                    x += 6 + pick(6);  // word gap
            }
        }
        // Specks may land on glyphs or on each other, so the component count is not simply glyphs
        // plus 8000.
        for (int i = 0; i < 8000; ++i)
            fill(image, pick(1500), pick(2000), 1 + pick(2), 1 + pick(2));
        return image;
    }();
    return page;
}

void BM_RunDecomposition(benchmark::State& state) {
    Geoimage const& page = text_page();
    for (auto _ : state) {
        geometric::RunsInImage runs(page);
        benchmark::DoNotOptimize(runs.front().size());
    }
}
BENCHMARK(BM_RunDecomposition)->Unit(benchmark::kMillisecond);

void BM_Labelling8WithBoxesAndPixelCounts(benchmark::State& state) {
    Geoimage const& page = text_page();
    std::size_t components = 0;
    for (auto _ : state) {
        geometric::ConnectedComponentCalculator calculator;
        // Labelling has to come first, since the feature blobs are calculated from the components
        // it leaves in the calculator.
        calculator.formulate_connected_components(page);
        std::list<geometric::TextBlob> blobs;
        calculator.calculate_feature_blobs(page, blobs);
        components = blobs.size();
        benchmark::DoNotOptimize(blobs.back().area);
    }
    state.counters["components"] = static_cast<double>(components);
}
BENCHMARK(BM_Labelling8WithBoxesAndPixelCounts)->Unit(benchmark::kMillisecond);

void BM_Labelling4WithoutRuns(benchmark::State& state) {
    Geoimage const& page = text_page();
    for (auto _ : state) {
        geometric::ConnectedComponentCalculator calculator;
        // Both options are set before the labelling call that they are meant to affect. With four
        // neighbours, pixels that touch only at a corner fall into different components.
        calculator.set_eight_neighborhood(false);
        calculator.set_keep_runs(false);
        calculator.formulate_connected_components(page);
        benchmark::DoNotOptimize(calculator.isemptyblob());
    }
}
BENCHMARK(BM_Labelling4WithoutRuns)->Unit(benchmark::kMillisecond);

void BM_Dilation15x15(benchmark::State& state) {
    Geoimage const& page = text_page();
    Geoimage work;
    for (auto _ : state) {
        // The dilations change the image in place, so it is reset from the page each time;
        // otherwise the strokes would grow from one iteration to the next. The copy is included in
        // the time.
        work = page;
        geometric::GeoMorphological morph;
        // A reach of 7 to either side gives 2 * 7 + 1 = 15 pixels. A horizontal pass followed by a
        // vertical one has the effect of the full square.
        morph.dilate_x(work, 7);
        morph.dilate_y(work, 7);
        benchmark::DoNotOptimize(work.obtain_buffer()[0]);
    }
}
BENCHMARK(BM_Dilation15x15)->Unit(benchmark::kMillisecond);

}  // namespace
