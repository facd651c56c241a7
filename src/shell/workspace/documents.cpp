/*
 * Reaches the host's client for each document operation and asks it afresh instead of keeping
 * state here. Closing, listing and opening rest on the client's own view of which paths are open,
 * while creation goes through one function that undoes a half-made document. The boolean creators
 * build on that function and turn its exceptions into an error box. The board creator then moves
 * the new file between projects.
 */
#include "shell/workspace/documents.h"

#include <exception>

#include "base/files.h"
#include "base/scope_exit.h"
#include "base/text/text.h"
#include "host/client/indexed.h"
#include "host/client/processes.h"
#include "host/client/session.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {

void ShowDocumentByPath(const std::string& path) {
    if (const ServerDocumentPtr document = Client() ? Client()->GetDocumentByPath(path) : nullptr) {
        Client()->ShowDocument(document);
    }
}

void CloseDocumentByPath(const std::string& path) {
    if (!Client() || !Client()->IsDocumentOpen(path)) {
        return;
    }
    // A path can be reported open while no document object is found for it; then there is nothing
    // to close.
    if (const ServerDocumentPtr document = Client()->GetDocumentByPath(path)) {
        Client()->CloseDocument(document);
    }
}

bool CloseDocumentAndConfirm(const std::string& path) {
    CloseDocumentByPath(path);
    // Judges by a fresh list of open documents, since CloseDocumentByPath gives no result.
    return IndexOfText(GetOpenDocumentFileNames(), path) == kNotFound;
}

ServerDocumentPtr OpenDocumentIfClosed(const std::string& fileName, const std::string& kind) {
    // Null has three causes: no client, a file that is open already, or an OpenDocument that gave
    // nothing.
    return Client() && !Client()->IsDocumentOpen(fileName) ? Client()->OpenDocument(kind, fileName) : nullptr;
}

ServerDocumentPtr OpenDocumentAndNavigate(const std::string& fileName, const std::string& kind, bool navigate) {
    ServerDocumentPtr document = OpenDocumentIfClosed(fileName, kind);
    if (navigate) {
        NavigateToFile(fileName);
    }
    return document;
}

std::optional<std::string> NavigateParameters(const std::string& path) {
    if (!IsParameterValue(path)) {
        return std::nullopt;
    }
    std::string parameters;
    SetParameterInString(parameters, "Mode", "Go");
    SetParameterInString(parameters, "Address", path);
    return parameters;
}

void NavigateToFile(const std::string& fileName) {
    if (const auto parameters = NavigateParameters(fileName); parameters && FileExists(fileName)) {
        RunProcess(kNavigateProcess, *parameters);
    }
}

ServerDocumentPtr CreateDocumentOfKind(const std::string& fileName, const std::string& kind) {
    const ServerDocumentPtr document = Client() ? Client()->CreateNewDocument(kind) : nullptr;
    if (!document) {
        return nullptr;
    }
    bool named = false;
    // Runs on every way out, including an exception from SetFileName, so a document that did not
    // get its name is closed again.
    const ScopeExit discardUnnamed([&] {
        if (!named) {
            Client()->CloseDocument(document);
        }
    });
    document->SetFileName(fileName);
    // The name is read back because the editor may not have taken it; only a match keeps the
    // document open.
    named = SameText(document->GetFileName(), fileName);
    return named ? document : nullptr;
}

bool TryCreateDocument(const std::string& fileName, const std::string& kind) {
    try {
        return CreateDocumentOfKind(fileName, kind) != nullptr;
    } catch (const std::exception& error) {
        ShowError(msg::kExceptionSettingUpDocument + fileName + " | " + error.what());
        return false;
    }
}

bool CreatePcbFreeDocument(const std::string& fileName) {
    const WorkspacePtr workspace = GetWorkspace();
    if (!workspace) {
        return false;
    }
    const ProjectPtr freeDocuments = workspace->DM_FreeDocumentsProject();
    const ProjectPtr focused = workspace->DM_FocusedProject();
    // Creation comes last in the condition, so a missing project is found out before anything is
    // made.
    if (!freeDocuments || !focused || !TryCreateDocument(fileName, "PCB")) {
        return false;
    }
    // When the free documents are themselves focused, no move is needed. Otherwise the file is
    // added there first, and an exception from that call leaves the focused project's list
    // untouched.
    if (focused != freeDocuments) {
        freeDocuments->DM_AddSourceDocument(fileName);
        focused->DM_RemoveSourceDocument(fileName);
    }
    return true;
}

List<ServerDocumentPtr> GetAllServerDocuments() {
    // Declared outside the try block, so that the documents gathered before an exception survive
    // it.
    List<ServerDocumentPtr> documents;
    try {
        for (const ServerModulePtr& module : Collect(Client(), &IClient::GetCount, &IClient::ServerModule)) {
            for (int index = 0; index < module->GetDocumentCount(); ++index) {
                if (ServerDocumentPtr document = module->Documents(index)) {
                    documents.Add(std::move(document));
                }
            }
        }
    } catch (const std::exception&) {
        ShowError(msg::kProblemGettingDocumentList);
    }
    return documents;
}

TStringList GetOpenDocumentFileNames() {
    TStringList fileNames;
    for (const ServerDocumentPtr& document : GetAllServerDocuments()) {
        // A module may list a document that the client does not count as open; such a name is left
        // out.
        if (std::string fileName = document->GetFileName(); Client()->IsDocumentOpen(fileName)) {
            fileNames.Add(std::move(fileName));
        }
    }
    return fileNames;
}

}  // namespace quorvel
