/*
 * Fills a Board3DSettings from the registry store in two stages. First a table is walked whose
 * rows pair a stored name with a member and a default; std::visit picks the Read of each row's
 * kind. Then a fixed series of steps handles what depends on values the table has already
 * delivered: the folders, the layers looked up on the board, and the switches derived from other
 * settings. The same table yields the list of defaults, so a row added to it shows up in both.
 */
#include "board3d/settings.h"

#include <variant>

#include "base/text/text.h"
#include "board/access/board_layers.h"
#include "board3d/folders.h"
#include "shell/messages/boxes.h"
#include "shell/workspace/projects.h"

namespace quorvel {
namespace {

using S = Board3DSettings;
using Store = TGetInfoFromRegistry;

/// Whether a value that is missing is stored with its default.
enum class IfMissing { kLeave, kCreate };
using enum IfMissing;

// The kinds of row in the table.

struct Flag {
    std::string_view name;
    // A pointer to member rather than to a value, so that the table can be constant and serve
    // whichever Board3DSettings the caller passes.
    bool S::*field;
    bool defaultValue = false;
    IfMissing ifMissing = kLeave;

    std::string DefaultText() const { return defaultValue ? "true" : "false"; }

    // The choice matters only when the value is absent: kCreate goes through the store call that
    // also writes the default back, kLeave through the one that only returns it.
    bool Read(const Store& store) const {
        return ifMissing == kCreate ? store.GetBooleanWithCreateExt(name, defaultValue)
                                    : store.GetBooleanFromRegistryExt(name, defaultValue);
    }
};

struct Number {
    std::string_view name;
    int S::*field;
    int defaultValue = 0;
    IfMissing ifMissing = kLeave;

    std::string DefaultText() const { return std::to_string(defaultValue); }

    int Read(const Store& store) const {
        return ifMissing == kCreate ? store.GetIntegerWithCreate(name, defaultValue)
                                    : store.GetIntegerFromRegistryExt(name, defaultValue);
    }
};

// A length is kept in the store as a whole number of editor units and widened to double on
// reading. The default for BoardThickness, 50 mil, is therefore the text "500000" and not "50".
struct Length {
    std::string_view name;
    double S::*field;
    TCoord defaultValue;

    std::string DefaultText() const { return std::to_string(defaultValue); }

    double Read(const Store& store) const { return store.GetIntegerFromRegistryExt(name, defaultValue); }
};

struct Text {
    std::string_view name;
    std::string S::*field;
    std::string_view defaultValue = {};

    std::string DefaultText() const { return std::string(defaultValue); }

    std::string Read(const Store& store) const { return store.GetStringFromRegistryExt(name, defaultValue); }
};

// A folder has no default. The delimiter is put on here, so that code using the member can append
// a file name directly.
struct Folder {
    std::string_view name;
    std::string S::*field;

    std::string DefaultText() const { return {}; }

    std::string Read(const Store& store) const {
        return PutBackslashOnDirectoryName(store.GetStringFromRegistry(name));
    }
};

// The default is the number of a mechanical layer, which MechanicalLayer turns into a layer,
// whereas the stored value is the layer's identifier itself. The two are not interchangeable: a
// stored 10 is identifier 10, not mechanical layer 10.
struct Mechanical {
    std::string_view name;
    TV7_Layer S::*field;
    int defaultNumber;

    // Text for display only; Read expects an integer in the store and would not understand
    // "Mechanical 10".
    std::string DefaultText() const { return "Mechanical " + std::to_string(defaultNumber); }

    TV7_Layer Read(const Store& store) const {
        return GetLayerFromRegUsingIndex(store, name, MechanicalLayer(defaultNumber));
    }
};

/// The few settings that are read only when another asks for it follow in the steps below.
constexpr std::variant<Flag, Number, Length, Text, Folder, Mechanical> kStoredSettings[] = {
    Flag{"AssemblyPathFromPcb", &S::fAssemblyFolderFromPcbFolder, true},
    Flag{"RunRemote", &S::FRunRemote},
    Text{"RemoteComputerName", &S::FRemoteComputerName},
    Folder{"LocalLibraryPath", &S::FLocalLibraryPath},
    Folder{"RemoteLibraryPath", &S::FRemoteLibraryPath},
    Length{"BoardThickness", &S::FBoardThickness, 50 * kCoordsPerMil},
    Length{"CopperThickness", &S::FCopperThickness, 1 * kCoordsPerMil},
    Text{"BoardOutlineLayer", &S::FOutlineLayerName, kBoardShapeName},
    Mechanical{"CompOutlineLayer", &S::FCompOutLineLayer, 10},
    Text{"MountingHolePrefix", &S::FMountingHolePrefix, "MH"},
    Flag{"ReUseCreatedParts", &S::FReUseCreatedParts, true},
    Flag{"ReUsePcbPart", &S::FReUsePcbPart},
    Flag{"DoPads", &S::FDoPads},
    Flag{"OutlinePads", &S::FOutlinePads},
    Flag{"DoVias", &S::FDoVias},
    Flag{"DoTracks", &S::FDoTracks},
    Flag{"DoPadsWithTracks", &S::FDoPadsWithTracks},
    Flag{"DoOverlays", &S::FDoOverlays},
    Flag{"DoOverlayText", &S::FDoOverlayText},
    Flag{"DoAssemblyLayerGraphics", &S::fDoAssemblyLayerGraphics, false, kCreate},
    Flag{"DoAssemblyLayerText", &S::fDoAssemblyLayerText, false, kCreate},
    Flag{"DoSolderMask", &S::FDoSolderMask},
    Flag{"DoPolygons", &S::FDoPolygons},
    Flag{"DoPlanes", &S::FDoPlanes},
    Flag{"DoAllPadHoles", &S::FDoAllPadHoles},
    Flag{"DoAllViaHoles", &S::FDoAllViaHoles},
    Flag{"DoCutOuts", &S::fDoCutOuts},
    Flag{"DoKeepouts", &S::FDoKeepouts},
    Flag{"DoHeightRules", &S::FDoHeightRules},
    Flag{"DoRooms", &S::FDoRooms, false, kCreate},
    Flag{"DoCompOutlines", &S::FDoCompOutlines, true},
    Flag{"SketchOnly", &S::FSketchOnly},
    Flag{"MultiLayerMode", &S::FMultiLayerMode},
    Flag{"SearchSubDirectories", &S::FRecurseDirs, true},
    Text{"FootprintXrefFile", &S::FPartXrefFilename},
    Flag{"UsePdmWorksVault", &S::FUsePdmVault},
    Number{"PartSelectionIndex", &S::FPartSelectionIndex},
    Flag{"KeepTempPcb", &S::FKeepTempPcb},
    Flag{"PdmSupport", &S::FPdmSupport},
    Flag{"StrokeTtFonts", &S::FStrokeTtFonts, true},
    Flag{"RetractTraces", &S::fRetractTracesFromHoles},
    Flag{"UseBodiesForAutoParts", &S::fUseBodiesForAutoParts},
    Flag{"CreatePartsFromEmbeddedStepModels", &S::fCreatePartsFromEmbeddedStepModels},
    Flag{"UseAutoPartsOnly", &S::fUseAutoPartsOnly},
    Flag{"UseSketchText", &S::fUseSketchText},
    Flag{"OptimiseTTFonts", &S::fOptimiseTTFonts},
    Flag{"UsePartConfigs", &S::FUsePartConfigs},
    Flag{"CopyPartsForPdmSupport", &S::FDoCopyPartsForPdmSupport},
    Flag{"UseVudedoViewConfigs", &S::fUseVudedoViewConfigs},
    Flag{"FormatDesList", &S::fFormatDesList},
    Flag{"MultiLayerBoardAsAssembly", &S::FBoardOutlineAsAssembly},
    Flag{"LargeDesignMode", &S::fLargeDesignMode},
    Number{"ShapesPerFeature", &S::fShapesPerFeature, 500, kCreate},
    Number{"OutliningMethodIndex", &S::fOutliningMethodIndex, 1},
    Flag{"BoardOutlineFromTopFace", &S::fBoardOutlineFromTopFace, false, kCreate},
    Folder{kStepPartFolderSetting, &S::fStepPartFolder},
    Flag{"DocNamesFromVudedoProject", &S::fDocNamesFromProject},
    Flag{"UseSolidBodies", &S::fUseSolidBody},
    Flag{"RaisePinAndViaPads", &S::fRaisePinAndViaPads, false, kCreate},
    Flag{"CreateRigidFlexAssembly", &S::fCreateRigidFlexAssembly},
    Flag{"CombineConductorFeatures", &S::fCombineConductorFeatures, true},
    Flag{"MergeConductorFeatures", &S::fMergeConductorFeatures},
    Flag{"PadAndViaHolesViaSketch", &S::fPadAndViaHolesViaSketch, false, kCreate},
    Flag{"ExcludeElementsOutsideBoardArea", &S::fExcludeElementsOutsideBoardArea},
};

// Needs the table's AssemblyPathFromPcb first. When that is on, neither path is read and both keep
// what the caller put there; the local one is still created and given its delimiter.
void ReadAssemblyFolders(const Store& store, S& settings) {
    if (!settings.fAssemblyFolderFromPcbFolder) {
        settings.FLocalAsmPath = CheckIfFolderRelative(store.GetStringFromRegistry("AssemblyFolder"));
        settings.FRemoteAsmPath = PutBackslashOnDirectoryName(store.GetStringFromRegistry("RemoteAssemblyPath"));
    }
    CreateOutputFolder(settings.FLocalAsmPath);
    settings.FLocalAsmPath = PutBackslashOnDirectoryName(settings.FLocalAsmPath);
}

// Needs FRunRemote and the two library folders from the table. The setting's name and the fallback
// folder are chosen by the same flag, so that a remote run never falls back on a local folder, nor
// the reverse.
void ReadSearchFolders(const Store& store, S& settings) {
    const std::string name = settings.FRunRemote ? "RemoteLibrarySearchPath" : settings.fPartSearchPathKey;
    const std::string& library = settings.FRunRemote ? settings.FRemoteLibraryPath : settings.FLocalLibraryPath;
    TStringList& folders = settings.FPartLibSearchPathList;
    // Replaces the list instead of adding to it, so reading the settings twice does not double the
    // folders.
    folders = FromCommaText(store.GetStringFromRegistry(name));
    CheckFolderSearchList(folders);
    // Tested after the check, so the fallback goes by what the check leaves. With nothing left and
    // a library folder of "D:\Parts\", that folder becomes the only entry; with no library folder
    // either, the list stays empty.
    if (folders.empty() && !library.empty()) {
        folders.Add(library);
    }
}

// Keeps the name and the layer in step. If the stored name is "Outline" and the board has no such
// mechanical layer, the layer becomes eV6_NoLayer and the name goes back to "Board Shape", so
// later code can test either one.
void ResolveOutlineLayer(const BoardPtr& board, S& settings) {
    const std::optional<TV7_Layer> layer = settings.FOutlineLayerName == kBoardShapeName
                                               ? std::nullopt
                                               : FindMechanicalLayerByName(board, settings.FOutlineLayerName);
    settings.FOutlineLayer = layer.value_or(eV6_NoLayer);
    if (!layer) {
        settings.FOutlineLayerName = kBoardShapeName;
    }
}

// Runs after the table because it both reads and overwrites values that the table sets.
void DeriveSwitches(const Store& store, S& settings) {
    constexpr int kPartByXref = 1;
    constexpr int kPartByComment = 4;
    // Indexes 1 and 4 switch the cross-reference on; 0, 2, 3 and any other value switch it off.
    settings.FUseFootprintXref =
        settings.FPartSelectionIndex == kPartByXref || settings.FPartSelectionIndex == kPartByComment;
    // The parameter list is read only when FPdmSupport is on, since && stops at the first false.
    settings.FAddDesList =
        settings.FPdmSupport && ContainsText(store.GetStringFromRegistry("SelectedSchParameters"), "DESLIST");
    // These three have no stored setting and are on after every reading, whatever the caller had
    // set.
    settings.FUseLsm = true;
    settings.FUseSolidPolygonsForOutlining = true;
    settings.fUsePolygonClipping = true;
    // Overrides the stored choices in memory only; the store keeps them for a run that is not in
    // basic mode.
    if (settings.FBasicMode) {
        settings.FDoTracks = settings.FDoOverlays = settings.FDoOverlayText = settings.FDoPolygons = false;
    }
}

}  // namespace

void GetRegSettings(const BoardContext& context, Board3DSettings& settings, Board3DReports& reports) {
    if (context.FReg == nullptr) {
        ShowMessage("Programer Error : Registry Component not assigned");
        return;
    }
    const Store& store = *context.FReg;
    for (const auto& setting : kStoredSettings) {
        // The lambda is compiled once for each kind of row, so the type that Read returns must fit
        // the member that field points to. A new kind needs name, field, Read and DefaultText, and
        // a place in the variant.
        std::visit([&](const auto& row) { settings.*row.field = row.Read(store); }, setting);
    }
    // These steps must stay below the loop: before it, they would see the values of the previous
    // reading or the initial ones.
    ReadAssemblyFolders(store, settings);
    ReadSearchFolders(store, settings);
    ResolveOutlineLayer(context.FBoard, settings);
    GetAssemblyLayersFromReg(store, context.FBoard, settings);
    DeriveSwitches(store, settings);
    // Falls back with a status line rather than an error line, and only for this reading, as the
    // stored flag is not changed.
    if (settings.fDocNamesFromProject && IsFreeDocumentsProject()) {
        settings.fDocNamesFromProject = false;
        reports.FStatusReportList.Add("Document Names from Project is set, but there is no active PCB Project");
    }
}

// The names are views of text with static storage, so they outlive the returned vector. Settings
// read by the separate steps, such as "AssemblyFolder", are not in the list.
std::vector<StoredSettingDefault> StoredSettingDefaults() {
    std::vector<StoredSettingDefault> defaults;
    for (const auto& setting : kStoredSettings) {
        std::visit([&](const auto& row) { defaults.push_back({row.name, row.DefaultText()}); }, setting);
    }
    return defaults;
}

void GetAssemblyLayersFromReg(const TGetInfoFromRegistry& store, const BoardPtr& board, Board3DSettings& settings) {
    // A stored name replaces the layer with whatever the lookup gives, without the fallback that
    // the outline layer has.
    const auto read = [&](std::string_view setting, TV7_Layer& layer) {
        if (const std::string name = store.GetStringFromRegistry(setting); !name.empty()) {
            layer = FindMechanicalLayerIdByName(board, name);
        }
    };
    read("TopAssemblyLayerName", settings.fTopAssemblyLayer);
    read("BottomAssemblyLayerName", settings.fBottomAssemblyLayer);
}

TV7_Layer GetLayerFromRegUsingIndex(const TGetInfoFromRegistry& store, std::string_view name, TV7_Layer defaultLayer) {
    const int id = store.GetIntegerFromRegistryExt(name, kNotFound);
    // The cast brings back identifiers above the range of int: 0x80000001 is held as -2147483647
    // and becomes 0x80000001 again. Only 0xFFFFFFFF cannot be told from a missing value, as it
    // equals -1.
    return id == kNotFound ? defaultLayer : TV7_Layer(static_cast<std::uint32_t>(id));
}

}  // namespace quorvel
