// The contents of a settings file, and their text:
//
//     quorvel settings 1
//     [HKEY_CURRENT_USER\Software\Brenmoor\Quorvel]
//     integer HiRes=1
//     real PcbScaleFactor=2.5
//     text GraphicPath=/home/ada/logos/
//     end
//
// "%", "=" in a name and control characters are written as "%" and two hexadecimal digits. The last line shows that
// the file is whole.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/settings/settings_file.h"

namespace quorvel {

/// The operations are those of SettingsFile.
class SettingsTree {
public:
    /// Nothing for a damaged text.
    static std::optional<SettingsTree> FromText(std::string_view text);
    std::string ToText() const;

    std::optional<SettingValue> Read(std::string_view key, std::string_view name) const;
    /// False when the value was there already.
    bool Write(std::string_view key, std::string_view name, SettingValue value);
    bool DeleteValue(std::string_view key, std::string_view name);
    bool DeleteKey(std::string_view key);

private:
    struct IgnoringCase {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using Values = std::map<std::string, SettingValue, IgnoringCase>;

    Values& CreateKey(std::string_view key);

    std::map<std::string, Values, IgnoringCase> keys_;
};

}  // namespace quorvel
