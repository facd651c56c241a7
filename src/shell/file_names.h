// File names, the user's data folder and a guarded file copy.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// These cut the final extension only.
std::string ExtractFileNameNoExt(std::string_view path);
std::string RemoveFileExt(std::string_view path);

std::string SpacesToUnderscores(std::string_view text);
/// Replaces each of " * / @ \ : by "_", and each blank too unless `keepBlanks`.
std::string ReplaceFileNameChars(std::string_view text, bool keepBlanks);

/// With a trailing delimiter: $APPDATA, or where that is not set, the folder of the user's settings.
std::string GetAppDataFolder();

/// Copies into an existing folder and never replaces a file. True when `destination` exists afterwards.
bool CopyFileToPath(const std::string& source, const std::string& destination);

}  // namespace quorvel
