/*
 * Makes the entered name absolute against the current directory, then adds the default extension
 * unless the name is empty or has one.
 */
#include "platform/desktop/desktop.h"

#include <filesystem>

#include "base/paths.h"

namespace quorvel {

std::string FileDialog::Complete(const std::string& entered) const {
    const std::string path = std::filesystem::absolute(entered);
    const bool lacksExtension = !ExtractFileName(path).empty() && ExtractFileExt(path).empty();
    return lacksExtension ? path + defaultExtension : path;
}

}  // namespace quorvel
