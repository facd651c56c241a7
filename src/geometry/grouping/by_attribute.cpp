/*
 * Sorts outline lists, or the elements of one list, into groups that share a loop label, layer,
 * comment, net, body shape, hole size or board side. Grouping by a text goes through a map, so
 * those groups come out in the order of their texts, whereas bodies and holes keep the order in
 * which each group was first met. Several methods take the items out of the caller's container and
 * then refill it, so indexes held from before the call no longer apply.
 */
#include "geometry/grouping/by_attribute.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "base/text/number_text.h"
#include "base/text/text.h"
#include "geometry/arcs/stroking.h"
#include "geometry/assembly/loops.h"
#include "geometry/grouping/by_count.h"
#include "geometry/list/moving.h"
#include "geometry/spatial/point_grid.h"

namespace quorvel {
namespace {

/// Serves lengths and degrees alike.
constexpr double kBodyTolerance = 100.0;
// In degrees; a full circle at this sweep has 24 chords.
constexpr double kConductorStrokeSweep = 15.0;

// `text` picks the property to sort by. Lists keep their order within a group, those with an empty
// text share one, and no group is ever empty, so callers may use First() on it.
std::map<std::string, TShapeList> SortByText(TShapeList lists, SharedText OutlineProperties::*text) {
    std::map<std::string, TShapeList> groups;
    for (TBoardOutlineObjectList& list : lists) {
        // The key is copied before the list is moved from on the next line.
        TShapeList& group = groups[(list.*text).str()];
        group.Add(std::move(list));
    }
    return groups;
}

/// The kind (etLine for every extrusion), colour and opacity: what bodies must share exactly to be merged.
using BodyClass = std::tuple<TElementType, TColor, double>;

// Needs a body with at least one element, since the first one decides the kind.
BodyClass ClassOf(const TBoardOutlineObjectList& body) {
    const TElementType kind = body.First().Element;
    return {kind == etCylinder || kind == etSphere ? kind : etLine, body.fColour, body.fOpacity};
}

// Packed as a point so that one grid lookup compares both values at once.
Point HeightAndOffset(const TBoardOutlineObjectList& body) {
    return {body.fBodyHeight, body.fOffSet};
}

bool TurnedAlike(const TBoardOutlineObjectList& a, const TBoardOutlineObjectList& b) {
    return SameValue(a.fCylRx, b.fCylRx, kBodyTolerance) && SameValue(a.fCylRy, b.fCylRy, kBodyTolerance) &&
           SameValue(a.fCylRz, b.fCylRz, kBodyTolerance);
}

std::string_view GroupNameOf(TIdfHoleType type) {
    switch (type) {
    case htIdfNONE: return "None";
    case htIdfPin: return "Pin";
    case htIdfVia: return "Via";
    case htIdfMounting: return "Mtg";
    case htIdfTooling: return "Tooling";
    case htIdfOther: break;
    }
    return "Other";
}

}  // namespace

// The result tells whether there were lists to look through, not whether a polygon is left.
bool GroupPolygons(TShapeList& lists) {
    const bool hadLists = !lists.empty();
    lists.DeleteIf([](const TBoardOutlineObjectList& list) { return !list.fIsVudedoPolygon; });
    return hadLists;
}

void GroupByLoopLabel(const TBoardOutlineObjectList& loops, TShapeList& lists) {
    // A loop ends where a later one starts, as GetLoopByIndex reads it, so an element that follows a later loop's
    // belongs to none.
    std::vector<int> strays;
    // Starts below every label, so the first element is never a stray. For labels 1, 1, 2, 1, 2
    // only the fourth element is one, as it falls below the 2 already seen.
    int highest = std::numeric_limits<int>::min();
    for (int i = 0; i < loops.Count(); ++i) {
        if (loops[i].LoopLabel < highest) {
            strays.push_back(i);
        }
        highest = std::max(highest, loops[i].LoopLabel);
    }
    if (strays.empty()) {
        lists.Append(SplitIntoLoops(loops));
        return;
    }
    TBoardOutlineObjectList inOrder = loops;
    inOrder.DeleteAll(strays);
    lists.Append(SplitIntoLoops(inOrder));
}

void GroupListsByLayerName(TShapeList& lists) {
    // The items are taken out first, so `lists` can be refilled while the groups are walked.
    for (auto& [layer, group] : SortByText(lists.TakeItems(), &OutlineProperties::fLayerName)) {
        AssignLoopLabelsExt(group);
        for (int i = 0; i < group.Count(); ++i) {
            if (!group[i].empty()) {
                // Only the list at the front of a layer's group hands on its properties; the later
                // ones start from the defaults.
                lists.Add(EmptyListLike(i == 0 ? group.First() : OutlineProperties()));
                lists.Last().SetItems(group[i].TakeItems());
            }
        }
    }
}

TShapeGroupList GroupListsByColourStr(TShapeList lists) {
    TShapeGroupList groups;
    for (auto& [colour, group] : SortByText(std::move(lists), &OutlineProperties::fListComment)) {
        // Lists A, B, C with the same comment come out as C, B, A.
        std::ranges::reverse(group);
        groups.Add(std::move(group));
    }
    return groups;
}

TShapeGroupList GroupListsByNetName(TShapeList lists) {
    TShapeGroupList groups;
    for (auto& [net, group] : SortByText(std::move(lists), &OutlineProperties::fListNetName)) {
        group.First().fListName = net;
        OuterShapeToStartOfList(group);
        // Named again because another list may now be at the front, and that one has to carry the
        // net's name.
        group.First().fListName = net;
        groups.Add(std::move(group));
    }
    return groups;
}

bool GroupListsByNetNameForExtrusion(TShapeList& lists) {
    if (lists.empty()) {
        return false;
    }
    // Copied before the items are taken, as the first list is gone afterwards.
    const OutlineProperties pattern = lists.First();
    for (TShapeList& group : GroupListsByNetName(lists.TakeItems())) {
        lists.Add({});
        MoveObjectsFromLists(lists.Last(), group);
    }
    // Only the first result gets these back. Results are in order of net name, so it need not hold
    // the net that the pattern came from.
    lists.First().fLayerName = pattern.fLayerName;
    lists.First().fBodyHeight = pattern.fBodyHeight;
    lists.First().fTop = pattern.fTop;
    lists.First().fColour = pattern.fColour;
    return true;
}

bool GroupByNetName(const TBoardOutlineObjectList& list, TShapeList& lists) {
    std::map<std::string, List<TOutlineObject>> nets;
    for (const TOutlineObject& element : list) {
        if (!element.NetName.empty()) {
            nets[element.NetName.str()].Add(element);
        }
    }
    for (auto& [net, elements] : nets) {
        lists.Add(EmptyListLike(list));
        lists.Last().fListNetName = net;
        lists.Last().SetItems(std::move(elements));
    }
    // Elements without a net are left out, so one of them among five gives 4 against 5 and false.
    // The count covers all of `lists`, so it speaks for this split only if `lists` came in empty.
    return CountElementsinLists(lists) == list.Count();
}

// Bodies of one class merge when height and offset lie within the tolerance, and cylinders must be
// turned alike too. With equal offsets, heights 0, 80 and 160 give two groups: 80 joins 0, but 160
// is compared with 0, not with 80, and starts its own.
void GroupBodies(TShapeList& bodies) {
    // A body joins the earliest group whose first body it matches, so only those are indexed.
    std::map<BodyClass, PointGrid> groupsByClass;
    TShapeList groups;
    for (const TBoardOutlineObjectList& body : bodies) {
        if (body.empty()) {
            groups.Add(body);  // It has no kind to match by.
            continue;
        }
        const BodyClass bodyClass = ClassOf(body);
        const TElementType kind = std::get<TElementType>(bodyClass);
        PointGrid& candidates = groupsByClass.try_emplace(bodyClass, kBodyTolerance).first->second;
        const int match = candidates.LowestNear(
            HeightAndOffset(body), [&](int group) { return kind != etCylinder || TurnedAlike(groups[group], body); });
        if (match != kNotFound) {
            AddDataFromList(groups[match], body);
        } else if (const int group = AddListToObjectList(body, groups); kind != etSphere) {
            candidates.Add(group, HeightAndOffset(body));
        }
    }
    // Replaced only now, because the loop above reads from `bodies`.
    bodies = std::move(groups);
}

void GroupHolesByTypeSizeAndPlating(const TBoardOutlineObjectList& holes, TShapeList& lists, TIdfHoleType type,
                                    std::string_view sizeFormat) {
    for (const bool plated : {true, false}) {
        const std::string prefix = (plated ? "Plated" : "NonPlated") + std::string(GroupNameOf(type)) + "_";
        // Made anew for each pass, so plated and unplated holes of one size never share a list.
        std::map<std::string, int> listOfSize;
        for (const TOutlineObject& hole : holes) {
            if ((hole.Element != etCircle && hole.Element != etHole) || hole.IdfHoleType != type ||
                hole.Plated != plated) {
                continue;
            }
            // The size is compared as formatted text: with "0.00", radii 0.499 and 0.501 both read
            // "0.50" and share a list. Count() is the index that a new list is about to get, so
            // the list must be added before anything else is.
            const auto [entry, isNew] = listOfSize.try_emplace(FormatFloat(sizeFormat, hole.Rad), lists.Count());
            if (isNew) {
                lists.Add({});
                lists.Last().fListName = prefix + entry->first;
            }
            lists[entry->second].AddFromRecord(hole);
        }
    }
}

// The first list of a group decides its side. Groups that are empty or on the other side go back
// into `groups` in their old order. Whatever `selected` held before also makes the result true.
bool GetListsByLayer(TShapeGroupList& groups, bool top, TShapeGroupList& selected) {
    for (TShapeList& group : groups.TakeItems()) {
        const bool wanted = !group.empty() && group.First().fTop == top;
        (wanted ? selected : groups).Add(std::move(group));
    }
    return !selected.empty();
}

void GetConductorElementsByName(const TShapeGroupList& groups, std::string_view id, double tolerance,
                                TShapeList& conductors) {
    const int countBefore = conductors.Count();
    for (const TShapeList& group : groups) {
        // The name is put in upper case but `id` is not, so `id` has to come in upper case to
        // match letters.
        if (!group.empty() && Contains(UpperCase(group.First().fListName), id)) {
            AddListsToObjectListFromObjectList(group, conductors);
        }
    }
    // Stroking is given the whole of `conductors`, including lists from before the call, but is
    // skipped when no group matched.
    if (conductors.Count() > countBefore) {
        StrokeObjectListsWithSweepAngle(conductors, 2 * tolerance, kConductorStrokeSweep);
    }
}

// A list named "GND" gives "TopGND" or "BottomGND".
std::string BuildSpecialPcbFeatureName(const TBoardOutlineObjectList& list) {
    return (list.fTop ? "Top" : "Bottom") + list.fListName.str();
}

}  // namespace quorvel
