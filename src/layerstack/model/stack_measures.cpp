/*
 * Works out how deep each slot lies, how thick the board is and what factor takes its lengths from
 * one unit to another. Conversions go through editor units by way of one table, while offsets and
 * thicknesses are computed in whatever unit the stack is in at the time. The results are stored in
 * the stack and do not follow a later change of a slot's thickness, so they have to be computed
 * again after one.
 */
#include "layerstack/model/stack_measures.h"

#include <array>

#include "geometry/list/list_transforms.h"

namespace quorvel {
namespace {

struct UnitInfo {
    double coords;  ///< Editor units in one of these.
    const char* word;
    const char* name;
};

const UnitInfo& InfoOf(TSpUnits units) {
    // Indexed by the value of TSpUnits, so the rows must stay in the order of that enumeration;
    // `at` throws for a value outside it.
    static constexpr std::array<UnitInfo, 5> kUnits = {{
        {kCoordsPerMil, "mil", "thou"},
        {kCoordsPerMetre / 1e3, "mm", "mm"},
        {kCoordsPerMetre / 1e6, "um", "um"},
        {1.0, "", "Vudedo PCB"},
        {kCoordsPerMetre, "", "SolidWorks"},
    }};
    return kUnits.at(static_cast<std::size_t>(units));
}

/// A conductor that both slots carry counts once.
double CopperBetween(const TMultiLayerObject& above, const TMultiLayerObject& below) {
    // Two conductors without a layer do not count as shared, since that does not show them to be
    // the same. Facing conductors of 35 add 35 when they are one layer, and 70 otherwise.
    const bool shared = above.Lower.Layer != eV6_NoLayer && above.Lower.Layer == below.Upper.Layer;
    return above.Lower.Thickness + (shared ? 0.0 : below.Upper.Thickness);
}

}  // namespace

void CalcLayerOffsets(TMultiLayerObjectList& stack) {
    const TMultiLayerObject* above = nullptr;
    for (TMultiLayerObject& slot : stack) {
        // Each offset builds on the rounded one above: a dielectric of 10.4 with 1.4 of copper
        // puts the second slot at 12. Rounding is to whole units of the stack, so it needs a fine
        // unit; in metres such small lengths would round to 0.
        slot.fLayerObjectOffset =
            above
                ? RoundHalfEven(above->fLayerObjectOffset + above->fLayerObjectThickness + CopperBetween(*above, slot))
                : 0.0;
        above = &slot;
    }
}

void AssignLayerOffsets(TMultiLayerObjectList& stack) {
    double offset = 0.0;
    for (TMultiLayerObject& slot : stack) {
        slot.fLayerObjectOffset = offset;
        offset += slot.fLayerObjectThickness;
    }
}

void AddToListLayerOfffset(TMultiLayerObjectList& stack, int layerIndex, int slotIndex, double& currentOffset) {
    TMultiLayerObject& slot = stack[slotIndex];
    if (layerIndex == 0) {
        currentOffset = 0.0;
    } else if (slotIndex > 0) {
        const TMultiLayerObject& above = stack[slotIndex - 1];
        // Terms are rounded singly, so 10.4, 1.4 and 1.4 advance the offset by 12, where their
        // rounded sum would be 13.
        currentOffset += RoundHalfEven(above.fLayerObjectThickness) + RoundHalfEven(above.Lower.Thickness) +
                         RoundHalfEven(slot.Upper.Thickness);
    }
    slot.fLayerObjectOffset = currentOffset;
}

void ApplyOffset(TMultiLayerObjectList& stack, double offset) {
    for (TMultiLayerObject& slot : stack) {
        slot.fLayerObjectOffset += offset;
    }
}

BoardThickness CalcBoardThickness(const TMultiLayerObjectList& stack) {
    if (stack.empty()) {
        return {};
    }
    // Dielectrics of 100 and 200 with a shared inner conductor of 35 give a substrate of 335;
    // outer conductors of 35 and masks of 10 bring the total to 425.
    double substrate = stack.First().fLayerObjectThickness;
    for (int i = 1; i < stack.Count(); ++i) {
        substrate += CopperBetween(stack[i - 1], stack[i]) + stack[i].fLayerObjectThickness;
    }
    return {substrate, substrate + stack.First().Upper.Thickness + stack.Last().Lower.Thickness +
                           stack.Mask(true).DielectricThickness + stack.Mask(false).DielectricThickness};
}

void UpdateBoardThickness(TMultiLayerObjectList& stack) {
    const BoardThickness thickness = CalcBoardThickness(stack);
    stack.fBoardThickessForExtrusion = thickness.substrate;
    stack.fBoardThicknessIncludingCopper = thickness.total;
}

double UnitFactor(TSpUnits from, TSpUnits to) {
    return InfoOf(from).coords / InfoOf(to).coords;
}

double ScaleValueToPcbUnits(const TMultiLayerObjectList& stack, double value) {
    return value * InfoOf(stack.fUnitsFlag).coords;
}

void ApplyFactorToLayerObjects(TMultiLayerObjectList& stack, double factor, TSpUnits newUnits) {
    stack.fUnitsFlag = newUnits;
    // For SolidWorks units the earlier word stays in fUnitsStr, while editor units make it empty.
    if (newUnits != suSolidWorksUnits) {
        stack.fUnitsStr = InfoOf(newUnits).word;
    }
    for (TMultiLayerObject& slot : stack) {
        ApplyScaleFactor(slot, factor);
        // ApplyScaleFactor leaves shapes alone, so the slot's via holes are scaled here.
        ApplyFactor(slot.fBlindOrBuriedViaHoles, factor);
    }
    stack.fCommonCopperThickness *= factor;
    stack.fBoardThickessForExtrusion *= factor;
    stack.fBoardThicknessIncludingCopper *= factor;
    ApplyScaleFactor(stack.fTopSolderMaskLayer, factor);
    ApplyScaleFactor(stack.fBottomSolderMaskLayer, factor);
    ApplyFactor(stack.fPcbProfile, factor);
    ApplyFactorToObjectLists(stack.fPcbCutOuts, factor);
    ApplyFactorToObjectLists(stack.fThroughHoles, factor);
}

void ConvertToUnits(TMultiLayerObjectList& stack, TSpUnits units) {
    // The factor is worked out from the old flag before the call overwrites it.
    ApplyFactorToLayerObjects(stack, UnitFactor(stack.fUnitsFlag, units), units);
}

std::string UnitsFlagToString(const TMultiLayerObjectList& stack) {
    return InfoOf(stack.fUnitsFlag).name;
}

}  // namespace quorvel
