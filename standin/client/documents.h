// The stand-in's open documents.
#pragma once

#include <memory>
#include <string>

#include "host/client/client.h"
#include "standin/board/server.h"
#include "standin/client/workspace.h"

namespace quorvel::standin {

/// The server module that holds every open document. Its kinds are "PCB" and "PCBLIB"; a file of any other kind
/// opens as a document without contents. Records "ShowDocument path" and "CloseDocument path".
class DocumentModule final : public IServerModule {
public:
    DocumentModule(PcbServer& server, Workspace& workspace) : server_(server), workspace_(workspace) {}

    /// Makes the board a document, under its file name, without showing it. It joins the free documents unless the
    /// focused project has it.
    ServerDocumentPtr Add(const std::shared_ptr<PcbBoard>& board);
    /// Null when the file is missing or is not the board that its kind promises.
    ServerDocumentPtr Open(const std::string& kind, const std::string& path);
    /// Null when there is none.
    ServerDocumentPtr Find(const std::string& path) const;
    /// The board of the open document of that file; null when there is none, or it holds no board.
    std::shared_ptr<PcbBoard> BoardAt(const std::string& path) const;
    void Show(const ServerDocumentPtr& document);
    /// When it was in front, the one that was shown before it comes back.
    void Close(const ServerDocumentPtr& document);

    std::string GetModuleName() const override { return "PCB"; }
    /// The document joins the focused project. An empty name gets one made up.
    ServerDocumentPtr CreateServerDocument(const std::string& kind, const std::string& fileName) override;
    int GetDocumentCount() const override { return Served(open_.Count()); }
    ServerDocumentPtr Documents(int index) const override;
    TStringList GetCommandNames() const override { return {}; }
    bool RunCommand(const std::string&, IServerDocumentView*, const std::string&) noexcept override { return false; }

private:
    class Document;
    using DocumentHandle = std::shared_ptr<Document>;

    DocumentHandle Adopt(const std::string& path, std::shared_ptr<PcbBoard> board);
    DocumentHandle Own(const ServerDocumentPtr& document) const;

    PcbServer& server_;
    Workspace& workspace_;
    List<DocumentHandle> open_;
    /// The one in front is the last.
    List<DocumentHandle> shown_;
    int unnamedCount_ = 0;
};

}  // namespace quorvel::standin
