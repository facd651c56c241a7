// The settings that decide what the 3-D operations gather, where they write and how they name things.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text/string_list.h"
#include "board3d/board_context.h"
#include "board3d/reports.h"
#include "host/pcb/layers.h"

namespace quorvel {

/// The outline "layer" that stands for the board's own shape.
inline constexpr char kBoardShapeName[] = "Board Shape";

/// The values here hold until GetRegSettings has run; the user's defaults are in its table. Operations overwrite
/// single values as they go. Lengths are editor units, and a folder ends in a delimiter or is empty.
struct Board3DSettings {
    // Folders.
    bool fAssemblyFolderFromPcbFolder = false;
    bool FRunRemote = false;  ///< The modelling tool runs on another computer, which has the remote folders.
    std::string FRemoteComputerName;
    std::string FLocalAsmPath;
    std::string FRemoteAsmPath;
    std::string FLocalLibraryPath;
    std::string FRemoteLibraryPath;
    std::string fStepPartFolder;
    TStringList FPartLibSearchPathList;
    bool FRecurseDirs = false;
    bool fDocNamesFromProject = false;

    // The board.
    double FBoardThickness = 0.0;
    double FCopperThickness = 0.0;
    bool FUseLsm = false;  ///< The thicknesses come from the board's layer stack instead.
    std::string FOutlineLayerName;
    TV7_Layer FOutlineLayer;  ///< No layer for kBoardShapeName.
    std::string FMountingHolePrefix;
    bool FReUsePcbPart = false;
    bool FMultiLayerMode = false;
    bool FBoardOutlineAsAssembly = false;
    bool fBoardOutlineFromTopFace = false;
    bool fCreateRigidFlexAssembly = false;
    bool fUseVudedoViewConfigs = false;

    // The features that are gathered.
    bool FDoPads = false;
    bool FDoVias = false;
    bool FDoTracks = false;
    bool FDoPadsWithTracks = false;
    bool FDoOverlays = false;
    bool FDoOverlayText = false;
    bool fDoAssemblyLayerGraphics = false;
    bool fDoAssemblyLayerText = false;
    TV7_Layer fTopAssemblyLayer;
    TV7_Layer fBottomAssemblyLayer;
    bool FDoSolderMask = false;
    bool FDoPolygons = false;
    bool FDoPlanes = false;
    bool FDoAllPadHoles = false;
    bool FDoAllViaHoles = false;
    bool fDoCutOuts = false;
    bool FDoKeepouts = false;
    bool FDoHeightRules = false;
    bool FDoRooms = false;
    bool fExcludeElementsOutsideBoardArea = false;

    // How they are outlined and modelled.
    bool FOutlinePads = false;
    int fOutliningMethodIndex = 0;
    bool FUseSolidPolygonsForOutlining = false;
    bool fUsePolygonClipping = false;
    bool FKeepTempPcb = false;
    bool fRetractTracesFromHoles = false;
    bool FStrokeTtFonts = false;
    bool fUseSketchText = false;
    bool fOptimiseTTFonts = false;
    bool FSketchOnly = false;
    bool fUseSolidBody = false;
    bool fLargeDesignMode = false;
    int fShapesPerFeature = 0;
    bool fRaisePinAndViaPads = false;
    bool fCombineConductorFeatures = false;
    bool fMergeConductorFeatures = false;
    bool fPadAndViaHolesViaSketch = false;

    // The components' parts.
    int FPartSelectionIndex = 0;  ///< The rule by which a component's part is named.
    bool FUseFootprintXref = false;
    std::string FPartXrefFilename;
    bool FUsePartConfigs = false;
    bool FDoCompOutlines = false;
    TV7_Layer FCompOutLineLayer;
    bool FReUseCreatedParts = false;
    bool fUseBodiesForAutoParts = false;
    bool fUseAutoPartsOnly = false;
    bool fCreatePartsFromEmbeddedStepModels = false;

    // Product data management.
    bool FPdmSupport = false;
    bool FUsePdmVault = false;
    std::string fPdmwFolder;  ///< The vault's folder; nothing fills it, so that the vault adds only a trace line.
    bool FDoCopyPartsForPdmSupport = false;
    bool FAddDesList = false;
    bool fFormatDesList = false;

    // Not stored: a caller sets these before the settings are read.
    bool FBasicMode = false;  ///< No tracks, silkscreen or polygons, whatever is stored.
    bool fBoardOnlyMode = false;
    bool FIdf = false;
    bool fCutOutlinesToArcs = true;
    bool fCheckForAssemblyPartFirst = false;
    bool fRunInThread = false;
    std::string fPartSearchPathKey = "LocalLibrarySearchPath";  ///< The setting that lists the local part folders.

    // Not stored: the modelling tool. Extensions have their dot.
    std::string FTarget3DProduct;
    std::string FStepFileExt;
    std::string FLibPartExt;
    std::string FAssemblyExt;
    double fTargetAppScaleFactor = 1.0;  ///< From editor units to the tool's.
};

/// Reads every stored setting, and creates the local assembly folder when its parent exists. Without a store it shows
/// a message and changes nothing.
void GetRegSettings(const BoardContext& context, Board3DSettings& settings, Board3DReports& reports);

/// A setting of the table that GetRegSettings reads: its name and its default as text, such as "true", "500",
/// "500000" for a length in editor units, "MH", "Mechanical 10" or "" for none.
struct StoredSettingDefault {
    std::string_view name;
    std::string value;
};

/// Every setting of GetRegSettings's table, in its order.
std::vector<StoredSettingDefault> StoredSettingDefaults();

/// Looks the two assembly layers up on the board by their stored names. One that has no stored name stays.
void GetAssemblyLayersFromReg(const TGetInfoFromRegistry& store, const BoardPtr& board, Board3DSettings& settings);

/// The layer whose identifier is stored under `name`; `defaultLayer` when nothing or -1 is.
TV7_Layer GetLayerFromRegUsingIndex(const TGetInfoFromRegistry& store, std::string_view name, TV7_Layer defaultLayer);

}  // namespace quorvel
