#include "base/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/files.h"

namespace quorvel {
namespace {

[[noreturn]] void ThrowCannotLock(const std::string& folder, int error) {
    throw FileError(fmt::format("Cannot lock folder \"{}\": {}", folder, std::strerror(error)));
}

int OpenLocked(const std::string& folder) {
    ForceDirectories(folder);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        ThrowCannotLock(folder, errno);
    }
    while (flock(descriptor, LOCK_EX) != 0) {
        if (const int error = errno; error != EINTR) {
            close(descriptor);
            ThrowCannotLock(folder, error);
        }
    }
    return descriptor;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : descriptor_(OpenLocked(folder)) {}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace quorvel
