// The editor as a plug-in sees it: its server modules, their documents, and the way to everything else.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/text/string_list.h"
#include "host/client/workspace.h"

namespace quorvel {

class IDesktop;
class IPCB_ServerInterface;

/// A document that is open in one of the editor's servers.
class IServerDocument {
public:
    virtual ~IServerDocument() = default;

    /// The full path.
    virtual std::string GetFileName() const = 0;
    /// The editor may refuse the name; GetFileName tells.
    virtual void SetFileName(const std::string& fileName) = 0;
    virtual bool GetModified() const = 0;
    virtual void SetModified(bool modified) = 0;
};
using ServerDocumentPtr = std::shared_ptr<IServerDocument>;

/// The window in which a command is given. No command of this plug-in looks at it.
class IServerDocumentView;

/// A part of the editor, or a plug-in, with its documents and commands.
class IServerModule {
public:
    virtual ~IServerModule() = default;

    virtual std::string GetModuleName() const = 0;

    /// Null when the module has no such kind of document.
    virtual ServerDocumentPtr CreateServerDocument(const std::string& kind, const std::string& fileName) = 0;
    virtual int GetDocumentCount() const = 0;
    virtual ServerDocumentPtr Documents(int index) const = 0;

    /// In the order of their registration.
    virtual TStringList GetCommandNames() const = 0;
    /// Runs a command to its end; false when there is none of that name. A command shows its own errors.
    virtual bool RunCommand(const std::string& name, IServerDocumentView* context,
                            const std::string& parameters) noexcept = 0;
};
using ServerModulePtr = std::shared_ptr<IServerModule>;

/// What the editor knows of an installed server.
class IServerRecord {
public:
    virtual ~IServerRecord() = default;

    virtual std::string GetName() const = 0;
    virtual std::string GetVersion() const = 0;
    /// Usually day-month-year, with dashes.
    virtual std::string GetDate() const = 0;
    virtual std::string GetCopyRight() const = 0;
};
using ServerRecordPtr = std::shared_ptr<IServerRecord>;

class IProductInfo {
public:
    virtual ~IProductInfo() = default;

    /// Empty when there is no such value.
    virtual std::string GetValue(const std::string& section, const std::string& name) const = 0;
};

/// The status bar.
class IGUIManager {
public:
    virtual ~IGUIManager() = default;

    virtual void StatusBar_SetState(int state, const std::string& text) = 0;

    /// Progress may nest. A step or an end without a beginning does nothing.
    virtual void BeginProgress(const std::string& caption, int total) = 0;
    virtual void ProgressStep() = 0;
    virtual void EndProgress() = 0;
};

/// The editor. It outlives the modules that it loads. An indexed member counts from 0 and may give null.
class IClient {
public:
    virtual ~IClient() = default;

    virtual IDesktop& GetDesktop() = 0;
    /// The file that holds the current user's settings.
    virtual std::string GetSettingsPath() const = 0;
    /// The editor's own program file.
    virtual std::string GetApplicationPath() const = 0;
    virtual const IProductInfo& ProductInfo() const = 0;
    virtual IGUIManager& GetGUIManager() = 0;

    // Either may be missing.
    virtual IPCB_ServerInterface* GetPcbServer() = 0;
    virtual WorkspacePtr GetWorkspace() = 0;

    virtual int GetServerRecordCount() const = 0;
    virtual ServerRecordPtr GetServerRecord(int index) const = 0;
    /// The number of server modules.
    virtual int GetCount() const = 0;
    virtual ServerModulePtr ServerModule(int index) const = 0;

    virtual bool IsDocumentOpen(const std::string& path) const = 0;
    /// Null when it is not open.
    virtual ServerDocumentPtr GetDocumentByPath(const std::string& path) const = 0;
    /// Null when the file cannot be opened as that kind.
    virtual ServerDocumentPtr OpenDocument(const std::string& kind, const std::string& path) = 0;
    /// A new, empty document, shown and added to the focused project; null for an unknown kind.
    virtual ServerDocumentPtr CreateNewDocument(const std::string& kind) = 0;
    virtual void ShowDocument(const ServerDocumentPtr& document) = 0;
    /// Discards unsaved changes.
    virtual void CloseDocument(const ServerDocumentPtr& document) = 0;

    /// Runs a process such as "PCB:Zoom" to its end; see processes.h for the parameter string.
    virtual void RunProcess(const std::string& process, const std::string& parameters) = 0;
};

// A plug-in's library exports one function, of this name and form. It hands back its module and gives kFactoryOk,
// or gives kFactoryUnexpected and no module. The editor releases the module before it unloads the library.
inline constexpr char kPluginFactoryName[] = "PluginFactory";
using TPluginFactory = std::uint32_t(IClient* client, ServerModulePtr* module) noexcept;
inline constexpr std::uint32_t kFactoryOk = 0;
inline constexpr std::uint32_t kFactoryUnexpected = 0x8000FFFF;

}  // namespace quorvel
