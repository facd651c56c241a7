// The solder mask and the copper of real boards, read by the form's calls as quorvel-form runs them. The boards are
// not part of the project: they are read from the sample folder at run time (QUORVEL_SAMPLES, or the one beside the
// project), and without it these benchmarks end with an error.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "bench/start_cold.h"
#include "board3d/features/pipeline/feature_outlines.h"
#include "board3d/features/pipeline/slot_features.h"
#include "board3d/prepare/export_preparation.h"
#include "board3d/readers/outline/board_outline.h"
#include "form3d/form3d.h"
#include "formrun/operations/form_parts.h"
#include "standin/file/board_file.h"
#include "tests/support/editor.h"
#include "tests/support/samples.h"

namespace quorvel {
namespace {

using formrun::ExportOf;
using formrun::FeaturesOf;
using formrun::ReaderOf;

/// A sample board in an editor of its own.
struct SampleEditor {
    /// False, with the benchmark ended, when the samples are not there.
    bool Open(benchmark::State& state, const std::string& name) {
        if (!test::SampleFolder()) {
            state.SkipWithError("The sample boards are not beside the project; set QUORVEL_SAMPLES");
            return false;
        }
        editor.editor.OpenBoard(standin::LoadBoard(editor.server, test::SamplePath(name)));
        return true;
    }

    test::TestEditor editor;
    const TGetInfoFromRegistry store{kAppKey};
};

/// Ends the benchmark with `message`, after the form's error lines.
void SkipWithErrors(benchmark::State& state, const Board3DReports& reports, const char* message) {
    for (const std::string& line : reports.FErrorReportList) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    state.SkipWithError(message);
}

/// The form on the current board with the user's default settings and `configure`'s over them, after
/// `PrepareFor3dExport:false` and, when asked, `GetBoardOutlineOnlyAndScale:1`. False after reporting its errors.
bool PrepareForm(benchmark::State& state, const TGetInfoFromRegistry& store, TCommonPcb3DFormAdV8& form,
                 const std::function<void(Board3DSettings&)>& configure, bool readOutline) {
    form.context.FReg = &store;
    GetRegSettings(form.context, form.settings, form.reports);
    configure(form.settings);
    const bool prepared = PrepareFor3dExport(ExportOf(form), DocumentNames::kFromBoard) &&
                          (!readOutline || GetBoardOutlineOnlyAndScale(ReaderOf(form), 1.0));
    if (!prepared || !form.reports.FErrorReportList.empty()) {
        SkipWithErrors(state, form.reports, "The board was not prepared for the export");
        return false;
    }
    return true;
}

/// Each iteration times `run` on a fresh form; `run` gives false for a result that is not what the form makes.
void OnSampleForm(benchmark::State& state, const std::string& board,
                  const std::function<void(Board3DSettings&)>& configure, bool readOutline,
                  const std::function<bool(TCommonPcb3DFormAdV8&)>& run) {
    SampleEditor sample;
    if (!sample.Open(state, board)) {
        return;
    }
    for ([[maybe_unused]] auto iteration : state) {
        std::optional<TCommonPcb3DFormAdV8> form;
        bool prepared = false;
        StartCold(state, [&] { prepared = PrepareForm(state, sample.store, form.emplace(), configure, readOutline); });
        if (!prepared) {
            return;
        }
        if (!run(*form) || !form->reports.FErrorReportList.empty()) {
            SkipWithErrors(state, form->reports, "The form's call failed");
            return;
        }
        Untimed(state, [&] { form.reset(); });
    }
}

/// `GetOutlineListsFromVudedoForUpdate:2,olSOLDERMASK,false` with the board's outline read and the features cut to
/// it: the bottom side's openings taken out of the board by difference.
void SampleBottomMask(benchmark::State& state, const std::string& board) {
    const auto cutToBoard = [](Board3DSettings& settings) { settings.fExcludeElementsOutsideBoardArea = true; };
    OnSampleForm(state, board, cutToBoard, true, [](TCommonPcb3DFormAdV8& form) {
        TShapeList lists;
        FeatureState features = FeaturesOf(form);
        return GetOutlineListsFromVudedoForUpdate(features, 2, olSOLDERMASK, false, lists) && !lists.empty();
    });
}
BENCHMARK_CAPTURE(SampleBottomMask, coldfire, std::string("coldfire.json"))->Unit(benchmark::kMillisecond);

/// `GetCopperPcbFeatureLists:0,true,false` with pads, vias and tracks: slot 0's sides united and combined, one group
/// for each side that has a conductor.
void SampleCopper(benchmark::State& state, const std::string& board, int sides) {
    const auto copper = [](Board3DSettings& settings) {
        settings.FDoPads = settings.FDoVias = settings.FDoTracks = true;
    };
    OnSampleForm(state, board, copper, false, [sides](TCommonPcb3DFormAdV8& form) {
        TShapeGroupList groups;
        FeatureState features = FeaturesOf(form);
        GetCopperPcbFeatureLists(features, 0, true, false, groups);
        return groups.Count() == sides;
    });
}
// Slot 0 of the four-layer board has a conductor above only.
BENCHMARK_CAPTURE(SampleCopper, coldfire, std::string("coldfire.json"), 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SampleCopper, programmer, std::string("programmer.json"), 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
