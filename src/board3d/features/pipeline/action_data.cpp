/*
 * Looks up an outlining action in a constant table and turns its row into extrusion data.
 * GetDataFromOutliningAction copies the fixed values of the row and works out the rest from its
 * arguments, with ThicknessOf for the thickness and SetColour for the colour and its setting. The
 * row's base action then replaces the caller's, so after the call the side is found in `data`
 * alone. For that reason an action should go through the lookup once.
 */
#include "board3d/features/pipeline/action_data.h"

#include <algorithm>
#include <array>

namespace quorvel {
namespace {

// Rows hold selectors instead of numbers, since the table is constexpr while thicknesses and
// colours arrive with each call.
enum class Thickness { kCopper, kTopMask, kBottomMask, kAssembly };
enum class Colour { kCopper, kOverlay, kAssembly, kSolderMask };

/// A row of the table. No layer keeps the caller's.
struct ActionRow {
    // The search key. The first match wins, so a second row for the same action would have no
    // effect.
    TOutliningAction action;
    TV7_Layer layer;
    const char* featureName;
    // Rows are filled by position, and `top` and `dir` are neighbours of the same type, so
    // swapping them in a row would still compile.
    bool top;
    // The opposite of `top` in each row except that of olVIAS, where both are true.
    bool dir;
    Thickness thickness;
    // True moves the extrusion by the board thickness; false gives offset 0.
    bool boardOffset;
    Colour colour;
    // The action without its side that goes back to the caller. The olVIAS row names itself.
    TOutliningAction base;
};

// The lookup treats this value as a marker, so a row cannot set eV6_NoLayer itself as the layer.
constexpr TV7_Layer kKeep = eV6_NoLayer;

// The size is deduced from the rows, so a new row needs no count changed.
constexpr std::array kRows = {
    ActionRow{olTOPPADS, eV6_TopLayer, "TopPads", true, false, Thickness::kCopper, false, Colour::kCopper, olPADS},
    ActionRow{olBOTTOMPADS, eV6_BottomLayer, "BottomPads", false, true, Thickness::kCopper, true, Colour::kCopper,
              olPADS},
    ActionRow{olVIAS, eV6_TopLayer, "ViaPads", true, true, Thickness::kCopper, false, Colour::kCopper, olVIAS},
    ActionRow{olTOPVIAS, eV6_TopLayer, "TopViaPads", true, false, Thickness::kCopper, false, Colour::kCopper, olVIAS},
    ActionRow{olBOTTOMVIAS, eV6_BottomLayer, "BottomViaPads", false, true, Thickness::kCopper, true, Colour::kCopper,
              olVIAS},
    ActionRow{olTOPTRACKS, eV6_TopLayer, "TopTracks", true, false, Thickness::kCopper, false, Colour::kCopper,
              olTRACKS},
    ActionRow{olBOTTOMTRACKS, eV6_BottomLayer, "BottomTracks", false, true, Thickness::kCopper, true, Colour::kCopper,
              olTRACKS},
    ActionRow{olTOPOVERLAY, eV6_TopOverlay, "TopOverlay", true, false, Thickness::kTopMask, false, Colour::kOverlay,
              olOVERLAYS},
    ActionRow{olBOTTOMOVERLAY, eV6_BottomOverlay, "BottomOverlay", false, true, Thickness::kBottomMask, true,
              Colour::kOverlay, olOVERLAYS},
    ActionRow{olTOPOVERLAYTEXT, eV6_TopOverlay, "TopOverlayText", true, false, Thickness::kTopMask, false,
              Colour::kOverlay, olOVERLAYTEXT},
    ActionRow{olBOTTOMOVERLAYTEXT, eV6_BottomOverlay, "BottomOverlayText", false, true, Thickness::kBottomMask, true,
              Colour::kOverlay, olOVERLAYTEXT},
    ActionRow{olTOPASSEMBLYLAYERGRAPHICS, kKeep, "TopAssemblyData", true, false, Thickness::kAssembly, false,
              Colour::kAssembly, olASSEMBLYLAYERGRAPHICS},
    ActionRow{olBOTTOMASSEMBLYLAYERGRAPHICS, kKeep, "BottomAssemblyData", false, true, Thickness::kAssembly, true,
              Colour::kAssembly, olASSEMBLYLAYERGRAPHICS},
    ActionRow{olTOPASSEMBLYLAYERTEXT, kKeep, "TopAssemblyText", true, false, Thickness::kAssembly, false,
              Colour::kAssembly, olASSEMBLYLAYERTEXT},
    ActionRow{olBOTTOMASSEMBLYLAYERTEXT, kKeep, "BottomAssemblyText", false, true, Thickness::kAssembly, true,
              Colour::kAssembly, olASSEMBLYLAYERTEXT},
    ActionRow{olTOPPOLYGONS, eV6_TopLayer, "TopPolygons", true, false, Thickness::kCopper, false, Colour::kCopper,
              olPOLYGONS},
    ActionRow{olBOTTOMPOLYGONS, eV6_BottomLayer, "BottomPolygons", false, true, Thickness::kCopper, true,
              Colour::kCopper, olPOLYGONS},
    ActionRow{olTOPSOLDERMASK, eV6_TopLayer, "TopSolderMask", true, false, Thickness::kTopMask, false,
              Colour::kSolderMask, olSOLDERMASK},
    ActionRow{olBOTTOMSOLDERMASK, eV6_BottomLayer, "BottomSolderMask", false, true, Thickness::kBottomMask, false,
              Colour::kSolderMask, olSOLDERMASK},
};

/// Above the copper, where assembly drawings stand out of it.
constexpr double kAssemblyLayerLift = 2000.0;

double ThicknessOf(Thickness kind, const ExtrusionThicknesses& thicknesses) {
    switch (kind) {
    case Thickness::kCopper: return thicknesses.fCopperThickessInPcbUnits;
    case Thickness::kTopMask: return thicknesses.fTopSolderMaskThicknessInPcbUnits;
    case Thickness::kBottomMask: return thicknesses.fBottomSolderMaskThicknessInPcbUnits;
    // With copper of 700 this gives 2700.
    case Thickness::kAssembly: return thicknesses.fCopperThickessInPcbUnits + kAssemblyLayerLift;
    }
    // Reached just for a value outside the enumerators. The switch has no default label, so
    // compilers can warn when a new enumerator lacks its case.
    return 0.0;
}

// Setting name and colour are written in one step for each kind, so that the two in `data` belong
// together.
void SetColour(Colour kind, const OutlineColours& colours, OutliningActionData& data) {
    switch (kind) {
    case Colour::kCopper: data.MpId = "CopperColour", data.aColour = colours.fCopperColour; break;
    case Colour::kOverlay: data.MpId = "SilkScreenColour", data.aColour = colours.fOverlayColour; break;
    case Colour::kAssembly: data.MpId = "AssemblyLayerColour", data.aColour = colours.fAssemblyLayerColour; break;
    case Colour::kSolderMask: data.MpId = "SolderMaskColour", data.aColour = colours.fSolderMaskColour; break;
    }
}

}  // namespace

void GetDataFromOutliningAction(const OutlineColours& colours, const ExtrusionThicknesses& thicknesses,
                                TOutliningAction& action, OutliningActionData& data) {
    const auto row = std::ranges::find(kRows, action, &ActionRow::action);
    // Returns before anything is written, so `data` still holds what the caller put there.
    if (row == kRows.end()) {
        return;
    }
    // OutliningActionData gives Layer no initialiser, so for the assembly rows the caller has to
    // set it before the call.
    if (row->layer != kKeep) {
        data.Layer = row->layer;
    }
    data.FeatureName = row->featureName;
    data.Top = row->top;
    data.Dir = row->dir;
    data.Thickness = ThicknessOf(row->thickness, thicknesses);
    // With copper of 700 and a board of 16000, olBOTTOMTRACKS gets thickness 700 and offset 16000,
    // while olTOPTRACKS gets 700 and 0.
    data.Offset = row->boardOffset ? thicknesses.fBoardThicknessInPcbUnits : 0.0;
    SetColour(row->colour, colours, data);
    // Most base actions have no row, so looking one up again changes nothing. olVIAS does have
    // one: olBOTTOMVIAS becomes olVIAS here, and a second lookup would switch `data` to the top
    // side.
    action = row->base;
}

}  // namespace quorvel
