#include "standin/host/host.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text/text.h"
#include "standin/host/libraries.h"
#include "standin/host/session.h"

namespace quorvel::standin {
namespace {

constexpr char kPluginLibrary[] = "libquorvel.so";

class Host {
public:
    Host(const HostOptions& options, const Console& console, bool showProgress)
        : options_(options),
          session_(options, console, showProgress),
          plugin_(LoadPlugin(session_.GetEditor(), BesideProgram(kPluginLibrary))) {}

    bool Run() {
        CheckCommandNames();
        session_.CheckOutputs();
        session_.OpenBoard();
        session_.PrepareSettings(!options_.commands.empty());
        if (options_.list) {
            session_.GetConsole().Print(LinesToText(plugin_->GetCommandNames()));
        }
        const bool succeeded = RunCommands();
        session_.Finish(succeeded);
        return succeeded;
    }

private:
    void CheckCommandNames() const {
        for (const std::string& command : options_.commands) {
            if (IndexOfText(plugin_->GetCommandNames(), command) == kNotFound) {
                throw UsageError(fmt::format("unknown command \"{}\"; --list prints the commands", command));
            }
        }
    }

    bool RunCommands() {
        return std::ranges::all_of(options_.commands, [this](const std::string& command) {
            return session_.RunAndTellChanges(command, [&] {
                return plugin_->RunCommand(command, nullptr, {}) && !session_.GetDesktop().ShowedError();
            });
        });
    }

    const HostOptions& options_;
    EditorSession session_;
    ServerModulePtr plugin_;
};

}  // namespace

bool RunHost(const HostOptions& options, const Console& console, bool showProgress) {
    return Host(options, console, showProgress).Run();
}

}  // namespace quorvel::standin
