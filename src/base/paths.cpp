/*
 * Cuts UTF-8 paths apart by plain text search and turns outside text into bare file names. Two
 * private helpers find where the file's name and its extension begin, and the extracting and
 * changing functions cut at just those places, so folder plus name gives the path back. Nothing
 * keeps state, and the results are copies that do not depend on the argument's lifetime.
 */
#include "base/paths.h"

#include <algorithm>

#include "base/text/text.h"

namespace quorvel {
namespace {

constexpr char kSubstitute = '_';

/// Where the file's own name begins.
std::size_t NameStart(std::string_view path) {
    const auto delimiter = path.rfind(kPathDelimiter);
    return delimiter == std::string_view::npos ? 0 : delimiter + 1;
}

/// Where the extension's dot stands; the path's length when there is none.
std::size_t ExtensionStart(std::string_view path) {
    const auto dot = path.rfind('.');
    // A dot in a folder's name does not count: in "/a.d/b" it stands at 2, before the name at 5,
    // so there is no extension.
    return dot == std::string_view::npos || dot < NameStart(path) ? path.size() : dot;
}

bool IsControl(char c) {
    constexpr char kDelete = '\x7F';
    // The blank is excepted so that SafeFileName keeps it.
    return c == kDelete || (c != ' ' && IsBlankOrControl(c));
}

}  // namespace

std::string ExtractFileName(std::string_view path) {
    return std::string(path.substr(NameStart(path)));
}

std::string ExtractFilePath(std::string_view path) {
    return std::string(path.substr(0, NameStart(path)));
}

std::string ExtractFileExt(std::string_view path) {
    return std::string(path.substr(ExtensionStart(path)));
}

std::string ChangeFileExt(std::string_view path, std::string_view extension) {
    return std::string(path.substr(0, ExtensionStart(path))).append(extension);
}

std::string IncludeTrailingPathDelimiter(std::string_view folder) {
    std::string result(folder);
    return result.empty() || result.ends_with(kPathDelimiter) ? result : result + kPathDelimiter;
}

std::string ExcludeTrailingPathDelimiter(std::string_view folder) {
    // At most one delimiter goes, so "a//" gives "a/" and "/" gives an empty text.
    folder.remove_suffix(folder.ends_with(kPathDelimiter) ? 1 : 0);
    return std::string(folder);
}

std::string ToNativePath(std::string_view path) {
    return ReplaceCharacters(path, "\\", kPathDelimiter);
}

std::string MakeValidFileName(std::string_view text) {
    return ReplaceCharacters(text, R"(\/:*?"<>|)", kSubstitute);
}

std::string SafeFileName(std::string_view text) {
    std::string name = MakeValidFileName(text);
    // An empty name has no such character either: it becomes "_", and ".." becomes "__".
    if (name.find_first_not_of('.') == std::string::npos) {
        return std::string(std::max<std::size_t>(name.size(), 1), kSubstitute);
    }
    std::ranges::replace_if(name, IsControl, kSubstitute);
    return name;
}

bool StaysInFolder(std::string_view nameEnding) {
    return nameEnding.find_first_of("/\\") == std::string_view::npos && nameEnding.find("..") == std::string_view::npos;
}

}  // namespace quorvel
