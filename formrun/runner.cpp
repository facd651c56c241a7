#include "formrun/runner.h"

#include <fmt/core.h>

#include <algorithm>

#include "formrun/calls.h"
#include "formrun/form_state.h"
#include "formrun/lists_file.h"
#include "formrun/lists_view.h"
#include "formrun/results.h"
#include "formrun/slots_info.h"
#include "host/client/session.h"
#include "standin/host/session.h"

namespace quorvel::formrun {
namespace {

using standin::Console;
using standin::EditorSession;
using standin::HostOptions;

class FormRunner {
public:
    FormRunner(const HostOptions& options, const Console& console, bool showProgress)
        : options_(options), session_(options, console, showProgress) {}

    bool Run() {
        session_.CheckOutputs();
        for (const auto& output : {options_.lists, options_.listsView}) {
            if (output) {
                standin::CheckWritable(*output);
            }
        }
        const std::shared_ptr<standin::PcbBoard> board = session_.OpenBoard();
        const ClientBinding binding(&session_.GetEditor());
        const std::vector<Call> calls = ReadCalls(board);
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
        return succeeded;
    }

private:
    std::vector<Call> ReadCalls(const BoardPtr& board) const {
        std::vector<Call> calls;
        for (const std::string& word : options_.commands) {
            calls.push_back(ReadCall(word, board));
        }
        return calls;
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
            return session_.RunAndTellChanges(call.operation->name, [&] { return RunCall(call, form); });
        });
        PrintQueuedLines(form.reports);
        KeepFormState(form, kept_);
        return succeeded;
    }

    bool RunCall(const Call& call, TCommonPcb3DFormAdV8& form) {
        const Console& console = session_.GetConsole();
        const int errorLines = form.reports.FErrorReportList.Count();
        const int panelErrors = session_.PrintedErrors();
        FormRun run{form, kept_};
        const std::size_t kept = kept_.Count();
        try {
            const Result result = call.operation->call(run, call.arguments);
            kept_.SetOperationFrom(kept, call.operation->name);
            console.Print(LinesToText(DescribeResult(call.operation->name, result)));
            const bool answered = call.operation->falseMeans == FalseMeans::kAnswer || !IsFalse(result);
            return answered && form.reports.FErrorReportList.Count() <= errorLines &&
                   session_.PrintedErrors() == panelErrors;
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
};

}  // namespace

bool RunForm(const HostOptions& options, const Console& console, bool showProgress) {
    return FormRunner(options, console, showProgress).Run();
}

}  // namespace quorvel::formrun
