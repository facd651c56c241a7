// A user's settings: typed values in a tree of keys, kept in one text file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvel {

/// A Boolean is kept as an integer and a date as a real.
using SettingValue = std::variant<std::int32_t, double, std::string>;

/// A value and its name, within a key.
struct NamedSetting {
    std::string name;
    SettingValue value;
};

/// The top of the current user's keys.
inline constexpr std::string_view kCurrentUserKey = "HKEY_CURRENT_USER";

/// A key is a path of names between backslashes. Keys and value names ignore case.
///
/// Every operation reads the file anew, and a change replaces it in one step under a lock, so that neither a crash
/// nor another program's change loses a value. A file that cannot be read or written throws FileError. One that is
/// damaged is renamed, reported to `warn`, and counts as empty.
class SettingsFile {
public:
    using WarningHandler = std::function<void(const std::string& text)>;

    SettingsFile(std::string path, WarningHandler warn) : path_(std::move(path)), warn_(std::move(warn)) {}

    std::optional<SettingValue> Read(std::string_view key, std::string_view name) const;

    /// Creates the key and those above it.
    void Write(std::string_view key, std::string_view name, SettingValue value) const;
    /// Writes all the values in one step, as Write would one after another: when the file cannot be written, none of
    /// them is stored.
    void WriteAll(std::string_view key, const std::vector<NamedSetting>& values) const;
    /// Writes the value unless one of its kind is stored, in one step, so that a value another program has just
    /// stored is never replaced by a default. True when it wrote.
    bool WriteIfNotOfKind(std::string_view key, std::string_view name, SettingValue value) const;

    // False when there was nothing to delete.
    bool DeleteValue(std::string_view key, std::string_view name) const;
    /// Deletes the keys below it too. A topmost key cannot be deleted.
    bool DeleteKey(std::string_view key) const;

private:
    std::string path_;
    WarningHandler warn_;
};

}  // namespace quorvel
