/*
 * Changes the disk or the process for one scope: a scratch folder, a lowered user, a cap on file
 * size. Each constructor keeps what its destructor needs to undo the change, so nested guards of
 * one kind must end in reverse order.
 */
#include "tests/support/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace quorvel::test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "quorvel-XXXXXX") {
    if (!mkdtemp(path_.data())) {
        throw std::system_error(errno, std::generic_category(), path_);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {

constexpr uid_t kSuperuser = 0;
constexpr uid_t kNobody = 65534;
constexpr gid_t kSuperuserGroup = 0;
constexpr gid_t kNoGroup = 65534;

}  // namespace

ActingAsOrdinaryUser::ActingAsOrdinaryUser() : user_(geteuid()) {
    // The group goes first, as only the superuser may change it.
    if (user_ == kSuperuser && (setegid(kNoGroup) != 0 || seteuid(kNobody) != 0)) {
        throw std::system_error(errno, std::generic_category(), "The superuser cannot act as another user");
    }
}

ActingAsOrdinaryUser::~ActingAsOrdinaryUser() {
    // The user comes back first here, since the group can be restored only with the superuser's
    // rights.
    if (user_ == kSuperuser && (seteuid(kSuperuser) != 0 || setegid(kSuperuserGroup) != 0)) {
        std::abort();  // The tests that follow would run with the wrong rights.
    }
}

std::string SourcePath(std::string_view relative) {
    return QUORVEL_SOURCE_DIR "/" + std::string(relative);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Ignored before the limit drops, because the signal's default action would end the process at
    // the first oversized write.
    usualHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it was, since an unprivileged process could not raise it again.
    const rlimit tight{bytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, usualHandler_);
}

}  // namespace quorvel::test
