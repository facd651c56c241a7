// The stand-in editor as a plug-in's client.
#pragma once

#include <memory>
#include <string>

#include "host/client/client.h"
#include "standin/board/server.h"
#include "standin/client/documents.h"
#include "standin/client/status_bar.h"
#include "standin/client/workspace.h"

namespace quorvel::standin {

// The fields are open so that whoever calls AddServerRecord can fill them in through the reference
// it gets. The getters read them at each call, so a later change shows even to those who already
// hold the record.
struct ServerRecord final : IServerRecord {
    std::string GetName() const override { return Served(name); }
    std::string GetVersion() const override { return Served(version); }
    std::string GetDate() const override { return Served(date); }
    std::string GetCopyRight() const override { return Served(copyright); }

    std::string name;
    std::string version;
    std::string date;
    std::string copyright;
};

/// It starts without documents, plug-ins and server records. Every process is recorded in the server's journal.
class Editor final : public IClient, private IProductInfo {
public:
    /// `desktop` must outlive the editor.
    Editor(IDesktop& desktop, std::string settingsPath, std::string applicationPath);
    // A copy would share the document module, which refers to the server and workspace of the
    // editor it was made for.
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    PcbServer& Server() { return server_; }
    // Const, yet the workspace can be changed through it, since a const shared_ptr does not make
    // its target const.
    Workspace& Projects() const { return *workspace_; }
    StatusBar& Status() { return statusBar_; }

    /// Makes one of the server's boards an open document, and the current board.
    std::shared_ptr<PcbBoard> OpenBoard(std::shared_ptr<PcbBoard> board);
    /// The board of the open document of that file, or null.
    std::shared_ptr<PcbBoard> BoardOpenAt(const std::string& path) const { return documents_->BoardAt(path); }
    ServerRecord& AddServerRecord(std::string name);
    // Added modules follow the document module, which is there from the start, so the first one
    // added has index 1.
    void AddModule(ServerModulePtr module) { modules_.Add(std::move(module)); }

    IDesktop& GetDesktop() override { return desktop_; }
    std::string GetSettingsPath() const override { return settingsPath_; }
    std::string GetApplicationPath() const override { return applicationPath_; }
    // IProductInfo is a private base, so this is the way for outsiders to reach it; the conversion
    // is allowed inside the class.
    const IProductInfo& ProductInfo() const override { return *this; }
    IGUIManager& GetGUIManager() override { return statusBar_; }
    IPCB_ServerInterface* GetPcbServer() override { return Served(&server_); }
    WorkspacePtr GetWorkspace() override { return Served(workspace_); }

    int GetServerRecordCount() const override { return Served(records_.Count()); }
    ServerRecordPtr GetServerRecord(int index) const override { return Served(records_[index]); }
    int GetCount() const override { return Served(modules_.Count()); }
    ServerModulePtr ServerModule(int index) const override { return Served(modules_[index]); }

    // The path must equal the document's character for character, as Find compares the strings
    // with ==.
    bool IsDocumentOpen(const std::string& path) const override { return Served(documents_->Find(path) != nullptr); }
    ServerDocumentPtr GetDocumentByPath(const std::string& path) const override {
        return Served(documents_->Find(path));
    }
    ServerDocumentPtr OpenDocument(const std::string& kind, const std::string& path) override;
    ServerDocumentPtr CreateNewDocument(const std::string& kind) override;
    void ShowDocument(const ServerDocumentPtr& document) override;
    void CloseDocument(const ServerDocumentPtr& document) override;

    void RunProcess(const std::string& process, const std::string& parameters) override;

private:
    std::string GetValue(const std::string& section, const std::string& name) const override;

    IDesktop& desktop_;
    std::string settingsPath_;
    std::string applicationPath_;
    // Members are initialised in the order of declaration, and the status bar, the workspace and
    // the document module below all take something from the server. It must therefore stay above
    // them.
    PcbServer server_;
    StatusBar statusBar_{server_.GetJournal()};
    // Shared because GetWorkspace hands it out. The document module keeps a plain reference to the
    // workspace, so this pointer must not be set to another one.
    std::shared_ptr<Workspace> workspace_ = std::make_shared<Workspace>(server_.GetJournal());
    // Kept under its own type for calls such as Show and BoardAt, while modules_ holds the same
    // object for clients. A client that keeps it beyond the editor's life must not use it, as its
    // server and workspace references would dangle.
    std::shared_ptr<DocumentModule> documents_ = std::make_shared<DocumentModule>(server_, *workspace_);
    List<ServerModulePtr> modules_ = {documents_};
    List<ServerRecordPtr> records_;
};

}  // namespace quorvel::standin
