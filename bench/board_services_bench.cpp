#include <benchmark/benchmark.h>

#include <string>

#include "bench/start_cold.h"
#include "board/access/removal.h"
#include "board/capture/objects.h"
#include "board/layers/layer_texts.h"
#include "board/outline/keepouts.h"
#include "board/rules/height_rules.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel {
namespace {

using test::Mils;

/// Per cell of a grid: a keep-out square of four tracks, a fill, a region, a pad, a component with its designator on
/// the top overlay and a free text; and a height rule for every tenth cell. Each cell holds ten objects.
void FillWithCells(const BoardPtr& board, int objects) {
    constexpr int kCellsPerRow = 100;
    for (int cell = 0; cell < objects / 10; ++cell) {
        const TCoord left = Mils(100) * (cell % kCellsPerRow);
        const TCoord bottom = Mils(100) * (cell / kCellsPerRow);
        for (const auto& track : test::AddTrackLoop(
                 board, eV6_TopLayer, test::RectangleRing(left, bottom, left + Mils(20), bottom + Mils(20)))) {
            track->EditCommon().keepout = true;
        }
        test::AddFill(board, eV6_TopLayer, {left + Mils(30), bottom, left + Mils(40), bottom + Mils(10)});
        test::AddRegion(board, eV6_TopLayer,
                        test::RectangleRing(left + Mils(50), bottom, left + Mils(60), bottom + Mils(10)));
        test::AddPad(board, eV6_TopLayer, {left + Mils(70), bottom}, Mils(10), Mils(10));
        test::AddComponent(board, "U" + std::to_string(cell), {left, bottom + Mils(50)});
        test::AddText(board, eV6_TopOverlay, {left, bottom + Mils(80)}, "T");
        if (cell % 10 == 0) {
            test::AddRule(board, {.kind = eRule_MaxMinHeight,
                                  .name = "H" + std::to_string(cell),
                                  .scope1 = "TouchesRoom(R" + std::to_string(cell) + ")",
                                  .maxHeight = Mils(100)});
        }
    }
}

/// The services that read a whole layer, or all rules, once each.
void LayerServices(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    for ([[maybe_unused]] auto iteration : state) {
        const auto board = editor.server.NewBoard();
        StartCold(state, [&] { FillWithCells(board, static_cast<int>(state.range(0))); });

        TShapeList captured;
        CaptureLayerObjects(board, eV6_TopLayer, captured);
        TShapeList keepouts;
        GetTopAndBottomKeepouts(board, 1000.0, keepouts);
        PrimitiveList texts;
        GetTextsOfLayer(board, eV6_TopOverlay, texts);
        TStringList heights;
        HeightRulesToNameValueList(board, heights);
        PrimitiveList roomRules;
        GetRoomHeightRules(board, roomRules);
        const int cells = static_cast<int>(state.range(0)) / 10;
        if (RemoveKeepoutObjectsOnLayer(board, eV6_TopLayer, Removal::kCountOnly) != 4 * cells ||
            keepouts.Count() != cells || texts.Count() != 2 * cells || roomRules.Count() != heights.Count()) {
            state.SkipWithError("A service missed objects");
        }

        Untimed(state, [&] { editor.server.CloseBoard(board); });
    }
}
BENCHMARK(LayerServices)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
