// The faults of the list build that are mended, and the small operations around it.
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "board3d/part_colours.h"
#include "placement/build/components.h"
#include "placement/build/naming/part_reports.h"
#include "placement/build/outlines/locations.h"
#include "placement/build/prepare.h"
#include "tests/placement/build/build_fixture.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Tests of this group differ in designators, footprints and sides only, since Place puts each
// component at one fixed point with no rotation and selects it. A test that needs an unselected
// component has to undo the selection itself.
class ListBuild : public PlacementBuildTest {
protected:
    // The returned component is the one on the board, so a test can still set its id, height or
    // rotation through it, as long as it does so before the list is built.
    std::shared_ptr<standin::PcbComponent> Place(const std::string& designator, const std::string& footprint,
                                                 TV7_Layer side = eV6_TopLayer) {
        auto component = AddComponent(board, designator, {Mils(100), Mils(200)}, side, 0.0, footprint);
        component->SetState_Selected(true);
        return component;
    }
};

TEST_F(ListBuild, AComponentThatFailsIsReportedByItsDesignatorAndTheNextFollows) {
    Place("R1", "0603");
    Place("R2", "0603");
    // With times = 1 only the first call throws, so R1 fails and R2 goes through the same code
    // untouched. The named local keeps the injection alive until after the build has run.
    const Fault fault = Fault::Throw("GetState_SourceLibReference", {.times = 1});
    SetupPlacementList(build);
    ASSERT_EQ(List().Count(), 2);
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("Exception adding entry to place list : R1 | Injected fault"));
    // A failing component still leaves its record in the list. The footprint is set before the
    // library reference is read, so the name is there although the rest of the entry was given up.
    EXPECT_EQ(List().GetPartRecord(0).PartName, "0603") << "the fields set before the failure stay";
    EXPECT_EQ(List().GetPartRecord(1).AttributeName, "R2_R2");
}

// R1 and R2 share an id on purpose. The first keeps it bare, the second gets "_" and its
// designator behind it, and the clash gives one line in the message panel. R3, given no id here,
// is identified by its designator twice.
TEST_F(ListBuild, RecordsGetHeightsIdentitiesSidesAndDuplicateIdsOneSuffix) {
    Place("R1", "0603")->Edit().sourceUniqueId = "\\S\\P1";
    Place("R2", "0603", eV6_BottomLayer)->Edit().sourceUniqueId = "\\S\\P1";
    // A height of 1 is tiny but still a set height, so it must come through as 1.0 and not be
    // replaced by the 100000.0 that R1 gets without one.
    Place("R3", "0603")->Edit().height = 1;
    // Has to be set before the build, because the Z of a bottom component is taken from it: R2
    // lands at -600000.0 while the top ones stay at 0.0.
    build.fBoardThicknessInPcbUnits = 600000.0;
    SetupPlacementList(build);
    ASSERT_EQ(List().Count(), 3);
    EXPECT_EQ(List().GetPartRecord(0).AttributeName, "\\S\\P1");
    EXPECT_EQ(List().GetPartRecord(1).AttributeName, "\\S\\P1_R2");
    EXPECT_EQ(List().GetPartRecord(2).AttributeName, "R3_R3");
    EXPECT_EQ(reports.fMessagePanelMgr.Count(), 1);
    EXPECT_EQ(List().GetPartRecord(0).Height, 100000.0);
    EXPECT_EQ(List().GetPartRecord(2).Height, 1.0);
    EXPECT_EQ(List().GetPartRecord(1).Z, -600000.0);
    EXPECT_EQ(List().GetPartRecord(0).Z, 0.0);
}

// R1 and C2 are only ticked, U3 is only selected, U4 is neither. The first call must therefore
// give three components although exporting all is switched on.
TEST_F(ListBuild, TheTickedComponentsAndTheSelectedOnesOverrideExportingAll) {
    Place("R1", "0603")->SetState_Selected(false);
    Place("C2", "0603")->SetState_Selected(false);
    Place("U3", "SO8");
    Place("U4", "SO8")->SetState_Selected(false);
    Place("X5", "");
    context.FExportAllComponents = true;
    // The stored text mixes a lower-case and a quoted item, so the match has to ignore case and
    // the quotes have to be taken off before comparing.
    store.SetStringInRegistry("CheckedComponentsOnPanel", "r1,\"C2\"");
    quorvel::List<ComponentPtr> components;
    GetComponentsToProcess(build, components);
    TStringList designators;
    for (const ComponentPtr& component : components) {
        designators.Add(component->Name()->GetState_Text());
    }
    EXPECT_THAT(designators, ElementsAre("R1", "C2", "U3"));
    store.SetStringInRegistry("CheckedComponentsOnPanel", "");
    // Emptied so that the count below belongs to the second call alone. U4, which nothing ticks or
    // selects, is now among the four.
    components.Clear();
    GetComponentsToProcess(build, components);
    EXPECT_EQ(components.Count(), 4) << "all but the one without a footprint";
}

// The copies go into one folder, where a/part.prt and b/part.prt would collide. The second source
// gets "_1", and the third record, which shares its source with the first, must share its copy
// too.
TEST_F(ListBuild, PartsOfOneNameFromTwoFoldersAreCopiedToTwoFiles) {
    for (const char* folder : {"a", "b"}) {
        fs::create_directories(home / folder);
        // Each file holds the name of its folder, so its text later tells which source a copy was
        // made from.
        WriteFileText(home / folder + "/part.prt", folder);
    }
    for (const char* designator : {"U1", "U2", "U3"}) {
        Place(designator, "SO8");
    }
    SetupPlacementList(build);
    List().GetPartRecord(0).ActualPart = home / "a/part.prt";
    List().GetPartRecord(1).ActualPart = home / "b/part.prt";
    List().GetPartRecord(2).ActualPart = home / "a/part.prt";
    // Ends in a slash because the copy folder is made by plain joining: "asm/" and
    // "ProjectParts/". The "Board_" before each copy comes from the assembly's file name without
    // its extension.
    names.FPcbAssemblyPath = home / "asm/";
    names.FPcbAssemblyFileName = home / "asm/Board.asm";
    fs::create_directories(names.FPcbAssemblyPath);
    CopyPartsForPdmSupport(build);
    const std::string folder = names.FPcbAssemblyPath + "ProjectParts/";
    EXPECT_EQ(List().GetPartRecord(0).ActualPart, folder + "Board_part.prt");
    EXPECT_EQ(List().GetPartRecord(1).ActualPart, folder + "Board_part_1.prt");
    EXPECT_EQ(List().GetPartRecord(2).ActualPart, folder + "Board_part.prt");
    EXPECT_EQ(ReadFileText(folder + "Board_part.prt"), "a");
    EXPECT_EQ(ReadFileText(folder + "Board_part_1.prt"), "b");

    // A destination that exists is used as it is; one that cannot be written is an error.
    WriteFileText(folder + "Board_part.prt", "kept");
    // A folder standing under the destination's name makes the copy fail whatever rights the test
    // runs with.
    fs::create_directory(folder + "Board_other.prt");
    WriteFileText(home / "a/other.prt", "other");
    List().GetPartRecord(0).ActualPart = home / "a/part.prt";
    List().GetPartRecord(1).ActualPart = home / "a/other.prt";
    reports.FErrorReportList.Clear();
    CopyPartsForPdmSupport(build);
    EXPECT_EQ(ReadFileText(folder + "Board_part.prt"), "kept");
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(HasSubstr("Failed to copy part")));
    // After a failed copy the record keeps pointing at its source, so it never names a file that
    // was not written.
    EXPECT_EQ(List().GetPartRecord(1).ActualPart, home / "a/other.prt");
}

TEST_F(ListBuild, ModelFieldsComeFromTheCrossReferenceInOneBracket) {
    const auto first = Place("U1", "SO8");
    const auto second = Place("U2", "QFN");
    SaveLines(home / "xref.txt", {"so8=lib/so8.step|A", "QFN="});
    store.SetStringInRegistry("FootprintXrefFile", home / "xref.txt");
    // Started after the components are placed, so that the changes made by the set-up are not in
    // the journal.
    journal.Start();
    Load3DModelFieldFromXrefFile(context);
    EXPECT_EQ(first->GetState_DefaultPCB3DModel(), "lib/so8.step|A");
    EXPECT_EQ(second->GetState_DefaultPCB3DModel(), "");
    std::vector<std::string> changes;
    for (const std::string& text : journal.Texts()) {
        if (text == "PreProcess" || text == "PostProcess" || text.ends_with("Modify")) {
            changes.push_back(text);
        }
    }
    // Order and number are both fixed: two footprints have a line in the file, yet one process
    // bracket with one modify pair is all that may be written.
    EXPECT_THAT(changes, ElementsAre("PreProcess", "BeginModify", "EndModify", "PostProcess"));
}

TEST_F(ListBuild, InterchangeRotationsComeFromTheComponentsAndRecordsWithoutOneKeepTheirs) {
    Place("U1", "SO8")->SetState_Rotation(360.0);
    SetupPlacementList(build);
    // This record is made by hand and has no component behind it, so there is nothing to take a
    // rotation from and its 45.0 must stay. U1 is read from its component, where 360 has to come
    // out as 0.
    List().Add(TPartPlacementObject("X1", "P", "", {}, 45.0, true));
    UpdatePlaceListRotationsForIdf(List());
    EXPECT_EQ(List().GetPartRecord(0).Rotation, 0.0);
    EXPECT_EQ(List().GetPartRecord(1).Rotation, 45.0);
}

TEST_F(ListBuild, AColourListItemThatIsNoColourGivesRedWithOneErrorLine) {
    store.SetStringInRegistry("ColourList", "R=clYellow,C=notacolour");
    TStringList errors;
    AutoPartColours colours(context);
    // Colour values carry red in the lowest byte, so yellow is 0x00FFFF and red 0x0000FF.
    EXPECT_EQ(colours.For("R1", errors), 0x00FFFF);
    EXPECT_EQ(colours.For("C1", errors), 0x0000FF);
    EXPECT_EQ(colours.For("C2", errors), 0x0000FF);
    EXPECT_EQ(colours.For("", errors), 0x0000FF);
    // Asking for C1 and C2 meets the same bad item twice but may add its line once. The empty
    // designator gets red as well, without a line.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("notacolour")));
    EXPECT_EQ(GetAutoPartColourFromDes(context, "u7", errors), colours.For("U", errors));
}

}  // namespace
}  // namespace quorvel::test
