/*
 * Sorts feature groups by board side and merges the copper of each side into one group.
 * CombineCopperFeatures takes the groups out of the list and runs GetTopOrBottomShapes for the top
 * and then the bottom; that pulls out the side's groups and has copies of their pads, vias and
 * tracks united. Polygon shapes, when included, are gathered separately and put ahead of the
 * united copper without being clipped against it. The kind of a group is read from the name of its
 * first list. When a side fails, its groups are put back and an error line goes to the state's
 * reports.
 */
#include "board3d/features/combine/copper_combining.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/text/fields.h"
#include "base/text/text.h"
#include "board3d/features/areas/arc_refitting.h"
#include "board3d/features/areas/area_clipping.h"
#include "board3d/features/pipeline/group_report.h"
#include "geometry/arcs/stroking.h"
#include "geometry/grouping/by_attribute.h"
#include "geometry/list/moving.h"

namespace quorvel {
namespace {

// In editor units, where 100 is 0.01 mil, so arcs of polygons are stroked to within 0.2 mil.
constexpr double kPolygonStrokeTolerance = 2000.0;
constexpr std::array<std::string_view, 3> kCopperKinds = {"PAD", "VIA", "TRA"};

// The first list speaks for the whole group. An empty group gives an empty name, which matches
// none of the kinds.
std::string UpperName(const TShapeList& group) {
    return group.empty() ? std::string() : UpperCase(group.First().fListName);
}

/// Copies of the shapes of the pad groups, then the via groups, then the track groups, each group once.
TShapeList CopperShapes(const TShapeGroupList& groups) {
    // A name may contain more than one of the kinds. A group named "PAD_TRACKS" is taken in the
    // "PAD" pass, and this flag keeps the "TRA" pass from adding its shapes a second time.
    std::vector<bool> taken(groups.size(), false);
    TShapeList shapes;
    for (const std::string_view kind : kCopperKinds) {
        for (int i = 0; i < groups.Count(); ++i) {
            if (!taken[i] && ContainsText(UpperName(groups[i]), kind)) {
                taken[i] = true;
                AddListsToObjectListFromObjectList(groups[i], shapes);
            }
        }
    }
    return shapes;
}

/// The union of `shapes`, with the first one's properties and arcs fitted.
std::optional<TShapeList> United(FeatureState& state, const TShapeList& shapes) {
    // This text stands when the conversion succeeds but the union fails; ToAreaPolygons gets its
    // address so that it can give a reason of its own. `shapes` must not be empty, because First()
    // is read on both paths; CombineCopper checks that before the call.
    std::string failure = "the polygon clipper failed";
    const std::optional<AreaPolygons> area = ToAreaPolygons(shapes, &failure);
    const std::optional<std::vector<ClipperPolygons>> batches = area ? UniteInBatches(*area) : std::nullopt;
    if (!batches) {
        state.reports.FErrorReportList.Add("Failed to unite " + std::string(shapes.First().fListName.str()) + " : " +
                                           failure);
        return std::nullopt;
    }
    TShapeList united;
    for (const ClipperPolygons& batch : *batches) {
        AppendAreaPieces(batch, shapes.First(), united);
    }
    RefitArcs(united);
    GiveFirstListProperties(shapes.First(), united);
    return united;
}

bool CombineCopper(FeatureState& state, TShapeGroupList& lists) {
    const TShapeList shapes = CopperShapes(lists);
    if (shapes.empty()) {
        return false;
    }
    std::optional<TShapeList> united = United(state, shapes);
    // A union can succeed and still yield no pieces, which counts as a failure too. `lists` is not
    // touched until after this test, so the caller keeps its groups on each false return.
    if (!united || united->empty()) {
        return false;
    }
    lists.Clear();
    lists.Add(std::move(*united));
    return true;
}

// A failure does not end the loop, and the list concerned stays in `lists`. The error line carries
// the name of the first list, so it is the zero-based index that tells which one failed.
void StrokeEach(FeatureState& state, TShapeList& lists, std::string_view what) {
    for (int i = 0; i < lists.Count(); ++i) {
        if (!StrokeArcsWithSweepAngle(lists[i], kPolygonStrokeTolerance, kFeatureChordSweep)) {
            state.reports.FErrorReportList.Add(std::string(what) + lists.First().fListName.str() + " | " +
                                               "Index : " + std::to_string(i));
        }
    }
}

/// The polygon shapes and then the united copper of one side; whichever of the two exists.
std::optional<TShapeList> CombineSideWithPolygons(FeatureState& state, TShapeGroupList& sideGroups) {
    // CombinePolygonShapes clears the groups it is given, while the copper step below still needs
    // them, so the polygons are worked out on copies.
    TShapeGroupList copies;
    for (const TShapeList& group : sideGroups) {
        if (!group.empty()) {
            copies.Add(group);
        }
    }
    TShapeList polygonOutlines;
    const bool polygons = CombinePolygonShapes(state, copies, polygonOutlines);
    // Tested beforehand so that a side with polygons alone is not taken for a failed union. Where
    // copper does exist and cannot be united, the whole side fails, even if its polygons are
    // ready.
    const bool copper = !CopperShapes(sideGroups).empty();
    if (copper && !CombinePcbFeaturesShapesIncludingPolygons(state, sideGroups)) {
        return std::nullopt;
    }
    if (!polygons && !copper) {
        return std::nullopt;
    }
    // Each successful step leaves exactly one group, hence the two First() calls. The polygons go
    // in first, so when there are some it is a polygon shape that NameSide later names.
    TShapeList shapes;
    if (polygons) {
        shapes.Append(std::move(copies.First()));
    }
    if (copper) {
        shapes.Append(std::move(sideGroups.First()));
    }
    return shapes;
}

std::optional<TShapeList> CombineSide(FeatureState& state, bool includePolygons, TShapeGroupList& sideGroups) {
    if (includePolygons) {
        return CombineSideWithPolygons(state, sideGroups);
    }
    if (!CombinePadViaAndTraceShapes(state, sideGroups)) {
        return std::nullopt;
    }
    return std::move(sideGroups.First());
}

// Only the first list of the side is named; the lists after it keep the names they came with.
void NameSide(bool top, TBoardOutlineObjectList& first) {
    const std::string name = TopOrBottomStr(top) + "Conductors";
    first.fListName = name;
    first.fAttributeName = name + "_Attribute";
    first.fParameterValue = "Conductors";
    first.fTop = top;
}

}  // namespace

void CombineCopperFeatures(FeatureState& state, bool includePolygons, TShapeGroupList& lists, int first) {
    TShapeGroupList own;
    while (lists.Count() > first) {
        own.Add(lists.Extract(first));
    }
    // Index 0 is the top and 1 the bottom. The result of GetTopOrBottomShapes is not looked at,
    // since a failed side simply leaves its entry empty and is skipped in the last loop.
    std::array<TShapeList, 2> sides;
    TShapeGroupList uncombined;
    for (const bool top : {true, false}) {
        GetTopOrBottomShapes(state, top, includePolygons, own, sides[top ? 0 : 1]);
        // A side that failed has its groups back; the other side must not take them for its own.
        GetListsByLayer(own, top, uncombined);
    }
    lists.Append(std::move(own));
    lists.Append(std::move(uncombined));
    for (TShapeList& side : sides) {
        if (!side.empty()) {
            ReportShapeObjectLists(side, state.reports);
            lists.Add(std::move(side));
        }
    }
}

bool GetTopOrBottomShapes(FeatureState& state, bool top, bool includePolygons, TShapeGroupList& layerLists,
                          TShapeList& returnLists) {
    if (layerLists.empty()) {
        state.reports.FStatusReportList.Add("No conductor elements on : " + TopOrBottomStr(top));
        return false;
    }
    TShapeGroupList sideGroups;
    std::optional<TShapeList> shapes;
    if (GetListsByLayer(layerLists, top, sideGroups)) {
        // Combining may clear or move from the groups, so a copy is kept to put back if it yields
        // nothing.
        const TShapeGroupList before = sideGroups;
        shapes = CombineSide(state, includePolygons, sideGroups);
        if (!shapes || shapes->empty()) {
            layerLists.Append(before);
            shapes.reset();
        }
    }
    if (!shapes) {
        state.reports.FErrorReportList.Add("Failed to combine " + TopOrBottomStr(top) + " PCB features");
        return false;
    }
    // Must come before the append: that moves the shapes away, and `returnLists` may already begin
    // with lists of something else.
    NameSide(top, shapes->First());
    returnLists.Append(std::move(*shapes));
    return true;
}

bool CombinePadViaAndTraceShapes(FeatureState& state, TShapeGroupList& lists) {
    return CombineCopper(state, lists);
}

bool CombinePcbFeaturesShapesIncludingPolygons(FeatureState& state, TShapeGroupList& lists) {
    return !lists.empty() && CombineCopper(state, lists);
}

bool CombinePolygonShapes(FeatureState& state, TShapeGroupList& lists, TShapeList& polygonOutlines) {
    TShapeList shapes;
    TShapeList holes;
    GetPolygonElements(state, lists, shapes, holes);
    // The groups have been read by now, so they can go, whatever the outcome. Holes without any
    // shape are dropped with them.
    lists.Clear();
    if (shapes.empty()) {
        return false;
    }
    // Copied before the holes are joined and the arcs refitted, so `polygonOutlines` receives the
    // stroked outlines of the shapes alone.
    AddListsToObjectListFromObjectList(shapes, polygonOutlines);
    shapes.Append(std::move(holes));
    RefitArcs(shapes);
    lists.Add(std::move(shapes));
    return true;
}

void GetPolygonElements(FeatureState& state, const TShapeGroupList& lists, TShapeList& shapes, TShapeList& holes) {
    TShapeList polygons;
    for (const TShapeList& group : lists) {
        if (ContainsText(UpperName(group), "POLYGON")) {
            AddListsToObjectListFromObjectList(group, polygons);
        }
    }
    TShapeList newShapes;
    TShapeList newHoles;
    SeparateShapesAndPolygonHoles(polygons, newShapes, newHoles);
    StrokeEach(state, newShapes, "Stroke Arcs failure for polygon shape : ");
    StrokeEach(state, newHoles, "Stroke Arcs failure for polygon holes : ");
    shapes.Append(std::move(newShapes));
    holes.Append(std::move(newHoles));
}

}  // namespace quorvel
