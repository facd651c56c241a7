// The smaller operations beside the list build: stops, searches, reports, locations and bodies.
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "placement/bodies/body_outlines.h"
#include "placement/build/components.h"
#include "placement/build/models/step_models.h"
#include "placement/build/naming/naming.h"
#include "placement/build/naming/part_files.h"
#include "placement/build/naming/part_reports.h"
#include "placement/build/outlines/locations.h"
#include "tests/placement/build/build_fixture.h"

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Each test drives a few operations directly and sets by hand the settings, context or records
// they read, mostly without a full list build. Results are checked in three places: return values,
// output arguments and the report lists of the base fixture. The tests do not build on each other,
// but within a test the order counts, since lists and flags carry over from one call to the next
// unless cleared.
class SmallOperations : public PlacementBuildTest {
protected:
    // The position is in absolute board coordinates, not measured from the board's origin. The
    // component is returned so that a test can edit it further, and it is selected because some of
    // the operations work on the selection.
    std::shared_ptr<standin::PcbComponent> Place(const std::string& designator, const std::string& footprint,
                                                 TCoordPoint at = {}, double rotation = 0.0) {
        auto component = AddComponent(board, designator, at, eV6_TopLayer, rotation, footprint);
        component->SetState_Selected(true);
        return component;
    }
};

TEST_F(SmallOperations, AStopIsSeenOnlyWhenAllowed) {
    context.FStopRequest = true;
    EXPECT_FALSE(StopCheck(context));
    context.FAllowStop = true;
    EXPECT_TRUE(StopCheck(context));
    // Both flags are needed: with stopping still allowed, withdrawing the request alone ends the
    // stop.
    context.FStopRequest = false;
    EXPECT_FALSE(StopCheck(context));
}

TEST_F(SmallOperations, AMissingCrossReferenceKeepsTheOldLinesAndTurnsTheFlagOff) {
    settings.FPartSelectionIndex = 1;
    settings.FUseFootprintXref = true;
    // A line from an earlier read, which the failed read must not empty.
    placement.FPartXrefList = {"A=b"};
    settings.FPartXrefFilename = home / "missing.txt";
    GetFpXrefList(settings, placement);
    EXPECT_THAT(placement.FPartXrefList, ElementsAre("A=b"));
    EXPECT_FALSE(settings.FUseFootprintXref);
    settings.FPartSelectionIndex = 0;
    // The failed read switched the flag off in the settings themselves, so it has to be set again.
    // The file is still missing, and a rule that tried to read it would clear the flag once more.
    settings.FUseFootprintXref = true;
    GetFpXrefList(settings, placement);
    EXPECT_TRUE(settings.FUseFootprintXref) << "other rules read no file";
}

TEST_F(SmallOperations, TheVaultFolderIsThePathEvenWhenNothingIsFound) {
    settings.FUsePdmVault = true;
    settings.fPdmwFolder = home / "vault/";
    settings.FLibPartExt = ".prt";
    settings.FAssemblyExt = ".asm";
    fs::create_directories(settings.fPdmwFolder);
    // Only an assembly is present, so the search has to go on past .prt to the second extension.
    WriteFileText(settings.fPdmwFolder + "SO8.asm", "part");
    PartSearch search(settings, reports);
    // Start values that no search gives, to tell an output that was set from one left alone.
    std::string path = "unchanged";
    std::string ext = "unchanged";
    EXPECT_FALSE(PartExistsCheckWithOrder(search, "QFN", path, ext));
    // The path is filled in even on a miss, so a caller has to go by the returned bool and not by
    // a path that is not empty.
    EXPECT_EQ(path, settings.fPdmwFolder);
    EXPECT_EQ(ext, "unchanged");
    EXPECT_TRUE(PartExistsCheckWithOrder(search, "SO8", path, ext));
    EXPECT_EQ(ext, ".asm");
    EXPECT_THAT(reports.fDebuglog, Contains("PDM Vault turned on"));
}

TEST_F(SmallOperations, AutomaticNamesCarryTheDesignatorPrefixWithPdmSupport) {
    Place("R12", "0603")->Edit().libReference = "RES-0603";
    settings.FPartSelectionIndex = 2;
    settings.FPdmSupport = true;
    settings.FLibPartExt = ".prt";
    names.fAutoPartsFolder = home / "auto/";
    SetupPlacementList(build);
    List().GetPartRecord(0).AutoPart = true;
    AddAutoPartsToNamedPlacementList(build, false, List());
    // R12 gives the prefix "R", then come "=", the library reference RES-0603 and the extension.
    EXPECT_EQ(List().GetPartRecord(0).ActualPart, home / "auto/R=RES-0603.prt");
    EXPECT_FALSE(DirectoryExists(names.fAutoPartsFolder)) << "not made with PDM support";
}

TEST_F(SmallOperations, TheSelectedComponentsPartIsReported) {
    EXPECT_EQ(PartNameForSelectedComponent(context, placement, reports), "");
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("No components selected"));
    Place("U1", "SO8");
    // The first call left its line in the list, and the match below is exact.
    reports.FErrorReportList.Clear();
    EXPECT_EQ(PartNameForSelectedComponent(context, placement, reports), "");
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("Footprint not in placement list"));
    // U1 was selected but had no record until now; building the list gives it record 0.
    SetupPlacementList(build);
    // The file is really written, as the library search further down looks in this folder.
    WriteFileText(home / "so8.prt", "part");
    List().GetPartRecord(0).ActualPart = home / "so8.prt";
    EXPECT_EQ(PartNameForSelectedComponent(context, placement, reports), home / "so8.prt");
    EXPECT_EQ(reports.fMessagePanelMgr.Count(), 1);

    settings.FLibPartExt = ".prt";
    settings.FPartLibSearchPathList = {home.Path()};
    PartSearch search(settings, reports);
    EXPECT_EQ(GetPartNameForFootprint(search, settings, placement, "so8"), home / "so8.prt");
    // QFN is neither in the list nor on the search path, which gives an empty name and not an
    // error.
    EXPECT_EQ(GetPartNameForFootprint(search, settings, placement, "QFN"), "");
}

TEST_F(SmallOperations, LocationsAreFromTheOriginAndAFullTurnIsNone) {
    // The origin is off zero so that offsets show: U1 at (110, 220) less (10, 20) gives (100, 200)
    // mils.
    board->Edit().origin = {Mils(10), Mils(20)};
    Place("U1", "SO8", {Mils(110), Mils(220)}, 360.0)->Edit().sourceUniqueId = "\\A\\B";
    // U2 sits exactly on the origin and has an empty footprint. The first listing leaves it out,
    // the second keeps it.
    Place("U2", "", {Mils(10), Mils(20)}, 359.9);
    TPartObjectList parts;
    GetComponentDataFromVudedoExt(context, parts);
    ASSERT_EQ(parts.Count(), 1) << "U2 has no footprint";
    EXPECT_EQ(parts[0].FX, Mils(100));
    EXPECT_EQ(parts[0].FY, Mils(200));
    EXPECT_EQ(parts[0].fAttributeName, "\\A\\B");
    parts.Clear();
    GetComponentLocationsForSynchFromVudedo(context, parts);
    ASSERT_EQ(parts.Count(), 2);
    EXPECT_EQ(parts[0].FAngle, 0.0);
    // Only the full 360 becomes zero here; 359.9 is kept as a real angle.
    EXPECT_EQ(parts[1].FAngle, 359.9);
    EXPECT_TRUE(parts[0].fTop);

    AddText(board, eV6_TopOverlay, {}, "Top");
    AddText(board, eV6_BottomOverlay, {}, "Bottom");
    PrimitiveList texts;
    // The flag false asks for the bottom side, so the text on the top overlay must not appear.
    GetOverlayText(context, false, texts);
    ASSERT_EQ(texts.Count(), 1);
    EXPECT_EQ(As<IPCB_Text>(texts[0])->GetState_Text(), "Bottom");
}

TEST_F(SmallOperations, LikeBodiesShareOneListAndCylindersTakeTheirOrientation) {
    const auto component = Place("U1", "SO8", {Mils(1000), Mils(1000)});
    // Puts one more body on U1. Height and colour are arguments because they decide which outlines
    // are joined later.
    const auto body = [&](Ring contour, standin::ModelData model, TCoord overall, TColor colour) {
        const auto added = AddBody(component, eV6_Mechanical1, std::move(contour), std::move(model));
        added->Edit().overallHeight = overall;
        added->Edit().colour = colour;
    };
    const TCoord x = Mils(1000);
    body(RectangleRing(x, x, x + Mils(10), x + Mils(10)), {.type = e3DModelType_Extruded}, Mils(20), 5);
    body(RectangleRing(x + Mils(20), x, x + Mils(30), x + Mils(10)), {.type = e3DModelType_Extruded}, Mils(20), 5);
    // Differs from the two before it in colour only, which is enough to keep it apart.
    body(RectangleRing(x + Mils(40), x, x + Mils(50), x + Mils(10)), {.type = e3DModelType_Extruded}, Mils(20), 6);
    // Turned by 90 degrees about y, the cylinder lies along x, so its contour of 40 by 10 mils
    // shows it from the side.
    body(RectangleRing(x, x + Mils(20), x + Mils(40), x + Mils(30)),
         {.type = e3DModelType_Cylinder, .placement = {.RotY = 90.0}}, Mils(20), 5);
    // A turn of 45 degrees about x fits no supported orientation and leads to the error expected
    // below.
    body(RectangleRing(x, x + Mils(40), x + Mils(40), x + Mils(50)),
         {.type = e3DModelType_Cylinder, .placement = {.RotX = 45.0}}, Mils(20), 5);
    body(RectangleRing(x, x + Mils(60), x + Mils(5), x + Mils(65)),
         {.type = e3DModelType_Generic, .fileName = "/lib/r0603.step"}, Mils(20), 5);
    TListOfOutlines plain;
    std::string stepFile;
    TStringList errors;
    BodiesToOutlineList(component, ObjectsAs<IPCB_ComponentBody>(GetComponentBodies(component)), plain, stepFile,
                        errors);
    // At this stage nothing is joined: six bodies give six lists.
    ASSERT_EQ(plain.Count(), 6);
    EXPECT_EQ(plain[5].fListName.str(), "Generic_5_r0603");
    EXPECT_EQ(stepFile, "/lib/r0603.step");

    TListOfOutlines lists;
    // Emptied so that the exact match counts only the errors of the next call.
    errors.Clear();
    GetComponentBodyData(component, lists, stepFile, errors);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Unsupported orientation for cylnder : SO8")));
    // The extruded bodies of one colour and height join with the generic outline; the other colour and the two
    // differently turned cylinders stay apart.
    ASSERT_EQ(lists.Count(), 4);
    // The joined list has three rectangles of four edges each, 3 * 4 = 12: two extruded bodies and
    // the generic one.
    EXPECT_EQ(std::ranges::count_if(lists, [](const auto& list) { return list.Count() == 12; }), 1);
    // Finds a cylinder by the first outline of its list, since the order of the lists is not part
    // of the test. If none fits, a default outline is returned instead of indexing with kNotFound.
    const auto cylinder = [&](auto wanted) {
        const int index =
            lists.IndexWhere([&](const auto& list) { return list[0].Element == etCylinder && wanted(list); });
        return index == kNotFound ? TOutlineObject() : lists[index][0];
    };
    const TOutlineObject lying = cylinder([](const auto& list) { return list.fCylRy == 90.0; });
    // The contour is 10 mils in y, so the radius is 5.
    EXPECT_NEAR(lying.Rad, Mils(5), 1.0) << "the y extent is the diameter";
    EXPECT_NEAR(lying.WidthOrHeight, Mils(40), 1.0) << "the x extent the length";
    const TOutlineObject odd = cylinder([](const auto& list) { return list.fCylRx == 45.0; });
    // Despite the error an outline is still made. Its radius is half the 40 mil x extent, and its
    // length equals the overall height of 20 mils.
    EXPECT_NEAR(odd.Rad, Mils(20), 1.0);
    EXPECT_NEAR(odd.WidthOrHeight, Mils(20), 1.0);
}

TEST_F(SmallOperations, ModelFileNamesAndTheReportInTheDisplayUnit) {
    // Offsets are printed in the board's unit with one decimal: 100 mils are 2.54 mm and appear as
    // 2.5.
    board->Edit().displayUnit = eMetric;
    for (const char* designator : {"U1", "U2"}) {
        const auto component = Place(designator, "SO8");
        AddBody(component, eV6_Mechanical1, RectangleRing(0, 0, 10, 10),
                {.type = e3DModelType_Generic,
                 .placement = {.RotZ = 90.0},
                 .origin = {Mils(100), 0},
                 .fileName = "so8.step"});
    }
    SetupPlacementList(build);
    AddExistingStepModelsToPlaceList(List());
    EXPECT_EQ(List().GetPartRecord(1).StepFileName, "so8.step");
    for (TPartPlacementObject& record : List()) {
        // Takes the first body of each component, so each one needs a body with a model.
        AssignPlaceObjectRotationsAndOffsetsFromModelAndBoard(*ObjectsOf<IPCB_ComponentBody>(record.fComp)[0]->Model(),
                                                              *board, record);
        // Set by hand, because this test skips the export of the models and goes straight to the
        // report.
        record.HasStepModel = true;
    }
    ReportStepModelsToStatusLog(build);
    // The numbers are the three rotations and then the three offsets; the designator, layer and
    // file name follow after the ">".
    EXPECT_THAT(reports.FStatusReportList, ElementsAre("Step Models added to place list :",
                                                       "SO8 | 0.0 | 0.0 | 90.0 | 2.5 | 0.0 | 0.0 > U1 | "
                                                       "Top Layer | so8.step",
                                                       HasSubstr("> U2"), "Step Models added : 2"));
}

}  // namespace
}  // namespace quorvel::test
