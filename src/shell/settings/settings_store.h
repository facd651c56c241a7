// The typed settings store over one key of the current user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace quorvel {

struct Form;

/// The application key under which the plug-in keeps its settings.
inline constexpr char kAppKey[] = "Quorvel";

/// The tops of the key tree.
enum class RootKey : std::uint32_t {
    kClassesRoot = 0x80000000,
    kCurrentUser = 0x80000001,
    kLocalMachine = 0x80000002,
    kUsers = 0x80000003,
    kCurrentConfig = 0x80000005,
};

/// The store holds only its key: the values live in the bound client's settings file and are read at each call.
/// Names ignore case. Failures show in the results; only CreateKeyIntWithRoot throws.
class TGetInfoFromRegistry {
public:
    TGetInfoFromRegistry() = default;
    explicit TGetInfoFromRegistry(std::string_view appKey) { SetKey(appKey); }

    /// `\Software\Brenmoor\` + appKey.
    void SetKey(std::string_view appKey);
    /// `\Software\` + baseKey.
    void SetKeyAlt(std::string_view baseKey);
    void SetKeyAnywhere(std::string_view key) { regDir_ = key; }
    /// The key without the prefix that SetKey adds.
    std::string GetAppKeyName() const;

    // The default when the value is missing. A value of another kind is replaced by the default.
    int GetIntegerFromRegistryExt(std::string_view name, int defaultValue) const;
    double GetRealFromRegistryExt(std::string_view name, double defaultValue) const;
    bool GetBooleanFromRegistryExt(std::string_view name, bool defaultValue) const;
    /// Gives the default for an empty text too.
    std::string GetStringFromRegistryExt(std::string_view name, std::string_view defaultValue) const;

    int GetIntegerFromRegistry(std::string_view name) const { return GetIntegerFromRegistryExt(name, -1); }
    double GetRealFromRegistry(std::string_view name) const { return GetRealFromRegistryExt(name, -1.0); }
    bool GetBooleanFromRegistry(std::string_view name) const { return GetBooleanFromRegistryExt(name, false); }
    std::string GetStringFromRegistry(std::string_view name) const { return GetStringFromRegistryExt(name, {}); }
    /// -1 when the value is missing or of another kind; never writes.
    TDateTime GetDateTimeFromRegistry(std::string_view name) const;

    // These first store the default when the value is missing.
    int GetIntegerWithCreate(std::string_view name, int defaultValue) const;
    double GetDoubleWithCreate(std::string_view name, double defaultValue) const;
    std::string GetStringWithCreate(std::string_view name, std::string_view defaultValue) const;
    bool GetBooleanWithCreateExt(std::string_view name, bool defaultValue) const;
    bool GetBooleanWithCreate(std::string_view name) const { return GetBooleanWithCreateExt(name, false); }

    // True when the value was written.
    bool SetIntegerInRegistry(std::string_view name, int value) const;
    bool SetRealInRegistry(std::string_view name, double value) const;
    bool SetBooleanInRegistry(std::string_view name, bool value) const;
    bool SetStringInRegistry(std::string_view name, std::string_view value) const;
    bool SetDateTimeInRegistry(std::string_view name, TDateTime value) const { return SetRealInRegistry(name, value); }

    // The same one sub-key deeper. A folder that is empty or occurs anywhere in the key stands for the key itself.
    bool GetBooleanInFolder(std::string_view folder, std::string_view name, bool defaultValue) const;
    std::string GetStringInFolder(std::string_view folder, std::string_view name, std::string_view defaultValue) const;
    int GetIntegerInFolder(std::string_view folder, std::string_view name, int defaultValue) const;
    bool SetBooleanInFolder(std::string_view folder, std::string_view name, bool value) const;
    bool SetStringInFolder(std::string_view folder, std::string_view name, std::string_view value) const;
    bool SetIntegerInFolder(std::string_view folder, std::string_view name, int value) const;

    bool EntryExists(std::string_view name) const;
    // True when something was deleted.
    bool DeleteEntry(std::string_view name) const;
    bool DeleteValue(std::string_view name) const { return DeleteEntry(name); }
    /// Deletes a sub-key with all that is below it.
    bool DeleteKeyEntry(std::string_view subKey) const;
    static bool DeleteKeyAnywhereInCurrentUser(std::string_view key);

    static void CreateKeyIntWithRoot(std::string_view key, std::string_view name, int value, RootKey root);

    // A form's position and size, as values whose names begin with the form's name. Reading puts a form that was
    // never stored at the top left, and moves it fully onto its monitor.
    void FormSettingsToReg(const Form& form) const;
    void FormSettingsFromReg(Form& form) const;
    // The same in a sub-key named after the form.
    void FormSettingsToRegExt(const Form& form) const;
    void FormSettingsFromRegExt(Form& form) const;

private:
    TGetInfoFromRegistry InFolder(std::string_view folder) const;

    std::string regDir_;
};

}  // namespace quorvel
