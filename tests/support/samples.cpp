/*
 * Finds the folder of the sample boards and forms paths inside it. SampleFolder looks at the disk
 * on each call, and SamplePath turns its empty result into an exception.
 */
#include "tests/support/samples.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "tests/support/files.h"

namespace quorvel::test {

std::optional<std::string> SampleFolder() {
    const char* variable = std::getenv("QUORVEL_SAMPLES");
    // An empty variable counts as unset. One that names a folder which does not exist gives no
    // result, without falling back to the default.
    const std::filesystem::path folder = variable && *variable ? std::filesystem::path(variable)
                                                               : std::filesystem::path(SourcePath("../shared/samples"));
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        return std::nullopt;
    }
    // Resolves the ".." of the default path and any links, so paths built from it read plainly.
    return std::filesystem::weakly_canonical(folder, ignored).string();
}

std::string SamplePath(std::string_view name) {
    const std::optional<std::string> folder = SampleFolder();
    if (!folder) {
        throw std::runtime_error("The sample boards are not beside the project");
    }
    return *folder + "/" + std::string(name);
}

}  // namespace quorvel::test
