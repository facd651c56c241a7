// The copy and paste commands from end to end, on a board of mixed objects.
#include <benchmark/benchmark.h>

#include "bench/start_cold.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "transfer/engine.h"

namespace quorvel::test {
namespace {

/// Of every ten objects, four are tracks; the others an arc, a via, two pads, a fill, and a region or a text.
void AddMixedObjects(const BoardPtr& board, int count) {
    constexpr int kPerRow = 300;
    for (int i = 0; i < count; ++i) {
        const int row = i / kPerRow;
        const TCoordPoint at{Mils(80.3 * (i % kPerRow)), Mils(80.3 * row)};
        const TCoordPoint far{at.X + Mils(60), at.Y + Mils(40)};
        const TV6_Layer layer = i % 3 == 0 ? eV6_BottomLayer : eV6_TopLayer;
        switch (i % 10) {
        case 0: AddArc(board, layer, at, Mils(25), 30, 200); break;
        case 1: AddVia(board, at); break;
        case 2: AddPad(board, layer, at, Mils(60), Mils(40), eRoundedRectangular); break;
        case 3: AddPad(board, eV6_MultiLayer, at, Mils(60), Mils(60), eRectangular, Mils(30)); break;
        case 4: AddFill(board, layer, {at.X, at.Y, far.X, far.Y}, 30); break;
        case 5:
            if (i % 20 == 5) {
                AddRegion(board, layer, {at, {far.X, at.Y}, far});
            } else {
                AddText(board, eV6_TopOverlay, at, "R1");
            }
            break;
        default: AddTrack(board, layer, at, far, Mils(6 + i % 4)); break;
        }
    }
}

/// An editor that has copied a board of so many objects once.
struct CopiedBoard : TestEditor {
    explicit CopiedBoard(std::int64_t count) {
        journal = {};
        AddMixedObjects(board, static_cast<int>(count));
        board->SelectAll();
        Engine().GetSelectedObjects(CopyTarget::kClipboard);
    }

    TGetQuorvelData Engine() { return {&settings, drawingState}; }

    const TGetInfoFromRegistry settings{kAppKey};
    MetafileDrawingState drawingState;
};

void Copy(benchmark::State& state) {
    CopiedBoard source(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state, [&] { source.desktop.clipboard.Clear(); });
        source.Engine().GetSelectedObjects(CopyTarget::kClipboard);
    }
    if (!source.desktop.boxes.empty()) {
        state.SkipWithError("The copy showed a message");
    }
}
BENCHMARK(Copy)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void Paste(benchmark::State& state) {
    CopiedBoard source(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state, [&] { source.board->RemoveAll(); });
        source.Engine().PlaceObjectsFromClipboard(PasteTarget::kBoard);
    }
    if (CountOf(source.board) < state.range(0)) {
        state.SkipWithError("Objects were lost");
    }
}
BENCHMARK(Paste)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::test
