// Scope expressions that tie a rule to a room, such as "OnLayer('Top Layer') and TouchesRoom(R1)".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

inline constexpr char kScopeAll[] = "All";

/// Without one leading and one trailing single quote, each where there is one.
std::string StripSingleQuotes(std::string_view text);

/// "TouchesRoom(R1)"; a name that is no plain identifier stands in single quotes. Nothing for a name that holds such
/// a quote, which no scope can state.
std::optional<std::string> TouchesRoomScope(std::string_view roomName);

/// What stands between the first `keyword`'s parenthesis and the scope's last character, so the clause must end the
/// scope. Case is ignored; empty without the keyword.
std::string TextInsideParentheses(std::string_view scope, std::string_view keyword);

/// True when the scope has a WithinRoom or a TouchesRoom clause.
bool ScopeRefersToRoom(std::string_view scope);
/// The name in that clause, with its quotes if it has any; empty without such a clause.
std::string RoomNameFromScope(std::string_view scope);

}  // namespace quorvel
