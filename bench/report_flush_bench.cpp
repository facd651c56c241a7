/*
 * Times DisplayReportsInMessagesPanel with equal numbers of status lines and error lines. The
 * reports are new in each iteration, while the panel belongs to the editor that all iterations
 * share.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/start_cold.h"
#include "board3d/report/report_flush.h"
#include "tests/support/editor.h"

namespace quorvel {
namespace {

/// Half status lines and half error lines, of the length that the 3-D operations write, into the stand-in's panel.
void ReportFlush(benchmark::State& state) {
    test::TestEditor editor;
    editor.journal = {};
    const int lines = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        Board3DReports reports;
        StartCold(state, [&] {
            // The panel outlives the iteration, so it is emptied here for the count below to rest
            // on this iteration's lines alone.
            editor.panel.ClearMessages();
            for (int i = 0; i < lines / 2; ++i) {
                reports.FStatusReportList.Add("Component Outline Layer : Mechanical " + std::to_string(i));
                reports.FErrorReportList.Add("Exception reading the pads of component U" + std::to_string(i) +
                                             " | Injected fault");
            }
        });
        DisplayReportsInMessagesPanel(editor.board, reports, "Quorvel");

        state.PauseTiming();
        // 2000 lines make 2001 items with the heading. The argument must be even, since lines / 2
        // rounds down and an odd count would lose a line.
        if (editor.panel.Items().Count() != lines + 1 || reports.FStatusReportList.Count() != 0) {
            state.SkipWithError("The panel did not receive a heading and every line");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(ReportFlush)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
