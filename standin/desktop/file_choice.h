// Answers to a file dialog that are typed in or given on the command line.
#pragma once

#include <optional>
#include <string>

#include "base/files.h"
#include "platform/desktop/desktop.h"

namespace quorvel::standin {

/// Why a real dialog would not give `path`. The plug-in relies on that: it passes over a missing picture in silence.
inline std::optional<std::string> ObjectionTo(const std::string& path, const FileDialog& dialog) {
    if (DirectoryExists(path)) {
        return '"' + path + "\" is a folder";
    }
    if (dialog.purpose == FileDialog::Purpose::kOpen && !FileExists(path)) {
        return "There is no file \"" + path + '"';
    }
    return std::nullopt;
}

}  // namespace quorvel::standin
