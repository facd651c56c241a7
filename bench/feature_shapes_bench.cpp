#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

#include "bench/start_cold.h"
#include "board3d/features/feature_state.h"
#include "board3d/features/pipeline/slot_features.h"
#include "board3d/prepare/export_preparation.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/outlines.h"

namespace quorvel {
namespace {

using test::Mils;

/// The form's state on one board, which asks for the top's pads, vias and tracks through the clipper, cut to the
/// board and combined.
struct FeatureRun {
    FeatureRun(const BoardPtr& board, Point extent) : context{.FBoard = board} {
        PopulateMultiLayerObjectList(context, settings, stacks, reports);
        stacks.fMultiLayerObjectList->fPcbProfile = test::RectangleOf({0, 0, extent.x, extent.y});
        settings.FDoPads = settings.FDoVias = settings.FDoTracks = true;
        settings.fUsePolygonClipping = true;
        settings.fExcludeElementsOutsideBoardArea = true;
    }

    BoardContext context;
    Board3DSettings settings;
    OutputNames names;
    OutlineColours colours;
    ExtrusionThicknesses thicknesses;
    BoardStacks stacks;
    Board3DReports reports;
    FeatureState state{context, settings, stacks, reports, names, colours, thicknesses};
};

/// `count` tracks that join pads in rows, every tenth pad also to the row above, so that the copper is one large
/// cluster with holes between the rows, as routed boards have; a via on every fourth pad, and tracks that cross the
/// board's right edge.
Point DrawCircuit(const BoardPtr& board, int count) {
    constexpr int kPerRow = 100;
    const TCoord pitch = Mils(100);
    const int rows = count / kPerRow;
    const auto at = [&](int i) { return TCoordPoint{pitch * (1 + i % kPerRow), pitch * (1 + i / kPerRow)}; };
    for (int i = 0; i < count; ++i) {
        test::AddPad(board, eV6_TopLayer, at(i), Mils(50), Mils(30), i % 2 ? eRectangular : eRounded);
        if (i % 4 == 0) {
            test::AddVia(board, {at(i).X + Mils(20), at(i).Y}, Mils(24), Mils(12));
        }
        const int next = i % kPerRow == kPerRow - 1 ? i : i + 1;
        const TCoordPoint end = next == i ? TCoordPoint{at(i).X + pitch, at(i).Y} : at(next);
        test::AddTrack(board, eV6_TopLayer, at(i), end, Mils(8));
        if (i % 10 == 0 && i / kPerRow + 1 < rows) {
            test::AddTrack(board, eV6_TopLayer, at(i), at(i + kPerRow), Mils(8));
        }
    }
    const TCoordPoint extent{pitch * kPerRow + pitch / 2, pitch * (rows + 1)};
    test::SetOutline(board, test::RectangleRing(0, 0, extent.X, extent.Y));
    return {1.0 * extent.X, 1.0 * extent.Y};
}

/// The top side's pads, vias and tracks, united, cut to the board and combined; the bottom has the vias.
void FeatureShapes(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    const int count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        const auto board = editor.server.NewBoard();
        std::optional<FeatureRun> run;
        StartCold(state, [&] { run.emplace(board, DrawCircuit(board, count)); });
        TShapeGroupList groups;
        GetCopperPcbFeatureLists(run->state, 0, true, false, groups);

        if (groups.Count() != 2 || !run->reports.FErrorReportList.empty()) {
            for (const std::string& line : run->reports.FErrorReportList) {
                std::fprintf(stderr, "%s\n", line.c_str());
            }
            state.SkipWithError("The top side was not combined");
            break;
        }
    }
}
BENCHMARK(FeatureShapes)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
