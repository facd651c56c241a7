/*
 * Edits lists of outline elements in place: it reshapes elements, sets their properties, reorders
 * lists or splits one into several. The functions do not call each other and keep no state between
 * calls. The two that filter a list finish choosing before they take anything out, so indices and
 * references hold while in use.
 */
#include "geometry/tracing/tidying.h"

#include <algorithm>

#include "base/text/text.h"
#include "geometry/grouping/by_count.h"
#include "geometry/list/contents.h"
#include "geometry/list/moving.h"
#include "geometry/spatial/point_grid.h"

namespace quorvel {

// The new line is the rectangle's middle line, shortened by half the height at both ends to make
// room for the round ends. With (X1, Y1) as the lower left corner, a rectangle from (0, 0) to (10,
// 4) becomes a line from (2, 2) to (8, 2) of width 4.
void GraphicRectanglesToLines(TBoardOutlineObjectList& list, double minWidth) {
    const auto heightOf = [](const TOutlineObject& element) { return std::abs(element.Y2 - element.Y1); };
    const auto isTall = [&](const TOutlineObject& element) {
        return element.Element == etRectangle && heightOf(element) > minWidth;
    };
    TBoardOutlineObjectList tracks;
    tracks.Reserve(static_cast<int>(std::ranges::count_if(list, isTall)));
    for (const TOutlineObject& element : list) {
        if (isTall(element)) {
            const double half = heightOf(element) / 2.0;
            tracks.AddLine({element.X1 + half, element.Y1 + half}, {element.X2 - half, element.Y1 + half});
            tracks.Last().WidthOrHeight = heightOf(element);
        }
    }
    list.DeleteIf(isTall);
    list.Append(tracks.TakeItems());
}

bool RemoveFloatingLines(TBoardOutlineObjectList& list, double tolerance, TBoardOutlineObjectList& removed) {
    PointGrid starts(tolerance, list.Count());
    PointGrid ends(tolerance, list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        starts.Add(i, list[i].Start());
        ends.Add(i, list[i].End());
    }
    const auto isMetBy = [&](const PointGrid& points, int line) {
        // Both grids hold the line itself, so without this exclusion it would be met by its own
        // ends.
        const auto isAnother = [line](int other) { return other != line; };
        return points.LowestNear(list[line].Start(), isAnother) != kNotFound ||
               points.LowestNear(list[line].End(), isAnother) != kNotFound;
    };
    std::vector<int> floating;
    // Judged against the list as it was on entry: in an open chain of three lines the first goes,
    // but the second stays, since the first still met it.
    for (int i = 0; i + 1 < list.Count(); ++i) {
        if (list[i].Element == etLine && !(isMetBy(starts, i) && isMetBy(ends, i))) {
            floating.push_back(i);
        }
    }
    MoveItemsByIndex(floating, list, removed);
    return !floating.empty();
}

void RotateSketchText(TBoardOutlineObjectList& list, double angle) {
    for (TOutlineObject& element : list) {
        if (element.Element == etText) {
            element.StartAngle += angle;
        }
    }
}

void AssignAllObjectsPlatedPropertyFromListName(TBoardOutlineObjectList& list) {
    const bool plated = !ContainsText(list.fListName, "NONPLATED");
    for (TOutlineObject& element : list) {
        element.Plated = plated;
    }
}

void MoveListToStartofLists(TShapeList& lists, std::string_view name) {
    const int index = GetIndexOfListByName(lists, name);
    if (index != kNotFound) {
        lists.Move(index, 0);
    }
}

bool ExtractIdxElements(TBoardOutlineObjectList& list, TShapeList& runs) {
    const int count = list.Count();
    const bool isLoneCurve = count == 1 && (list.First().Element == etArc || list.First().Element == etCircle);
    if (ContainsLinesOnly(list) || isLoneCurve) {
        MoveSelfToLists(list, runs);
    } else if (count == 1) {
        list.Clear();
    } else {
        const int firstRun = runs.Count();
        for (TOutlineObject& element : list.TakeItems()) {
            // The first test keeps new elements out of lists that `runs` already held. Line, line,
            // arc, line gives three lists of 2, 1 and 1.
            if (runs.Count() == firstRun || runs.Last().Last().Element != element.Element) {
                runs.Add({});
            }
            runs.Last().Add(std::move(element));
        }
    }
    return CountElementsinLists(runs) == count;
}

}  // namespace quorvel
