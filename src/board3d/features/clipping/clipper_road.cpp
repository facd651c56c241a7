/*
 * Turns the board objects of one feature and layer into closed shapes: it gathers their elements,
 * unites the outlines with the polygon clipper, closes the rings and fits arcs. Results are
 * appended to the caller's list, so the count taken before the union marks where this run's shapes
 * begin, and the later steps work from that index. Elements are moved to the wanted origin before
 * the union, and the group's properties are set before closing, because the error entries read the
 * name from the first shape. What goes wrong with a single shape is reported, and the rest carry
 * on.
 */
#include "board3d/features/clipping/clipper_road.h"

#include <string>

#include "board/coordinates.h"
#include "board3d/features/checkboard/check_board.h"
#include "board3d/features/clipping/spatial_union.h"
#include "board3d/features/gather/gather.h"
#include "board3d/features/pipeline/action_data.h"
#include "board3d/features/pipeline/action_tables.h"
#include "board3d/report/lines_to_arcs_report.h"
#include "geometry/arcs/fitting.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/list/deletion.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "geometry/shapes/conversion.h"

namespace quorvel {
namespace {

// In editor units. A gap the size of a dropped line, at most 500, stays within the 1000 allowed
// when a shape is closed.
constexpr double kShortestShapeLine = 500.0;
constexpr double kCloseTolerance = 1000.0;
constexpr double kArcTolerance = 100.0;

bool IsTextShape(const TBoardOutlineObjectList& shape) {
    return shape.fAttributeName == kStrokeFontShapeId || shape.fAttributeName == kTrueTypeFontShapeId;
}

/// Shapes that are finished already: they are not united with the others.
bool IsFinishedShape(const TBoardOutlineObjectList& list) {
    return list.fAttributeName == kPolygonShapeId || list.fAttributeName == kTrueTypeFontShapeId ||
           list.fAttributeName == kSketchTextId || list.fAttributeName == kStrokeFontShapeId ||
           list.fAttributeName == kRegionWithHoleId || list.fIsVudedoTearDropElement;
}

/// Where an entry about a list zooms: the middle of its box, in board coordinates.
Point ZoomPoint(const FeatureState& state, const TBoardOutlineObjectList& list, bool relativeToOrigin) {
    // The origin is added back when the shapes were made relative to it, since the zoom works in
    // board coordinates: a middle at x 1000.4 with the origin at 50000 zooms to 51000.
    const Point centre = GetBoundingRectangle(list).Centre();
    const Point origin = relativeToOrigin ? BoardOrigin(state.context.FBoard) : Point{};
    return {RoundHalfEven(centre.x + origin.x), RoundHalfEven(centre.y + origin.y)};
}

void AddShapeEntry(FeatureState& state, const std::string& text, const TBoardOutlineObjectList& list,
                   bool relativeToOrigin) {
    state.reports.fMessagePanelMgr.AddWithPcbZoom("Error", "", "", text, 12, ZoomPoint(state, list, relativeToOrigin),
                                                  kShapeFailureZoomSize);
}

/// Unites the elements' outlines into `shapes`, after the finished ones. True when there are shapes.
bool UniteElements(FeatureState& state, const std::string& featureName, TShapeList elements, bool relativeToOrigin,
                   TShapeList& shapes) {
    // Finished shapes bypass the clipper and are appended behind the united ones. The group's
    // first shape, which later carries its properties, is thus a united one whenever the union
    // gives any.
    TShapeList finished;
    TShapeList outlines;
    for (TBoardOutlineObjectList& list : elements) {
        (IsFinishedShape(list) ? finished : outlines).Add(std::move(list));
    }
    ErrorLineSink sink(state.reports, featureName + " : ");
    UnitedOutlines united = UniteOutlinesInBatches(std::move(outlines), sink);
    if (united.failedBatches > 0) {
        state.reports.FErrorReportList.Add("Failed to unite the outlines of : " + featureName + " | " +
                                           std::to_string(united.failedBatches) + " groups kept as they are");
    }
    // An element without an outline costs one entry, not the run: the others have been united
    // without it.
    for (const TBoardOutlineObjectList& left : united.leftOut) {
        AddShapeEntry(state, "No outline for an element of : " + featureName, left, relativeToOrigin);
    }
    shapes.Append(std::move(united.shapes));
    shapes.Append(std::move(finished));
    return !shapes.empty();
}

// The group's properties are put on its first shape alone. Code that needs them must read them
// there, as GetOutlineListPolygonClipper does, and must keep that shape first.
void SetGroupProperties(const OutliningActionData& data, TBoardOutlineObjectList& first) {
    first.fListName = data.FeatureName;
    first.fTop = data.Top;
    first.fBodyHeight = data.Thickness;
    first.fOffSet = data.Offset;
    first.fColour = data.aColour;
    first.fExtrudeSingleDir = true;
    // A bottom feature, with Top false, extrudes the opposite way from a top one.
    first.fReverseExtrudeDir = !data.Top;
}

void CloseAndFitShapes(FeatureState& state, TShapeList& shapes, int first, TV7_Layer layer, bool relativeToOrigin) {
    const std::string groupName(shapes[first].fListName);
    // Decided once, from the first shape's attribute, for the whole group. Text skips the closing
    // loop but still has its arcs fitted in the second loop.
    const bool text = IsTextShape(shapes[first]);
    for (int i = first; i < shapes.Count(); ++i) {
        TBoardOutlineObjectList& shape = shapes[i];
        if (text) {
            continue;
        }
        DeleteZeroLengthLinesOfRing(shape, kShortestShapeLine);
        // A shape that does not close is reported and kept, and still goes on to arc fitting. The
        // index counts within the group: with `first` at 5, shape 7 is reported as index 2.
        if (!MakeShape(shape, kCloseTolerance)) {
            AddShapeEntry(state,
                          "Close Shape failure : " + std::string(shape.fListName) +
                              " | index : " + std::to_string(i - first) + " |  " + groupName,
                          shape, relativeToOrigin);
        }
    }
    for (int i = first; i < shapes.Count(); ++i) {
        if (!LinesToArcs(shapes[i], kArcTolerance, false)) {
            ReportLinesToArcsFailureWithVuzeze(state.context, state.reports, shapes[i], groupName, layer, i - first,
                                               true);
        }
    }
}

// Merges the group into one copy and moves that copy back to board coordinates, which the check
// board expects. The shapes handed to the caller stay where they are.
void WriteToCheckBoard(FeatureState& state, TOutliningAction action, TV7_Layer layer, const TShapeList& shapes,
                       int first, bool relativeToOrigin) {
    TBoardOutlineObjectList copy;
    for (int i = first; i < shapes.Count(); ++i) {
        AddDataFromList(copy, shapes[i]);
    }
    if (relativeToOrigin) {
        AddOffsetToList(copy, BoardOrigin(state.context.FBoard));
    }
    WriteListToPcbForOutliningCheck(state, action, layer, copy, true);
}

}  // namespace

bool GetOutlineListsUsingPolygonClipper(FeatureState& state, TOutliningAction action, bool top, bool verify,
                                        bool relativeToOrigin, TShapeList& returnShapes, TV7_Layer layer) {
    (void)verify;  // The clipper needs no separate check run.
    if (layer == eV6_NoLayer) {
        return false;
    }
    TOutliningAction base = SideSpecificAction(action, top);
    OutliningActionData data{.Layer = layer};
    GetDataFromOutliningAction(state.colours, state.thicknesses, base, data);
    TShapeList elements;
    GetElementsFromPcb(state, base, data.Top, layer, elements);
    if (elements.empty()) {
        // A solder mask without openings is a result in its own right, so it gives a named empty
        // list and true. For other features, no elements means there is nothing to build, and the
        // answer is false.
        if (base != olSOLDERMASK) {
            return false;
        }
        TBoardOutlineObjectList empty;
        empty.fListName = data.FeatureName;
        empty.fTop = top;
        returnShapes.Add(std::move(empty));
        return true;
    }
    // Done before the union so that uniting, closing and fitting share one frame. The same flag
    // goes to the error entries and the check board, which use it to undo the shift; the two must
    // agree.
    if (relativeToOrigin) {
        for (TBoardOutlineObjectList& list : elements) {
            MakeRelativeToOrigin(state.context.FBoard, list);
        }
    }
    const int first = returnShapes.Count();
    if (!UniteElements(state, data.FeatureName, std::move(elements), relativeToOrigin, returnShapes)) {
        return false;
    }
    SetGroupProperties(data, returnShapes[first]);
    CloseAndFitShapes(state, returnShapes, first, layer, relativeToOrigin);
    if (state.settings.FKeepTempPcb) {
        WriteToCheckBoard(state, base, layer, returnShapes, first, relativeToOrigin);
    }
    return true;
}

void GetOutlineListPolygonClipper(FeatureState& state, TOutliningAction action, bool verify,
                                  TBoardOutlineObjectList& list) {
    TOutliningAction sided = action;
    OutliningActionData data;
    // Read here for the layer of the action's row, which the call below needs. If that call gives
    // nothing, `list` is left untouched.
    GetDataFromOutliningAction(state.colours, state.thicknesses, sided, data);
    TShapeList shapes;
    if (!GetOutlineListsUsingPolygonClipper(state, action, true, verify, true, shapes, data.Layer) || shapes.empty()) {
        return;
    }
    // The group's properties sit on the first shape, so they are taken while the shapes are still
    // separate lists.
    AddListProperties(list, shapes.First());
    ExtractObjectsFromObjectLists(list, shapes, kCloseTolerance);
}

}  // namespace quorvel
