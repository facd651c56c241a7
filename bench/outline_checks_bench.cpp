/*
 * Times four clean-up passes over one layer of a board full of small damaged squares. Each
 * iteration draws a new board through StartCold, then removes duplicates, removes zero-length
 * objects, runs the gradient check and closes gaps, in that order on the same board. With the
 * timer paused, it checks that four tracks are left of the eight drawn for each square, and closes
 * the board.
 */
#include <benchmark/benchmark.h>

#include "bench/start_cold.h"
#include "outlining/checks/duplicates.h"
#include "outlining/checks/gradients.h"
#include "outlining/checks/layer_gaps.h"
#include "outlining/checks/zero_length.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel {
namespace {

using test::Mils;

constexpr TV7_Layer kLayer = eV6_Mechanical1;
// Six tracks from the loop in DrawUntidySquares plus the duplicate and the dot. The benchmark
// argument is a number of tracks and is divided by this: 5000 gives 625 squares.
constexpr int kTracksPerSquare = 8;

/// Squares that give every pass something to do: two split sides, a duplicate, a dot and an open corner.
void DrawUntidySquares(const BoardPtr& board, int count) {
    constexpr int kSquaresPerRow = 80;
    constexpr TCoord kHalf = Mils(25);
    constexpr TCoord kGap = 1500;
    for (int i = 0; i < count; ++i) {
        const TCoord x = Mils(100) * (1 + i % kSquaresPerRow);
        const TCoord y = Mils(100) * (1 + i / kSquaresPerRow);
        const TCoord right = x + 2 * kHalf;
        const TCoord top = y + 2 * kHalf;
        const auto sides = test::AddTrackLoop(
            board, kLayer, {{x, y}, {x + kHalf, y}, {right, y}, {right, y + kHalf}, {right, top}, {x, top}});
        // The last side runs back to the first corner; moving its end by 1500 leaves a gap below
        // the tolerance of 2000 that the gap closing gets.
        sides.back()->Edit().y2 += kGap;
        test::AddTrack(board, kLayer, {right, top}, {x, top});
        test::AddTrack(board, kLayer, {x, top}, {x, top});
    }
}

void OutlineChecks(benchmark::State& state) {
    constexpr TCoord kTolerance = 2000;
    test::TestEditor editor;
    editor.journal = {};
    const int squares = static_cast<int>(state.range(0)) / kTracksPerSquare;
    for ([[maybe_unused]] auto iteration : state) {
        const auto board = editor.server.NewBoard();
        StartCold(state, [&] { DrawUntidySquares(board, squares); });
        TStringList messages;
        PrimitiveList gapObjects;

        DeleteDuplicateTracksAndArcs(board, kLayer, messages);
        DeleteZeroLengthObjects(board, kLayer, /*remove=*/true, kTolerance);
        GradientCheck(board, kLayer);
        const bool gapsRemain = CloseGapsOnLayer(board, kLayer, /*fix=*/true, kTolerance, messages, gapObjects);

        state.PauseTiming();
        if (gapsRemain || test::CountOf(board) != 4 * squares) {
            state.SkipWithError("The squares did not come out closed and of four tracks each");
        }
        editor.server.CloseBoard(board);
        state.ResumeTiming();
    }
}
BENCHMARK(OutlineChecks)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
