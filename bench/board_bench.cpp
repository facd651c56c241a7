/*
 * Times a pass that gathers one layer's tracks, looks up the area round each and removes them all
 * in one batch. The removal uses up what was drawn, so each iteration fills a new board and closes
 * it at the end.
 */
#include <benchmark/benchmark.h>

#include "bench/start_cold.h"
#include "board/access/changes.h"
#include "board/access/gather.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel {
namespace {

using test::Mils;

/// Rows of short tracks that take turns on four layers.
void FillWithTracks(const BoardPtr& board, int count) {
    constexpr int kTracksPerRow = 300;
    constexpr int kLayers = 4;
    for (int i = 0; i < count; ++i) {
        // Track 301 starts at (50, 50) mil on SignalLayer(2) and ends where track 302 starts.
        const TCoordPoint start = {Mils(50) * (i % kTracksPerRow), Mils(50) * (i / kTracksPerRow)};
        test::AddTrack(board, SignalLayer(1 + i % kLayers), start, {start.X + Mils(50), start.Y});
    }
}

/// What a clean-up pass does: one layer's objects, the neighbours of each, then one batch of removals.
void GatherAndRemove(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    for ([[maybe_unused]] auto iteration : state) {
        const auto board = editor.server.NewBoard();
        StartCold(state, [&] { FillWithTracks(board, static_cast<int>(state.range(0))); });

        PrimitiveList objects;
        GetBoardObjectsOnLayer(board, kTracksAndArcs, eV6_TopLayer, objects);
        for (const PrimitivePtr& object : objects) {
            // The area is the object's own rectangle, so the result must hold at least that
            // object.
            if (GetBoardObjectsInAreaOnLayer(board, kTracksAndArcs, eV6_TopLayer, object->BoundingRectangle())
                    .empty()) {
                state.SkipWithError("An object was not found where it lies");
            }
        }
        // Removing only after the loop lets each lookup see the full layer.
        RemoveObjectsFromBoard(board, objects);

        Untimed(state, [&] { editor.server.CloseBoard(board); });
    }
}
BENCHMARK(GatherAndRemove)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
