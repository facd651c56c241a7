// One member of every item of a list, for comparing with ElementsAre.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "geometry/list/outline_list.h"

namespace quorvel::test {

// `member` may be a pointer to a field or to a method without arguments, as std::invoke takes
// both. References and const are stripped from the result type, so the vector owns its values and
// may outlive the list.
template <typename T, typename Member>
auto Project(const List<T>& items, Member member) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Member, const T&>>> values;
    for (const T& item : items) {
        values.push_back(std::invoke(member, item));
    }
    return values;
}

inline std::vector<int> LoopLabelsOf(const TBoardOutlineObjectList& list) {
    return Project(list, &TOutlineObject::LoopLabel);
}

inline std::vector<Point> StartPointsOf(const TBoardOutlineObjectList& list) {
    return Project(list, &TOutlineObject::Start);
}

inline std::vector<SharedText> ListNamesOf(const TShapeList& lists) {
    // The field belongs to the list itself and not to its elements, so this gives one name for
    // each list.
    return Project(lists, &OutlineProperties::fListName);
}

}  // namespace quorvel::test
