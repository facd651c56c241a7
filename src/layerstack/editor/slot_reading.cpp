/*
 * Turns one of the editor's layer objects into the data of a slot. Names, dielectric and kind go
 * through ReadSlot, whose two callers differ in whether the kind is read or given. Conductors are
 * a separate step, written to the slot's upper or lower side by AssignLayerData_V7, and the
 * functions at the end combine that step for a core, a top prepreg and a bottom slot.
 */
#include "layerstack/editor/slot_reading.h"

#include <optional>

#include "base/text/text.h"
#include "board/access/board_layers.h"

namespace quorvel {
namespace {

TMlLayerType KindOf(const IPCB_DielectricObject& dielectric) {
    switch (dielectric.GetState_DielectricType()) {
    case ePrePreg: return ltPrePreg;
    case eSurfaceMaterial: return ltSurfaceMaterial;
    // With a material named, a dielectric of this type still counts as a core; with an empty
    // material there is none.
    case eNoDielectric: return dielectric.GetState_DielectricMaterial().empty() ? ltNoDielectric : ltCore;
    default: return ltCore;
    }
}

void ReadDielectric(TMultiLayerObject& slot, const IPCB_DielectricObject& dielectric) {
    // The editor's own "Dielectric 3" says nothing of where it lies.
    const std::string name = dielectric.GetState_LayerName();
    // Needs fLayerObjectName to be set already: below "Mid 1", a dielectric called "DIELECTRIC 2"
    // becomes "Mid 1_Di-Elec".
    slot.fLayerDielectricName = ContainsText(name, "DIELECTRIC") ? slot.fLayerObjectName + "_Di-Elec" : name;
    slot.fLayerObjectThickness = dielectric.GetState_DielectricHeight();
    slot.fLayerObjectDielectricConstant = dielectric.GetState_DielectricConstant();
    slot.fLayerDielectricMaterial = dielectric.GetState_DielectricMaterial();
}

void ReadSlot(TMultiLayerObject& slot, const LayerObjectV7Ptr& layer, std::optional<TMlLayerType> givenType) {
    if (!layer) {
        return;
    }
    slot.fLayerObjectName = layer->GetState_LayerName();
    try {
        // Without a dielectric the slot keeps the kind it had, even if one was given, but the
        // description and names below are still assigned. An exception skips those too.
        if (const DielectricObjectPtr dielectric = layer->Dielectric()) {
            ReadDielectric(slot, *dielectric);
            slot.fLayerObjectType = givenType ? *givenType : KindOf(*dielectric);
        }
    } catch (const std::exception&) {
        return;  // One unreadable dielectric must not cost the whole stack.
    }
    if (!givenType) {
        slot.fDescription = ObjectTypeToStr(slot);
    }
    AssignLayerObjectNames(slot, slot.fLayerObjectName);
}

}  // namespace

TMlLayerType GetLayerObjectTypeFromDielectricType(const IPCB_LayerObject_V7& layer) {
    const DielectricObjectPtr dielectric = layer.Dielectric();
    return dielectric ? KindOf(*dielectric) : ltNoDielectric;
}

void AssignFromLayerObject_V7(TMultiLayerObject& slot, const LayerObjectV7Ptr& layer) {
    ReadSlot(slot, layer, std::nullopt);
}

void AssignFromLayerObjectUsingMain(TMultiLayerObject& slot, const LayerObjectV7Ptr& layer, TMlLayerType type) {
    ReadSlot(slot, layer, type);
}

void AssignLayerData_V7(SlotSide& side, const IPCB_LayerObject_V7& layer, bool hasConductor) {
    side.HasConductor = hasConductor;
    side.IsInternalPlane = IsInternalPlaneLayerV6(layer.V6_LayerID());
    side.Description = side.IsInternalPlane ? kPlaneDescription : kSignalDescription;
    // Asked after the flags are set, because the answer depends on them: a plane counts as present
    // even without `hasConductor`.
    if (side.IsPresent()) {
        side.Layer = layer.V7_LayerID();
        side.Name = layer.GetState_LayerName();
        side.Thickness = layer.GetState_CopperThickness();
        side.DielectricMaterial = "Conductive";
    }
}

void AssignCoreConductors(TMultiLayerObject& slot, const ConductorList& layers, int index) {
    AssignUpperLayerData_V7(slot, *layers[index]);
    // The last layer has no next one, so its slot gets an upper conductor alone.
    if (const LayerObjectV7Ptr next = ConductorAfter(layers, index); next && !IsBottomConductor(layers[index])) {
        AssignLowerLayerData_V7(slot, *next);
    }
}

void AssignTopPrepregConductor(TMultiLayerObject& slot, const IPCB_LayerObject_V7& layer) {
    slot.fIsTopLayer = true;
    AssignUpperLayerData_V7(slot, layer);
}

void AssignBottomConductor(TMultiLayerObject& slot, const IPCB_LayerObject_V7& layer) {
    slot.fIsBottomLayer = true;
    AssignLowerLayerData_V7(slot, layer);
}

}  // namespace quorvel
