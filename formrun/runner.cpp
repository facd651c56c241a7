#include "formrun/runner.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/paths.h"
#include "formrun/calls.h"
#include "formrun/form_state.h"
#include "formrun/lists_file.h"
#include "formrun/lists_view.h"
#include "formrun/results.h"
#include "formrun/slots_info.h"
#include "host/client/session.h"
#include "standin/host/run_files.h"
#include "standin/host/session.h"

namespace quorvel::formrun {
namespace {

using standin::Console;
using standin::EditorSession;
using standin::HostOptions;

/// The texts of the Error entries that wait to be shown: the error lines, and the panel's entries of an error class,
/// which hold the error lines that a flush moved there without showing them.
std::vector<std::string> WaitingErrors(const Board3DReports& reports) {
    std::vector<std::string> texts(reports.FErrorReportList.begin(), reports.FErrorReportList.end());
    for (const TMessagePanelObject& entry : reports.fMessagePanelMgr) {
        if (standin::IsErrorMessage(entry)) {
            texts.push_back(entry.MessageText);
        }
    }
    return texts;
}

/// The texts of `texts` less one of each text of `taken`, as often as `taken` holds it, in their order.
std::vector<std::string> Without(const std::vector<std::string>& texts, const std::vector<std::string>& taken) {
    std::unordered_map<std::string, int> left;
    for (const std::string& text : taken) {
        ++left[text];
    }
    std::vector<std::string> rest;
    for (const std::string& text : texts) {
        if (const auto found = left.find(text); found != left.end() && found->second > 0) {
            --found->second;
        } else {
            rest.push_back(text);
        }
    }
    return rest;
}

/// The Error entries that one call added, whenever they are shown: those shown during it and those waiting after it,
/// but for those that were waiting before it, such as an earlier operation's entries that a flush only showed.
std::vector<std::string> ErrorsAdded(const std::vector<std::string>& waitingBefore,
                                     const std::vector<std::string>& waitingAfter, const TStringList& shown) {
    std::vector<std::string> seen(shown.begin(), shown.end());
    seen.insert(seen.end(), waitingAfter.begin(), waitingAfter.end());
    return Without(seen, waitingBefore);
}

/// The texts of the entries of the tally's faults.
std::vector<std::string> FaultEntries(const TRecordTally& tally) {
    std::vector<std::string> texts;
    for (const TRecordFault& fault : tally.faults) {
        texts.insert(texts.end(), fault.entries.begin(), fault.entries.end());
    }
    return texts;
}

/// Why a call that gave `result`, added the Error entries `added` and left `tally` did not do its work, or nothing
/// when it did, but for the records of the tally's faults while it did at least one record.
std::optional<std::string> WhyCallFailed(const FormOperation& operation, const Result& result,
                                         const std::vector<std::string>& added, const TRecordTally& tally) {
    if (const std::vector<std::string> others = Without(added, FaultEntries(tally)); !others.empty()) {
        return others.size() == 1
                   ? fmt::format("it added an Error entry, \"{}\"", others.front())
                   : fmt::format("it added {} Error entries, the first \"{}\"", others.size(), others.front());
    }
    if (!tally.faults.empty() && tally.done == 0) {
        return tally.faults.size() == 1
                   ? std::string("its one record could not be done; the Error entries above name it")
                   : fmt::format("none of its {} records could be done; the Error entries above name them",
                                 tally.faults.size());
    }
    if (operation.falseMeans == FalseMeans::kFailure && IsFalse(result)) {
        return "it gave False";
    }
    return std::nullopt;
}

std::string ArgumentName(const Call& call, const Parameter& parameter) {
    return fmt::format("{}'s {}", call.operation->name, parameter.name);
}

/// The files that a call reads.
std::vector<RunInput> CallInputs(const Call& call) {
    std::vector<RunInput> inputs;
    const std::vector<Parameter>& parameters = call.operation->parameters;
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        if (parameters[index].use == FileUse::kReads) {
            inputs.push_back({call.arguments.Text(index), ArgumentName(call, parameters[index])});
        }
    }
    return inputs;
}

/// What the text arguments of a call name: the files it reads and those it writes, the board's archive included.
void AddCallFiles(const Call& call, const std::string& boardFile, standin::RunFiles& files) {
    for (RunInput& input : CallInputs(call)) {
        files.AddInput(std::move(input));
    }
    const std::vector<Parameter>& parameters = call.operation->parameters;
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        const Parameter& parameter = parameters[index];
        const std::string namedBy = ArgumentName(call, parameter);
        switch (parameter.use) {
        case FileUse::kNone:
        case FileUse::kReads: break;
        case FileUse::kWrites: files.CheckOutput({call.arguments.Text(index), namedBy}); break;
        case FileUse::kWritesInto: files.CheckFolder({call.arguments.Text(index), namedBy}); break;
        case FileUse::kArchiveIn:
            files.CheckOutput({IncludeTrailingPathDelimiter(call.arguments.Text(index)) +
                                   ChangeFileExt(ExtractFileName(boardFile), ".EMZ"),
                               fmt::format("{}'s archive", call.operation->name)});
            break;
        }
    }
}

class FormRunner {
public:
    FormRunner(const HostOptions& options, const Console& console, bool showProgress)
        : options_(options), session_(options, console, showProgress) {}

    RunOutcome Run() {
        session_.CheckOutputs();
        for (const auto& output : {options_.lists, options_.listsView}) {
            if (output) {
                standin::CheckWritable(*output);
            }
        }
        const std::shared_ptr<standin::PcbBoard> board = session_.OpenBoard();
        const ClientBinding binding(&session_.GetEditor());
        const std::vector<Call> calls = ReadCalls(board);
        CheckOutputsOverInputs(calls, board->GetState_FileName());
        session_.PrepareSettings(!calls.empty());
        if (options_.info) {
            session_.GetConsole().Print(LinesToText(SlotLines(store_)));
        }
        if (options_.list) {
            PrintOperations();
        }
        const bool succeeded = calls.empty() || RunOnForm(calls);
        WriteLists();
        session_.Finish(succeeded);
        TellOutcome();
        if (session_.TellRefusedWrites()) {
            return RunOutcome::kRefused;
        }
        if (!succeeded) {
            return RunOutcome::kFailed;
        }
        return undoneRecords_ > 0 ? RunOutcome::kPartlyDone : RunOutcome::kDone;
    }

private:
    std::vector<Call> ReadCalls(const BoardPtr& board) const {
        std::vector<Call> calls;
        for (const std::string& word : options_.commands) {
            calls.push_back(ReadCall(word, board));
        }
        return calls;
    }

    void CheckOutputsOverInputs(const std::vector<Call>& calls, const std::string& boardFile) const {
        standin::RunFiles files(session_.Inputs());
        for (const Call& call : calls) {
            AddCallFiles(call, boardFile, files);
        }
        files.CheckFinalOutputs(options_);
    }

    /// The last line of a run that an operation ended, naming it and why; else of a run in which operations went on
    /// past records that they could not do.
    void TellOutcome() const {
        if (!failure_.empty()) {
            session_.GetConsole().PrintError(failure_ + (options_.save ? "; the board is not saved" : ""));
        } else if (undoneRecords_ > 0) {
            const bool one = undoneRecords_ == 1;
            session_.GetConsole().PrintError(
                fmt::format("{} record{} could not be done; the Error entries above name {}", undoneRecords_,
                            one ? "" : "s", one ? "it" : "them"));
        }
    }

    void PrintOperations() const {
        for (const FormOperation& operation : AllOperations()) {
            session_.GetConsole().Print(DescribeOperation(operation) + "\n");
        }
    }

    /// The form is released before the lists and the board are written, so that the online rule check is back.
    bool RunOnForm(const std::vector<Call>& calls) {
        TCommonPcb3DFormAdV8 form;
        form.context.FReg = &store_;
        GetRegSettings(form.context, form.settings, form.reports);
        // As in quorvel-host, an operation that failed ends the run: the ones after it would work on what it
        // did not make, and a writer among them would put that over a file.
        const bool succeeded = std::ranges::all_of(calls, [&](const Call& call) {
            for (RunInput& input : CallInputs(call)) {
                session_.AddInput(std::move(input));
            }
            return session_.RunAndTellChanges(call.operation->name, [&] { return RunCall(call, form); });
        });
        PrintQueuedLines(form.reports);
        KeepFormState(form, kept_);
        return succeeded;
    }

    bool RunCall(const Call& call, TCommonPcb3DFormAdV8& form) {
        const std::string_view name = call.operation->name;
        const std::vector<std::string> waitingBefore = WaitingErrors(form.reports);
        const int shownBefore = session_.PrintedErrors().Count();
        form.reports.FRecords = {};
        FormRun run{form, kept_};
        const std::size_t kept = kept_.Count();
        try {
            const Result result = call.operation->call(run, call.arguments);
            kept_.SetOperationFrom(kept, name);
            session_.GetConsole().Print(LinesToText(DescribeResult(name, result)));
            const TStringList& allShown = session_.PrintedErrors();
            const TStringList shown(std::vector<std::string>(allShown.begin() + shownBefore, allShown.end()));
            const std::vector<std::string> added = ErrorsAdded(waitingBefore, WaitingErrors(form.reports), shown);
            if (const auto why = WhyCallFailed(*call.operation, result, added, form.reports.FRecords)) {
                failure_ = fmt::format("{} failed: {}", name, *why);
                return false;
            }
            undoneRecords_ += static_cast<int>(form.reports.FRecords.faults.size());
            return true;
        } catch (const std::exception& error) {
            failure_ = fmt::format("{}: {}", name, error.what());
            return false;
        } catch (const UnansweredQuestion& question) {
            // Nobody is there to answer the next question either, so the run stops here and saves nothing.
            failure_ = fmt::format("{}: {}; the operations after it are not run", name, question.text);
            return false;
        }
    }

    /// Lines that no operation has shown in the Messages panel, and the panel's entries that wait for a flush, such
    /// as those of an operation that ended the run before the flush that would have shown them.
    void PrintQueuedLines(Board3DReports& reports) const {
        const Console& console = session_.GetConsole();
        for (const std::string& line : reports.FStatusReportList) {
            console.Print("Status: " + line + "\n");
        }
        for (const std::string& line : reports.FErrorReportList) {
            console.PrintError("Error: " + line);
        }
        reports.fMessagePanelMgr.WriteToPanel();
        reports.fMessagePanelMgr.Clear();
    }

    void WriteLists() const {
        if (options_.lists) {
            WriteKeptLists(kept_, *options_.lists);
        }
        if (options_.listsView) {
            DrawKeptLists(kept_, *options_.listsView);
        }
    }

    const HostOptions& options_;
    EditorSession session_;
    const TGetInfoFromRegistry store_{kAppKey};
    KeptLists kept_;
    /// The records that operations which go on past them reported as not done.
    int undoneRecords_ = 0;
    /// What ended the run: the operation that failed and why; empty while none has.
    std::string failure_;
};

}  // namespace

RunOutcome RunForm(const HostOptions& options, const Console& console, bool showProgress) {
    return FormRunner(options, console, showProgress).Run();
}

}  // namespace quorvel::formrun
