/*
 * Writes and reads the clause that names a room in a rule's scope, by searching the text instead
 * of parsing the expression. TouchesRoomScope produces the clause, and RoomNameFromScope gets the
 * name back through TextInsideParentheses.
 */
#include "board/rules/scopes.h"

#include <algorithm>

#include "base/text/text.h"

namespace quorvel {
namespace {

constexpr char kQuote = '\'';
constexpr char kWithinRoom[] = "WithinRoom";
constexpr char kTouchesRoom[] = "TouchesRoom";

// Accepts ASCII letters, digits and underscores alone, so "R1" stays bare while "1R", "Room 1" and
// a name with an accent get quotes.
bool IsIdentifier(std::string_view name) {
    const auto isLetter = [](char c) { return ('A' <= c && c <= 'Z') || ('a' <= c && c <= 'z') || c == '_'; };
    const auto isLetterOrDigit = [&](char c) { return isLetter(c) || ('0' <= c && c <= '9'); };
    return !name.empty() && isLetter(name.front()) && std::ranges::all_of(name, isLetterOrDigit);
}

}  // namespace

std::string StripSingleQuotes(std::string_view text) {
    text.remove_prefix(text.starts_with(kQuote) ? 1 : 0);
    // Tests what the line above left over, so a lone quote is removed once and gives an empty
    // text.
    text.remove_suffix(text.ends_with(kQuote) ? 1 : 0);
    return std::string(text);
}

std::optional<std::string> TouchesRoomScope(std::string_view roomName) {
    if (roomName.find(kQuote) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string name(roomName);
    return std::string(kTouchesRoom) + '(' + (IsIdentifier(name) ? name : kQuote + name + kQuote) + ')';
}

std::string TextInsideParentheses(std::string_view scope, std::string_view keyword) {
    const std::size_t position = UpperCase(scope).find(UpperCase(keyword));
    if (position == std::string::npos) {
        return {};
    }
    // In "TouchesRoom(R1)" the keyword has 11 characters, so the name starts at 12 and has 15 - 1
    // - 12 = 2 characters: "R1".
    const std::size_t first = position + keyword.size() + 1;
    // The comparison also keeps the unsigned length from wrapping when the scope ends with the
    // keyword or its parenthesis.
    return first < scope.size() ? std::string(scope.substr(first, scope.size() - 1 - first)) : std::string();
}

bool ScopeRefersToRoom(std::string_view scope) {
    return ContainsText(scope, kWithinRoom) || ContainsText(scope, kTouchesRoom);
}

std::string RoomNameFromScope(std::string_view scope) {
    // WithinRoom wins when both clauses occur. With neither, the search for TouchesRoom fails and
    // gives the empty name.
    return TextInsideParentheses(scope, ContainsText(scope, kWithinRoom) ? kWithinRoom : kTouchesRoom);
}

}  // namespace quorvel
