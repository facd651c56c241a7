#include "platform/settings/settings_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "base/files.h"
#include "base/paths.h"
#include "base/scope_exit.h"
#include "platform/settings/settings_tree.h"

namespace quorvel {
namespace {

[[noreturn]] void ThrowFileError(std::string_view action, const std::string& path) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path, std::strerror(errno)));
}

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
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        ThrowFileError("set aside", path);
    }
    return aside;
}

/// Runs `action` while no other program can. The lock is on the folder because the file itself gets replaced.
void WithFolderLocked(const std::string& path, const std::function<void()>& action) {
    const std::string folder = ExtractFilePath(std::filesystem::absolute(path).string());
    ForceDirectories(folder);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        ThrowFileError("open", folder);
    }
    const ScopeExit unlock([descriptor] { close(descriptor); });
    while (flock(descriptor, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ThrowFileError("lock", folder);
        }
    }
    action();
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
    bool changed = false;
    WithFolderLocked(path, [&] {
        std::optional<SettingsTree> tree = Load(path);
        if (!tree) {
            aside = SetAside(path);
            tree.emplace();
        }
        changed = change(*tree);
        if (changed) {
            WriteFileText(path, tree->ToText());
        }
    });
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

bool SettingsFile::DeleteValue(std::string_view key, std::string_view name) const {
    return Modify(path_, warn_, [&](SettingsTree& tree) { return tree.DeleteValue(key, name); });
}

bool SettingsFile::DeleteKey(std::string_view key) const {
    return Modify(path_, warn_, [&](SettingsTree& tree) { return tree.DeleteKey(key); });
}

}  // namespace quorvel
