/*
 * Times OutlineUsingAdPolygons on the top layer of a board filled with pads, tracks and vias. The
 * two benchmarks differ only in the solidPolygons option, which they pass to OutlineConnections.
 * The board is drawn once before the loop, and each iteration outlines it into new lists; a false
 * result or an empty outline is reported as an error.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/start_cold.h"
#include "outlining/outliner/outliner.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel {
namespace {

using test::Mils;

/// A square field of `count` objects: from each pad three tracks lead, round two bends, to a via.
void FillWithConnections(const BoardPtr& board, int count) {
    constexpr int kObjectsPerConnection = 5;
    const int connections = count / kObjectsPerConnection;
    // Rounds down: 5000 objects make 1000 connections, 31 to a row, with 8 in the 33rd and last
    // row. A count below five gives zero here, but then the loop does not run and nothing is
    // divided by it.
    const int perRow = static_cast<int>(std::sqrt(connections));
    for (int i = 0; i < connections; ++i) {
        const int row = i / perRow;
        // Offsets are in mils from the connection's pad. The i % 7 shifts a whole connection by 0
        // to 6 mils, so neighbours in a row are not level while its own tracks still meet.
        const auto at = [&](double x, double y) {
            return TCoordPoint{Mils(200 * (1 + i % perRow) + x), Mils(100 * (1 + row) + y + i % 7)};
        };
        test::AddPad(board, eV6_TopLayer, at(0, 0), Mils(50), Mils(30), eRoundedRectangular);
        test::AddTrack(board, eV6_TopLayer, at(0, 0), at(50, 0));
        test::AddTrack(board, eV6_TopLayer, at(50, 0), at(90, 40));
        test::AddTrack(board, eV6_TopLayer, at(90, 40), at(140, 40));
        test::AddVia(board, at(140, 40));
    }
}

void OutlineConnections(benchmark::State& state, bool solid) {
    test::TestEditor editor;
    editor.journal = {};
    FillWithConnections(editor.board, static_cast<int>(state.range(0)));
    const OutliningOptions options = {
        .featureLayer = eV6_TopLayer, .action = olTRACKS, .padsWithTracks = true, .solidPolygons = solid};
    for ([[maybe_unused]] auto iteration : state) {
        StartCold(state);
        TBoardOutlineObjectList outline;
        TStringList messages;
        TShapeList shapes;
        if (!OutlineUsingAdPolygons(editor.board, options, outline, messages, shapes) || outline.empty()) {
            state.SkipWithError("The outline did not close");
        }
    }
}

/// A whole run, with the staged gap closing.
void PourOutline(benchmark::State& state) {
    OutlineConnections(state, /*solid=*/false);
}
BENCHMARK(PourOutline)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void PourSolidOutline(benchmark::State& state) {
    OutlineConnections(state, /*solid=*/true);
}
BENCHMARK(PourSolidOutline)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
