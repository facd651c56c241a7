/*
 * Splits the label of a temporary outline board into feature, side, kind and core name, and vets
 * the file path in front of the "=" before it is used.
 */
#include "board3d/gapcheck/outline_text.h"

#include <algorithm>
#include <filesystem>

#include "base/paths.h"
#include "base/text/fields.h"
#include "base/text/text.h"

namespace quorvel {
namespace {

void SetSideAndKind(std::string_view feature, bool& isTop, bool& isSilkScreen) {
    const std::string upper = UpperCase(feature);
    isTop = upper.find("TOP") != std::string::npos;
    isSilkScreen = upper.find("OVERLAY") != std::string::npos;
}

bool IsControlCharacter(char character) {
    // Without the cast a signed char would turn bytes from 0x80 up negative, and a path with
    // non-ASCII letters would count as having control characters.
    const auto code = static_cast<unsigned char>(character);
    return code < 0x20 || code == 0x7F;
}

}  // namespace

std::string GetNormalDataFromOutlineText(std::string_view textData, bool& isTop, bool& isSilkScreen) {
    std::string value = GetDataFromNameValueDelimitedString(textData, "=", false);
    if (!value.empty()) {
        SetSideAndKind(value, isTop, isSilkScreen);
    }
    return value;
}

std::string GetMlDataFromOutlineText(std::string_view textData, bool& isTop, bool& isSilkScreen,
                                     std::string& coreName) {
    std::string value = GetDataFromNameValueDelimitedString(textData, "=", false);
    const auto bar = value.find('|');
    coreName = bar == std::string::npos ? std::string() : value.substr(bar + 1);
    if (!value.empty()) {
        // Only the part before the bar is searched, so "Bottom|TopCore" is not taken for a top
        // feature. Without a bar, `bar` is npos and substr takes the whole value. The returned
        // value keeps the bar and the core name.
        SetSideAndKind(std::string_view(value).substr(0, bar), isTop, isSilkScreen);
    }
    return value;
}

bool IsSafeBoardPartFileName(std::string_view fileName) {
    if (fileName.empty() || std::ranges::any_of(fileName, IsControlCharacter)) {
        return false;
    }
    const std::filesystem::path path{std::string(fileName)};
    if (!path.is_absolute()) {
        return false;
    }
    for (const std::filesystem::path& part : path) {
        if (part == "." || part == "..") {
            return false;
        }
    }
    const std::string name = ExtractFileName(fileName);
    return !name.empty() && SafeFileName(name) == name;
}

}  // namespace quorvel
