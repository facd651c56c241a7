#include "placement/build/naming/folder_index.h"
#include "host/pcb/pcb.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/files.h"
#include "base/paths.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

/// Visits one tree in the order of the search. The first folder to offer a file name keeps it.
class TreeReader {
public:
    TreeReader(bool recursive, std::unordered_map<std::string, std::string>& folderOfFile)
        : recursive_(recursive), folderOfFile_(folderOfFile) {}

    /// `folder` has its trailing delimiter.
    void Read(const std::string& folder) {
        std::error_code error;
        const fs::path realFolder = fs::canonical(folder, error);
        if (!error && !visited_.insert(realFolder).second) {
            return;
        }
        TStringList folders;
        for (const std::string& name : SortedEntryNames(folder)) {
            const std::string path = folder + name;
            if (FileExists(path)) {
                folderOfFile_.try_emplace(name, folder);
            } else if (DirectoryExists(path)) {
                folders.Add(path + kPathDelimiter);
            }
        }
        // The search tests a folder's own file before it looks into its sub-folders.
        if (recursive_) {
            for (const std::string& below : folders) {
                Read(below);
            }
        }
    }

private:
    bool recursive_;
    std::unordered_map<std::string, std::string>& folderOfFile_;
    std::set<fs::path> visited_;
};

}  // namespace

FolderSearchIndex::FolderSearchIndex(const TStringList& folders, bool recursive) {
    for (const std::string& folder : folders) {
        TreeReader(recursive, folderOfFile_).Read(IncludeTrailingPathDelimiter(folder));
    }
}

std::optional<std::string> FolderSearchIndex::Find(const std::string& fileName) const {
    const auto found = folderOfFile_.find(fileName);
    return found == folderOfFile_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace quorvel
