// The stand-in's workspace and Messages panel.
#pragma once

#include <functional>
#include <memory>

#include "base/text/string_list.h"
#include "standin/board/journal.h"
#include "standin/client/projects.h"

namespace quorvel::standin {

/// Records "BeginUpdate", "EndUpdate" and "ClearMessages".
class MessagePanel final : public IMessagesManager {
public:
    // The journal is kept by reference and must outlive the panel.
    explicit MessagePanel(Journal& journal) : journal_(journal) {}

    // The live list, not a copy: it changes with later messages.
    const List<MessageItem>& Items() const { return items_; }
    /// The text of each message.
    TStringList Texts() const;

    // Only journaled; messages added between the two calls show up in Items() at once.
    void BeginUpdate() override { journal_.Record("BeginUpdate"); }
    void EndUpdate() override { journal_.Record("EndUpdate"); }
    void AddMessage(const PanelMessage& message) override;
    void ClearMessages() override;
    int MessagesCount() const override { return Served(items_.Count()); }
    // A struck fault gives a default MessageItem.
    MessageItem Messages(int index) const override { return Served(items_[index]); }

    /// Sees each message as it is added.
    std::function<void(const PanelMessage&)> onMessage;

private:
    Journal& journal_;
    List<MessageItem> items_;
};

/// At first the free documents have the focus. Records "ShowMessageView".
class Workspace final : public IWorkspace {
public:
    // The panel writes to the same journal, so its entries and the workspace's stand in one order.
    explicit Workspace(Journal& journal) : journal_(journal), panel_(std::make_shared<MessagePanel>(journal)) {}

    Project& FreeDocuments() const { return *freeDocuments_; }
    Project& Focused() const { return *focused_; }
    // Drops the workspace's hold on the former project. A reference from an earlier Focused()
    // dangles afterwards unless that project is the free documents or someone else holds it.
    Project& FocusNewProject(const std::string& fileName) { return *(focused_ = std::make_shared<Project>(fileName)); }
    MessagePanel& Panel() const { return *panel_; }

    ProjectPtr DM_FocusedProject() const override { return Served(focused_); }
    ProjectPtr DM_FreeDocumentsProject() const override { return Served(freeDocuments_); }
    MessagesManagerPtr DM_MessagesManager() const override { return Served(panel_); }
    void DM_ShowMessageView() override { journal_.Record("ShowMessageView"); }

private:
    Journal& journal_;
    std::shared_ptr<MessagePanel> panel_;
    std::shared_ptr<Project> freeDocuments_ = std::make_shared<Project>("Free Documents");
    // Copies the handle above, so it must be declared after freeDocuments_. Until FocusNewProject
    // runs, both DM_ project calls give the same object.
    std::shared_ptr<Project> focused_ = freeDocuments_;
};

}  // namespace quorvel::standin
