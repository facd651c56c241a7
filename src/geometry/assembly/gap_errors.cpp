/*
 * Marks lists as gap errors by their name alone, and moves such lists, or just the elements of a
 * last one, out of a collection of shapes.
 */
#include "geometry/assembly/gap_errors.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/text.h"
#include "geometry/list/moving.h"

namespace quorvel {
namespace {

constexpr std::string_view kGapErrors = "GapErrors";

}  // namespace

void AssignAsGapErrorList(TBoardOutlineObjectList& list) {
    list.fListName = kGapErrors;
}

bool IsGapErrorList(const TBoardOutlineObjectList& list) {
    return Contains(list.fListName, kGapErrors);
}

bool ListsContainsGapErrorList(const TShapeList& lists) {
    return std::ranges::any_of(lists, IsGapErrorList);
}

void GetAndRemoveGapErrorLists(TShapeList& lists, TShapeList& gapErrorLists) {
    std::vector<int> indexes;
    for (int i = 0; i < lists.Count(); ++i) {
        if (IsGapErrorList(lists[i])) {
            indexes.push_back(i);
        }
    }
    MoveListsByIndex(indexes, lists, gapErrorLists);
}

bool GetGapElements(TBoardOutlineObjectList& gaps, TShapeList& lists) {
    if (lists.empty()) {
        return false;
    }
    AddListProperties(gaps, lists.First());
    // Set after AddListProperties, which brings the first list's own name along: a first list
    // "Top" gives "GapErrors_Top". Both steps come before the test below, so `gaps` is changed
    // even when the result is false.
    gaps.fListName = std::string(kGapErrors) + "_" + lists.First().fListName.str();
    if (!SameText(lists.Last().fListName, kGapErrors)) {
        return false;
    }
    MoveObjectsFromList(gaps, lists.Last());
    lists.Delete(lists.Count() - 1);
    return true;
}

}  // namespace quorvel
