// Grouping holes, and tracing a picture into regions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "bench/start_cold.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/hole_grouping.h"
#include "geometry/tracing/bitmap_tracing.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

constexpr double kPitch = 10.0 * kCoordsPerMil;

TBoardOutlineObjectList RegularPolygon(Point centre, double radius, int sides) {
    TBoardOutlineObjectList shape;
    const auto vertex = [&](int i) { return PolarPoint(centre, radius, kFullTurn * (i % sides) / sides); };
    for (int i = 0; i < sides; ++i) {
        shape.AddLine(vertex(i), vertex(i + 1));
    }
    return shape;
}

/// A disc with as many vertices as there are shapes, half of them holes in it and half octagons beside it.
TShapeList DiscWithHoles(int count, bool roundHoles) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(count / 2.0)));
    const double side = columns * kPitch;
    TShapeList shapes{RegularPolygon({side / 2, side / 2}, side, count)};
    for (int i = 1; i < count; ++i) {
        const int row = i / 2 / columns;
        const int column = i / 2 % columns;
        const Point place{column * kPitch, row * kPitch};
        const bool isHole = i % 2 == 0;
        if (isHole && roundHoles) {
            shapes[shapes.Add({})].AddCircle(place, kPitch / 3);
        } else {
            shapes.Add(RegularPolygon(isHole ? place : place + Point{2 * side, 0.0}, kPitch / 3, 8));
        }
    }
    return shapes;
}

void GroupDiscWithHoles(benchmark::State& state, bool roundHoles) {
    const TShapeList shapes = DiscWithHoles(static_cast<int>(state.range(0)), roundHoles);
    TShapeList groups;
    for ([[maybe_unused]] auto iteration : state) {
        TShapeList input;
        StartCold(state, [&] {
            groups.Clear();
            input = shapes;
        });
        if (!GroupShapesWithHoles(std::move(input), kClipTolerance, groups) ||
            groups.Count() != shapes.Count() / 2 + 1) {
            state.SkipWithError("The holes were not found");
        }
    }
}

void GroupHoles(benchmark::State& state) {
    GroupDiscWithHoles(state, false);
}
BENCHMARK(GroupHoles)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void GroupRoundHoles(benchmark::State& state) {
    GroupDiscWithHoles(state, true);
}
BENCHMARK(GroupRoundHoles)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

/// A square of about that many pixels at 65% ink: one huge shape, full of holes and of corners that touch.
void TraceNoise(benchmark::State& state) {
    constexpr TColor kPalette[] = {0xFFFFFF, 0x000000};
    const int side = static_cast<int>(std::sqrt(state.range(0)));
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side);
    std::mt19937 random(1);
    std::ranges::generate(pixels, [&] { return std::bernoulli_distribution(0.65)(random); });
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state);
        benchmark::DoNotOptimize(TracedRegions({side, side, pixels, kPalette}).Count());
    }
}
BENCHMARK(TraceNoise)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

/// A square of about that many pixels in upright stripes one pixel wide: each stripe is one block of runs, which
/// costs what a lying stripe does.
void TraceStripes(benchmark::State& state) {
    constexpr TColor kPalette[] = {0xFFFFFF, 0x000000};
    const int side = static_cast<int>(std::sqrt(state.range(0)));
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side);
    for (std::size_t pixel = 0; pixel < pixels.size(); ++pixel) {
        pixels[pixel] = pixel % side % 2 == 0;
    }
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state);
        benchmark::DoNotOptimize(TracedRegions({side, side, pixels, kPalette}).Count());
    }
}
BENCHMARK(TraceStripes)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
