/*
 * Checks how the board 3D settings are read from the store: defaults, switches, numbers, layers
 * and folders. Each test puts values into the store, calls Read() and looks at the one settings
 * object that the fixture keeps. Because that object lives on between reads, a second Read() in a
 * test also shows that older results are replaced. Layers and relative folders depend on the open
 * board, and document names on the focused project, so some tests change those as well.
 */
#include "board3d/settings.h"

#include "base/files.h"
#include "board3d/folders.h"
#include "tests/board3d/board3d_fixture.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using S = Board3DSettings;

class Settings3D : public Board3DTest {
protected:
    // Returns the fixture's own settings, not a copy, so a test can check one field on the call
    // and the others on `settings` afterwards.
    S& Read() {
        GetRegSettings(context, settings, reports);
        return settings;
    }
};

/// The names are in users' stores, so they must never change.
constexpr struct {
    const char* name;
    // A pointer to member, so that one loop can read the matching field as `settings.*field` for
    // the whole table.
    bool S::*field;
    // What the field holds when the store has no such name. Rows that leave it out expect false.
    bool defaultValue = false;
} kSwitches[] = {
    {"AssemblyPathFromPcb", &S::fAssemblyFolderFromPcbFolder, true},
    {"RunRemote", &S::FRunRemote},
    {"ReUseCreatedParts", &S::FReUseCreatedParts, true},
    {"ReUsePcbPart", &S::FReUsePcbPart},
    {"DoPads", &S::FDoPads},
    {"OutlinePads", &S::FOutlinePads},
    {"DoVias", &S::FDoVias},
    {"DoTracks", &S::FDoTracks},
    {"DoPadsWithTracks", &S::FDoPadsWithTracks},
    {"DoOverlays", &S::FDoOverlays},
    {"DoOverlayText", &S::FDoOverlayText},
    {"DoAssemblyLayerGraphics", &S::fDoAssemblyLayerGraphics},
    {"DoAssemblyLayerText", &S::fDoAssemblyLayerText},
    {"DoSolderMask", &S::FDoSolderMask},
    {"DoPolygons", &S::FDoPolygons},
    {"DoPlanes", &S::FDoPlanes},
    {"DoAllPadHoles", &S::FDoAllPadHoles},
    {"DoAllViaHoles", &S::FDoAllViaHoles},
    {"DoCutOuts", &S::fDoCutOuts},
    {"DoKeepouts", &S::FDoKeepouts},
    {"DoHeightRules", &S::FDoHeightRules},
    {"DoRooms", &S::FDoRooms},
    {"DoCompOutlines", &S::FDoCompOutlines, true},
    {"SketchOnly", &S::FSketchOnly},
    {"MultiLayerMode", &S::FMultiLayerMode},
    {"SearchSubDirectories", &S::FRecurseDirs, true},
    {"UsePdmWorksVault", &S::FUsePdmVault},
    {"KeepTempPcb", &S::FKeepTempPcb},
    {"PdmSupport", &S::FPdmSupport},
    {"StrokeTtFonts", &S::FStrokeTtFonts, true},
    {"RetractTraces", &S::fRetractTracesFromHoles},
    {"UseBodiesForAutoParts", &S::fUseBodiesForAutoParts},
    {"CreatePartsFromEmbeddedStepModels", &S::fCreatePartsFromEmbeddedStepModels},
    {"UseAutoPartsOnly", &S::fUseAutoPartsOnly},
    {"UseSketchText", &S::fUseSketchText},
    {"OptimiseTTFonts", &S::fOptimiseTTFonts},
    {"UsePartConfigs", &S::FUsePartConfigs},
    {"CopyPartsForPdmSupport", &S::FDoCopyPartsForPdmSupport},
    {"UseVudedoViewConfigs", &S::fUseVudedoViewConfigs},
    {"FormatDesList", &S::fFormatDesList},
    {"MultiLayerBoardAsAssembly", &S::FBoardOutlineAsAssembly},
    {"LargeDesignMode", &S::fLargeDesignMode},
    {"BoardOutlineFromTopFace", &S::fBoardOutlineFromTopFace},
    {"DocNamesFromVudedoProject", &S::fDocNamesFromProject},
    {"UseSolidBodies", &S::fUseSolidBody},
    {"RaisePinAndViaPads", &S::fRaisePinAndViaPads},
    {"CreateRigidFlexAssembly", &S::fCreateRigidFlexAssembly},
    {"CombineConductorFeatures", &S::fCombineConductorFeatures, true},
    {"MergeConductorFeatures", &S::fMergeConductorFeatures},
    {"PadAndViaHolesViaSketch", &S::fPadAndViaHolesViaSketch},
    {"ExcludeElementsOutsideBoardArea", &S::fExcludeElementsOutsideBoardArea},
};

TEST_F(Settings3D, EachStoredSwitchTurnsItsOwnFieldFromItsDefault) {
    // DocNamesFromVudedoProject is turned off again when no project is active, so its row would
    // fail without this one.
    workspace.FocusNewProject(home / "Job.PrjPcb");
    for (const auto& turned : kSwitches) {
        // The opposite of the default is stored, so a switch that is not read at all shows up for
        // true and false defaults alike.
        store.SetBooleanInRegistry(turned.name, !turned.defaultValue);
        Read();
        // The whole table is checked after each change: only the turned switch may differ from its
        // default. A name that is tied to the wrong field therefore fails twice, once for the
        // field that stayed and once for the one that moved.
        for (const auto& each : kSwitches) {
            EXPECT_EQ(settings.*each.field != each.defaultValue, &each == &turned) << turned.name << ", " << each.name;
        }
        // Puts the switch back to its default for the next round; otherwise two fields would
        // differ there.
        store.DeleteValue(turned.name);
    }
}

TEST_F(Settings3D, AnEmptyStoreGivesTheDefaultsAndGainsSevenValues) {
    Read();
    EXPECT_EQ(settings.FBoardThickness, 500000);
    EXPECT_EQ(settings.FCopperThickness, 10000);
    EXPECT_EQ(settings.FOutlineLayerName, "Board Shape");
    EXPECT_EQ(settings.FOutlineLayer, eV6_NoLayer);
    EXPECT_EQ(settings.FCompOutLineLayer, MechanicalLayer(10));
    EXPECT_EQ(settings.FMountingHolePrefix, "MH");
    EXPECT_EQ(settings.fOutliningMethodIndex, 1);
    EXPECT_EQ(settings.fShapesPerFeature, 500);
    EXPECT_TRUE(settings.FUseLsm && settings.FUseSolidPolygonsForOutlining && settings.fUsePolygonClipping);
    // The three texts are joined, so one comparison shows that they are all empty.
    EXPECT_EQ(settings.FLocalAsmPath + settings.FLocalLibraryPath + settings.fStepPartFolder, "");
    EXPECT_THAT(settings.FPartLibSearchPathList, IsEmpty());

    // Reading writes some missing values back to the store. Six of them are switches, listed here
    // in the order of the table, and ShapesPerFeature below is the seventh.
    TStringList created;
    for (const auto& each : kSwitches) {
        if (store.EntryExists(each.name)) {
            created.Add(each.name);
        }
    }
    EXPECT_THAT(created, ElementsAre("DoAssemblyLayerGraphics", "DoAssemblyLayerText", "DoRooms",
                                     "BoardOutlineFromTopFace", "RaisePinAndViaPads", "PadAndViaHolesViaSketch"));
    EXPECT_EQ(store.GetIntegerFromRegistry("ShapesPerFeature"), 500);
}

TEST_F(Settings3D, ReadsNumbersTextsAndFolders) {
    const std::tuple<const char*, std::string S::*, const char*> texts[] = {
        {"RemoteComputerName", &S::FRemoteComputerName, ""}, {"MountingHolePrefix", &S::FMountingHolePrefix, ""},
        {"FootprintXrefFile", &S::FPartXrefFilename, ""},    {"LocalLibraryPath", &S::FLocalLibraryPath, "/"},
        {"RemoteLibraryPath", &S::FRemoteLibraryPath, "/"},  {"ConvertedStepPartFolder", &S::fStepPartFolder, "/"},
    };
    for (const auto& [name, field, ending] : texts) {
        // Each name is stored as its own value, so a text that lands in the wrong field is
        // noticed. Folders gain a trailing slash, as "LocalLibraryPath" becomes
        // "LocalLibraryPath/", while plain texts stay as they are.
        store.SetStringInRegistry(name, name);
    }
    store.SetIntegerInRegistry("BoardThickness", 620000);
    store.SetIntegerInRegistry("CopperThickness", 14000);
    store.SetIntegerInRegistry("ShapesPerFeature", 20);
    store.SetIntegerInRegistry("OutliningMethodIndex", 2);
    Read();
    for (const auto& [name, field, ending] : texts) {
        EXPECT_EQ(settings.*field, std::string(name) + ending);
    }
    EXPECT_EQ(settings.FBoardThickness, 620000);
    EXPECT_EQ(settings.FCopperThickness, 14000);
    EXPECT_EQ(settings.fShapesPerFeature, 20);
    EXPECT_EQ(settings.fOutliningMethodIndex, 2);
}

TEST_F(Settings3D, WithoutAStoreSaysSoAndReadsNothing) {
    context.FReg = nullptr;
    // FUseLsm is true after a normal read, even from an empty store, so false here shows that
    // reading stopped before it.
    EXPECT_FALSE(Read().FUseLsm);
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("Programer Error : Registry Component not assigned"));
}

TEST_F(Settings3D, SomeSwitchesFollowFromOthers) {
    for (int index = 0; index <= 5; ++index) {
        store.SetIntegerInRegistry("PartSelectionIndex", index);
        // The footprint cross-reference is used for the selection indexes 1 and 4 and for no other
        // from 0 to 5.
        EXPECT_EQ(Read().FUseFootprintXref, index == 1 || index == 4) << index;
    }

    // DesList among the selected parameters is not enough: the field turns true only once
    // PdmSupport is on too.
    store.SetStringInRegistry("SelectedSchParameters", "Value|DesList");
    EXPECT_FALSE(Read().FAddDesList);
    store.SetBooleanInRegistry("PdmSupport", true);
    EXPECT_TRUE(Read().FAddDesList);

    for (const char* name : {"DoTracks", "DoOverlays", "DoOverlayText", "DoPolygons", "DoPads"}) {
        store.SetBooleanInRegistry(name, true);
    }
    // Basic mode is set on the settings object, not in the store, and survives the read. It
    // overrules four of the five switches stored above; pads stay on.
    settings.FBasicMode = true;
    EXPECT_TRUE(Read().FDoPads);
    EXPECT_FALSE(settings.FDoTracks || settings.FDoOverlays || settings.FDoOverlayText || settings.FDoPolygons);
}

TEST_F(Settings3D, NamesFromTheProjectNeedAProject) {
    store.SetBooleanInRegistry("DocNamesFromVudedoProject", true);
    EXPECT_FALSE(Read().fDocNamesFromProject);
    EXPECT_THAT(reports.FStatusReportList,
                ElementsAre("Document Names from Project is set, but there is no active PCB Project"));
}

TEST_F(Settings3D, FindsLayersOnTheBoard) {
    NameMechanicalLayer(3, "Edge");
    // A disabled layer tells the two lookups apart: it is accepted as an assembly layer but not as
    // the board outline layer, as the second half of the test shows.
    NameMechanicalLayer(4, "Drawing", /*enabled=*/false);
    store.SetStringInRegistry("BoardOutlineLayer", "Edge");
    store.SetStringInRegistry("TopAssemblyLayerName", "Drawing");
    store.SetStringInRegistry("BottomAssemblyLayerName", "Edge");
    // The component outline layer is stored as a number, not a name: 58 gives mechanical layer 2.
    store.SetIntegerInRegistry("CompOutlineLayer", 58);
    EXPECT_EQ(Read().FOutlineLayer, MechanicalLayer(3));
    EXPECT_EQ(settings.FOutlineLayerName, "Edge");
    EXPECT_EQ(settings.fTopAssemblyLayer, MechanicalLayer(4));
    EXPECT_EQ(settings.fBottomAssemblyLayer, MechanicalLayer(3));
    EXPECT_EQ(settings.FCompOutLineLayer, MechanicalLayer(2));

    // The same settings object is read again, so the layers found above must be cleared. The
    // outline falls back to no layer and the name "Board Shape", and the number -1 to mechanical
    // layer 10.
    store.SetStringInRegistry("BoardOutlineLayer", "Drawing");
    store.SetStringInRegistry("TopAssemblyLayerName", "Unknown");
    store.SetIntegerInRegistry("CompOutlineLayer", -1);
    EXPECT_EQ(Read().FOutlineLayer, eV6_NoLayer);
    EXPECT_EQ(settings.FOutlineLayerName, "Board Shape");
    EXPECT_EQ(settings.fTopAssemblyLayer, eV6_NoLayer);
    EXPECT_EQ(settings.FCompOutLineLayer, MechanicalLayer(10));
}

TEST_F(Settings3D, SearchFoldersComeFromTheListOrElseTheLibrary) {
    // The comma belongs to the folder's name. The library path is taken as one folder, unlike a
    // search path, which is split at commas.
    store.SetStringInRegistry("LocalLibraryPath", "/My Parts, new");
    store.SetStringInRegistry("RemoteLibraryPath", "/far");
    store.SetStringInRegistry("RemoteLibrarySearchPath", R"(/a,,"/b c/")");
    // The remote search path is already stored but has no effect until RunRemote is on.
    EXPECT_THAT(Read().FPartLibSearchPathList, ElementsAre("/My Parts, new/"));
    store.SetStringInRegistry("LocalLibrarySearchPath", "/near");
    EXPECT_THAT(Read().FPartLibSearchPathList, ElementsAre("/near/"));

    store.SetBooleanInRegistry("RunRemote", true);
    // The empty entry between the commas is dropped, and the quotes keep the space inside "/b c/".
    // Both folders end in one slash, whether or not they were stored with it.
    EXPECT_THAT(Read().FPartLibSearchPathList, ElementsAre("/a/", "/b c/"));
    // A list with nothing but empty entries counts as no list, so the remote library is used
    // instead.
    store.SetStringInRegistry("RemoteLibrarySearchPath", ",");
    EXPECT_THAT(Read().FPartLibSearchPathList, ElementsAre("/far/"));
}

TEST_F(Settings3D, TheAssemblyFolderIsResolvedAndOneLevelOfItCreated) {
    store.SetStringInRegistry("AssemblyFolder", "./Asm");
    store.SetStringInRegistry("RemoteAssemblyPath", "/far");
    // AssemblyPathFromPcb is true by default, and then both stored assembly paths are ignored and
    // left empty.
    EXPECT_EQ(Read().FLocalAsmPath, "");
    EXPECT_EQ(settings.FRemoteAsmPath, "");

    store.SetBooleanInRegistry("AssemblyPathFromPcb", false);
    EXPECT_EQ(Read().FLocalAsmPath, home / "Asm/");
    EXPECT_EQ(settings.FRemoteAsmPath, "/far/");
    EXPECT_TRUE(DirectoryExists(home / "Asm"));

    // The parent folder "two" does not exist, so nothing is created, yet the path is still kept in
    // the settings.
    store.SetStringInRegistry("AssemblyFolder", home / "two/levels");
    EXPECT_EQ(Read().FLocalAsmPath, home / "two/levels/");
    EXPECT_FALSE(DirectoryExists(home / "two"));

    // An empty folder stays empty: a trailing slash would turn it into the root folder.
    store.SetStringInRegistry("AssemblyFolder", "");
    EXPECT_EQ(Read().FLocalAsmPath, "");
}

TEST_F(Settings3D, WithoutABoardThereAreNoLayersAndRelativeFoldersStay) {
    store.SetBooleanInRegistry("AssemblyPathFromPcb", false);
    store.SetStringInRegistry("AssemblyFolder", "./Unresolved");
    store.SetStringInRegistry("BoardOutlineLayer", "Mechanical 1");
    store.SetStringInRegistry("TopAssemblyLayerName", "Mechanical 1");
    CloseBoard();
    EXPECT_EQ(Read().FLocalAsmPath, "./Unresolved/");
    // With no board to start from, the path stays relative, and creating it would put a folder
    // into the working folder of the test run.
    EXPECT_FALSE(DirectoryExists("./Unresolved"));
    EXPECT_EQ(settings.FOutlineLayerName, "Board Shape");
    EXPECT_EQ(settings.fTopAssemblyLayer, eV6_NoLayer);
}

TEST_F(Settings3D, RelativeFoldersJoinTheBoardsFolder) {
    board->SetFileName("/jobs/main/Main.PcbDoc");
    // A folder that starts with a dot is joined to the board's folder, even ".hidden"; others come
    // back unchanged. Backslashes turn into slashes, ".." is kept and not resolved, and a trailing
    // separator stays only where there was one.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"/abs/", "/abs/"},
        {".", "/jobs/main"},
        {R"(.\Asm\)", "/jobs/main/Asm/"},
        {R"(..\Asm)", "/jobs/main/../Asm"},
        {".hidden", "/jobs/main/.hidden"},
    };
    for (const auto& [folder, expected] : cases) {
        EXPECT_EQ(CheckIfFolderRelative(folder), expected);
    }
    // This file name has no folder to join to, so even the slashes of the relative folder are left
    // alone.
    board->SetFileName("Unsaved.PcbDoc");
    EXPECT_EQ(CheckIfFolderRelative("./Asm"), "./Asm");
}

}  // namespace
}  // namespace quorvel::test
