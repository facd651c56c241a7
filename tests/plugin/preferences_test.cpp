/*
 * Drives the preferences dialog as a user would, by lines of text, and checks what it shows and
 * what it stores. Enter installs a callback that plays the user, runs the QuorvelPreferences
 * command and returns the controls as text; TracingState condenses that text to a few marks. The
 * dialog and the fixture's store work on the same settings, so a test can prepare values before an
 * opening and read them back after OK. Lines are applied in order, which matters because some
 * controls enable, disable or clear others.
 */
#include "plugin/preferences.h"

#include "base/files.h"
#include "plugin/module.h"
#include "standin/desktop/text_form.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class PreferencesTest : public EditorTest {
protected:
    /// Opens the dialog, enters the lines, and gives its controls as they are then.
    TStringList Enter(const TStringList& lines) {
        // The callback fills this list by reference while RunCommand is running, so the list is
        // complete when the command returns.
        TStringList shown;
        desktop.user = [&](Form& form) {
            ModalResult result = ModalResult::kCancel;
            for (const std::string& line : lines) {
                // The last line decides how the dialog closes. With no lines the result stays
                // kCancel, so Enter({}) looks at the dialog without storing anything.
                result = standin::ApplyFormLine(form, line);
            }
            // The form is described after the last line was applied, so the text shows what the
            // dialog made of the entries, not the entries themselves. Indentation is cut to let
            // callers compare captions from the first character.
            for (const std::string& line : standin::DescribeForm(form)) {
                shown.Add(line.substr(line.find_first_not_of(' ')));
            }
            return result;
        };
        EXPECT_TRUE(module.RunCommand("QuorvelPreferences", nullptr, {}));
        return shown;
    }

    /// The four boxes that depend on each other and the height edit: "x" checked, "-" not; in brackets when disabled.
    std::string TracingState(const TStringList& lines) {
        // The marks come in the order of the form's lines, not of the captions below. For example
        // "(-)xh--" means Optimise off and disabled, Replace Fills on, the height enabled, and
        // both region boxes off.
        std::string state;
        for (const std::string& line : Enter(lines)) {
            // "Use Regions" is left without its equals sign so that it matches both "Use Regions"
            // and "Use Regions With Voids", which gives two marks.
            for (const char* caption : {"Optimise=", "Replace Fills", "Min. Fill", "Use Regions"}) {
                if (line.starts_with(caption)) {
                    const std::string mark = line.starts_with("Min") ? "h" : line.find("=on") != line.npos ? "x" : "-";
                    state += line.ends_with("(disabled)") ? '(' + mark + ')' : mark;
                }
            }
        }
        return state;
    }

    TQuorvel module{editor};
    TGetInfoFromRegistry store{kAppKey};
};

TEST_F(PreferencesTest, TheFirstOpeningShowsTheDialogsDefaultsAndCancelStoresNothing) {
    EXPECT_THAT(Enter({"Cancel"}),
                ElementsAre("Quorvel Preferences", "Copy to Clipboard", "Include Board Shape=on", "High Resolution=on",
                            "Place Graphics Options",
                            "Placement Mode=Placement Rectangle   (Cursor | Placement Rectangle | Origin)",
                            "Scale=1   (disabled)", "Optimise=off   (disabled)", "Create as Component=on",
                            "Replace Fills with Tracks=on", "Min. Fill Height (mil)=3", "Use Regions=off",
                            "Use Regions With Voids=off", "Reference Color=Black   (Black | Any Color but White)",
                            "Enter Caption=value, or one of: OK, Cancel, Help"));
    // Opening the dialog must not write its defaults either, so there is still no settings file.
    EXPECT_FALSE(FileExists(editor.GetSettingsPath()));
}

TEST_F(PreferencesTest, OkStoresEveryValueAndTheNextOpeningShowsThem) {
    const TStringList entered =
        Enter({"Include Board Shape=off", "High Resolution=off", "Placement Mode=Origin", "Scale=0.25",
               "Create as Component=off", "Min. Fill Height (mil)=2.5", "Replace Fills with Tracks=off", "Optimise=on",
               "Reference Color=Any Color but White", "OK"});
    EXPECT_EQ(Enter({}), entered);

    // Choices are stored as their position in the list counted from 0, so Origin is 2. The height
    // is stored in ten-thousandths of a mil, so 2.5 becomes 25000. The dialog's size is stored
    // along with the entries.
    const std::pair<const char*, int> integers[] = {
        {"IncludeBoardShape", 0},      {"HiRes", 0},     {"PlaceGraphicMode", 2}, {"CreateGraphicAsComponent", 0},
        {"ReplaceFillsWithTracks", 0}, {"Optimise", 1},  {"PixelColourFlag", 1},  {"MinFillHeight", 25000},
        {"UseRegionsWithVoids", 0},    {"UseRegion", 0}, {"PrefsWidth", 344},     {"PrefsHeight", 347}};
    for (const auto& [name, value] : integers) {
        EXPECT_EQ(store.GetIntegerFromRegistry(name), value) << name;
    }
    EXPECT_EQ(store.GetRealFromRegistry("PcbScaleFactor"), 0.25);
}

TEST_F(PreferencesTest, TheTracingChoicesFollowEachOther) {
    // Optimise, replace fills, their height, regions, regions with voids.
    const std::pair<TStringList, const char*> cases[] = {
        {{}, "(-)xh--"},
        {{"Replace Fills with Tracks=off"}, "--(h)--"},
        {{"Replace Fills with Tracks=off", "Optimise=on", "Use Regions=on"}, "(-)(-)(h)x-"},
        {{"Use Regions With Voids=on", "Optimise=on"}, "x(-)(h)-x"},
        {{"Use Regions=on", "Use Regions With Voids=on"}, "-(-)(h)-x"},
        {{"Use Regions With Voids=on", "Use Regions=on"}, "(-)(-)(h)x-"},
    };
    // The pair is taken by copy because OK is added to the lines below.
    for (auto [lines, state] : cases) {
        SCOPED_TRACE(Join(lines, ", "));
        // The case before stored its choices with OK, and this one has to start from the defaults
        // instead.
        store.DeleteKeyEntry("");
        lines.Add("OK");
        EXPECT_EQ(TracingState(lines), state);
        EXPECT_EQ(TracingState({}), state) << "when opened again";
    }
    // The last case left Use Regions stored as on. Switching it off ticks Replace Fills again and
    // enables the height, but Optimise stays enabled, unlike at the first opening.
    EXPECT_EQ(TracingState({"Use Regions=off"}), "-xh--");
}

TEST_F(PreferencesTest, ABadScaleStoresNothing) {
    for (const char* scale : {"Scale=big", "Scale=0", "Scale=-2"}) {
        // The mode is changed first because Scale is disabled under the default one. The rejected
        // OK must not store the new mode either.
        Enter({"Placement Mode=Cursor", scale, "OK"});
    }
    EXPECT_THAT(desktop.Errors(), ElementsAre("There is a problem with the entry for the PCB Graphic Scale Factor",
                                              "PCB Graphic Scale Factor must be greater than 0",
                                              "PCB Graphic Scale Factor must be greater than 0"));
    EXPECT_FALSE(FileExists(editor.GetSettingsPath()));
}

TEST_F(PreferencesTest, ABadHeightIsStoredAsThreeMil) {
    for (const char* height : {"Min. Fill Height (mil)=tall", "Min. Fill Height (mil)=1e9"}) {
        // A different value is stored beforehand, so the 30000 can only come from this OK. It is 3
        // mil in ten-thousandths; 1e9 mil would be 10000000000000 in that unit, far beyond a
        // 32-bit integer.
        store.SetIntegerInRegistry("MinFillHeight", 1);
        Enter({height, "OK"});
        EXPECT_EQ(store.GetIntegerFromRegistry("MinFillHeight"), 30000);
    }
    // Unlike a bad scale, a bad height is replaced silently and the other entries are still
    // stored.
    EXPECT_THAT(desktop.boxes, IsEmpty());
}

TEST_F(PreferencesTest, OddStoredValuesShowAsPlacingTakesThem) {
    // There are only modes 0 to 2. A 7 leaves Scale disabled, as Placement Rectangle does, and
    // when both region flags are stored Use Regions wins.
    store.SetIntegerInRegistry("PlaceGraphicMode", 7);
    store.SetBooleanInRegistry("UseRegion", true);
    store.SetBooleanInRegistry("UseRegionsWithVoids", true);
    EXPECT_THAT(Enter({}), IsSupersetOf({"Scale=1   (disabled)", "Use Regions=on", "Use Regions With Voids=off"}));
}

TEST_F(PreferencesTest, AStoreThatIsMissingOrCannotBeWrittenIsReported) {
    TPrefs(nullptr, {}, {}).ShowModal();
    // A folder at the path of the settings file makes the write fail when OK is entered.
    ForceDirectories(editor.GetSettingsPath());
    Enter({"OK"});
    EXPECT_THAT(desktop.Errors(), ElementsAre("Registry component un-assigned", "The preferences could not be stored"));
}

TEST_F(PreferencesTest, HelpOpensItsTopicOrSaysThatTheFileIsMissing) {
    const std::string helpFile = home / "Help/Quorvel.chm";
    Enter({"Help"});
    // The missing file is checked before it is created below, so that the second Help has only the
    // jump to add.
    EXPECT_THAT(desktop.Errors(), ElementsAre("Help file does not exist " + helpFile));

    ForceDirectories(home / "Help");
    WriteFileText(helpFile, "");
    Enter({"Help"});
    EXPECT_THAT(desktop.helpJumps, ElementsAre(helpFile + "#Quorvel_Preferences"));
}

}  // namespace
}  // namespace quorvel::test
