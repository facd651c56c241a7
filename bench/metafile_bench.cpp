// The 16-bit metafile of a picture whose polygon is too long for one of its records.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "bench/start_cold.h"
#include "platform/metafile/canvas.h"
#include "platform/metafile/conversion.h"

namespace quorvel {
namespace {

/// A pour's edge of so many points: a disc whose rim waves widely and finely, within 16 bits.
Bytes WavyDiscPicture(std::int64_t count) {
    std::vector<CanvasPoint> points;
    for (std::int64_t i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
        const double radius = 12'000.0 * (1.0 + 0.25 * std::sin(7.0 * angle) + 0.02 * std::sin(997.0 * angle));
        points.push_back({static_cast<int>(std::lround(16'000.0 + radius * std::cos(angle))),
                          static_cast<int>(std::lround(16'000.0 + radius * std::sin(angle)))});
    }
    TMetafileCanvas canvas({});
    canvas.Polygon(points);
    return std::move(canvas).Finish();
}

void WmfOfLongPolygon(benchmark::State& state) {
    const Bytes emf = WavyDiscPicture(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state);
        benchmark::DoNotOptimize(EmfToWmf(emf));
    }
}
BENCHMARK(WmfOfLongPolygon)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
