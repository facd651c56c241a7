// Opening, showing, creating and closing the editor's documents by their full paths.
// Without a client these do nothing and give null, false or an empty list.
#pragma once

#include <optional>
#include <string>

#include "base/text/string_list.h"
#include "host/client/client.h"

namespace quorvel {

void ShowDocumentByPath(const std::string& path);
void CloseDocumentByPath(const std::string& path);
/// True when the document is not open afterwards, also when it never was.
bool CloseDocumentAndConfirm(const std::string& path);

/// Null when the file is open already.
ServerDocumentPtr OpenDocumentIfClosed(const std::string& fileName, const std::string& kind);
/// As OpenDocumentIfClosed; with `navigate` it then goes to the file, newly opened or not.
ServerDocumentPtr OpenDocumentAndNavigate(const std::string& fileName, const std::string& kind, bool navigate);

inline constexpr char kNavigateProcess[] = "Client:Navigate";
/// The parameters with which that process goes to `path`; nothing for a path that would add parameters of its own.
std::optional<std::string> NavigateParameters(const std::string& path);
/// Does nothing when the file is missing or has no NavigateParameters.
void NavigateToFile(const std::string& fileName);

/// A new, empty document under that name; null, and nothing left open, when the editor refuses the kind or the name.
ServerDocumentPtr CreateDocumentOfKind(const std::string& fileName, const std::string& kind);
/// The same, with an exception shown in an error box.
bool TryCreateDocument(const std::string& fileName, const std::string& kind);
/// A new board that belongs to the free documents, not to the focused project.
bool CreatePcbFreeDocument(const std::string& fileName);

/// The documents of every server module. A failure shows an error box and gives those found so far.
List<ServerDocumentPtr> GetAllServerDocuments();
TStringList GetOpenDocumentFileNames();

}  // namespace quorvel
