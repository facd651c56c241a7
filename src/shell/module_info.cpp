#include "shell/module_info.h"

#include <fmt/core.h>

#include "base/date_time.h"
#include "base/paths.h"
#include "base/text/text.h"
#include "platform/module/module_file.h"

namespace quorvel {

std::string GetModuleDllPath(bool nameOnly) {
    return nameOnly ? ExtractFileName(ThisModulePath()) : ThisModulePath();
}

std::string GetModuleFileDateText() {
    const std::optional<TDateTime> changed = FileAge(GetModuleDllPath());
    return changed ? DateToStr(*changed) : std::string();
}

std::string GetFileVersionText(const std::string& path) {
    const std::optional<FileVersion> version = ReadFileVersion(path);
    if (!version) {
        return {};
    }
    return fmt::format("{}.{}.{} (Build: {})", version->major, version->minor, version->release, version->build);
}

std::string CutBuildSuffix(std::string_view versionText) {
    return std::string(versionText.substr(0, UpperCase(versionText).find("(BUILD")));
}

std::string GetModuleVersionText(bool withBuild) {
    const std::string text = GetFileVersionText(GetModuleDllPath());
    return withBuild ? text : CutBuildSuffix(text);
}

}  // namespace quorvel
