/*
 * Checks the settings store through its getters and setters, and looks into the settings file
 * beside it. The store works below the application's key; Stored reads the same file on its own,
 * so a test can tell a value that was written from a default that was only returned. Getters
 * differ in what they do with a missing or unsuitable value, and the order of calls within a test
 * matters because some of them write.
 */
#include "shell/settings/settings_store.h"

#include "base/files.h"
#include "platform/settings/settings_file.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::Field;

class SettingsStoreTest : public EditorTest {
protected:
    std::optional<SettingValue> Stored(const std::string& name, const std::string& subKey = {}) const {
        // The fixed part ends in a backslash, so a subkey can be appended as it is and no subkey
        // means the application's own key.
        return file.Read(R"(HKEY_CURRENT_USER\Software\Brenmoor\Quorvel\)" + subKey, name);
    }

    TGetInfoFromRegistry store{kAppKey};
    SettingsFile file{editor.GetSettingsPath(), {}};
};

TEST_F(SettingsStoreTest, MissingValuesGiveTheirDefaultsAndCreateNothing) {
    // Numbers and dates have -1 as their default, and a caller can't tell it from a stored -1.
    EXPECT_EQ(store.GetIntegerFromRegistry("X"), -1);
    EXPECT_EQ(store.GetRealFromRegistry("X"), -1.0);
    EXPECT_EQ(store.GetDateTimeFromRegistry("X"), -1.0);
    EXPECT_FALSE(store.GetBooleanFromRegistry("X"));
    EXPECT_EQ(store.GetStringFromRegistryExt("X", "none"), "none");
    EXPECT_FALSE(store.DeleteKeyEntry("Sub"));
    EXPECT_FALSE(store.DeleteEntry("X"));
    EXPECT_FALSE(FileExists(editor.GetSettingsPath()));
}

TEST_F(SettingsStoreTest, AValueOfAnotherKindIsReplacedByTheDefault) {
    store.SetStringInRegistry("X", "5");
    // Reading a date leaves the unsuitable text alone, whereas the integer getter below replaces
    // it with its default.
    EXPECT_EQ(store.GetDateTimeFromRegistry("X"), -1.0);
    EXPECT_EQ(Stored("X"), SettingValue("5"));
    EXPECT_EQ(store.GetIntegerFromRegistryExt("X", 7), 7);
    EXPECT_EQ(Stored("X"), SettingValue(7));
    EXPECT_TRUE(store.GetBooleanFromRegistry("X"));
    // The integer 7 is not accepted as a real number, so 2.5 replaces it. Dates are stored as
    // reals, which is why the next line reads the same 2.5.
    EXPECT_EQ(store.GetRealFromRegistryExt("X", 2.5), 2.5);
    EXPECT_EQ(store.GetDateTimeFromRegistry("X"), 2.5);
    EXPECT_EQ(store.GetStringFromRegistry("X"), "");

    EXPECT_EQ(store.GetStringWithCreate("X", "default"), "default");
    EXPECT_EQ(Stored("X"), SettingValue(""));
}

TEST_F(SettingsStoreTest, GettersWithCreateStoreTheDefaultOnce) {
    EXPECT_EQ(store.GetIntegerWithCreate("I", 3), 3);
    // The first call stored 3, so the new default of 4 has no effect.
    EXPECT_EQ(store.GetIntegerWithCreate("I", 4), 3);
    EXPECT_EQ(store.GetDoubleWithCreate("D", 0.5), 0.5);
    EXPECT_FALSE(store.GetBooleanWithCreate("B"));
    EXPECT_EQ(Stored("D"), SettingValue(0.5));
    // Names of values are found in any letter case.
    EXPECT_TRUE(store.EntryExists("b"));
    EXPECT_TRUE(store.DeleteValue("B"));
    EXPECT_FALSE(store.EntryExists("B"));
}

TEST_F(SettingsStoreTest, AFolderThatOccursInTheKeyIsTheKeyItself) {
    store.SetIntegerInFolder(R"(Export\Top)", "X", 1);
    // Software is already part of the application's key, so no subfolder is made and the value
    // lands in the key itself. Export\Top does not occur there and becomes a subkey.
    store.SetIntegerInFolder("Software", "X", 2);
    EXPECT_EQ(Stored("X", R"(Export\Top)"), SettingValue(1));
    EXPECT_EQ(store.GetIntegerFromRegistry("X"), 2);

    // Deleting a key takes its subkeys along, so the value under Top is gone and the default 9
    // comes back.
    EXPECT_TRUE(store.DeleteKeyEntry("Export"));
    EXPECT_EQ(store.GetIntegerInFolder(R"(Export\Top)", "X", 9), 9);
}

TEST_F(SettingsStoreTest, KeysAndRoots) {
    EXPECT_EQ(store.GetAppKeyName(), "Quorvel");
    store.SetKeyAlt("Other");
    EXPECT_EQ(store.GetAppKeyName(), R"(\Software\Other)");

    TGetInfoFromRegistry::CreateKeyIntWithRoot(R"(Software\Other)", "X", 1, RootKey::kCurrentUser);
    // The same key under another root is a separate place, so this 2 does not overwrite the 1 that
    // the store reads from the current user.
    TGetInfoFromRegistry::CreateKeyIntWithRoot(R"(Software\Other)", "X", 2, RootKey::kLocalMachine);
    EXPECT_FALSE(TGetInfoFromRegistry::DeleteKeyAnywhereInCurrentUser(""));
    EXPECT_EQ(store.GetIntegerFromRegistry("X"), 1);
}

TEST_F(SettingsStoreTest, AFormComesBackWhereItWasButFullyOnItsMonitor) {
    Form form;
    form.name = "Prefs";
    form.bounds = {5, 6, 300, 200};
    // Nothing is stored yet, so the form goes to the top left corner and keeps its size.
    store.FormSettingsFromReg(form);
    EXPECT_EQ(form.bounds, (ScreenRect{0, 0, 300, 200}));

    form.bounds = {1800, -40, 400, 250};
    store.FormSettingsToRegExt(form);
    // The position is stored as it was, even though part of the form lies off the monitor; it is
    // corrected only on reading. Restored, 1800 becomes 1520, so that the width of 400 ends at
    // 1920, and -40 becomes 0.
    EXPECT_EQ(Stored("Left", "Prefs"), SettingValue(1800));
    form.bounds = {};
    store.FormSettingsFromRegExt(form);
    EXPECT_EQ(form.bounds, (ScreenRect{1520, 0, 400, 250}));
}

TEST_F(SettingsStoreTest, DamageIsWarnedOfAndAFailureShowsInTheResult) {
    WriteFileText(editor.GetSettingsPath(), "rubbish");
    EXPECT_EQ(store.GetIntegerFromRegistryExt("X", 7), 7);
    // A damaged file brings one warning, and the getter still returns its default.
    EXPECT_THAT(desktop.boxes, ElementsAre(Field(&MessageBox::kind, BoxKind::kWarning)));

    ForceDirectories(editor.GetSettingsPath());
    // The setter reports a failed write as false, while the static function below lets the
    // FileError through to its caller.
    EXPECT_FALSE(store.SetIntegerInRegistry("X", 1));
    EXPECT_THROW(TGetInfoFromRegistry::CreateKeyIntWithRoot("Key", "X", 1, RootKey::kUsers), FileError);
}

}  // namespace
}  // namespace quorvel::test
