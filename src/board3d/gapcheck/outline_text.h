// The label text of a temporary outline board: the source board part's file, "=", and the feature, which in
// multi-layer mode ends in "|" and the name of its core.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

/// The value part: all after the first "=", empty without one. When it is not empty, `isTop` says whether it holds
/// "TOP" and `isSilkScreen` whether it holds "OVERLAY", ignoring case; otherwise both keep their values.
std::string GetNormalDataFromOutlineText(std::string_view textData, bool& isTop, bool& isSilkScreen);

/// The same, but only the value part before its first "|" is searched, and `coreName` is always set: all after that
/// "|", or empty.
std::string GetMlDataFromOutlineText(std::string_view textData, bool& isTop, bool& isSilkScreen, std::string& coreName);

/// True for a name part that may become the board part's file: an absolute path without control characters and
/// without "." or ".." parts, whose file name SafeFileName leaves as it is.
bool IsSafeBoardPartFileName(std::string_view fileName);

}  // namespace quorvel
