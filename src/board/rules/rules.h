// Finding, adding and removing design rules. Rules come in the editor's order, and a list that is passed in is
// appended to. A creator opens its own change bracket, and gives null without a board or when the editor makes none.
#pragma once

#include <string>
#include <string_view>

#include "host/pcb/handles.h"
#include "host/pcb/rules.h"

namespace quorvel {

void GetRulesOfKind(const BoardPtr& board, TRuleKind kind, PrimitiveList& rules);
void GetDiffPairRules(const BoardPtr& board, PrimitiveList& rules);

/// The first of the kind with this name, ignoring case and single quotes around `name`; null when there is none.
RulePtr FindRuleByName(const BoardPtr& board, std::string_view name, TRuleKind kind);

DiffPairRulePtr CreateDiffPairRule(const BoardPtr& board, const std::string& name);
/// A clearance of 0.01 mil between all different nets of a layer, so that a pour hugs what it surrounds.
ClearanceRulePtr CreateOutliningClearanceRule(const BoardPtr& board);

/// Rooms are rules too. True when none is left afterwards.
bool RemoveAllRulesFromBoard(const BoardPtr& board);

}  // namespace quorvel
