// One slot of a layer stack: a dielectric with the conductors directly above and below it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "geometry/list/outline_list.h"
#include "host/pcb/layers.h"
#include "layerstack/model/side_data.h"

namespace quorvel {

enum class TMlLayerType : std::uint8_t { ltCore, ltPrePreg, ltSurfaceMaterial, ltNoDielectric };
using enum TMlLayerType;

// The descriptions of a conductor.
inline constexpr char kSignalDescription[] = "Signal";
inline constexpr char kPlaneDescription[] = "Plane";

/// A slot's upper or lower conductor. Lengths are in the stack's unit.
struct ConductorElement {
    bool IsPresent() const { return HasConductor || IsInternalPlane; }

    bool operator==(const ConductorElement&) const = default;

    std::string Name;
    TV7_Layer Layer;  ///< No layer for a conductor that comes from a table.
    double Thickness = 0.0;
    bool HasConductor = false;  ///< A plane has it too, unless it comes from a table.
    bool IsInternalPlane = false;
    double TraceWidth = 0.0;
    double Clearance = 0.0;
    // A solder-mask record keeps the mask in these three.
    double DielectricConstant = 0.0;
    double DielectricThickness = 0.0;
    std::string DielectricMaterial;
    std::string Description;
    double Current = 0.0;
    double CharacteristicImpedance = 0.0;
    double EdgeCoupledDifferential = 0.0;
    double BroadsideCoupledDifferential = 0.0;
};

/// One face of a slot. The two records stay with the face when its conductor is copied or cleared.
struct SlotSide : ConductorElement {
    explicit SlotSide(bool upper) { Data.fUpper = upper; }

    /// Takes `source` if that is present.
    void AssignElement(const ConductorElement& source);
    void ClearElement() { static_cast<ConductorElement&>(*this) = {}; }

    bool operator==(const SlotSide&) const = default;

    TLayerData Data;
    List<TDiffPairRuleData> DiffRules;
};

/// Handles to what a modelling tool has made for a slot. The slot only keeps them alive.
using FeatureList = List<std::shared_ptr<const void>>;

/// What a slot says of its dielectric and of itself, and hands on to its copies. Lengths are in the stack's unit.
struct SlotProperties {
    std::string fLayerObjectName;
    std::string fLayerObjectFeatureName;
    std::string fLayerObjectParamValue;
    TMlLayerType fLayerObjectType = ltCore;
    double fLayerObjectThickness = 0.0;
    double fLayerObjectOffset = 0.0;  ///< From the top of the first slot's dielectric down to the top of this one.
    int fLayerViaCount = 0;
    std::string fLayerObjectFolderName;
    FeatureList fFolderFeatures;
    std::string fLayerObjectConfigurationName;
    double fLayerObjectDielectricConstant = 0.0;
    std::string fLayerDielectricMaterial;
    std::string fLayerDielectricName;
    bool fIsTopLayer = false;     ///< The upper conductor is the board's top one.
    bool fIsBottomLayer = false;  ///< The lower conductor is the board's bottom one.
    std::string fDescription;
    std::string fNote;
    TColor fLayerColour = 0;
    std::string fLayerPartName;
    int fMatchingFlexStackLayerIndex = kNotFound;  ///< The flex stack's slot at the same depth.

    bool operator==(const SlotProperties&) const = default;
};

struct TMultiLayerObject : SlotProperties {
    SlotSide& Side(bool upper) { return upper ? Upper : Lower; }
    const SlotSide& Side(bool upper) const { return upper ? Upper : Lower; }

    bool operator==(const TMultiLayerObject&) const = default;

    SlotSide Upper{true};
    SlotSide Lower{false};

    bool fIsFlexElement = false;
    bool fIsFlexStart = false;
    bool fIsFlexEnd = false;

    TBoardOutlineObjectList fBlindOrBuriedViaHoles;
    TShapeList fLayerConductors;
    TShapeList fTopKeepOuts;
    TShapeList fBottomKeepOuts;

    FeatureList fHoleFeaturesFolder;
    FeatureList fKeepOutsFolderFeatures;
    FeatureList fHeightRuleFolderFeatures;
};

// One conductor from another slot, if it is present there.

inline void AssignUpperElementProperties(TMultiLayerObject& slot, const TMultiLayerObject& source) {
    slot.Upper.AssignElement(source.Upper);
}
inline void AssignLowerElementProperties(TMultiLayerObject& slot, const TMultiLayerObject& source) {
    slot.Lower.AssignElement(source.Lower);
}
inline void AssignUpperElementPropertiesFromLowerElements(TMultiLayerObject& slot, const TMultiLayerObject& source) {
    slot.Upper.AssignElement(source.Lower);
}
inline void AssignLowerElementPropertiesFromUpperElements(TMultiLayerObject& slot, const TMultiLayerObject& source) {
    slot.Lower.AssignElement(source.Upper);
}

inline void InitUpperElementProperties(TMultiLayerObject& slot) {
    slot.Upper.ClearElement();
}
inline void InitLowerElementProperties(TMultiLayerObject& slot) {
    slot.Lower.ClearElement();
}

/// The conductor between two slots passes from the top of `below` to the bottom of `above`.
void MoveConductorUp(TMultiLayerObject& above, TMultiLayerObject& below);

/// Clears only the conductor's name, layer, thickness and flags.
void UnAssignLayerData(TMultiLayerObject& slot, bool upper);

inline const ConductorElement& GetLayerData(const TMultiLayerObject& slot, bool upper) {
    return slot.Side(upper);
}

/// Takes the properties of `source` and the conductors that are present there, and appends its via holes and
/// attribute names. Flex flags, rules and shapes are not touched.
void AssignSlotValues(TMultiLayerObject& slot, const TMultiLayerObject& source);
/// AssignSlotValues, and the conductor and keepout shapes move over from `source`.
void AssignPropertiesFromLayerObject(TMultiLayerObject& slot, TMultiLayerObject& source);
/// A new slot made by AssignPropertiesFromLayerObject from `source`, which it consumes.
TMultiLayerObject CreateFromMlObject(TMultiLayerObject source);
/// A copy of `slot` into which its conductor and keepout shapes move, leaving it without them: what a slot that stays
/// in its stack gives CreateFromMlObject.
TMultiLayerObject WithShapesMovedOut(TMultiLayerObject& slot);

// These append, and leave the source without shapes.
void PopulateLayerConductors(TMultiLayerObject& slot, TShapeList& shapes);
void PopulateKeepouts(TMultiLayerObject& slot, TMultiLayerObject& source);

void ClearFolderFeatureLists(TMultiLayerObject& slot);

std::string LayerTypeToString(TMlLayerType type);
inline std::string ObjectTypeToStr(const TMultiLayerObject& slot) {
    return LayerTypeToString(slot.fLayerObjectType);
}
/// Sets the kind, and its text as the description.
void SetDielectricKind(TMultiLayerObject& slot, TMlLayerType type);

/// Derives the feature, parameter and folder names from `name`; in a bottom slot, from the lower conductor's.
void AssignLayerObjectNames(TMultiLayerObject& slot, std::string_view name);
std::string BuildBossName(bool upper, std::string_view featureId);

inline bool HasInternalPlane(const TMultiLayerObject& slot) {
    return slot.Upper.IsInternalPlane || slot.Lower.IsInternalPlane;
}

/// True for a prepreg that touches neither the top nor the bottom conductor.
bool PrePregTest(const TMultiLayerObject& slot);

/// True when `slot` is a core or prepreg and `other` agrees in its place, its conductor's name, its dielectric and
/// its upper conductor. Lengths may differ by 1.
bool CompareWithObject(const TMultiLayerObject& slot, const TMultiLayerObject& other);

/// Scales the lengths of the dielectric and the conductors; not the shapes.
void ApplyScaleFactor(TMultiLayerObject& slot, double factor);

}  // namespace quorvel
