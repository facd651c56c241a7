/*
 * Runs the plugin's module against the fixture's editor and checks its fixed answers and two of
 * its commands. Commands go in by name through RunCommand, and their effects are read from the
 * fixture's desktop, journal and settings path. Help and AboutQuorvel must behave alike whatever
 * parameter text comes with them.
 */
#include "plugin/module.h"

#include "base/files.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ModuleTest : public EditorTest {
protected:
    TQuorvel module{editor};
};

TEST_F(ModuleTest, TheModuleNamesItselfRegistersTheNineCommandsInOrderAndMakesNoDocuments) {
    EXPECT_EQ(module.GetModuleName(), "QuorvelAd19");
    EXPECT_THAT(module.GetCommandNames(),
                ElementsAre("CopyToWindowsClipBoard", "CopyFromPcbLibraryToWindowsClipBoard",
                            "CreateEmfFromSelectedObjects", "PlaceQuorvelGraphic", "PasteFromWindowsClipBoard",
                            "PasteFromWindowsClipBoardToPcbLibrary", "QuorvelPreferences", "Help", "AboutQuorvel"));
    EXPECT_EQ(module.CreateServerDocument("PCB", home / "New.PcbDoc"), nullptr);
    EXPECT_EQ(module.GetDocumentCount(), 0);
}

TEST_F(ModuleTest, CommandsIgnoreTheirParametersAndAboutTouchesNeitherBoardNorSettings) {
    ForceDirectories(home / "Help");
    // The Help command needs this file to exist. Without it an error box would join the one from
    // AboutQuorvel, and the check for a single box would fail.
    WriteFileText(home / "Help/Quorvel.chm", "");
    for (const char* parameters : {"", "Mode=Go|Address=/etc/passwd"}) {
        SCOPED_TRACE(parameters);
        // Boxes and help jumps add up over the passes, so both lists are emptied for each
        // parameter text to be judged alone.
        desktop.boxes.Clear();
        desktop.helpJumps.Clear();
        EXPECT_TRUE(module.RunCommand("AboutQuorvel", nullptr, parameters));
        EXPECT_TRUE(module.RunCommand("Help", nullptr, parameters));
        EXPECT_THAT(desktop.BoxTexts(),
                    ElementsAre(testing::EndsWith("Do you want to copy this to the Windows Clipboard?\n")));
        EXPECT_THAT(desktop.helpJumps, ElementsAre(home / "Help/Quorvel.chm#Introduction"));
    }
    EXPECT_THAT(journal.Texts(), IsEmpty());
    EXPECT_THAT(desktop.clipboard.contents, IsEmpty()) << "the offer to copy was declined";
    EXPECT_FALSE(FileExists(editor.GetSettingsPath()));
}

}  // namespace
}  // namespace quorvel::test
