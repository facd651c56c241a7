#include "platform/settings/settings_file.h"

#include <fmt/core.h>

#include <filesystem>

#include "base/files.h"
#include "base/folder_lock.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "platform/settings/settings_tree.h"

namespace quorvel {
namespace {

/// Nothing when the file is damaged.
std::optional<SettingsTree> Load(const std::string& path) {
    return FileExists(path) ? SettingsTree::FromText(ReadFileText(path)) : SettingsTree();
}

/// Renames the file without replacing one that was set aside before, and gives its new path.
std::string SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        throw FileError(fmt::format("Cannot set aside the damaged file \"{}\": {}", path, error.message()));
    }
    return aside;
}

/// Loads the file, lets `change` work on it, and saves it when that gives true.
bool Modify(const std::string& path, const SettingsFile::WarningHandler& warn,
            const std::function<bool(SettingsTree&)>& change) {
    std::string aside;
    // The warning may wait for the user, so it comes when the lock is gone.
    const ScopeExit report([&] {
        if (!aside.empty() && warn) {
            warn("The settings file is damaged. The defaults apply, and the file has been kept as " + aside);
        }
    });
    // The lock is on the folder because the file itself gets replaced.
    const FolderLock lock(ExtractFilePath(std::filesystem::absolute(path).string()));
    std::optional<SettingsTree> tree = Load(path);
    if (!tree) {
        aside = SetAside(path);
        tree.emplace();
    }
    const bool changed = change(*tree);
    if (changed) {
        // The file is an input of the run too: the plug-in reads it, and no output may replace it.
        WriteFileText(path, tree->ToText(), WriteAs::kKeeper);
    }
    return changed;
}

SettingsTree Current(const std::string& path, const SettingsFile::WarningHandler& warn) {
    std::optional<SettingsTree> tree = Load(path);
    if (!tree) {
        // Another program may have dealt with the damage meanwhile, so look again under the lock.
        Modify(path, warn, [&](const SettingsTree& locked) {
            tree = locked;
            return false;
        });
    }
    return std::move(tree).value();
}

}  // namespace

std::optional<SettingValue> SettingsFile::Read(std::string_view key, std::string_view name) const {
    return Current(path_, warn_).Read(key, name);
}

void SettingsFile::Write(std::string_view key, std::string_view name, SettingValue value) const {
    Modify(path_, warn_, [&](SettingsTree& tree) { return tree.Write(key, name, std::move(value)); });
}

void SettingsFile::WriteAll(std::string_view key, const std::vector<NamedSetting>& values) const {
    if (values.empty()) {
        return;
    }
    Modify(path_, warn_, [&](SettingsTree& tree) {
        bool changed = false;
        for (const auto& [name, value] : values) {
            changed = tree.Write(key, name, value) || changed;
        }
        return changed;
    });
}

bool SettingsFile::WriteIfNotOfKind(std::string_view key, std::string_view name, SettingValue value) const {
    return Modify(path_, warn_, [&](SettingsTree& tree) {
        const std::optional<SettingValue> stored = tree.Read(key, name);
        return !(stored && stored->index() == value.index()) && tree.Write(key, name, std::move(value));
    });
}

bool SettingsFile::DeleteValue(std::string_view key, std::string_view name) const {
    return Modify(path_, warn_, [&](SettingsTree& tree) { return tree.DeleteValue(key, name); });
}

bool SettingsFile::DeleteKey(std::string_view key) const {
    return Modify(path_, warn_, [&](SettingsTree& tree) { return tree.DeleteKey(key); });
}

}  // namespace quorvel
