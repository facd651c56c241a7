// What the feature families work on: the form's structs, lent for one call, and the sink through which geometry
// reports to them.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "board3d/board_context.h"
#include "board3d/output_names.h"
#include "board3d/report/colours.h"
#include "board3d/reports.h"
#include "board3d/settings.h"
#include "board3d/stacks.h"
#include "geometry/report_sink.h"

namespace quorvel {

/// Every reference outlives the call it is passed to. Operations may change the settings only where they say so.
struct FeatureState {
    BoardContext& context;
    Board3DSettings& settings;
    BoardStacks& stacks;
    Board3DReports& reports;
    const OutputNames& names;
    const OutlineColours& colours;
    const ExtrusionThicknesses& thicknesses;
};

/// Turns what geometry has to say into error lines, each after `prefix`, so that a run never stops for a box.
class ErrorLineSink final : public ReportSink {
public:
    ErrorLineSink(Board3DReports& reports, std::string prefix) : reports_(reports), prefix_(std::move(prefix)) {}

    void ShowMessage(std::string_view text) override { Add(text); }
    void ShowError(std::string_view text) override { Add(text); }
    void ShowReport(const TStringList& lines) override {
        for (const std::string& line : lines) {
            Add(line);
        }
    }

    /// How many lines it has added.
    int Count() const { return count_; }

private:
    void Add(std::string_view text) {
        reports_.FErrorReportList.Add(prefix_ + std::string(text));
        ++count_;
    }

    Board3DReports& reports_;
    std::string prefix_;
    int count_ = 0;
};

}  // namespace quorvel
