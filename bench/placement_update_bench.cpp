/*
 * Times ApplyUpdatePlacementFromAssembly on components that all have to move. DrawAndMove fills
 * the board and the placement list together, one record for each component, linked through fComp.
 * The update gets the context, the reports and the placement; with the timer paused, the benchmark
 * then reads the errors, the message count and the last component's rotation.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/start_cold.h"
#include "placement/update/placement/placement_update.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel {
namespace {

using test::Mils;

/// `count` components with a pad and an overlay square each, and a record for each that moves it by 1 mil, turns it
/// a quarter and puts every third on the other side.
void DrawAndMove(const BoardPtr& board, PlacementState& placement, int count) {
    constexpr int kPerRow = 100;
    const TCoord pitch = Mils(200);
    for (int i = 0; i < count; ++i) {
        const TCoordPoint at{pitch * (1 + i % kPerRow), pitch * (1 + i / kPerRow)};
        const auto component = test::AddComponent(board, fmt::format("R{}", i), at, eV6_TopLayer, 0.0, "FP");
        test::AddTrackLoop(component, eV6_TopOverlay,
                           test::RectangleRing(at.X - Mils(40), at.Y - Mils(20), at.X + Mils(40), at.Y + Mils(20)),
                           Mils(5));
        test::AddPad(component, eV6_TopLayer, at, Mils(30), Mils(30));
        // Components are drawn on the top at 0 degrees, so records 0, 3, 6 and so on ask for a
        // change of side. Adding 0.0 makes the coordinates double, because braces reject an
        // integer variable narrowed to double.
        TPartPlacementObject record(fmt::format("R{}", i), "FP", "", {at.X + Mils(1) + 0.0, at.Y + 0.0}, 90.0,
                                    i % 3 != 0);
        record.fComp = component;
        record.UpdateAction = uaMOVE;
        placement.FPartPlacementList.Add(std::move(record));
    }
}

void ApplyPlacementUpdate(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    const int count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        const auto board = editor.server.NewBoard();
        BoardContext context{.FBoard = board};
        Board3DReports reports;
        PlacementState placement;
        StartCold(state, [&] { DrawAndMove(board, placement, count); });
        ApplyUpdatePlacementFromAssembly({context, reports, placement});

        state.PauseTiming();
        const auto& last = *placement.FPartPlacementList.GetPartRecord(count - 1).fComp;
        // One message is expected for each component, and no error. The last index, 1999 or 19999,
        // is not divisible by three, so the component checked here is one that turns but keeps its
        // side.
        if (!reports.FErrorReportList.empty() || last.GetState_Rotation() != 90.0 ||
            reports.fMessagePanelMgr.Count() != count) {
            state.SkipWithError("The components were not moved");
        }
        editor.server.CloseBoard(board);
        state.ResumeTiming();
    }
}
BENCHMARK(ApplyPlacementUpdate)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
