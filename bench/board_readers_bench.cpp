/*
 * Times two board readers: one collects the holes of pads and vias, the other joins the tracks of
 * an outline layer. Each iteration pairs a new board with a new ReaderState, whose reader is built
 * on the settings, stacks and reports beside it. For the holes, PopulateMultiLayerObjectList runs
 * once the board is drawn and before the two hole readers. The results are checked while timing is
 * paused, and a shortfall is reported as an error.
 */
#include <benchmark/benchmark.h>

#include "bench/start_cold.h"
#include "board3d/prepare/export_preparation.h"
#include "board3d/readers/holes/through_holes.h"
#include "board3d/readers/outline/board_outline.h"
#include "board3d/readers/outline/cutouts.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel {
namespace {

using test::Mils;

/// The form's state for one board, with no settings store.
struct ReaderState {
    explicit ReaderState(const BoardPtr& board) : context{.FBoard = board} { settings.FMountingHolePrefix = "MH"; }

    BoardContext context;
    Board3DSettings settings;
    OutlineColours colours;
    ExtrusionThicknesses thicknesses;
    BoardStacks stacks;
    Board3DReports reports;
    // Stays last: members are initialised in the order of declaration, and the reader is built
    // from those above.
    BoardReader reader{context, settings, colours, thicknesses, stacks, reports};
};

/// `count` pads in rows, a third each with round, square and slotted holes, every tenth a mounting hole, and as many
/// vias between them, inside a board outline.
void DrawDrilledBoard(const BoardPtr& board, int count) {
    constexpr int kPerRow = 100;
    const TCoord pitch = Mils(100);
    for (int i = 0; i < count; ++i) {
        const TCoordPoint at{pitch * (1 + i % kPerRow), pitch * (1 + i / kPerRow)};
        const auto pad = test::AddPad(board, eV6_MultiLayer, at, Mils(70), Mils(70), eRounded, Mils(30),
                                      (i % 10 == 0 ? "MH" : "P") + std::to_string(i));
        // Pads with i % 3 == 0 keep the round hole from AddPad. Slots turn by 0, 30, 60 or 90
        // degrees: pad 5 gets a 50 mil slot at 30, pad 11 one at 90.
        if (i % 3 == 1) {
            pad->Edit().holeType = eSquareHole;
        } else if (i % 3 == 2) {
            pad->Edit().holeType = eSlotHole;
            pad->Edit().holeWidth = Mils(50);
            pad->Edit().holeRotation = 30.0 * (i % 4);
        }
        test::AddVia(board, {at.X + pitch / 2, at.Y + pitch / 2}, Mils(24), Mils(12));
    }
    // For 2,000 pads the last row lies at 2,000 mil, its vias at 2,050 and the top edge at 2,200,
    // so the outline encloses them all.
    const TCoord top = pitch * (2 + count / kPerRow);
    test::SetOutline(board, test::RectangleRing(0, 0, pitch * (kPerRow + 1), top));
}

void BoardHoles(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    const int count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        const auto board = editor.server.NewBoard();
        ReaderState form(board);
        StartCold(state, [&] {
            DrawDrilledBoard(board, count);
            PopulateMultiLayerObjectList(form.context, form.settings, form.stacks, form.reports);
        });
        const bool read = GetPadAndViaThroughHolesAndScale(form.reader, 1.0, false, false, 0);
        TShapeList shapes;
        GetSquareHoleAndSlotDataToLists(form.reader, shapes, false);

        state.PauseTiming();
        const TShapeList& holes = form.stacks.fMultiLayerObjectList->fThroughHoles;
        // Two thirds of the pads have a square or slotted hole, 1,333 of 2,000, so the floor of
        // count / 2 catches only a large loss.
        if (!read || holes[4].Count() != count || shapes.Count() < count / 2) {
            state.SkipWithError("The holes were not all read");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BoardHoles)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

/// A closed staircase of `count` tracks on the outline layer, which no arc fits.
void DrawStaircaseOutline(const BoardPtr& board, TV7_Layer layer, int count) {
    // Each step adds two corners, and the first and last corner make up the other two. A count of
    // 6 gives 2 steps and the corners (0,0), (10,0), (10,10), (20,10), (20,20), (0,20) in mils; an
    // odd count yields one corner fewer.
    const int steps = (count - 2) / 2;
    const TCoord step = Mils(10);
    test::Ring corners{{0, 0}};
    for (int i = 0; i < steps; ++i) {
        corners.push_back({step * (i + 1), step * i});
        corners.push_back({step * (i + 1), step * (i + 1)});
    }
    corners.push_back({0, step * steps});
    test::AddTrackLoop(board, layer, corners, Mils(5));
}

void OutlineLayer(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    const int count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        const auto board = editor.server.NewBoard();
        ReaderState form(board);
        // Must name the layer that the staircase is drawn on, or the reader would look for the
        // outline elsewhere.
        form.settings.FOutlineLayer = eV6_Mechanical1;
        StartCold(state, [&] { DrawStaircaseOutline(board, eV6_Mechanical1, count); });
        TBoardOutlineObjectList outline;
        const bool closed = GetBoardOutlineExt(form.reader, outline);

        state.PauseTiming();
        if (!closed || outline.Count() < count / 2) {
            state.SkipWithError("The outline did not close");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(OutlineLayer)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
