/*
 * Looks parts up by designator and sorts them; case counts in the lookup but not in the sort.
 */
#include "geometry/bodies/part_list.h"

#include <algorithm>
#include <stdexcept>

#include "base/text/text.h"

namespace quorvel {

int GetIndexOfObject(const TPartObjectList& parts, std::string_view designator) {
    return parts.IndexWhere([=](const TPartObject& part) { return part.fName == designator; });
}

TPartObjectList SortBydesignator(TPartObjectList parts) {
    std::ranges::stable_sort(
        parts, [](const TPartObject& a, const TPartObject& b) { return CompareText(a.fName, b.fName) < 0; });
    // Sorting has put equal names side by side, so comparing neighbours is enough; R1 and r1 clash
    // here.
    const auto duplicate = std::ranges::adjacent_find(parts, SameText, &TPartObject::fName);
    if (duplicate != parts.end()) {
        throw std::invalid_argument("Duplicate designator: " + duplicate->fName);
    }
    return parts;
}

}  // namespace quorvel
