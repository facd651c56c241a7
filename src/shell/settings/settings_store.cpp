#include "shell/settings/settings_store.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/text/text.h"
#include "host/client/session.h"
#include "platform/desktop/desktop.h"
#include "platform/settings/settings_file.h"

namespace quorvel {
namespace {

constexpr std::string_view kSoftwareKey = R"(\Software\)";
constexpr std::string_view kVendorKey = R"(\Software\Brenmoor\)";

std::string SubKey(std::string_view key, std::string_view name) {
    return fmt::format("{}\\{}", key, name);
}

std::string UserKey(std::string_view key) {
    return SubKey(kCurrentUserKey, key);
}

std::string_view RootName(RootKey root) {
    switch (root) {
    case RootKey::kClassesRoot: return "HKEY_CLASSES_ROOT";
    case RootKey::kCurrentUser: return kCurrentUserKey;
    case RootKey::kLocalMachine: return "HKEY_LOCAL_MACHINE";
    case RootKey::kUsers: return "HKEY_USERS";
    case RootKey::kCurrentConfig: return "HKEY_CURRENT_CONFIG";
    }
    throw std::invalid_argument("Unknown root key");
}

SettingsFile UserSettings() {
    if (!Client()) {
        throw std::runtime_error("There are no settings without an editor");
    }
    return {Client()->GetSettingsPath(), [](const std::string& text) { Desktop().ShowBox({BoxKind::kWarning, text}); }};
}

/// The operation's result; false or nothing when it throws.
template <typename Operation>
auto Quietly(Operation operation) -> decltype(operation()) {
    try {
        return operation();
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<SettingValue> Read(std::string_view key, std::string_view name) {
    return Quietly([&] { return UserSettings().Read(UserKey(key), name); });
}

bool Write(std::string_view key, std::string_view name, const SettingValue& value) {
    return Quietly([&] {
        UserSettings().Write(UserKey(key), name, value);
        return true;
    });
}

/// Stores the default unless a value of its kind is there, which another program may have stored meanwhile.
void Settle(std::string_view key, std::string_view name, const SettingValue& defaultValue) {
    Quietly([&] { return UserSettings().WriteIfNotOfKind(UserKey(key), name, defaultValue); });
}

template <typename T>
T ReadOrRepair(std::string_view key, std::string_view name, T defaultValue) {
    if (const auto stored = Read(key, name)) {
        if (const T* value = std::get_if<T>(&*stored)) {
            return *value;
        }
        Settle(key, name, defaultValue);
    }
    return defaultValue;
}

void CreateIfMissing(std::string_view key, std::string_view name, const SettingValue& value) {
    if (!Read(key, name)) {
        Settle(key, name, value);
    }
}

void StoreBounds(const TGetInfoFromRegistry& store, const std::string& prefix, ScreenRect bounds) {
    store.SetIntegerInRegistry(prefix + "Top", bounds.top);
    store.SetIntegerInRegistry(prefix + "Left", bounds.left);
    store.SetIntegerInRegistry(prefix + "Width", bounds.width);
    store.SetIntegerInRegistry(prefix + "Height", bounds.height);
}

void RestoreBounds(const TGetInfoFromRegistry& store, const std::string& prefix, ScreenRect& bounds) {
    bounds.top = store.GetIntegerFromRegistryExt(prefix + "Top", 0);
    bounds.left = store.GetIntegerFromRegistryExt(prefix + "Left", 0);
    bounds.width = store.GetIntegerFromRegistryExt(prefix + "Width", bounds.width);
    bounds.height = store.GetIntegerFromRegistryExt(prefix + "Height", bounds.height);
    bounds = MoveInto(bounds, Desktop().MonitorArea(bounds));
}

}  // namespace

void TGetInfoFromRegistry::SetKey(std::string_view appKey) {
    regDir_ = fmt::format("{}{}", kVendorKey, appKey);
}

void TGetInfoFromRegistry::SetKeyAlt(std::string_view baseKey) {
    regDir_ = fmt::format("{}{}", kSoftwareKey, baseKey);
}

std::string TGetInfoFromRegistry::GetAppKeyName() const {
    std::string name = regDir_;
    if (const std::size_t start = name.find(kVendorKey); start != std::string::npos) {
        name.erase(start, kVendorKey.size());
    }
    return name;
}

int TGetInfoFromRegistry::GetIntegerFromRegistryExt(std::string_view name, int defaultValue) const {
    return ReadOrRepair(regDir_, name, defaultValue);
}

double TGetInfoFromRegistry::GetRealFromRegistryExt(std::string_view name, double defaultValue) const {
    return ReadOrRepair(regDir_, name, defaultValue);
}

bool TGetInfoFromRegistry::GetBooleanFromRegistryExt(std::string_view name, bool defaultValue) const {
    return GetIntegerFromRegistryExt(name, int{defaultValue}) != 0;
}

std::string TGetInfoFromRegistry::GetStringFromRegistryExt(std::string_view name, std::string_view defaultValue) const {
    const std::string text = ReadOrRepair(regDir_, name, std::string(defaultValue));
    return text.empty() ? std::string(defaultValue) : text;
}

TDateTime TGetInfoFromRegistry::GetDateTimeFromRegistry(std::string_view name) const {
    const auto stored = Read(regDir_, name);
    return stored && std::holds_alternative<double>(*stored) ? std::get<double>(*stored) : -1.0;
}

int TGetInfoFromRegistry::GetIntegerWithCreate(std::string_view name, int defaultValue) const {
    CreateIfMissing(regDir_, name, defaultValue);
    return GetIntegerFromRegistryExt(name, defaultValue);
}

double TGetInfoFromRegistry::GetDoubleWithCreate(std::string_view name, double defaultValue) const {
    CreateIfMissing(regDir_, name, defaultValue);
    return GetRealFromRegistryExt(name, defaultValue);
}

std::string TGetInfoFromRegistry::GetStringWithCreate(std::string_view name, std::string_view defaultValue) const {
    CreateIfMissing(regDir_, name, std::string(defaultValue));
    return GetStringFromRegistryExt(name, defaultValue);
}

bool TGetInfoFromRegistry::GetBooleanWithCreateExt(std::string_view name, bool defaultValue) const {
    return GetIntegerWithCreate(name, int{defaultValue}) != 0;
}

bool TGetInfoFromRegistry::SetIntegerInRegistry(std::string_view name, int value) const {
    return Write(regDir_, name, value);
}

bool TGetInfoFromRegistry::SetRealInRegistry(std::string_view name, double value) const {
    return Write(regDir_, name, value);
}

bool TGetInfoFromRegistry::SetBooleanInRegistry(std::string_view name, bool value) const {
    return SetIntegerInRegistry(name, int{value});
}

bool TGetInfoFromRegistry::SetStringInRegistry(std::string_view name, std::string_view value) const {
    return Write(regDir_, name, std::string(value));
}

TGetInfoFromRegistry TGetInfoFromRegistry::InFolder(std::string_view folder) const {
    TGetInfoFromRegistry store = *this;
    if (!folder.empty() && !Contains(regDir_, folder)) {
        store.regDir_ = SubKey(regDir_, folder);
    }
    return store;
}

bool TGetInfoFromRegistry::GetBooleanInFolder(std::string_view folder, std::string_view name, bool defaultValue) const {
    return InFolder(folder).GetBooleanFromRegistryExt(name, defaultValue);
}

std::string TGetInfoFromRegistry::GetStringInFolder(std::string_view folder, std::string_view name,
                                                    std::string_view defaultValue) const {
    return InFolder(folder).GetStringFromRegistryExt(name, defaultValue);
}

int TGetInfoFromRegistry::GetIntegerInFolder(std::string_view folder, std::string_view name, int defaultValue) const {
    return InFolder(folder).GetIntegerFromRegistryExt(name, defaultValue);
}

bool TGetInfoFromRegistry::SetBooleanInFolder(std::string_view folder, std::string_view name, bool value) const {
    return InFolder(folder).SetBooleanInRegistry(name, value);
}

bool TGetInfoFromRegistry::SetStringInFolder(std::string_view folder, std::string_view name,
                                             std::string_view value) const {
    return InFolder(folder).SetStringInRegistry(name, value);
}

bool TGetInfoFromRegistry::SetIntegerInFolder(std::string_view folder, std::string_view name, int value) const {
    return InFolder(folder).SetIntegerInRegistry(name, value);
}

bool TGetInfoFromRegistry::EntryExists(std::string_view name) const {
    return Read(regDir_, name).has_value();
}

bool TGetInfoFromRegistry::DeleteEntry(std::string_view name) const {
    return Quietly([&] { return UserSettings().DeleteValue(UserKey(regDir_), name); });
}

bool TGetInfoFromRegistry::DeleteKeyEntry(std::string_view subKey) const {
    return DeleteKeyAnywhereInCurrentUser(SubKey(regDir_, subKey));
}

bool TGetInfoFromRegistry::DeleteKeyAnywhereInCurrentUser(std::string_view key) {
    return Quietly([&] { return UserSettings().DeleteKey(UserKey(key)); });
}

void TGetInfoFromRegistry::CreateKeyIntWithRoot(std::string_view key, std::string_view name, int value, RootKey root) {
    UserSettings().Write(SubKey(RootName(root), key), name, value);
}

void TGetInfoFromRegistry::FormSettingsToReg(const Form& form) const {
    StoreBounds(*this, form.name, form.bounds);
}

void TGetInfoFromRegistry::FormSettingsFromReg(Form& form) const {
    RestoreBounds(*this, form.name, form.bounds);
}

void TGetInfoFromRegistry::FormSettingsToRegExt(const Form& form) const {
    StoreBounds(InFolder(form.name), {}, form.bounds);
}

void TGetInfoFromRegistry::FormSettingsFromRegExt(Form& form) const {
    RestoreBounds(InFolder(form.name), {}, form.bounds);
}

}  // namespace quorvel
