#include "shell/file_search.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/files.h"
#include "base/paths.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// The attribute values that the log shows.
constexpr int kFolderAttribute = 0x10;
constexpr int kFileAttribute = 0x20;

class TreeSearch {
public:
    TreeSearch(const std::string& fileName, bool recursive, TStringList& log)
        : fileName_(fileName), recursive_(recursive), log_(log) {}

    /// `folder` has its trailing delimiter.
    std::optional<std::string> In(const std::string& folder) {
        std::error_code error;
        const fs::path realFolder = fs::canonical(folder, error);
        if (!error && !visited_.insert(realFolder).second) {
            return std::nullopt;
        }
        const std::string path = folder + fileName_;
        log_.Add("Checking for : " + path);
        if (FileExists(path)) {
            log_.Add("Found File: " + path);
            return folder;
        }
        return recursive_ ? Below(folder) : std::nullopt;
    }

private:
    std::optional<std::string> Below(const std::string& folder) {
        for (const std::string& name : SortedEntryNames(folder)) {
            const std::string path = folder + name;
            const bool isFolder = DirectoryExists(path);
            log_.Add("Testing : " + name);
            log_.Add(fmt::format("Folder Test : {0} | {0}", isFolder ? kFolderAttribute : kFileAttribute));
            if (isFolder) {
                log_.Add("Found folder : " + path);
                if (auto found = In(path + kPathDelimiter)) {
                    return found;
                }
            }
        }
        return std::nullopt;
    }

    const std::string& fileName_;
    bool recursive_;
    TStringList& log_;
    std::set<fs::path> visited_;
};

}  // namespace

std::optional<std::string> SearchFileInFolderTree(const std::string& fileName, const std::string& folder,
                                                  bool recursive, TStringList& log) {
    return TreeSearch(fileName, recursive, log).In(IncludeTrailingPathDelimiter(folder));
}

std::optional<std::string> SearchFileInFolders(const std::string& fileName, const TStringList& folders, bool recursive,
                                               TStringList& log) {
    for (const std::string& folder : folders) {
        if (auto found = SearchFileInFolderTree(fileName, folder, recursive, log)) {
            return found;
        }
    }
    log.Add("Failed to find : " + fileName);
    return std::nullopt;
}

std::optional<std::string> FindFileInFolderList(const std::string& name, const std::string& extension,
                                                const TStringList& folders) {
    const std::string fileName = name + extension;
    if (FileExists(fileName)) {
        const std::string folder = ExtractFilePath(fileName);
        return folder.empty() ? IncludeTrailingPathDelimiter(fs::current_path().string()) : folder;
    }
    for (const std::string& folder : folders) {
        if (const std::string path = IncludeTrailingPathDelimiter(folder) + fileName; FileExists(path)) {
            return ExtractFilePath(path);
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindFileWithLog(const std::string& name, const std::string& extension,
                                           const TStringList& folders, FileSearchOptions options, TStringList& log) {
    const std::string fileName = name + extension;
    const std::string partFolder = ExtractFilePath(name);
    if (options.useCrossReference && !partFolder.empty()) {
        log.Add("Using PartXref");
        return FileExists(fileName) ? std::optional(partFolder) : std::nullopt;
    }
    log.Add("Looking for : " + fileName);
    const auto found = SearchFileInFolders(fileName, folders, options.recursive, log);
    return found && !partFolder.empty() ? partFolder : found;
}

std::optional<FoundFile> FindFileWithTwoExtensions(const std::string& name, const std::string& firstExtension,
                                                   const std::string& secondExtension, const TStringList& folders,
                                                   FileSearchOptions options) {
    if (const std::string folder = ExtractFilePath(name); !folder.empty() && !options.useCrossReference) {
        return FoundFile{folder, firstExtension};
    }
    const auto find = [&](const std::string& extension) {
        TStringList unreadLog;
        const auto folder = FindFileWithLog(name, extension, folders, options, unreadLog);
        return folder ? std::optional(FoundFile{*folder, extension}) : std::nullopt;
    };
    const auto found = find(firstExtension);
    return found || secondExtension.empty() ? found : find(secondExtension);
}

}  // namespace quorvel
