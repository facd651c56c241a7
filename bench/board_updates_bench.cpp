/*
 * Times one UpdateMountingHolesInVudedo call per iteration, each on a new board. The StartCold
 * callback draws the existing pads and lists the holes to place, so both are ready before the
 * call. The check then compares the returned number with the pads really on the board.
 */
#include <benchmark/benchmark.h>

#include "bench/start_cold.h"
#include "host/pcb/pcb.h"
#include "placement/update/holes/mounting_holes.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel {
namespace {

using test::Mils;

/// One call that places `count` mounting holes on a board that has as many already, so every new hole is numbered
/// after all of them.
void MountingHoles(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    const int count = static_cast<int>(state.range(0));
    constexpr int kPerRow = 100;
    const TCoord pitch = Mils(100);
    for ([[maybe_unused]] auto iteration : state) {
        const auto board = editor.server.NewBoard();
        BoardContext context{.FBoard = board};
        Board3DSettings settings;
        // Has to match the "MH" in the names of the pads drawn below, so that they count as
        // earlier mounting holes.
        settings.FMountingHolePrefix = "MH";
        Board3DReports reports;
        TBoardOutlineObjectList holes;
        StartCold(state, [&] {
            for (int i = 0; i < count; ++i) {
                const TCoordPoint at{pitch * (1 + i % kPerRow), pitch * (1 + i / kPerRow)};
                test::AddPad(board, eV6_MultiLayer, at, Mils(60), Mils(60), eRounded, Mils(60),
                             "MH" + std::to_string(i + 1));
                // Half a pitch off in both directions: the first hole is centred at (150, 150)
                // mil, between pads at (100, 100) and (200, 200).
                holes.AddHole({static_cast<double>(at.X + pitch / 2), static_cast<double>(at.Y + pitch / 2)}, Mils(20),
                              true, htIdfMounting);
            }
        });
        const int placed = UpdateMountingHolesInVudedo({context, settings, reports}, holes, true);

        state.PauseTiming();
        // With a count of 2,000 the board must end with 4,000 pads, old and new.
        if (placed != count || test::CountOf<IPCB_Pad>(board) != 2 * count) {
            state.SkipWithError("The holes were not all placed");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(MountingHoles)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
