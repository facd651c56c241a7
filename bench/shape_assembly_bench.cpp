/*
 * Times how fast shuffled and partly reversed lines and arcs are joined back into closed shapes.
 * The elements are made once for each size and stay constant, while each iteration starts cold and
 * fills a fresh shape list.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "bench/start_cold.h"
#include "geometry/assembly/shapes.h"
#include "geometry/element/element_transforms.h"
#include "geometry/shapes/adders.h"

namespace quorvel {
namespace {

constexpr double kMil = kCoordsPerMil;
constexpr double kTolerance = 1000.0;

/// Rows of rounded pads, their lines and arcs shuffled and half of them reversed.
TBoardOutlineObjectList LoosePads(int elementCount) {
    constexpr int kPadsPerRow = 100;
    TBoardOutlineObjectList elements;
    // The count is tested between pads, so the list may end a little above the requested number,
    // but no pad is left half drawn.
    for (int pad = 0; elements.Count() < elementCount; ++pad) {
        const int row = pad / kPadsPerRow;
        // Pad 250 falls in row 2, column 50, which puts its centre at 5000 mil across and 200 mil
        // up.
        const Point centre{100 * kMil * (pad % kPadsPerRow), 100 * kMil * row};
        AddRoundedRectangle(elements, centre, 60 * kMil, 40 * kMil, pad, 50, true);
    }
    for (int i = 0; i < elements.Count(); i += 2) {
        ReversePoints(elements[i]);
    }
    std::ranges::shuffle(elements, std::mt19937(1));
    return elements;
}

void ShapeAssembly(benchmark::State& state) {
    const TBoardOutlineObjectList elements = LoosePads(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state);
        TShapeList shapes;
        // The result is tested first, so Last() is not asked for when the assembly has failed.
        if (!CreateShapesWithErrorList(elements, kTolerance, shapes) || !shapes.Last().fClosed) {
            state.SkipWithError("A pad did not close");
        }
    }
}
BENCHMARK(ShapeAssembly)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
