// File paths as UTF-8 text in the platform's own form. Nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

inline constexpr char kPathDelimiter = '/';

/// "/a/b.txt" gives "b.txt".
std::string ExtractFileName(std::string_view path);
/// "/a/b.txt" gives "/a/"; empty for a bare name.
std::string ExtractFilePath(std::string_view path);
/// "/a/b.txt" gives ".txt"; empty when the file's name has no dot.
std::string ExtractFileExt(std::string_view path);
/// Replaces or adds the final extension; `extension` has its dot, or is empty to remove it.
std::string ChangeFileExt(std::string_view path, std::string_view extension);

/// An empty text stays empty, so that "no folder" never becomes the root.
std::string IncludeTrailingPathDelimiter(std::string_view folder);
std::string ExcludeTrailingPathDelimiter(std::string_view folder);

/// A fixed text such as `Help\Quorvel.chm` with the platform's delimiter.
std::string ToNativePath(std::string_view path);

/// Replaces each of \ / : * ? " < > | by "_".
std::string MakeValidFileName(std::string_view text);

/// Outside text as the name of a file in a known folder: MakeValidFileName, and control characters and a name that is
/// empty or all dots are replaced too, so that the result can never name another folder. Blanks stay.
std::string SafeFileName(std::string_view text);

/// True for outside text, such as an extension, that leaves a file's name a name in the same folder when it is put
/// after it: it holds no delimiter, neither the platform's nor the editor's backslash, and no "..".
bool StaysInFolder(std::string_view nameEnding);

}  // namespace quorvel
