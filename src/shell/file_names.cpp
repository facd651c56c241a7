#include "shell/file_names.h"

#include <cstdlib>

#include "base/files.h"
#include "base/paths.h"
#include "base/text/text.h"
#include "host/client/session.h"

namespace quorvel {

std::string ExtractFileNameNoExt(std::string_view path) {
    return RemoveFileExt(ExtractFileName(path));
}

std::string RemoveFileExt(std::string_view path) {
    return ChangeFileExt(path, {});
}

std::string SpacesToUnderscores(std::string_view text) {
    return ReplaceCharacters(text, " ", '_');
}

std::string ReplaceFileNameChars(std::string_view text, bool keepBlanks) {
    const std::string name = ReplaceCharacters(text, R"("*/@\:)", '_');
    return keepBlanks ? name : SpacesToUnderscores(name);
}

std::string GetAppDataFolder() {
    if (const char* folder = std::getenv("APPDATA"); folder && *folder) {
        return IncludeTrailingPathDelimiter(folder);
    }
    return Client() ? ExtractFilePath(Client()->GetSettingsPath()) : std::string();
}

bool CopyFileToPath(const std::string& source, const std::string& destination) {
    if (!DirectoryExists(ExtractFilePath(destination))) {
        return false;
    }
    try {
        if (!FileExists(destination)) {
            WriteFileBytes(destination, ReadFileBytes(source));
        }
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace quorvel
