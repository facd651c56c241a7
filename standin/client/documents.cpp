/*
 * Keeps the open documents and the order in which they were shown, in step with the workspace and
 * the server's current board. Open, Add and CreateServerDocument all end in Adopt, which puts the
 * document into open_; Show moves it to the end of shown_, and Close takes it out of both. Callers
 * hold interface pointers, which Own matches to the module's own handles, so documents from
 * elsewhere are ignored.
 */
#include "standin/client/documents.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/text/text.h"
#include "standin/file/board_file.h"

namespace quorvel::standin {
namespace {

constexpr std::string_view kBoardKind = "PCB";
constexpr std::string_view kLibraryKind = "PCBLIB";

bool HoldsBoard(std::string_view kind) {
    return SameText(kind, kBoardKind) || SameText(kind, kLibraryKind);
}

}  // namespace

class DocumentModule::Document final : public IServerDocument {
public:
    Document(DocumentModule& module, std::string path, std::shared_ptr<PcbBoard> board)
        : module_(module), path_(std::move(path)), board_(std::move(board)) {}

    const std::string& Path() const { return path_; }
    const std::shared_ptr<PcbBoard>& Board() const { return board_; }

    std::string GetFileName() const override { return Served(path_); }
    bool GetModified() const override { return Served(modified_); }
    void SetModified(bool modified) override { modified_ = Served(modified); }

    /// Refuses the name of another open document.
    void SetFileName(const std::string& fileName) override {
        // The document's own present name is found too, so setting it again changes nothing.
        if (Fault::Strikes() || module_.Find(fileName)) {
            return;
        }
        // The projects are searched by the old path, so path_ may change only after this loop.
        for (const Project* project : {&module_.workspace_.Focused(), &module_.workspace_.FreeDocuments()}) {
            if (ProjectDocument* member = project->FindDocument(path_)) {
                member->path = fileName;
            }
        }
        path_ = fileName;
        if (board_) {
            board_->SetFileName(fileName);
        }
    }

private:
    // A caller may keep a document longer than the module lives, but must not rename it then, as
    // SetFileName goes through this reference.
    DocumentModule& module_;
    std::string path_;
    std::shared_ptr<PcbBoard> board_;
    bool modified_ = false;
};

// The board must not be null, and its file name becomes the document's path.
ServerDocumentPtr DocumentModule::Add(const std::shared_ptr<PcbBoard>& board) {
    return Adopt(board->GetState_FileName(), board);
}

ServerDocumentPtr DocumentModule::Open(const std::string& kind, const std::string& path) {
    // A document already open is returned as it is, whatever `kind` says; for a missing file the
    // pointer returned here is null.
    if (ServerDocumentPtr document = Find(path); document || !FileExists(path)) {
        return document;
    }
    try {
        // The board is loaded before Adopt runs, so a FileError leaves neither an open document
        // nor a new workspace entry.
        return Adopt(path, HoldsBoard(kind) ? LoadBoard(server_, path) : nullptr);
    } catch (const FileError&) {
        return nullptr;
    }
}

ServerDocumentPtr DocumentModule::CreateServerDocument(const std::string& kind, const std::string& fileName) {
    if (Fault::Strikes() || !HoldsBoard(kind) || Find(fileName)) {
        return nullptr;
    }
    const bool isLibrary = SameText(kind, kLibraryKind);
    // Boards and libraries share one counter: a first board is PCB1.PcbDoc and a library after it
    // PCB2.PcbLib. A given name leaves the counter alone.
    const std::string path =
        fileName.empty() ? fmt::format("PCB{}.{}", ++unnamedCount_, isLibrary ? "PcbLib" : "PcbDoc") : fileName;
    // Joining the project first lets Adopt find the path there, so the document does not become a
    // free one as well.
    workspace_.Focused().AddDocument(path);
    return Add(isLibrary ? server_.NewLibrary(path) : server_.NewBoard(path));
}

ServerDocumentPtr DocumentModule::Documents(int index) const {
    return Served(open_[index]);
}

ServerDocumentPtr DocumentModule::Find(const std::string& path) const {
    const int index = open_.IndexWhere([&](const DocumentHandle& document) { return document->Path() == path; });
    return index == kNotFound ? nullptr : open_[index];
}

std::shared_ptr<PcbBoard> DocumentModule::BoardAt(const std::string& path) const {
    const int index = open_.IndexWhere([&](const DocumentHandle& document) { return document->Path() == path; });
    return index == kNotFound ? nullptr : open_[index]->Board();
}

void DocumentModule::Show(const ServerDocumentPtr& document) {
    if (const DocumentHandle own = Own(document)) {
        server_.GetJournal().Record("ShowDocument " + own->Path());
        // Taking the document out first keeps it in the list once, however often it is shown. One
        // without contents passes a null board on as the current one.
        shown_.DeleteIf([&](const DocumentHandle& other) { return other == own; });
        shown_.Add(own);
        server_.SetCurrentBoard(own->Board());
    }
}

void DocumentModule::Close(const ServerDocumentPtr& document) {
    const DocumentHandle own = Own(document);
    if (!own) {
        return;
    }
    server_.GetJournal().Record("CloseDocument " + own->Path());
    // This must be asked before the lists change. With A, B and C shown in that order, closing C
    // brings back B, while closing A leaves C in front.
    const bool wasInFront = !shown_.empty() && shown_.Last() == own;
    for (List<DocumentHandle>* list : {&open_, &shown_}) {
        list->DeleteIf([&](const DocumentHandle& other) { return other == own; });
    }
    // Only the free documents lose the path; a project that lists it keeps its entry.
    workspace_.FreeDocuments().RemoveDocument(own->Path());
    if (own->Board()) {
        server_.CloseBoard(own->Board());
    }
    if (wasInFront && !shown_.empty()) {
        server_.SetCurrentBoard(shown_.Last()->Board());
    }
}

DocumentModule::DocumentHandle DocumentModule::Adopt(const std::string& path, std::shared_ptr<PcbBoard> board) {
    if (!workspace_.Focused().FindDocument(path)) {
        workspace_.FreeDocuments().AddDocument(path);
    }
    open_.Add(std::make_shared<Document>(*this, path, std::move(board)));
    return open_.Last();
}

// Compares identity, not paths. Null, or a document that is not open here, gives null.
DocumentModule::DocumentHandle DocumentModule::Own(const ServerDocumentPtr& document) const {
    const int index = open_.IndexWhere([&](const DocumentHandle& other) { return other == document; });
    return index == kNotFound ? nullptr : open_[index];
}

}  // namespace quorvel::standin
