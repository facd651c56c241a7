/*
 * Keeps a plug-in's commands by name and runs them for the editor, turning whatever a command
 * throws into an error report.
 */
#include "host/client/server_module.h"

#include <cstdio>
#include <exception>

#include "host/client/session.h"
#include "platform/desktop/desktop.h"

namespace quorvel {

void TCommandLauncher::RegisterCommand(std::string commandId, TCommandProc commandProc) {
    // The two lists run in parallel: a name's index is also that of its procedure, so both must
    // grow together.
    names_.Add(std::move(commandId));
    procs_.Add(std::move(commandProc));
}

bool TCommandLauncher::LaunchCommand(const std::string& commandId, IServerDocumentView* context,
                                     const std::string& parameters) const {
    const int index = IndexOfText(names_, commandId);
    if (index == kNotFound) {
        return false;
    }
    procs_[index](context, parameters);
    return true;
}

bool TServerModule::RunCommand(const std::string& name, IServerDocumentView* context,
                               const std::string& parameters) noexcept {
    // Declared outside the try block, so the client stays bound while a failure is reported.
    const ClientBinding binding(&client_);
    try {
        return launcher_.LaunchCommand(name, context, parameters);
    } catch (const UnansweredQuestion& question) {
        ReportFailure(question.text.c_str());
    } catch (const std::exception& error) {
        ReportFailure(error.what());
    } catch (...) {
        ReportFailure("Unknown error");
    }
    // A command that failed was still found; false is left for unknown names.
    return true;
}

void TServerModule::ReportFailure(const char* reason) noexcept {
    try {
        client_.GetDesktop().ShowBox({BoxKind::kError, reason});
    } catch (...) {
        std::fprintf(stderr, "%s: %s\n", moduleName_.c_str(), reason);
    }
}

ModalResult TServerDialog::ShowModal() {
    return Desktop().ShowModal(*this);
}

}  // namespace quorvel
