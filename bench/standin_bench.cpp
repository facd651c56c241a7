// The stand-in's share of placing a picture, and of searching and removing.
#include <benchmark/benchmark.h>

#include "bench/start_cold.h"
#include "standin/file/board_file.h"

namespace quorvel::standin {
namespace {

constexpr TCoord kPitch = 100000;
constexpr int kColumns = 300;

// Lays `count` square fills edge to edge, 300 to a row, so that both fill benchmarks work on the
// same pattern.
void AddFills(PcbServer& server, IPCB_Board& board, int count) {
    for (int i = 0; i < count; ++i) {
        const auto fill =
            std::static_pointer_cast<IPCB_Fill>(server.PCBObjectFactory(eFillObject, eNoDimension, eCreate_Default));
        // The column is taken before the multiplication, as `%` and `*` group from the left. Fill
        // 301 is column 1 of row 1 and spans 100000 to 200000 both ways.
        fill->SetState_X1Location(i % kColumns * kPitch);
        fill->SetState_Y1Location(i / kColumns * kPitch);
        fill->SetState_X2Location((i % kColumns + 1) * kPitch);
        fill->SetState_Y2Location((i / kColumns + 1) * kPitch);
        board.AddPCBObject(fill);
    }
}

void StandinAddAndSaveFills(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state);
        PcbServer server;
        const auto board = server.NewBoard();
        AddFills(server, *board, static_cast<int>(state.range(0)));
        // The null device discards the bytes, so no disk takes part in the timing.
        SaveBoard(*board, "/dev/null");
    }
}
BENCHMARK(StandinAddAndSaveFills)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void StandinAddAndSaveRegionPoints(benchmark::State& state) {
    constexpr int kPointsEach = 20;
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state);
        PcbServer server;
        const auto board = server.NewBoard();
        // The argument counts points, not regions: 100000 points make 5000 regions of 20.
        for (int first = 0; first < state.range(0); first += kPointsEach) {
            const auto region = std::static_pointer_cast<IPCB_Region>(
                server.PCBObjectFactory(eRegionObject, eNoDimension, eCreate_Default));
            const ContourPtr contour = region->MainContour();
            // The count is set before the points, which are then written by index from 0 to 19.
            contour->SetState_Count(kPointsEach);
            for (int i = 0; i < kPointsEach; ++i) {
                // The numbering runs on from region to region. The region that starts at point 300
                // has X from 0 to 1900000 and Y at 100000.
                contour->SetState_PointX(i, (first + i) % kColumns * kPitch);
                contour->SetState_PointY(i, (first + i) / kColumns * kPitch);
            }
            board->AddPCBObject(region);
        }
        SaveBoard(*board, "/dev/null");
    }
}
BENCHMARK(StandinAddAndSaveRegionPoints)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

/// Each removal follows a search, as when duplicates are weeded out.
void StandinSearchAndRemove(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state);
        PcbServer server;
        const auto board = server.NewBoard();
        AddFills(server, *board, static_cast<int>(state.range(0)));
        // The loop runs over the snapshot and not over the board's own objects, because its body
        // removes from the board.
        for (const ObjectPtr& object : board->Objects().Snapshot()) {
            // The object is still on the board when its area is searched. DoNotOptimize keeps the
            // search from being dropped, since nothing else uses its result.
            benchmark::DoNotOptimize(board->SlotsInArea(object->Bounds(), kAllObjects));
            board->RemovePCBObject(object->Handle());
        }
    }
}
BENCHMARK(StandinSearchAndRemove)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::standin
