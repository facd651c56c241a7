/*
 * Reads and writes component height limits held in the board's rules. GetHeightRules is the common
 * source, and GetHeightRuleValue decides which rules have a usable height for the name-value lines
 * and the search for a scope of "All". Both writers keep the preferred height equal to the
 * maximum.
 */
#include "board/rules/height_rules.h"

#include "base/text/number_text.h"
#include "board/access/changes.h"
#include "board/access/gather.h"
#include "board/rules/creation.h"
#include "board/rules/scopes.h"

namespace quorvel {
namespace {

constexpr char kOnTopSide[] = "OnLayer('Top Layer')";
constexpr char kOnBottomSide[] = "OnLayer('Bottom Layer')";

List<RulePtr> HeightRulesOf(const BoardPtr& board) {
    PrimitiveList rules;
    GetHeightRules(board, rules);
    return ObjectsAs<IPCB_Rule>(rules);
}

}  // namespace

void GetHeightRules(const BoardPtr& board, PrimitiveList& rules) {
    GetRulesOfKind(board, eRule_MaxMinHeight, rules);
}

void GetRoomHeightRules(const BoardPtr& board, PrimitiveList& rules) {
    for (const RulePtr& rule : HeightRulesOf(board)) {
        if (ScopeRefersToRoom(rule->GetState_Scope1Expression())) {
            rules.Add(rule);
        }
    }
}

HeightRulePtr FindHeightRuleByName(const BoardPtr& board, std::string_view name) {
    return As<IPCB_MaxMinHeightConstraint>(FindRuleByName(board, name, eRule_MaxMinHeight));
}

HeightRulePtr CreateHeightRuleForRoom(const BoardPtr& board, const std::string& name, const RoomPtr& room,
                                      TCoord height) {
    // Settled before CreateRuleOnBoard, so a missing room or an unusable name opens no change
    // bracket and makes no rule.
    const std::optional<std::string> inRoom = room ? TouchesRoomScope(room->GetState_Name()) : std::nullopt;
    if (!inRoom) {
        return nullptr;
    }
    // Every layer other than the bottom one counts as the top side.
    const std::string onSide = room->GetState_V7Layer() == eV6_BottomLayer ? kOnBottomSide : kOnTopSide;
    return CreateRuleOnBoard<IPCB_MaxMinHeightConstraint>(board, eRule_MaxMinHeight, [&](const HeightRulePtr& rule) {
        rule->SetState_Name(name);
        rule->SetState_MaxHeight(height);
        rule->SetState_PreferedHeight(height);
        rule->SetState_MinHeight(0);
        // For room R1 on the bottom this gives "OnLayer('Bottom Layer') and TouchesRoom(R1)". The
        // room clause has to stand last, because RoomNameFromScope reads up to the scope's last
        // character.
        rule->SetState_Scope1Expression(onSide + " and " + *inRoom);
        return true;
    });
}

bool SetHeightRuleMaximum(const RulePtr& rule, double height) {
    // The bracket is opened before the modification and, as locals are destroyed in reverse order,
    // closed after it, also on the early return.
    const ChangeBracket bracket;
    const ModifyScope modifying(rule);
    const HeightRulePtr heightRule = As<IPCB_MaxMinHeightConstraint>(rule);
    if (!heightRule) {
        return false;
    }
    heightRule->SetState_MaxHeight(RoundToCoord(height));
    // Reads the maximum back, so that both heights hold the rounded value which the rule now has.
    heightRule->SetState_PreferedHeight(heightRule->GetState_MaxHeight());
    return true;
}

std::optional<HeightRuleValue> GetHeightRuleValue(const RulePtr& rule) {
    const HeightRulePtr heightRule = As<IPCB_MaxMinHeightConstraint>(rule);
    // A rule of another kind gets 0 and leaves by the same test as a maximum of zero or less, so
    // the pointer is not null further down.
    const double height = heightRule ? heightRule->GetState_MaxHeight() : 0.0;
    if (height <= 0.0) {
        return std::nullopt;
    }
    return HeightRuleValue{height, heightRule->GetState_Scope1Expression()};
}

void HeightRulesToNameValueList(const BoardPtr& board, TStringList& lines) {
    for (const RulePtr& rule : HeightRulesOf(board)) {
        if (const std::optional<HeightRuleValue> value = GetHeightRuleValue(rule)) {
            lines.Add(value->scope + '=' + FloatToStr(value->height));
        }
    }
}

// Searches the lines instead of the rules, so a rule for "All" without a positive maximum does not
// count.
bool HasHeightRuleWithScopeAll(const BoardPtr& board) {
    TStringList lines;
    HeightRulesToNameValueList(board, lines);
    return IndexOfName(lines, kScopeAll) != kNotFound;
}

}  // namespace quorvel
