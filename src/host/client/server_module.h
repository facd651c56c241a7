// The bases from which a plug-in makes its server module and its dialogs.
#pragma once

#include <functional>
#include <string>

#include "host/client/client.h"
#include "platform/desktop/form.h"

namespace quorvel {

using TCommandProc = std::function<void(IServerDocumentView* context, const std::string& parameters)>;

/// A module's commands by name. Names ignore case.
class TCommandLauncher {
public:
    void RegisterCommand(std::string commandId, TCommandProc commandProc);

    const TStringList& CommandNames() const { return names_; }
    /// False when there is no such command.
    bool LaunchCommand(const std::string& commandId, IServerDocumentView* context, const std::string& parameters) const;

private:
    TStringList names_;
    List<TCommandProc> procs_;
};

/// A server module without documents.
class TServerModule : public IServerModule {
public:
    TServerModule(IClient& client, std::string moduleName) : client_(client), moduleName_(std::move(moduleName)) {}
    TServerModule(const TServerModule&) = delete;
    TServerModule& operator=(const TServerModule&) = delete;

    std::string GetModuleName() const override { return moduleName_; }
    int GetDocumentCount() const override { return 0; }
    ServerDocumentPtr Documents(int) const override { return nullptr; }

    TStringList GetCommandNames() const override { return launcher_.CommandNames(); }
    /// Binds the client for the length of the command. An exception from the command becomes an error box.
    bool RunCommand(const std::string& name, IServerDocumentView* context,
                    const std::string& parameters) noexcept override;

protected:
    TCommandLauncher& CommandLauncher() { return launcher_; }

private:
    void ReportFailure(const char* reason) noexcept;

    IClient& client_;
    std::string moduleName_;
    TCommandLauncher launcher_;
};

/// A form that the editor's desktop shows.
struct TServerDialog : Form {
    ModalResult ShowModal();
};

}  // namespace quorvel
