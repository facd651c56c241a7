// Between the board's differential-pair rules and the rule data of a stack's conductors.
#pragma once

#include "host/pcb/rules.h"
#include "layerstack/model/stack.h"

namespace quorvel {

/// Appends "rule|conductor", with the rule's largest gap on that layer as the width and its smallest as the current.
/// Null adds nothing.
void AddDiffPairData(SlotSide& side, const DiffPairRulePtr& rule);

inline void AddUpperDiffPairData(TMultiLayerObject& slot, const DiffPairRulePtr& rule) {
    AddDiffPairData(slot.Upper, rule);
}
inline void AddLowerDiffPairData(TMultiLayerObject& slot, const DiffPairRulePtr& rule) {
    AddDiffPairData(slot.Lower, rule);
}
/// Objects that are not differential-pair rules are skipped.
void AddDiffPairData(TMultiLayerObject& slot, const PrimitiveList& rules, bool upper);

/// Every rule of fBoard, for every conductor.
void PopulateDiffPairDataFromRules(TMultiLayerObjectList& stack);

/// CreateDiffPairRulesForLayer for every side with rule data. A conductor from a table finds its layer by its name.
void CreateDiffPairRules(const TMultiLayerObjectList& stack);
/// A new rule for each entry, whose preferred gap on the layer is the entry's clearance.
void CreateDiffPairRulesForLayer(const BoardPtr& board, TV7_Layer layer, const List<TDiffPairRuleData>& rules);

}  // namespace quorvel
