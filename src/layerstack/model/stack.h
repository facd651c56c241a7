// The layer stack of a board or of one of its sub-stacks, its copies and its lookups.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/pcb/handles.h"
#include "layerstack/model/slot.h"

namespace quorvel {

/// Which slots carry the inner conductors: in the two pair arrangements the cores, else the slot below each.
enum class TMlStackUp : std::uint8_t { suLayerPairs, suInternalLayerPairs, suBuildUp, suCustom };
using enum TMlStackUp;

/// The last two are editor units and metres.
enum class TSpUnits : std::uint8_t { suMil, suMM, suUM, suVudedoPcbUnits, suSolidWorksUnits };
using enum TSpUnits;

/// What a stack says about itself, and hands on to its copies. Lengths are in the unit of fUnitsFlag.
struct StackProperties {
    std::string fName;
    std::string fBoardShapeName;
    std::string fStackName;  ///< Of the sub-stack.
    std::string fId;
    int fPadHoleCount = 0;
    int fAllLayerViaCount = 0;
    BoardPtr fBoard;
    LayerStackPtr fLayerStack;
    double fBoardThickessForExtrusion = 0.0;      ///< The dielectrics and the inner conductors.
    double fBoardThicknessIncludingCopper = 0.0;  ///< With the outer conductors and the solder masks.
    double fCommonCopperThickness = 0.0;          ///< Of the first conductor.
    TMlStackUp fStackUp = suLayerPairs;
    std::string fStackupName;
    bool fHasTopSolderMask = false;  ///< These two are set by a table, not by the editor's stack.
    bool fHasBottomSolderMask = false;
    TMultiLayerObject fTopSolderMaskLayer;     ///< The mask is its upper side.
    TMultiLayerObject fBottomSolderMaskLayer;  ///< The mask is its lower side.
    std::string fCreatedFrom;
    TSpUnits fUnitsFlag = suVudedoPcbUnits;
    std::string fUnitsStr;
    bool fIsFlex = false;
    std::string fMultiLayerPartAssemblyName;
    bool fBottomLayerPairIsFlex = false;
    std::string fBottomLayerName = "Bottom Layer";

    bool operator==(const StackProperties&) const = default;
};

/// Slots from the top of the board to the bottom. Clear, TakeItems and SetItems touch only the slots.
struct TMultiLayerObjectList : List<TMultiLayerObject>, StackProperties {
    /// Slot `index`; for one that the stack lacks, throws std::out_of_range in a user's words: that the stack has no
    /// copper layers, or which slots it has.
    TMultiLayerObject& GetLayerRecord(int index) { return (*this)[CheckedSlot(index)]; }
    const TMultiLayerObject& GetLayerRecord(int index) const { return (*this)[CheckedSlot(index)]; }
    /// Appends an empty slot.
    TMultiLayerObject& AddSlot() { return (*this)[Add({})]; }
    void DeleteListObjects() { Clear(); }

    /// The solder mask, in the three dielectric fields.
    SlotSide& Mask(bool top) { return top ? fTopSolderMaskLayer.Upper : fBottomSolderMaskLayer.Lower; }
    const SlotSide& Mask(bool top) const { return top ? fTopSolderMaskLayer.Upper : fBottomSolderMaskLayer.Lower; }

    bool operator==(const TMultiLayerObjectList&) const = default;

    TBoardOutlineObjectList fPcbProfile;
    TShapeList fPcbCutOuts;
    TShapeList fThroughHoles;
    TShapeList fHeightRules;
    TStringList fViaData;  ///< The via rows of a table, their cells joined by "^".

    // PopulateFromMlObjectList does not hand these on.
    std::string fRigidFlexAssemblyName;
    std::string fBoardName;
    int fNumDielectrics = 0;  ///< Cores and prepregs; counted only when the editor's style is a custom one.
    double fScaleFactor = 0.0;

private:
    int CheckedSlot(int index) const;
};

void AddPropertiesFromMlObjectList(TMultiLayerObjectList& stack, const TMultiLayerObjectList& source);
/// Appends CreateFromMlObject of each slot, so the slots' conductor and keepout shapes leave `source`.
void AddLayerDataFromMlObjectList(TMultiLayerObjectList& stack, TMultiLayerObjectList& source);
/// Replaces the properties, slots (as AddLayerDataFromMlObjectList makes them), profile, cut-outs, holes and via data,
/// and appends the height rules. For a copy that leaves `source` whole, assign.
void PopulateFromMlObjectList(TMultiLayerObjectList& stack, TMultiLayerObjectList& source);

std::string StackUpToString(const TMultiLayerObjectList& stack);

// Lookups give the first slot from the top, or kNotFound. They ignore case.
int GetIndexFromObjectName(const TMultiLayerObjectList& stack, std::string_view name);
/// An empty name finds nothing.
int GetIndexFromLayerNameUpperOrLower(const TMultiLayerObjectList& stack, std::string_view name);
int GetIndexFromLayerObjectParam(const TMultiLayerObjectList& stack, std::string_view paramValue);
int GetIndexFromLayerV6(const TMultiLayerObjectList& stack, TV6_Layer layer);

/// The offset of the last slot that carries the layer; 0 when none does.
double GetLayerOffsetForLayer(const TMultiLayerObjectList& stack, TV7_Layer layer);

/// The sides of the slots are numbered from the top, from 0.
constexpr int CalcLayerPositionIndex(int slotIndex, bool upper) {
    return 2 * slotIndex + (upper ? 0 : 1);
}
/// kNotFound when no slot carries the layer.
int LayerPositionIndexFromLayer(const TMultiLayerObjectList& stack, TV6_Layer layer);
/// True when a via from `start` down to `stop` passes through the slot's dielectric. A layer that is not in the stack
/// counts as lying above it.
bool AddBlindOrBuriedViaHoleTest(const TMultiLayerObjectList& stack, TV6_Layer start, TV6_Layer stop, int slotIndex);

}  // namespace quorvel
