// The plug-in's settings that --set accepts. The host cannot ask the plug-in, so it keeps its own table.
#pragma once

#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "platform/settings/settings_file.h"

namespace quorvel::standin {

inline constexpr std::string_view kPluginSettingsKey = R"(HKEY_CURRENT_USER\Software\Brenmoor\Quorvel)";

using Setting = NamedSetting;

/// The names that --set takes, for the commands or for the 3-D board data, in the table's order.
TStringList KnownSettingNames(bool boardData);

/// "NAME=VALUE"; the name ignores case. Throws UsageError for an unknown name, a value of the wrong kind, and a value
/// of the plug-in's own settings outside the range that its preferences dialog allows.
Setting ParseSetting(std::string_view assignment);

}  // namespace quorvel::standin
