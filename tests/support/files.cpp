#include "tests/support/files.h"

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

std::string SourcePath(std::string_view relative) {
    return QUORVEL_SOURCE_DIR "/" + std::string(relative);
}

}  // namespace quorvel::test
