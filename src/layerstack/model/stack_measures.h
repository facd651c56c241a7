// A stack's offsets, thickness and unit.
#pragma once

#include <string>

#include "layerstack/model/stack.h"

namespace quorvel {

/// Sets the slots' offsets from the dielectrics and conductors above them, in whole units.
void CalcLayerOffsets(TMultiLayerObjectList& stack);
/// The same from the dielectrics alone, not rounded.
void AssignLayerOffsets(TMultiLayerObjectList& stack);
/// For laying out slots one by one: advances `currentOffset` past the slot above, each term rounded, and gives it to
/// the slot. It starts anew with layer 0.
void AddToListLayerOfffset(TMultiLayerObjectList& stack, int layerIndex, int slotIndex, double& currentOffset);
/// Moves every slot down.
void ApplyOffset(TMultiLayerObjectList& stack, double offset);

struct BoardThickness {
    double substrate = 0.0;  ///< The dielectrics and the inner conductors.
    double total = 0.0;      ///< With the outer conductors and the solder masks.
};

/// Both are 0 for a stack without slots.
BoardThickness CalcBoardThickness(const TMultiLayerObjectList& stack);
/// Keeps CalcBoardThickness in the stack's two thickness fields.
void UpdateBoardThickness(TMultiLayerObjectList& stack);

/// What a length in `from` is multiplied by to be in `to`.
double UnitFactor(TSpUnits from, TSpUnits to);
/// A length in the stack's unit as editor units.
double ScaleValueToPcbUnits(const TMultiLayerObjectList& stack, double value);
/// Scales slots, masks, thicknesses, profile, cut-outs and holes, and names the unit that they are then in. Height
/// rules and differential-pair rules stay.
void ApplyFactorToLayerObjects(TMultiLayerObjectList& stack, double factor, TSpUnits newUnits);
/// ApplyFactorToLayerObjects with the factor from the stack's unit to `units`.
void ConvertToUnits(TMultiLayerObjectList& stack, TSpUnits units);
std::string UnitsFlagToString(const TMultiLayerObjectList& stack);

}  // namespace quorvel
