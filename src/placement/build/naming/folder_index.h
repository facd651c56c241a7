// The files of the part search folders, read once for many searches.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "base/text/string_list.h"

namespace quorvel {

/// The folder in which SearchFileInFolders (shell/file_search.h) would find each file: the folders in order, each
/// searched depth first in the order of its entries' names, a folder that links lead to again searched once.
/// It reads the trees when it is made.
class FolderSearchIndex {
public:
    FolderSearchIndex(const TStringList& folders, bool recursive);

    /// The folder, with its trailing delimiter; nothing when no folder holds the file.
    std::optional<std::string> Find(const std::string& fileName) const;

private:
    std::unordered_map<std::string, std::string> folderOfFile_;
};

}  // namespace quorvel
