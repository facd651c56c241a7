// The union of one large routed net: the copper of a ground net on a large board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "bench/net_lattice.h"
#include "bench/start_cold.h"

namespace quorvel {
namespace {

using bench::NetKind;

/// Twice the area, positive for a ring that runs counter-clockwise: an outer boundary.
double TwiceArea(const ClipperPolygon& ring) {
    double sum = 0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        sum += static_cast<double>(ring[j].X) * static_cast<double>(ring[i].Y) -
               static_cast<double>(ring[i].X) * static_cast<double>(ring[j].Y);
    }
    return sum;
}

/// Unites `shapes` into `united` in each iteration, from a cold start; false, with the benchmark ended by the error,
/// where the clipper fails.
bool UniteInEachIteration(benchmark::State& state, const ClipperPolygons& shapes, ClipperPolygons& united) {
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state, [&] { united.clear(); });
        if (!ClipClipperPolygons(shapes, {}, ClipType::Union, united)) {
            state.SkipWithError("The polygon clipper failed");
            return false;
        }
    }
    return true;
}

/// The union of one set, the road below the copper and mask passes. A net is one outer boundary, with holes only
/// where its tracks close loops.
void UniteNet(benchmark::State& state, NetKind kind) {
    const ClipperPolygons net = bench::RoutedNet(static_cast<int>(state.range(0)), kind);
    ClipperPolygons united;
    if (!UniteInEachIteration(state, net, united)) {
        return;
    }
    const auto outers = std::ranges::count_if(united, [](const ClipperPolygon& ring) { return TwiceArea(ring) > 0; });
    if (outers != 1 || (kind == NetKind::kWithoutLoops) != (united.size() == 1)) {
        state.SkipWithError("The net did not unite into one shape with the holes of its loops");
        return;
    }
    std::size_t vertices = 0;
    for (const ClipperPolygon& ring : united) {
        vertices += ring.size();
    }
    state.counters["shapes"] = static_cast<double>(net.size());
    state.counters["holes"] = static_cast<double>(united.size() - 1);
    state.counters["vertices"] = static_cast<double>(vertices);
}

void NetWithoutLoops(benchmark::State& state) {
    UniteNet(state, NetKind::kWithoutLoops);
}
BENCHMARK(NetWithoutLoops)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void ClusterWithHoles(benchmark::State& state) {
    UniteNet(state, NetKind::kWithLoops);
}
BENCHMARK(ClusterWithHoles)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// The same net beside a ring ten thousand times as wide, far from it: the net's short edges then crowd into a few
/// cells of a grid sized by the ring's long ones, as a dense shape does beside a large outline.
void NetBesideLargeOutline(benchmark::State& state) {
    ClipperPolygons shapes = bench::RoutedNet(static_cast<int>(state.range(0)), NetKind::kWithoutLoops);
    std::int64_t right = INT64_MIN;
    std::int64_t top = INT64_MIN;
    std::int64_t bottom = INT64_MAX;
    for (const ClipperPolygon& shape : shapes) {
        for (const ClipperPoint vertex : shape) {
            right = std::max(right, vertex.X);
            top = std::max(top, vertex.Y);
            bottom = std::min(bottom, vertex.Y);
        }
    }
    const std::int64_t side = 10'000 * (top - bottom);
    const std::int64_t left = right + side;
    shapes.push_back({{left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}});
    ClipperPolygons united;
    if (!UniteInEachIteration(state, shapes, united)) {
        return;
    }
    if (united.size() != 2) {
        state.SkipWithError("The net and the ring did not unite into two shapes");
        return;
    }
    state.counters["shapes"] = static_cast<double>(shapes.size());
}
BENCHMARK(NetBesideLargeOutline)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// One ring of `spikes` spikes 10^8 units long round a centre of radius 80,000: every edge passes through the cells
/// round the centre, which a finer grid cannot part.
ClipperPolygons Star(int spikes) {
    ClipperPolygon ring;
    const int vertices = 2 * spikes;
    for (int i = 0; i < vertices; ++i) {
        const double radius = i % 2 == 0 ? 80'000.0 : 100'000'000.0;
        const double turn = 2.0 * std::numbers::pi * i / vertices;
        ring.push_back({std::llround(radius * std::cos(turn)), std::llround(radius * std::sin(turn))});
    }
    return {ring};
}

void StarOfSpikes(benchmark::State& state) {
    const ClipperPolygons star = Star(static_cast<int>(state.range(0)));
    ClipperPolygons united;
    if (!UniteInEachIteration(state, star, united)) {
        return;
    }
    state.counters["rings"] = static_cast<double>(united.size());
    state.counters["vertices"] = static_cast<double>(united.empty() ? 0 : united[0].size());
}
BENCHMARK(StarOfSpikes)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
