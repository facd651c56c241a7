#include <benchmark/benchmark.h>

#include "bench/start_cold.h"
#include "board/access/gather.h"
#include "board3d/features/feature_state.h"
#include "board3d/features/mask/openings.h"
#include "board3d/features/mask/solder_mask_sheet.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/outlines.h"

namespace quorvel {
namespace {

using test::Mils;

/// The form's state for one board, with no settings store and a stack that holds only the board's profile.
struct SheetState {
    explicit SheetState(const BoardPtr& board) : context{.FBoard = board} { stacks.fMultiLayerObjectList.emplace(); }

    BoardContext context;
    Board3DSettings settings;
    OutputNames names;
    OutlineColours colours;
    ExtrusionThicknesses thicknesses;
    BoardStacks stacks;
    Board3DReports reports;
    FeatureState state{context, settings, stacks, reports, names, colours, thicknesses};
};

/// `count` top pads in rows, round and rectangular by turns, every fourth with a via that overlaps it and every
/// other with a free via, and pads across the board's right edge.
TCoord DrawPadsAndVias(const BoardPtr& board, int count) {
    constexpr int kPerRow = 100;
    const TCoord pitch = Mils(100);
    for (int i = 0; i < count; ++i) {
        const TCoordPoint at{pitch * (1 + i % kPerRow), pitch * (1 + i / kPerRow)};
        test::AddPad(board, eV6_TopLayer, at, Mils(60), Mils(40), i % 2 ? eRectangular : eRounded);
        if (i % 4 == 0) {
            test::AddVia(board, {at.X + Mils(30), at.Y}, Mils(24), Mils(12));
        } else if (i % 2 == 0) {
            test::AddVia(board, {at.X + pitch / 2, at.Y + pitch / 2}, Mils(24), Mils(12));
        }
    }
    const TCoord right = pitch * kPerRow + pitch / 2;
    for (int row = 0; row < count / kPerRow; ++row) {
        test::AddPad(board, eV6_TopLayer, {right, pitch * (1 + row) + pitch / 2}, Mils(60), Mils(30), eRectangular);
    }
    return right;
}

/// The openings of the top side, then its sheet.
void SolderMaskSheet(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    const int count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        const auto board = editor.server.NewBoard();
        SheetState form(board);
        StartCold(state, [&] {
            const TCoord right = DrawPadsAndVias(board, count);
            const double top = Mils(100) * (2 + count / 100);
            form.stacks.fMultiLayerObjectList->fPcbProfile = test::RectangleOf({0, 0, static_cast<double>(right), top});
        });
        TShapeList sheet{TBoardOutlineObjectList{}};
        sheet.First().fListName = "TopSolderMask";
        for (const PrimitivePtr& object : GetBoardObjectsByObjectSetAllLayers(board, {ePadObject, eViaObject})) {
            TBoardOutlineObjectList opening;
            if (const auto pad = As<IPCB_Pad>(object)) {
                AddPadSolderMaskOutline(pad, eV6_TopLayer, opening);
            } else if (const auto via = As<IPCB_Via>(object)) {
                AddViaSolderMaskOutline(*via, eV6_TopLayer, opening);
            }
            sheet.Add(std::move(opening));
        }
        BuildSolderMaskSheet(form.state, true, sheet);

        state.PauseTiming();
        if (sheet.Count() < count || !form.reports.FErrorReportList.empty()) {
            state.SkipWithError("The sheet lacks its holes");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(SolderMaskSheet)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
