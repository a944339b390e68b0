/*
 * Times the RANSAC search for a vanishing point on synthetic line sets, one per direction. The
 * plain benchmark keeps one solver for the whole loop, while the weighted one builds a solver in
 * each iteration and so includes that cost. The benchmark argument selects the direction and with
 * it the line set.
 */
#include <velmo/analysis/vpoint/RansacVanishingPointConstrains.h>
#include <velmo/analysis/vpoint/VpointRansacSolver.h>

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "support/VanishingLines.h"

namespace {

int const kWidth = 1000;
int const kHeight = 1400;

// 200 lines, 30 % of them outliers, towards a horizontal (range 0) or a vertical (range 1) vanishing point.
velmo_test::VanishingLineSet const& line_set(geometric::Direction direction) {
    // Both sets are built on the first call, whichever direction is asked for, and then kept, so
    // the references taken from them stay valid.
    static velmo_test::VanishingLineSet const horizontal =
        velmo_test::lines_towards({-4000, 300}, geometric::HORIZONTAL_DIRECTION, kWidth, kHeight, 200, 1);
    static velmo_test::VanishingLineSet const vertical =
        velmo_test::lines_towards({500, 9000}, geometric::VERTICAL_DIRECTION, kWidth, kHeight, 200, 1);
    return direction == geometric::HORIZONTAL_DIRECTION ? horizontal : vertical;
}

void BM_RansacVanishingPoint(benchmark::State& state) {
    // The argument is cast straight to the enumeration, so the values 0 and 1 registered below
    // have to match its constants.
    auto const direction = static_cast<geometric::Direction>(state.range(0));
    std::vector<geometric::GeolineBase> const& lines = line_set(direction).lines;
    geometric::VpointRansacSolver solver(direction, kWidth, kHeight, geometric::RansacVanishingPointConstrains());
    std::vector<int> inliers;
    for (auto _ : state) {
        geometric::Geocoordinate<double> vp;
        benchmark::DoNotOptimize(solver.perform_ransac_vpoint_searching(lines, inliers, vp));
        benchmark::DoNotOptimize(vp);
    }
    // An item is one input line, not one RANSAC trial.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_RansacVanishingPoint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The weighted search with two line pairs tried first, as the feature registration runs it.
void BM_RansacVanishingPointWeighted(benchmark::State& state) {
    auto const direction = static_cast<geometric::Direction>(state.range(0));
    std::vector<geometric::GeolineBase> const& lines = line_set(direction).lines;
    // Equal weights favour no line, so the run measures the weighted path without changing the
    // balance between lines.
    std::vector<double> const weights(lines.size(), 1.0);
    // The pairs refer to lines by index; the largest, 45, lies well within the 200 lines
    // requested.
    std::vector<std::pair<int, int>> const pairs = {{11, 15}, {21, 45}};
    float const reference = direction == geometric::HORIZONTAL_DIRECTION ? 0.0f : 90.0f;
    std::vector<int> inliers;
    for (auto _ : state) {
        geometric::VpointRansacSolver solver(direction, kWidth, kHeight, geometric::RansacVanishingPointConstrains());
        geometric::Geocoordinate<double> vp;
        benchmark::DoNotOptimize(
            solver.perform_ransac_vpoint_searching(lines, pairs, weights, inliers, vp, reference, false));
        benchmark::DoNotOptimize(vp);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_RansacVanishingPointWeighted)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
