/*
 * Carries differential-pair data both ways between a board's rules and the sides of a stack's
 * slots. PopulateDiffPairDataFromRules fetches the rules once and appends an entry per rule to
 * each side that has a conductor; CreateDiffPairRules walks the same sides and makes board rules
 * from their entries. Both work on the stack's fBoard.
 */
#include "layerstack/editor/diff_pair_rules.h"

#include "board/access/board_layers.h"
#include "board/access/changes.h"
#include "board/rules/rules.h"

namespace quorvel {

void AddDiffPairData(SlotSide& side, const DiffPairRulePtr& rule) {
    if (rule) {
        // A rule named "USB" on a side named "Top Layer" gives "USB|Top Layer". The gaps are cast
        // without scaling, so they stay in TCoord units.
        side.DiffRules.Add({.fPairName = rule->GetState_Name() + '|' + side.Name,
                            .fWidth = static_cast<double>(rule->GetState_MaxGap(side.Layer)),
                            .fCurrent = static_cast<double>(rule->GetState_MinGap(side.Layer))});
    }
}

void AddDiffPairData(TMultiLayerObject& slot, const PrimitiveList& rules, bool upper) {
    for (const PrimitivePtr& rule : rules) {
        // As gives null for another kind of object, and the overload for one side ignores null.
        AddDiffPairData(slot.Side(upper), As<IPCB_DifferentialPairsRoutingRule>(rule));
    }
}

// Entries are appended and existing ones stay, so a second call on the same stack adds them again.
void PopulateDiffPairDataFromRules(TMultiLayerObjectList& stack) {
    PrimitiveList rules;
    GetDiffPairRules(stack.fBoard, rules);
    for (TMultiLayerObject& slot : stack) {
        for (const bool upper : {true, false}) {
            if (slot.Side(upper).HasConductor) {
                AddDiffPairData(slot, rules, upper);
            }
        }
    }
}

void CreateDiffPairRules(const TMultiLayerObjectList& stack) {
    for (const TMultiLayerObject& slot : stack) {
        for (const SlotSide* side : {&slot.Upper, &slot.Lower}) {
            if (side->DiffRules.empty()) {
                continue;
            }
            // The stored layer wins; the name is looked up on the board when the side has no
            // layer.
            const TV7_Layer layer =
                side->Layer != eV6_NoLayer ? side->Layer : FindLayerByName(stack.fBoard, side->Name);
            CreateDiffPairRulesForLayer(stack.fBoard, layer, side->DiffRules);
        }
    }
}

void CreateDiffPairRulesForLayer(const BoardPtr& board, TV7_Layer layer, const List<TDiffPairRuleData>& rules) {
    // A named local, so it lives until all the rules of this call have been made.
    const OnlineDrcPause pause;
    for (const TDiffPairRuleData& data : rules) {
        const TCoord gap = RoundToCoord(data.fClearance);
        // An entry for which no rule comes back is skipped, and the loop goes on with the next.
        if (const DiffPairRulePtr rule = CreateDiffPairRule(board, data.fPairName)) {
            rule->SetState_PreferedGap(layer, gap);
        }
    }
}

}  // namespace quorvel
