// The file from which code was loaded, and such a file's date and version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"

namespace quorvel {

/// The full path of the library or program that this code is linked into.
std::string ThisModulePath();

/// When the file was last changed; nothing when that cannot be read.
std::optional<TDateTime> FileAge(const std::string& path);

struct FileVersion {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t release = 0;
    std::uint16_t build = 0;
};

/// Gives the library or program that holds this definition its version. The linker keeps it in a section of its own.
#define QUORVEL_FILE_VERSION(...)                                                                             \
    [[gnu::section(".file_version"), gnu::used, gnu::retain]] constexpr ::quorvel::FileVersion kFileVersion { \
        __VA_ARGS__                                                                                           \
    }

/// Nothing for a file that is missing, is no library or program, or has no QUORVEL_FILE_VERSION.
std::optional<FileVersion> ReadFileVersion(const std::string& path);

}  // namespace quorvel
