/*
 * Times how the panel's lists are filled from a board of many components. PanelLists asks
 * PopulateTreeViewList for the hole category and then the component category; LibRefList asks
 * GetLibRefVersesDesList for the list by library reference. Both make a new board and PanelForm
 * for each iteration, draw the components inside StartCold's callback, and check the row counts
 * with the timer paused.
 */
#include <benchmark/benchmark.h>

#include "bench/start_cold.h"
#include "board3d/panel/tree_lists.h"
#include "board3d/small/library_references.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel {
namespace {

using test::Mils;

/// `count` components in rows, each with one drilled pad, and a library reference shared by every ten of them.
void DrawComponents(const std::shared_ptr<standin::PcbBoard>& board, int count) {
    constexpr int kPerRow = 100;
    const TCoord pitch = Mils(100);
    for (int i = 0; i < count; ++i) {
        const TCoordPoint at{pitch * (1 + i % kPerRow), pitch * (1 + i / kPerRow)};
        const auto component =
            test::AddComponent(board, "U" + std::to_string(i), at, eV6_TopLayer, 0.0, "P" + std::to_string(i % 7));
        // Integer division puts components 0 to 9 on Ref0 and 10 to 19 on Ref1, while the P names
        // cycle through seven values. Components of one reference therefore differ in their P
        // name, and LibRefList still expects a single row for them.
        component->Edit().libReference = "Ref" + std::to_string(i / 10);
        test::AddPad(component, eV6_MultiLayer, at, Mils(70), Mils(70), eRounded, Mils(30), "1");
    }
}

/// The form's state for one board, with no settings store.
struct PanelForm {
    explicit PanelForm(const BoardPtr& board) : context{.FBoard = board} { settings.FMountingHolePrefix = "MH"; }

    BoardContext context;
    Board3DSettings settings;
    OutlineColours colours;
    ExtrusionThicknesses thicknesses;
    BoardStacks stacks;
    Board3DReports reports;
    OutputNames names;
    // Members are initialised in the order of declaration, so this one has to stay below the seven
    // that its initialiser uses.
    PanelState state{context, settings, colours, thicknesses, stacks, reports, names};
};

/// The hole and component categories of the panel.
void PanelLists(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    const int count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        const auto board = editor.server.NewBoard();
        PanelForm form(board);
        StartCold(state, [&] { DrawComponents(board, count); });
        TStringList holes;
        PopulateTreeViewList(form.state, static_cast<int>(PanelCategory::kHoles), holes);
        TStringList components;
        PopulateTreeViewList(form.state, static_cast<int>(PanelCategory::kComponents), components);

        state.PauseTiming();
        // Each component carries one drilled pad, so both categories must have as many rows as
        // there are components.
        if (holes.Count() != count || components.Count() != count) {
            state.SkipWithError("The categories do not hold every component and hole");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(PanelLists)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

void LibRefList(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    const int count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        const auto board = editor.server.NewBoard();
        PanelForm form(board);
        form.context.FExportAllComponents = true;
        StartCold(state, [&] { DrawComponents(board, count); });
        TStringList list;
        GetLibRefVersesDesList(form.context, list);

        state.PauseTiming();
        // 2000 components give 200 references. The arguments must be multiples of ten: 2005
        // components would have 201 references, but count / 10 would still be 200.
        if (list.Count() != count / 10) {
            state.SkipWithError("The references were not grouped");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(LibRefList)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
