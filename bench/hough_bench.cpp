#include <velmo/analysis/hough/HoughTransform.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/pixelops/CannyEdgeDetector.h>

#include <benchmark/benchmark.h>

#include <vector>

#include "support/EdgeMaps.h"
#include "support/SyntheticPage.h"

namespace {

struct EdgePoints {
    int width = 0;
    int height = 0;
    std::vector<int> xs;
    std::vector<int> ys;
};

EdgePoints points_of(geometric::Geoimage const& edges) {
    EdgePoints out;
    out.width = edges.Width();
    out.height = edges.Height();
    velmo_test::marked_points(edges, out.xs, out.ys);
    return out;
}

velmo_test::SyntheticPage const& page_photo() {
    static velmo_test::SyntheticPage const page = velmo_test::make_page_photo(1000, 1333);
    return page;
}

// Plain Canny edges of the photo: the page sides come out with gaps, and the
// search ends at its first line.
EdgePoints const& plain_edges() {
    static EdgePoints const points = [] {
        geometric::Geoimage edges;
        geometric::CannyEdgeDetector::perform_edge_detect(20, 60, page_photo().photo, edges);
        return points_of(edges);
    }();
    return points;
}

// Canny edges as the corner search prepares them (5 x 5 mean, one
// dilation): the search runs to its end and finds the page.
EdgePoints const& prepared_edges() {
    static EdgePoints const points = points_of(velmo_test::prepared_edges(page_photo().photo, 5, true));
    return points;
}

void run(benchmark::State& state, EdgePoints const& points) {
    geometric::HoughTransform hough(points.width, points.height);
    bool found = false;
    for (auto _ : state) {
        std::vector<geometric::BoundingLine> lines;
        std::vector<geometric::BoundingLine> candidates;
        bool horizontal = false;
        found = hough.get_bounding_lines(points.xs, points.ys, lines, candidates, horizontal);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["points"] = static_cast<double>(points.xs.size());
    state.counters["found"] = found ? 1.0 : 0.0;
    state.SetItemsProcessed(state.iterations() * static_cast<long>(points.xs.size()));
}

void BM_HoughPlainCannyEdges(benchmark::State& state) { run(state, plain_edges()); }
void BM_HoughPreparedEdges(benchmark::State& state) { run(state, prepared_edges()); }

BENCHMARK(BM_HoughPlainCannyEdges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoughPreparedEdges)->Unit(benchmark::kMillisecond);

}  // namespace
