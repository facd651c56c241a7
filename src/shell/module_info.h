// The plug-in library's own file, date and version.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// The full path of the library, not of the program that loaded it; with `nameOnly`, without its folder.
std::string GetModuleDllPath(bool nameOnly = false);
inline std::string GetModuleFileNameText(bool nameOnly = false) {
    return GetModuleDllPath(nameOnly);
}

/// The date of the library's last change; empty when it cannot be read.
std::string GetModuleFileDateText();

/// "1.2.3 (Build: 4)"; empty when the file carries no version.
std::string GetFileVersionText(const std::string& path);
/// Cuts at "(Build" in any case; the blank before it stays.
std::string CutBuildSuffix(std::string_view versionText);
std::string GetModuleVersionText(bool withBuild);

}  // namespace quorvel
