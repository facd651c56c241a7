/*
 * Copies, merges, compares and rescales single slots of a stack. Copying has two levels:
 * AssignSlotValues takes properties, conductors and side data, while
 * AssignPropertiesFromLayerObject also moves the shapes out of its source. A conductor that the
 * source lacks never erases one that the target has, so a face must be cleared explicitly. The
 * comparison is one-sided, and the order of its arguments matters.
 */
#include "layerstack/model/slot.h"

#include "base/text/fields.h"
#include "base/text/text.h"
#include "geometry/list/moving.h"

namespace quorvel {
namespace {

// Lengths are compared as bare numbers, so both slots must be in the same unit.
constexpr double kLengthTolerance = 1.0;
constexpr double kConstantTolerance = 0.001;

bool SameLength(double a, double b) {
    return SameValue(a, b, kLengthTolerance);
}

bool SamePlace(const TMultiLayerObject& slot, const TMultiLayerObject& other) {
    // Only the first slot's flag is tested: a top slot needs a top slot, but an inner one can
    // match a top slot of the same conductor name. Bottom slots go by their lower conductor.
    if (slot.fIsTopLayer && !other.fIsTopLayer) {
        return false;
    }
    return slot.fIsBottomLayer ? other.fIsBottomLayer && SameText(slot.Lower.Name, other.Lower.Name)
                               : SameText(slot.Upper.Name, other.Upper.Name);
}

bool SameDielectric(const TMultiLayerObject& slot, const TMultiLayerObject& other) {
    // Surface material and missing dielectrics never match, not even themselves. A constant of 4.2
    // matches 4.2005 but not 4.21.
    return (SameText(slot.fDescription, "PREPREG") || SameText(slot.fDescription, "CORE")) &&
           SameValue(slot.fLayerObjectDielectricConstant, other.fLayerObjectDielectricConstant, kConstantTolerance) &&
           SameLength(slot.fLayerObjectThickness, other.fLayerObjectThickness);
}

// The second conductor's description picks the test: a signal compares thickness, clearance and
// trace width, a plane only thickness, and other descriptions pass without a comparison.
bool SameConductor(const ConductorElement& conductor, const ConductorElement& other) {
    if (SameText(other.Description, kSignalDescription)) {
        return SameLength(conductor.Thickness, other.Thickness) && SameLength(conductor.Clearance, other.Clearance) &&
               SameLength(conductor.TraceWidth, other.TraceWidth);
    }
    return !SameText(other.Description, kPlaneDescription) || SameLength(conductor.Thickness, other.Thickness);
}

}  // namespace

void SlotSide::AssignElement(const ConductorElement& source) {
    if (source.IsPresent()) {
        // Assigns the conductor part alone, so the side's Data stays as it was.
        static_cast<ConductorElement&>(*this) = source;
    }
}

void MoveConductorUp(TMultiLayerObject& above, TMultiLayerObject& below) {
    // The copy must come before the clearing, which wipes what is copied.
    AssignLowerElementPropertiesFromUpperElements(above, below);
    InitUpperElementProperties(below);
}

// Clears what identifies the conductor, while its trace width, clearance, description and Data
// stay.
void UnAssignLayerData(TMultiLayerObject& slot, bool upper) {
    SlotSide& side = slot.Side(upper);
    side.Name.clear();
    side.Layer = {};
    side.Thickness = 0.0;
    side.HasConductor = false;
    side.IsInternalPlane = false;
}

void AssignSlotValues(TMultiLayerObject& slot, const TMultiLayerObject& source) {
    // Without this, assigning a slot to itself would double its attribute names.
    if (&slot == &source) {
        return;
    }
    // Copies the properties without the shape lists, which only the functions that move shapes
    // transfer.
    static_cast<SlotProperties&>(slot) = source;
    AddFromList(slot.fBlindOrBuriedViaHoles, source.fBlindOrBuriedViaHoles);
    for (const bool upper : {true, false}) {
        slot.Side(upper).AssignElement(source.Side(upper));
        PopulateFromLayerData(slot.Side(upper).Data, source.Side(upper).Data);
    }
}

void AssignPropertiesFromLayerObject(TMultiLayerObject& slot, TMultiLayerObject& source) {
    AssignSlotValues(slot, source);
    PopulateLayerConductors(slot, source.fLayerConductors);
    PopulateKeepouts(slot, source);
}

// The source is a copy of the caller's slot, or a temporary, and it is this one that gives up its
// shapes.
TMultiLayerObject CreateFromMlObject(TMultiLayerObject source) {
    TMultiLayerObject slot;
    AssignPropertiesFromLayerObject(slot, source);
    return slot;
}

TMultiLayerObject WithShapesMovedOut(TMultiLayerObject& slot) {
    // The lists are emptied before the slot is copied and handed to the copy afterwards, so the
    // shapes change owner instead of being duplicated. The original keeps its properties and
    // conductors.
    auto conductors = slot.fLayerConductors.TakeItems();
    auto top = slot.fTopKeepOuts.TakeItems();
    auto bottom = slot.fBottomKeepOuts.TakeItems();
    TMultiLayerObject moved = slot;
    moved.fLayerConductors.SetItems(std::move(conductors));
    moved.fTopKeepOuts.SetItems(std::move(top));
    moved.fBottomKeepOuts.SetItems(std::move(bottom));
    return moved;
}

void PopulateLayerConductors(TMultiLayerObject& slot, TShapeList& shapes) {
    slot.fLayerConductors.Append(shapes.TakeItems());
}

void PopulateKeepouts(TMultiLayerObject& slot, TMultiLayerObject& source) {
    slot.fTopKeepOuts.Append(source.fTopKeepOuts.TakeItems());
    slot.fBottomKeepOuts.Append(source.fBottomKeepOuts.TakeItems());
}

void ClearFolderFeatureLists(TMultiLayerObject& slot) {
    slot.fFolderFeatures.Clear();
    slot.fHoleFeaturesFolder.Clear();
}

std::string LayerTypeToString(TMlLayerType type) {
    switch (type) {
    case ltCore: return "Core";
    case ltPrePreg: return "Prepreg";
    case ltSurfaceMaterial: return "Surface Material";
    case ltNoDielectric: return "No Dielectric";
    }
    // Reached only by a value outside the four kinds.
    return "UnknownMaterial";
}

// Type and description have to change together, as CompareWithObject reads the description. "Core"
// and "Prepreg" pass its test because case is ignored there.
void SetDielectricKind(TMultiLayerObject& slot, TMlLayerType type) {
    slot.fLayerObjectType = type;
    slot.fDescription = LayerTypeToString(type);
}

void AssignLayerObjectNames(TMultiLayerObject& slot, std::string_view name) {
    // A bottom slot is named after its lower conductor when that has a name, and the given name is
    // then ignored. The parameter and folder names build on the feature name, so it is set first.
    const std::string base = slot.fIsBottomLayer && !slot.Lower.Name.empty() ? slot.Lower.Name : std::string(name);
    slot.fLayerObjectFeatureName = base + '_' + ObjectTypeToStr(slot);
    slot.fLayerObjectParamValue = slot.fLayerObjectFeatureName + "_ParamaterValue";  // As existing models spell it.
    slot.fLayerObjectFolderName = slot.fLayerObjectFeatureName + "_Folder";
}

std::string BuildBossName(bool upper, std::string_view featureId) {
    return TopOrBottomStr(upper).append(featureId);
}

// True only for inner prepregs, those that touch neither the top nor the bottom layer.
bool PrePregTest(const TMultiLayerObject& slot) {
    return slot.fLayerObjectType == ltPrePreg && slot.Upper.Layer != eV6_TopLayer &&
           slot.Lower.Layer != eV6_BottomLayer;
}

bool CompareWithObject(const TMultiLayerObject& slot, const TMultiLayerObject& other) {
    // Only the upper conductors are compared by value. The lower one counts by name alone, and
    // only in a bottom slot.
    return SamePlace(slot, other) && SameDielectric(slot, other) && SameConductor(slot.Upper, other.Upper);
}

// Scales the lengths of the slot and both sides, but not the dielectric constant, which has no
// unit. The shape lists keep their size. The effect builds up: factors of 2 and 3 in turn give 6.
void ApplyScaleFactor(TMultiLayerObject& slot, double factor) {
    slot.fLayerObjectThickness *= factor;
    slot.fLayerObjectOffset *= factor;
    for (SlotSide* side : {&slot.Upper, &slot.Lower}) {
        side->Thickness *= factor;
        side->TraceWidth *= factor;
        side->Clearance *= factor;
        side->DielectricThickness *= factor;
    }
}

}  // namespace quorvel
