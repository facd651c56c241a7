// Turns at a folder that several programs share.
#pragma once

#include <string>

namespace quorvel {

/// Creates the folder if need be, and waits until no other lock on it exists. A program that dies loses its lock.
/// Throws FileError.
class [[nodiscard]] FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace quorvel
