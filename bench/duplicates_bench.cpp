/*
 * Times RemoveDuplicateLinesAndArcs on a list built once. The call works on the list in place, so
 * each iteration starts again from a copy of the input and an empty list of removed elements.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "bench/start_cold.h"
#include "geometry/repair/duplicates.h"

namespace quorvel {
namespace {

constexpr double kTrackLength = 50.0 * kCoordsPerMil;
// Far below the 50 mil grid step, so that neighbours do not pass for duplicates.
constexpr double kTolerance = 1000.0;

/// Shuffled lines and arcs on a square grid; a tenth of them repeat another.
TBoardOutlineObjectList TracksWithDuplicates(int count) {
    const int columns = static_cast<int>(std::sqrt(count));
    TBoardOutlineObjectList tracks;
    for (int i = 0; i < count; ++i) {
        // Element 9 repeats 7, and 19 repeats 17. Places ending in 7 are never replaced
        // themselves, so each repeat has exactly one partner, of the same kind.
        const int place = i % 10 == 9 ? i - 2 : i;
        const int row = place / columns;
        const Point start{place % columns * kTrackLength, row * kTrackLength};
        const Point end = start + Point{kTrackLength, kTrackLength};
        tracks.Add(TOutlineObject(place % 4 == 1 ? etArc : etLine, start, end, {start.x, end.y}));
    }
    std::ranges::shuffle(tracks, std::mt19937(1));
    return tracks;
}

void RemoveDuplicates(benchmark::State& state) {
    const TBoardOutlineObjectList input = TracksWithDuplicates(static_cast<int>(state.range(0)));
    TBoardOutlineObjectList tracks;
    List<TOutlineObject> removed;
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state, [&] {
            tracks = input;
            removed.Clear();
        });
        RemoveDuplicateLinesAndArcs(tracks, kTolerance, removed);
    }
    // Judges the last iteration, as the list is cleared before each: 10,000 elements must lose
    // 1,000.
    if (removed.Count() != input.Count() / 10) {
        state.SkipWithError("A tenth of the elements should have been removed");
    }
}
BENCHMARK(RemoveDuplicates)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
