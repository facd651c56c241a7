#include "formrun/runner.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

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

/// The records that the entries say were not done, or nothing when one of them is no record fault of the operation.
std::optional<int> CountRecordFaults(const FormOperation& operation, const TStringList& errors) {
    int records = 0;
    for (const std::string& error : errors) {
        const auto fault = std::ranges::find_if(operation.recordFaults, [&](const RecordFault& known) {
            return error.find(known.mark) != std::string::npos;
        });
        if (fault == operation.recordFaults.end()) {
            return std::nullopt;
        }
        records += fault->counted ? 1 : 0;
    }
    return records;
}

/// The Error entries that one call added: the error lines that it queued, and the panel's error entries printed
/// meanwhile, but for those that only flushed lines queued before it, such as an earlier operation's record faults.
TStringList ErrorsAdded(const TStringList& queuedBefore, const TStringList& queuedNow, const TStringList& printed) {
    const bool kept = queuedNow.Count() >= queuedBefore.Count() &&
                      std::equal(queuedBefore.begin(), queuedBefore.end(), queuedNow.begin());
    TStringList flushed = kept ? TStringList{} : queuedBefore;
    TStringList added;
    for (int index = kept ? queuedBefore.Count() : 0; index < queuedNow.Count(); ++index) {
        added.Add(queuedNow[index]);
    }
    for (const std::string& text : printed) {
        if (const auto earlier = std::ranges::find(flushed, text); earlier != flushed.end()) {
            flushed.Delete(static_cast<int>(earlier - flushed.begin()));
        } else {
            added.Add(text);
        }
    }
    return added;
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
        TellUndoneRecords();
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

    /// The last line of a run in which operations went on past records that they could not do.
    void TellUndoneRecords() const {
        if (undoneRecords_ > 0) {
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
        const Console& console = session_.GetConsole();
        const TStringList errorLines = form.reports.FErrorReportList;
        const int panelErrors = session_.PrintedErrors().Count();
        FormRun run{form, kept_};
        const std::size_t kept = kept_.Count();
        try {
            const Result result = call.operation->call(run, call.arguments);
            kept_.SetOperationFrom(kept, call.operation->name);
            console.Print(LinesToText(DescribeResult(call.operation->name, result)));
            const bool answered = call.operation->falseMeans == FalseMeans::kAnswer || !IsFalse(result);
            const TStringList& allPrinted = session_.PrintedErrors();
            const TStringList printed(std::vector<std::string>(allPrinted.begin() + panelErrors, allPrinted.end()));
            const std::optional<int> undone =
                CountRecordFaults(*call.operation, ErrorsAdded(errorLines, form.reports.FErrorReportList, printed));
            undoneRecords_ += undone.value_or(0);
            return answered && undone.has_value();
        } catch (const std::exception& error) {
            console.PrintError(fmt::format("{}: {}", call.operation->name, error.what()));
            return false;
        } catch (const UnansweredQuestion& question) {
            // Nobody is there to answer the next question either, so the run stops here and saves nothing.
            console.PrintError(
                fmt::format("{}: {}; the operations after it are not run", call.operation->name, question.text));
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
};

}  // namespace

RunOutcome RunForm(const HostOptions& options, const Console& console, bool showProgress) {
    return FormRunner(options, console, showProgress).Run();
}

}  // namespace quorvel::formrun
