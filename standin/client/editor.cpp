/*
 * Passes a client's document calls on to the document module and its processes to the server. The
 * calls from IClient first ask Fault::Strikes(), and when it is true they do nothing or return
 * null; OpenBoard does not ask.
 */
#include "standin/client/editor.h"

namespace quorvel::standin {

Editor::Editor(IDesktop& desktop, std::string settingsPath, std::string applicationPath)
    : desktop_(desktop), settingsPath_(std::move(settingsPath)), applicationPath_(std::move(applicationPath)) {}

std::shared_ptr<PcbBoard> Editor::OpenBoard(std::shared_ptr<PcbBoard> board) {
    documents_->Show(documents_->Add(board));
    return board;
}

ServerRecord& Editor::AddServerRecord(std::string name) {
    const auto record = std::make_shared<ServerRecord>();
    record->name = std::move(name);
    records_.Add(record);
    // The list shares ownership of the record, so the reference stays good when more records are
    // added.
    return *record;
}

ServerDocumentPtr Editor::OpenDocument(const std::string& kind, const std::string& path) {
    return Fault::Strikes() ? nullptr : documents_->Open(kind, path);
}

ServerDocumentPtr Editor::CreateNewDocument(const std::string& kind) {
    ServerDocumentPtr document = Fault::Strikes() ? nullptr : documents_->CreateServerDocument(kind, {});
    // The document may be null here, which Show ignores. Fault::Strikes() is asked again, so a
    // document can be created without being shown.
    ShowDocument(document);
    return document;
}

void Editor::ShowDocument(const ServerDocumentPtr& document) {
    if (!Fault::Strikes()) {
        documents_->Show(document);
    }
}

void Editor::CloseDocument(const ServerDocumentPtr& document) {
    if (!Fault::Strikes()) {
        documents_->Close(document);
    }
}

void Editor::RunProcess(const std::string& process, const std::string& parameters) {
    if (!server_.RunProcess(process, parameters)) {
        // Reached only when the server's RunProcess returns false.
        server_.GetJournal().Record(parameters.empty() ? process : process + ' ' + parameters);
    }
}

std::string Editor::GetValue(const std::string& section, const std::string& name) const {
    return Served<std::string>(section == "DesignSpace" && name == "HRIDVersion" ? "stand-in" : "");
}

}  // namespace quorvel::standin
