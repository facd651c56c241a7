// Searches for a file in lists and trees of folders.
// Each gives the folder where the file lies, with a trailing delimiter, or nothing. `log` gets a line for each step.
#pragma once

#include <optional>
#include <string>

#include "base/text/string_list.h"

namespace quorvel {

/// Depth first, in the order of the entries' names. A folder that links lead to again is searched once.
std::optional<std::string> SearchFileInFolderTree(const std::string& fileName, const std::string& folder,
                                                  bool recursive, TStringList& log);

std::optional<std::string> SearchFileInFolders(const std::string& fileName, const TStringList& folders, bool recursive,
                                               TStringList& log);

/// Tries name + extension as it stands, relative to the current folder, and then in each of the folders.
std::optional<std::string> FindFileInFolderList(const std::string& name, const std::string& extension,
                                                const TStringList& folders);

struct FileSearchOptions {
    /// A name with a folder comes from the part cross-reference and is tested as it stands.
    bool useCrossReference = false;
    bool recursive = false;
};

/// For a name with a folder part, that part is the result.
std::optional<std::string> FindFileWithLog(const std::string& name, const std::string& extension,
                                           const TStringList& folders, FileSearchOptions options, TStringList& log);

struct FoundFile {
    std::string folder;
    std::string extension;

    bool operator==(const FoundFile&) const = default;
};

/// Tries the second extension, unless it is empty, when the first fails. Without the cross-reference, a name with a
/// folder part is taken on trust.
std::optional<FoundFile> FindFileWithTwoExtensions(const std::string& name, const std::string& firstExtension,
                                                   const std::string& secondExtension, const TStringList& folders,
                                                   FileSearchOptions options);

}  // namespace quorvel
