// STEP files from the model folder attached to a small board's components, also when the editor fails on the way.
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>

#include "base/files.h"
#include "board/access/gather.h"
#include "board/create/components.h"
#include "board3d/prepare/export_preparation.h"
#include "host/pcb/components.h"
#include "placement/archive/step_data.h"
#include "placement/update/models/step_attach.h"
#include "tests/board3d/board3d_fixture.h"
#include "tests/placement/update/journal_checks.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A component's location and rotation are copied out as values, so that a list taken before an
// update can be compared with one taken after it.
struct Placed {
    TCoordPoint location;
    double rotation;
};

// Four components are placed and model files are written for two of their three footprints. The
// tests attach those files and check the bodies, the messages and that the components end up where
// they stood. SetUp has to prepare the export before it takes the model folder's name and writes
// the files there. Places and ExpectPlacesKept work as a pair around an update, and ModelBytes
// tells which file a body came from.
class StepAttachTest : public Board3DTest {
protected:
    void SetUp() override {
        context.FExportAllComponents = true;
        // U1 and U2 share one footprint, whose space is an underscore in the file name
        // SOIC_8.1.step. Q1 has no file and stands for the failing case.
        const std::pair<const char*, const char*> parts[] = {
            {"U1", "SOIC 8.1"}, {"U2", "SOIC 8.1"}, {"R1", "R0603"}, {"Q1", "SOT23"}};
        int i = 0;
        for (const auto& [designator, pattern] : parts) {
            const TCoordPoint at{Mils(500 + 300 * i), Mils(400)};
            // The rotations are 0, 45, 90 and 135 degrees, so a component that is turned to 0 and
            // not turned back is noticed for all but U1.
            const auto component = AddComponent(board, designator, at, eV6_TopLayer, 45.0 * i, pattern);
            // Pads off the reference point on R1, so that its offsets are corrected.
            AddPad(component, eV6_TopLayer, {at.X + (i == 2 ? Mils(20) : 0), at.Y}, Mils(30), Mils(30));
            components.push_back(component);
            ++i;
        }
        ASSERT_TRUE(PrepareFor3dExport(state, DocumentNames::kFromBoard));
        folder = names.fStepModelFolder;
        ForceDirectories(folder);
        WriteFileText(folder + "SOIC_8.1.step", "ISO-10303-21; soic");
        WriteFileText(folder + "R0603.step", "ISO-10303-21; r0603");
    }

    std::vector<Placed> Places() const {
        std::vector<Placed> places;
        for (const auto& component : components) {
            places.push_back(
                {{component->GetState_XLocation(), component->GetState_YLocation()}, component->GetState_Rotation()});
        }
        return places;
    }

    // Entries are matched by index, so the component list must be the same as when the earlier
    // places were taken.
    void ExpectPlacesKept(const std::vector<Placed>& before) const {
        const std::vector<Placed> after = Places();
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].location, before[i].location) << i;
            EXPECT_EQ(after[i].rotation, before[i].rotation) << i;
        }
    }

    // The model is exported to a file and read back. The result is empty when there is no body or
    // the export fails, and the body is tested first so that a null one is not used.
    std::string ModelBytes(const ComponentPtr& component) const {
        const ComponentBodyPtr body = GetGenericComponentBody(component);
        const std::string copy = home / "copy.step";
        return body && body->Model()->ExportToStep(copy) ? ReadFileText(copy) : std::string();
    }

    // The placement state is declared before the update that is built from it, because members are
    // constructed in the order of their declaration.
    PlacementState placement;
    ModelUpdate update{state, placement};
    std::vector<ComponentPtr> components;
    std::string folder;
};

TEST_F(StepAttachTest, EachComponentWhoseFootprintHasAFileGetsOneBodyOfItsBytesAndStaysWhereItWas) {
    const std::vector<Placed> before = Places();
    // The count is taken before the update, so that a temporary component left on the board would
    // show as one object too many.
    const int objects = board->Objects().Count();
    journal.Start();
    Add3dFilesToCurrentPcb(update, /*aClassicOrientation=*/false, ".step");
    CheckBalancedJournal(journal);
    ExpectPlacesKept(before);
    EXPECT_EQ(ModelBytes(components[0]), "ISO-10303-21; soic");
    EXPECT_EQ(ModelBytes(components[1]), "ISO-10303-21; soic");
    EXPECT_EQ(ModelBytes(components[2]), "ISO-10303-21; r0603");
    EXPECT_FALSE(ComponentHasGenericBody(components[3]));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GetComponentBodies(components[i]).Count(), 1) << i;
    }
    EXPECT_EQ(board->Objects().Count(), objects + 3) << "three bodies and no temporary component";
    EXPECT_THAT(panel.Texts(), Contains(HasSubstr("Q1 | 3D model assignment failed - file does not exist")));

    // The second run must find the models of the first and say so. Clearing the panel makes sure
    // that the messages come from this run.
    panel.ClearMessages();
    Add3dFilesToCurrentPcb(update, false, ".step");
    for (const std::string designator : {"U1", "U2", "R1"}) {
        EXPECT_THAT(panel.Texts(), Contains(designator + " | already has a 3D model assigned"));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GetComponentBodies(components[i]).Count(), 1) << i;
    }
}

TEST_F(StepAttachTest, AFailureAtAnyCallLeavesNoTemporaryComponentAndEveryComponentInItsPlace) {
    const std::vector<Placed> before = Places();
    // Each attachment turns its component twice: to 0 and back.
    const std::pair<int, const char*> cases[] = {{0, ""}, {1, ""}, {2, "U1"}, {4, "U1,U2"}, {6, nullptr}};
    for (const auto& [after, changed] : cases) {
        const int objects = board->Objects().Count();
        panel.ClearMessages();
        journal.Start();
        {
            // The fault strikes once, so the call that turns the component back can succeed. The
            // inner block ends the fault before the checks begin.
            const Fault fault = Fault::Throw("SetState_Rotation", {.after = after, .times = 1});
            Add3dFilesToCurrentPcb(update, false, ".step");
        }
        CheckBalancedJournal(journal);
        ExpectPlacesKept(before);
        int bodies = 0;
        for (const auto& component : components) {
            bodies += GetComponentBodies(component).Count();
        }
        EXPECT_LE(bodies, 3);
        if (changed) {
            // The report's flush has taken the error lines to the panel.
            EXPECT_THAT(panel.Texts(), Contains(HasSubstr("Injected fault"))) << after;
            EXPECT_THAT(panel.Texts(),
                        Contains(HasSubstr(std::string("Components changed before the failure : ") + changed)));
        } else {
            EXPECT_EQ(bodies, 3);
        }
        // Each body adds one board object, so anything beyond the old count plus the bodies would
        // be a temporary component left over.
        EXPECT_EQ(board->Objects().Count(), objects + bodies) << "no temporary component is left, after " << after;
        for (const auto& component : components) {
            // Without this the next round would find models already assigned, skip those
            // components, and not reach its own failure point.
            RemoveGenericBodyFromComponent(component);
        }
    }
}

TEST_F(StepAttachTest, AFileThatDoesNotLoadKeepsTheOldModel) {
    // The component starts with a good model, so that the two failing calls below have something
    // they could lose.
    ASSERT_TRUE(AddModelFileBodyToComponent(components[2], folder + "R0603.step"));
    WriteFileText(folder + "empty.step", "");
    placement.FPartPlacementList.Add(TPartPlacementObject("R1", "R0603", "", {}, 0.0, true));
    const std::vector<Placed> before = Places();
    EXPECT_FALSE(AddStepModelToComponent(update, components[2], folder + "empty.step", false, 0));
    // The list holds one record, at index 0. Index 5 has no record, so even a good file must be
    // refused.
    EXPECT_FALSE(AddStepModelToComponent(update, components[2], folder + "R0603.step", false, 5));
    EXPECT_EQ(ModelBytes(components[2]), "ISO-10303-21; r0603");
    ExpectPlacesKept(before);
    EXPECT_THAT(reports.FErrorReportList, Contains(HasSubstr("Step model not loaded : ")));
    EXPECT_THAT(reports.FErrorReportList, Contains("Step model not added : no placement record 5"));
    EXPECT_THAT(panel.Texts(), testing::Not(Contains(HasSubstr("3D model updated"))));
}

TEST_F(StepAttachTest, AComponentWithNothingToMeasureGetsItsModelWhereItStands) {
    const TCoordPoint at{5000000, 5000000};
    // This component has no pads, so no centre can be measured from them. It is not added to the
    // fixture's list.
    const auto bare = AddComponent(board, "H1", at, eV6_TopLayer, 30.0, "Plain_Hole_3mm");
    WriteFileText(folder + "Plain_Hole_3mm.step", "ISO-10303-21; hole");
    Add3dFilesToCurrentPcb(update, false, ".step");
    const ComponentBodyPtr body = GetGenericComponentBody(bare);
    // The body is used in the next line, so the test has to stop here if there is none.
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Model()->GetOrigin(), at);
    EXPECT_EQ((TCoordPoint{bare->GetState_XLocation(), bare->GetState_YLocation()}), at);
    // The components with pads are measured as before: at their pads' centre, here their location.
    EXPECT_EQ(GetGenericComponentBody(components[0])->Model()->GetOrigin(),
              (TCoordPoint{components[0]->GetState_XLocation(), components[0]->GetState_YLocation()}));
}

TEST_F(StepAttachTest, AModelFileThatCannotBeAttachedIsNamedWithTheReason) {
    placement.FPartPlacementList.Add(TPartPlacementObject("R1", "R0603", "", {}, 0.0, true));
    fs::create_directories(folder + "folder.step");
    const std::string pipe = folder + "pipe.step";
    // Opening a pipe for reading waits until something writes to it. The kind of file must
    // therefore be checked before it is opened, or this test would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = folder + "large.step";
    WriteFileText(large, "ISO-10303-21;");
    // The file is made one byte longer than the limit, the smallest size that must be refused,
    // without writing its content from here.
    fs::resize_file(large, kStepModelFileLimit + 1);
    const struct {
        std::string file;
        const char* reason;
    } cases[] = {{folder + "missing.step", "No such file or directory"},
                 {folder + "folder.step", "Is a directory"},
                 {pipe, "it is not a regular file"},
                 {"/dev/zero", "it is not a regular file"},
                 {large, "it holds 200000001 bytes, more than the 200000000 bytes that are read"}};
    const std::vector<Placed> before = Places();
    for (const auto& row : cases) {
        // The report is emptied for each row, because the check below expects exactly one line,
        // holding both the file and the reason.
        reports.FErrorReportList.Clear();
        EXPECT_FALSE(UpdateFootprintsWithStepModelAndInitRotationsAndOffsets(update, 0, components[2], row.file));
        EXPECT_THAT(reports.FErrorReportList,
                    ElementsAre(AllOf(HasSubstr("Step model not added"), HasSubstr(row.file), HasSubstr(row.reason))));
        EXPECT_FALSE(ComponentHasGenericBody(components[2])) << row.file;
    }
    ExpectPlacesKept(before);
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

TEST_F(StepAttachTest, OnlyTheFirstRecordOfAStepFileKeepsItForThePartToMake) {
    const std::string sot = folder + "sot.step";
    WriteFileText(sot, "ISO-10303-21; sot");
    for (const auto& component : components) {
        // The first three components name the same existing file and the fourth names one that
        // does not exist.
        const std::string file = component == components[3] ? folder + "missing.step" : sot;
        AddBody(component, eV6_TopLayer, RectangleRing(0, 0, 100, 100),
                {.type = e3DModelType_Generic, .fileName = file, .file = {'x'}});
        // All four get the same footprint name, so the records cannot be told apart by it.
        Concrete<standin::PcbComponent>(component)->Edit().pattern = "SOT23";
    }
    settings.FLibPartExt = ".prt";
    SetUpForStepToPart(update, home / "parts");
    const TPartPlacementObjectList& list = placement.FPartPlacementList;
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetPartRecord(0).StepFileName, sot);
    // The part's path is the target folder, the STEP file's base name and the part extension:
    // "parts", "sot" and ".prt".
    EXPECT_EQ(list.GetPartRecord(0).ActualPart, home / "parts/sot.prt");
    // Records 1 and 2 repeat the file that record 0 already has, and record 3 names the missing
    // file. All three end up with an empty name, but just the missing file gives a message.
    for (const int i : {1, 2, 3}) {
        EXPECT_EQ(list.GetPartRecord(i).StepFileName, "") << i;
    }
    EXPECT_THAT(reports.fMessagePanelMgr.Count(), 1);
    EXPECT_EQ(reports.fMessagePanelMgr[0].MessageText, "Step file does not exist : " + folder + "missing.step");
}

TEST_F(StepAttachTest, ABoardWithoutModelFilesListsNoStepModelsAndChangesNothing) {
    journal.Start();
    StepModelsToMessagePanel(update);
    // Counts are not negative, so a sum of 0 means that none of the three calls was made.
    EXPECT_EQ(journal.Count("BeginModify") + journal.Count("Add") + journal.Count("Remove"), 0);
    EXPECT_THAT(panel.Texts(), Contains(HasSubstr("No Step Models")));
}

}  // namespace
}  // namespace quorvel::test
