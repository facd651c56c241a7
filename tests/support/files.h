// Files for tests: a scratch folder, the data kept in the source tree, and a user whose rights are those of files.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <csignal>

#include <string>
#include <string_view>

namespace quorvel::test {

/// A new, empty folder that is removed with its contents when the test ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Without a trailing delimiter.
    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

private:
    std::string path_;
};

/// For tests of a write past the size that files may have: while a guard lives, a file may hold at most `bytes`, and a
/// write beyond it fails with "File too large" instead of ending the process, as the programs arrange for themselves.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit usual_{};
    void (*usualHandler_)(int) = SIG_DFL;
};

/// For tests of what happens where the user may not write. The superuser may write anywhere, so while a guard lives
/// it acts as the unprivileged user "nobody"; anyone else stays who they are. Folders that the test uses must then be
/// open to others as far as the test needs.
class ActingAsOrdinaryUser {
public:
    ActingAsOrdinaryUser();
    ~ActingAsOrdinaryUser();
    ActingAsOrdinaryUser(const ActingAsOrdinaryUser&) = delete;
    ActingAsOrdinaryUser& operator=(const ActingAsOrdinaryUser&) = delete;

private:
    uid_t user_;
};

/// The full path of a file given relative to the project's root.
std::string SourcePath(std::string_view relative);

}  // namespace quorvel::test
