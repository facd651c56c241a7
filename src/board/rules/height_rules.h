// The rules that limit the height of components. Heights are editor units; a list that is passed in is appended to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "board/rules/rules.h"

namespace quorvel {

void GetHeightRules(const BoardPtr& board, PrimitiveList& rules);
/// Only those whose scope refers to a room.
void GetRoomHeightRules(const BoardPtr& board, PrimitiveList& rules);
/// By FindRuleByName.
HeightRulePtr FindHeightRuleByName(const BoardPtr& board, std::string_view name);

/// For what touches the room on its side of the board. Null, with nothing added, also without a room and for one
/// whose name holds a single quote.
HeightRulePtr CreateHeightRuleForRoom(const BoardPtr& board, const std::string& name, const RoomPtr& room,
                                      TCoord height);

/// Sets the maximum and the preferred height, in a change bracket. False for a rule of another kind.
bool SetHeightRuleMaximum(const RulePtr& rule, double height);

struct HeightRuleValue {
    double height = 0.0;
    std::string scope;
};
/// Nothing unless it is a height rule with a positive maximum.
std::optional<HeightRuleValue> GetHeightRuleValue(const RulePtr& rule);

/// One line "scope=height" for each rule that has such a value.
void HeightRulesToNameValueList(const BoardPtr& board, TStringList& lines);
/// True when the scope of one of those is "All", in any case.
bool HasHeightRuleWithScopeAll(const BoardPtr& board);

}  // namespace quorvel
