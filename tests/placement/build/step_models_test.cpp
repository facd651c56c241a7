// Embedded STEP models into the automatic parts of the list.
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "base/scope_exit.h"
#include "placement/build/models/step_models.h"
#include "placement/build/prepare.h"
#include "tests/placement/build/build_fixture.h"
#include "tests/support/files.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// Compared byte for byte after export; the newlines make a change of line ends show up.
const Bytes kModelBytes = {'I', 'S', 'O', '-', '1', '0', '3', '0', '3', '\n', 'E', 'N', 'D', '\n'};

// These tests follow a STEP model from a component body into the placement list, and in some modes
// on to a file or into the record itself. The export is checked both when it works and when it
// fails, with injected faults and folders that cannot be written or made. Two rules run through
// them: reading a model leaves the board as it was, and a failure ends in a report line with its
// reason and not in an exception. Faults act while their object lives, so the braces around them
// matter.
class EmbeddedModels : public PlacementBuildTest {
protected:
    void SetUp() override {
        // The origin is off zero so that an offset taken from it, and not from the component,
        // would give wrong numbers.
        board->Edit().origin = {Mils(50), Mils(20)};
        settings.fCreatePartsFromEmbeddedStepModels = true;
        // The converted parts and the automatic parts get different folders, so a path built from
        // the wrong one is noticed.
        settings.fStepPartFolder = home / "steps/";
        settings.FLibPartExt = ".prt";
        names.fAutoPartsFolder = home / "auto/";
        reports.FProductName = "Quorvel Test";
    }

    /// A component with a model whose origin lies (dx, dy) from it before it is turned and put on `side`.
    std::shared_ptr<standin::PcbComponent> Place(const std::string& designator, const std::string& footprint,
                                                 TCoordPoint at, double rotation, TV7_Layer side) {
        auto component = AddComponent(board, designator, at, eV6_TopLayer, 0.0, footprint);
        AddBody(component, eV6_Mechanical1,
                RectangleRing(at.X - Mils(10), at.Y - Mils(5), at.X + Mils(10), at.Y + Mils(5)),
                {.type = e3DModelType_Generic,
                 .placement = {.RotX = 90.0, .RotY = 359.9, .RotZ = 45.0, .Dz = Mils(3)},
                 .origin = {at.X + Mils(4), at.Y + Mils(2)},
                 .fileName = "/models/r0603.step",
                 .file = kModelBytes});
        // The turn and the change of side come after the body is attached, so that they carry the
        // model along. Turning first would leave the model in the unturned position and the
        // offsets would no longer be (4, 2) in the component's own frame.
        component->SetState_Rotation(rotation);
        if (side != eV6_TopLayer) {
            component->SetState_V7Layer(side);
        }
        component->SetState_Selected(true);
        return component;
    }

    /// The stand-in gives an object its unique id when it is first asked, and then saves it: ask first.
    std::string BoardText() const {
        // The returned ids are dropped; the loop is there for its effect. Without it two texts of
        // an unchanged board could differ in ids alone.
        for (const auto& object : ObjectsOf(board)) {
            object->GetState_UniqueId();
        }
        return standin::BoardToText(*board);
    }
};

TEST_F(EmbeddedModels, EachRecordOfAFootprintGetsTheModelReadInTheTopSideFrame) {
    // R1 is turned and on the bottom, R2 turned by another angle on top and C1 not turned at all,
    // yet all three must give the same offsets and rotations.
    Place("R1", "0603", {Mils(1000), Mils(500)}, 90.0, eV6_BottomLayer);
    Place("R2", "0603", {Mils(2000), Mils(500)}, 30.0, eV6_TopLayer);
    Place("C1", "0805", {Mils(3000), Mils(500)}, 0.0, eV6_TopLayer);
    const std::string before = BoardText();
    PrepareGlobalPlacementList(build, false);
    // The whole board is compared as text, so a component left turned or on the other side after
    // the reading would show.
    EXPECT_EQ(BoardText(), before);
    ASSERT_EQ(List().Count(), 3);
    for (const TPartPlacementObject& record : List()) {
        SCOPED_TRACE(record.Des);
        EXPECT_TRUE(record.HasStepModel);
        EXPECT_EQ(record.StepFileName, "r0603.step");
        EXPECT_DOUBLE_EQ(record.XOffset, Mils(4));
        EXPECT_DOUBLE_EQ(record.YOffset, Mils(2));
        EXPECT_DOUBLE_EQ(record.ZOffset, Mils(3));
        EXPECT_EQ(record.XRot, 90.0);
        EXPECT_EQ(record.YRot, 0.0) << "359.9 is a full turn";
        // The model's own 45 degrees, with none of the component's 90 or 30 added.
        EXPECT_EQ(record.ZRot, 45.0);
        EXPECT_TRUE(record.HasRotationsOrOffsets);
        // The path comes from the footprint, so R1 and R2 share one part file.
        EXPECT_EQ(record.ActualPart, settings.fStepPartFolder + record.Footprint + ".prt");
    }
    EXPECT_TRUE(List().fContainsStepModels);
    EXPECT_TRUE(DirectoryExists(settings.fStepPartFolder));
    // Records are counted and not footprints: there are three records but only two footprints.
    EXPECT_THAT(reports.FStatusReportList, testing::Contains("Step Models added : 3"));
}

TEST_F(EmbeddedModels, UnderTheSchematicRuleThePartNamesAreDone) {
    Place("R1", "0603", {Mils(1000), Mils(500)}, 0.0, eV6_TopLayer);
    Place("R2", "0603", {Mils(2000), Mils(500)}, 0.0, eV6_TopLayer);
    settings.FPartSelectionIndex = 5;
    // The first call of GetOrigin passes and a later one throws. A reading for each record would
    // therefore fail at R2, which gets its file name all the same.
    const Fault fault = Fault::Throw("GetOrigin", {.after = 1});
    PrepareGlobalPlacementList(build, false);
    EXPECT_EQ(List().GetPartRecord(1).StepFileName, "r0603.step") << "the second record is not read again";
}

TEST_F(EmbeddedModels, TheExportedFileHasTheEmbeddedBytes) {
    const auto component = Place("R1", "0603", {Mils(1000), Mils(500)}, 0.0, eV6_TopLayer);
    const auto body = ObjectsOf<IPCB_ComponentBody>(component).at(0);
    EXPECT_TRUE(StepModelFromBodyToFile(*body, home / "out.step"));
    EXPECT_EQ(ReadFileBytes(home / "out.step"), kModelBytes);

    // A failed export leaves no file, not even an older one.
    WriteFileText(home / "stale.step", "stale");
    // Made only after the good export above, as it stays in force until the test ends.
    const Fault fault = Fault::Throw("ExportToStep");
    // A file does exist at the target path, so the result has to come from the export itself and
    // not from a look at the disk.
    EXPECT_FALSE(StepModelFromBodyToFile(*body, home / "stale.step"));
    EXPECT_EQ(ReadFileText(home / "stale.step"), "stale") << "the old file is not taken for the new one";
}

TEST_F(EmbeddedModels, InTheInterchangeModeTheRecordHoldsTheBytesAndTheFileIsGone) {
    // The slashes and dots in the footprint name mean that it cannot serve as a file name as it
    // stands.
    Place("R1", "bad/../0603", {Mils(1000), Mils(500)}, 45.0, eV6_BottomLayer);
    settings.FIdf = true;
    PrepareGlobalPlacementList(build, false);
    ASSERT_EQ(List().Count(), 1);
    EXPECT_EQ(List().GetPartRecord(0).StepModel.Content(), std::string(kModelBytes.begin(), kModelBytes.end()));
    const std::string folder = TemporaryStepFolder(reports);
    // The folder is named after the product, with the blank turned into an underscore.
    EXPECT_EQ(folder, home / "Quorvel_Test/");
    EXPECT_EQ(reports.FRecords.done, 1) << "the model read is a record done";
    EXPECT_THAT(reports.FRecords.faults, testing::IsEmpty());
    // Searches the whole home folder and not just the temporary one, so a file left in the wrong
    // place is found too.
    for (const auto& entry : fs::recursive_directory_iterator(home.Path())) {
        EXPECT_NE(entry.path().extension(), ".step") << entry.path();
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
}

TEST_F(EmbeddedModels, AModelThatIsNotExportedIsNamedWithTheReason) {
    Place("R1", "0603", {Mils(1000), Mils(500)}, 0.0, eV6_TopLayer);
    settings.FIdf = true;
    const std::string file = TemporaryStepFolder(reports) + "0603.step";
    // One and the same line must name the file and give the reason; two separate lines would not
    // match.
    const auto failure = [&](const std::string& reason) {
        return testing::Contains(
            AllOf(testing::StartsWith("Step file down now exist after save : " + file + " | "), HasSubstr(reason)));
    };
    {
        // The export call does not throw here but leaves no file, which must count as a failure as
        // well. The braces end the fault before the second half of the test.
        const Fault fault = Fault::YieldNothing("ExportToStep");
        PrepareGlobalPlacementList(build, false);
    }
    EXPECT_THAT(reports.FErrorReportList, failure("the editor exported no file"));
    // Both lines are the fault of the footprint's record, which is not done.
    EXPECT_EQ(reports.FRecords.done, 0);
    // Both lines are gathered in one fault under the footprint's name, so the record counts as
    // failed once.
    ASSERT_EQ(reports.FRecords.faults.size(), 1U);
    EXPECT_EQ(reports.FRecords.faults[0].record, "0603");
    EXPECT_THAT(reports.FRecords.faults[0].entries,
                testing::ElementsAre(testing::StartsWith("Step file down now exist after save : " + file + " | "),
                                     "Failed to save 3D file for : 0603"));

    const std::string folder = TemporaryStepFolder(reports);
    // The folder can still be listed and entered, but no file can be made in it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Gives the rights back however the test ends, so that the folder can be written and removed
    // again.
    const ScopeExit restore([&] { fs::permissions(folder, fs::perms::owner_all); });
    reports.FErrorReportList.Clear();
    {
        // Permission bits do not hold back root, and under such an account the export would
        // succeed. The run therefore acts as an ordinary user.
        const ActingAsOrdinaryUser ordinary;
        PrepareGlobalPlacementList(build, false);
    }
    EXPECT_THAT(reports.FErrorReportList, failure("Permission denied"));
    EXPECT_THAT(reports.FErrorReportList, failure(folder));
}

TEST_F(EmbeddedModels, APartFolderThatCannotBeMadeIsNamedWithTheReason) {
    Place("R1", "0603", {Mils(1000), Mils(500)}, 0.0, eV6_TopLayer);
    // An empty setting has its own message, because there is no path to name.
    settings.fStepPartFolder.clear();
    PrepareGlobalPlacementList(build, false);
    EXPECT_THAT(reports.FErrorReportList,
                testing::Contains("Failed to create Step Model Folder : the ConvertedStepPartFolder setting is empty; "
                                  "PrepareFor3dExport derives it from the board's name"));

    // A plain file stands where a parent folder is needed, so making taken/steps/ fails with the
    // system's own reason.
    WriteFileText(home / "taken", "a file");
    settings.fStepPartFolder = home / "taken/steps/";
    reports.FErrorReportList.Clear();
    PrepareGlobalPlacementList(build, false);
    EXPECT_THAT(
        reports.FErrorReportList,
        testing::Contains(AllOf(testing::StartsWith("Failed to create Step Model Folder : " + home / "taken/steps/ | "),
                                HasSubstr("Not a directory"))));
}

TEST_F(EmbeddedModels, AnExportThatThrowsHalfwayLeavesTheBoardAsItWas) {
    Place("R1", "0603", {Mils(1000), Mils(500)}, 90.0, eV6_BottomLayer);
    // A second footprint, so that its model is read on its own and not taken over from R1.
    Place("R2", "0805", {Mils(2000), Mils(500)}, 30.0, eV6_BottomLayer);
    settings.FIdf = true;
    const std::string before = BoardText();
    {
        // The first reading of an origin passes and the next one throws, which stops the work
        // partway.
        const Fault fault = Fault::Throw("GetOrigin", {.after = 1});
        PrepareGlobalPlacementList(build, false);
    }
    EXPECT_EQ(BoardText(), before);
    // The exception does not leave the list build; its text ends up in the error list.
    EXPECT_THAT(reports.FErrorReportList, testing::Contains(HasSubstr("Injected fault")));
}

TEST_F(EmbeddedModels, EachFootprintOfTheCurrentLibraryGetsARecordWithItsModel) {
    const auto library = OpenLibrary("Parts.PcbLib");
    const auto footprint = AddFootprint(library, "R 0603");
    AddBody(footprint, eV6_Mechanical1, RectangleRing(0, 0, 10, 10),
            {.type = e3DModelType_Generic, .fileName = "r0603.step", .file = kModelBytes});
    // A footprint without a body still gets a record, with an empty model file name.
    AddFootprint(library, "C0805");
    GetStepModelsFromCurrentLib(build);
    ASSERT_EQ(List().Count(), 2);
    const TPartPlacementObject& record = List().GetPartRecord(0);
    // A library has no placed components, so the footprint name stands in for the designator as
    // well.
    EXPECT_EQ(record.Des, "R 0603");
    EXPECT_EQ(record.PackageName, "R 0603");
    EXPECT_EQ(record.StepFileName, "r0603.step");
    // The part path is directly under home here and not in the step folder, and the blank in the
    // name is kept.
    EXPECT_EQ(record.ActualPart, home / "R 0603.prt");
    // The exported file stays in the temporary folder in this case, while the interchange mode
    // removes it.
    EXPECT_EQ(ReadFileBytes(TemporaryStepFolder(reports) + "R 0603.step"), kModelBytes);
    EXPECT_EQ(List().GetPartRecord(1).StepFileName, "");
}

}  // namespace
}  // namespace quorvel::test
