/*
 * Cuts a run of elements or shapes into consecutive groups, names them by number and appends them
 * to the caller's lists. The grouping functions end in CutIntoGroups, which fills one group at a
 * time and calls back to name it before it is stored. GroupList and CreateMultipleListsExt first
 * assemble elements into shapes, so that a cut falls between shapes and not inside one.
 * HandleIdfTraceOrConductorGrouping picks a group size from a feature's name and leaves the
 * cutting to GroupList. The counting functions stand apart and just add up sizes.
 */
#include "geometry/grouping/by_count.h"

#include <string>
#include <type_traits>
#include <utility>

#include "base/text/text.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/moving.h"

namespace quorvel {
namespace {

constexpr int kPadsPerGroup = 50;

/// Appends a list with the elements of each `size` items, once `finish(group, number)` has named it.
/// With `fillEmptyGroup` a group that has its items but no element takes all the rest.
template <typename Item, typename Finish>
void CutIntoGroups(const List<Item>& items, int size, TShapeList& groups, Finish finish, bool fillEmptyGroup = false) {
    // Five items with a size of 2 give groups of 2, 2 and 1 items, numbered 1, 2 and 3.
    TBoardOutlineObjectList group;
    int number = 0;
    int taken = 0;
    for (const Item& item : items) {
        if constexpr (std::is_same_v<Item, TOutlineObject>) {
            group.Add(item);
        } else {
            // A shape is poured into the group but still counts as one item below, so `size`
            // limits shapes here and not elements.
            AddDataFromList(group, item);
        }
        // `taken` is at least 1 here, so a size of 0 or less is never met and only the last item
        // closes the group. The same holds once a group passes `size` while still empty under
        // `fillEmptyGroup`: equality cannot come again, and the group runs to the end.
        const bool full = ++taken == size && !(fillEmptyGroup && group.empty());
        // Comparing addresses finds the last item even when others equal it, which needs `item` to
        // stay a reference into `items`.
        if (full || &item == &items.Last()) {
            finish(group, std::to_string(++number));
            // The exchange leaves a fresh list behind, so no name or property of this group
            // reaches the next.
            groups.Add(std::exchange(group, {}));
            taken = 0;
        }
    }
}

std::string Numbered(const SharedText& name, const std::string& number) {
    return name.str() + "_" + number;
}

// The numbered names are set last, from `source`, so that they stand whatever AddListProperties
// has put there.
void NumberGroup(TBoardOutlineObjectList& group, const OutlineProperties& source, const std::string& number) {
    AddListProperties(group, source);
    group.fListName = Numbered(source.fListName, number);
    group.fAttributeName = Numbered(source.fAttributeName, number);
}

}  // namespace

bool GroupListsSimple(TBoardOutlineObjectList& list, int elementsPerGroup, TShapeList& groups) {
    // The callback reads the name and side after TakeItems has run, so the list must keep its
    // properties when its items go.
    CutIntoGroups(list.TakeItems(), elementsPerGroup, groups, [&](auto& group, const std::string& number) {
        group.fListName = list.fListName.str() + number;
        group.fTop = list.fTop;
    });
    return !groups.empty();
}

void CreateMultipleLists(const TBoardOutlineObjectList& list, int elementsPerGroup, TShapeList& groups) {
    CutIntoGroups(list, elementsPerGroup, groups,
                  [&](auto& group, const std::string& number) { group.fListName = Numbered(list.fListName, number); });
}

bool GroupList(const TBoardOutlineObjectList& list, double tolerance, int shapesPerGroup, TShapeList& groups) {
    TShapeList shapes;
    // This compares elements, not shapes, with the limit. A short list skips assembly and counts
    // as a single shape, so it still comes out numbered, as "Name_1".
    if (!list.empty() && list.Count() <= shapesPerGroup) {
        shapes.Add(list);
    } else if (!CreateShapesWithErrorList(list, tolerance, shapes)) {
        return false;
    }
    CutIntoGroups(shapes, shapesPerGroup, groups,
                  [&](auto& group, const std::string& number) { NumberGroup(group, list, number); });
    return true;
}

void GroupListsInLists(const TShapeList& shapes, int shapesPerGroup, TShapeList& groups) {
    const auto finish = [&](auto& group, const std::string& number) {
        NumberGroup(group, shapes.First(), number);
        group.fParameterValue = shapes.First().fListName;
    };
    // With no shapes the callback never runs, so its calls to First() always have a shape to read.
    CutIntoGroups(shapes, shapesPerGroup, groups, finish, /*fillEmptyGroup=*/true);
}

void ListsToMultipleLists(const TShapeList& shapes, int shapesPerGroup, TShapeList& groups) {
    CutIntoGroups(shapes, shapesPerGroup, groups, [&](auto& group, const std::string& number) {
        AddListProperties(group, shapes.First());
        group.fListName = Numbered(group.fListName, number);
    });
}

void ListsToMultipleListsAlt(TShapeList& shapes, int shapesPerGroup) {
    // The shapes are taken out first because the same list receives the groups. Otherwise the loop
    // would append to the list it is walking.
    ListsToMultipleLists(shapes.TakeItems(), shapesPerGroup, shapes);
}

bool CreateMultipleListsExt(const TBoardOutlineObjectList& list, int shapesPerGroup, double tolerance,
                            TShapeList& groups) {
    TShapeList shapes;
    CreateShapesWithErrorList(list, tolerance, shapes);
    ListsToMultipleLists(shapes, shapesPerGroup, groups);
    // The answer rests on the shapes formed here, since `groups` may already have held something
    // before the call.
    return !shapes.empty();
}

void HandleIdfTraceOrConductorGrouping(TShapeList& features, double tolerance, int shapesPerFeature) {
    // Taking the items out lets the branches below append to `features` during the loop.
    for (const TBoardOutlineObjectList& feature : features.TakeItems()) {
        const auto isNamed = [&](std::string_view word) { return ContainsText(feature.fListName, word); };
        // The order of the tests matters: a name such as "TRACE_PAD" is cut by `shapesPerFeature`,
        // not by kPadsPerGroup.
        if (isNamed("TRA") || isNamed("COND")) {
            GroupList(feature, tolerance, shapesPerFeature, features);
        } else if (isNamed("PAD") || isNamed("VIA")) {
            GroupList(feature, tolerance, kPadsPerGroup, features);
        } else {
            CopyListToLists(feature, features);
        }
    }
}

int CountListsInLists(const TShapeGroupList& groups) {
    int count = 0;
    for (const TShapeList& group : groups) {
        count += group.Count();
    }
    return count;
}

int CountElementsinLists(const TShapeList& lists) {
    int count = 0;
    for (const TBoardOutlineObjectList& list : lists) {
        count += list.Count();
    }
    return count;
}

int CountElementsInListsInLists(const TShapeGroupList& groups) {
    int count = 0;
    for (const TShapeList& group : groups) {
        count += CountElementsinLists(group);
    }
    return count;
}

}  // namespace quorvel
