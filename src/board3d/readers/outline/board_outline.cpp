#include "board3d/readers/outline/board_outline.h"

#include <span>
#include <utility>

#include "board/access/board_layers.h"
#include "board/outline/profile.h"
#include "board3d/checks/outline_checks.h"
#include "board3d/checks/shape_checks.h"
#include "board3d/readers/outline/layer_objects.h"
#include "geometry/arcs/fitting.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"

namespace quorvel {
namespace {

constexpr char kBoardShapeForErrors[] =
    "Board Shape used to create the Board Outline  - there are errors on the Board Outline Layer";

bool HasOutlineLayer(const BoardReader& reader) {
    return reader.settings.FOutlineLayer != TV7_Layer{};
}

bool OutlineLayerPasses(const BoardReader& reader) {
    return CheckBoardOutlineForErrors(reader.context, reader.settings, reader.reports);
}

void ReportUsingOutlineLayer(const BoardReader& reader) {
    reader.reports.FStatusReportList.Add(" Using " + GetLayerName(reader.Board(), reader.settings.FOutlineLayer) +
                                         " to create the Board Outline");
}

/// True when the board outline, the first shape, and the cut-outs after it each bound an area; else error lines name
/// those that do not.
bool BoundsAreas(const BoardReader& reader, std::span<const TBoardOutlineObjectList> profile) {
    return ReportShapeFaults(reader.reports, profile, ProfileShapeNames(profile, true)).empty();
}

/// The loops of the outline layer; `list` is left alone when they do not all close.
bool OutlineLayerLoops(const BoardReader& reader, TBoardOutlineObjectList& list) {
    TBoardOutlineObjectList loops;
    if (!ProcessBoardOutlineAndCutOutsFromMechLayer(reader, reader.settings.FOutlineLayer, loops)) {
        return false;
    }
    MoveObjectsFromList(list, loops);
    return true;
}

}  // namespace

void SetBoardBodyProperties(const BoardReader& reader, std::string_view name, TBoardOutlineObjectList& list) {
    list.fListName = name;
    list.fOffSet = 0.0;
    list.fBodyHeight = reader.thicknesses.fBoardThicknessInPcbUnits;
    list.fColour = reader.colours.fPcbColour;
    list.fReverseExtrudeDir = true;
}

void SetBoardOutlineProperties(const BoardReader& reader, TBoardOutlineObjectList& list) {
    SetBoardBodyProperties(reader, "BoardOutline", list);
}

bool GetBoardShapeAndAllCutOuts(const BoardReader& reader, TBoardOutlineObjectList& list) {
    TShapeList profile;
    if (GetBoardProfileLists(reader.Board(), reader.settings.fCutOutlinesToArcs, profile)) {
        const bool sound = BoundsAreas(reader, profile);
        // Each cut-out becomes a loop of its own, as on the outline layer's road, so that it stays a hole.
        TBoardOutlineObjectList loops;
        MoveObjectsFromLists(loops, profile);
        MoveObjectsFromList(list, loops);
        return sound;
    }
    TBoardOutlineObjectList inOne;
    GetBoardOutlineAndCutoutsInOne(reader.Board(), inOne);
    MoveObjectsFromList(list, inOne);
    reader.reports.FErrorReportList.Add(
        "Board Outline may have Gap errors, extrusion may fail - use the Check Outline command to fix it");
    return false;
}

bool GetBoardShapeAndAllCutOutShapes(const BoardReader& reader, TShapeList& lists) {
    TShapeList profile;
    const bool closed = GetBoardProfileLists(reader.Board(), reader.settings.fCutOutlinesToArcs, profile);
    if (!closed) {
        reader.reports.FErrorReportList.Add("Failed to get closed board shape");
    }
    const bool sound = closed && BoundsAreas(reader, profile);
    lists.Append(std::move(profile));
    return sound;
}

void GetBoardOutlineData(const BoardReader& reader, TBoardOutlineObjectList& list, bool /*fillsAsRectangles*/) {
    if (!HasOutlineLayer(reader)) {
        GetBoardShapeAndAllCutOuts(reader, list);
    } else if (OutlineLayerPasses(reader)) {
        ReportUsingOutlineLayer(reader);
        if (!OutlineLayerLoops(reader, list)) {
            GetBoardShapeAndAllCutOuts(reader, list);
        }
    } else {
        reader.reports.FErrorReportList.Add(kBoardShapeForErrors);
        GetBoardShapeAndAllCutOuts(reader, list);
    }
    if (list.empty() && !HasOutlineLayer(reader)) {
        reader.reports.FStatusReportList.Add("No objects on found on Board Outline layer - Board Shape used");
        GetBoardShapeAndAllCutOuts(reader, list);
    }
    SetBoardOutlineProperties(reader, list);
}

bool GetBoardOutlineExt(const BoardReader& reader, TBoardOutlineObjectList& list) {
    TBoardOutlineObjectList outline;
    bool closed = false;
    // The outline layer's road leaves out the shapes that bound no area itself; the board shape is checked here.
    bool checked = false;
    if (!HasOutlineLayer(reader)) {
        closed = GetBoardOutlineAsShape(reader.Board(), kProfileOutlineTolerance, outline);
    } else if (!OutlineLayerPasses(reader)) {
        reader.reports.FErrorReportList.Add(std::string(kBoardShapeForErrors) + " | " +
                                            GetLayerNameOfCurrentBoard(reader.settings.FOutlineLayer));
        closed = GetBoardOutlineAsShape(reader.Board(), kProfileOutlineTolerance, outline);
    } else {
        closed = GetBoardOutlineShapeFromBoardOutlineLayer(reader, outline);
        checked = true;
    }
    if (!closed) {
        reader.reports.FErrorReportList.Add("Failed to close board outline");
    } else if (!checked) {
        closed = BoundsAreas(reader, std::span(&outline, 1));
    }
    if (!LinesToArcs(outline, kShapeTolerance, false)) {
        reader.reports.FErrorReportList.Add("lines to arcs failed for board outline");
    }
    MoveObjectsFromList(list, outline);
    return closed;
}

bool GetBoardOutlineOnlyAndScale(const BoardReader& reader, double scaleFactor) {
    TBoardOutlineObjectList outline;
    if (!GetBoardOutlineExt(reader, outline)) {
        return false;
    }
    outline.fBodyHeight = reader.thicknesses.fBoardThicknessInPcbUnits;
    ApplyFactor(outline, scaleFactor);
    if (TMultiLayerObjectList* stack = reader.Stack()) {
        AddFromList(stack->fPcbProfile, outline);
    }
    return true;
}

bool GetBoardOutlineShapeData(const BoardReader& reader, TShapeList& lists) {
    const int before = lists.Count();
    if (!HasOutlineLayer(reader)) {
        GetBoardShapeAndAllCutOutShapes(reader, lists);
    } else if (!OutlineLayerPasses(reader)) {
        reader.reports.FErrorReportList.Add(kBoardShapeForErrors);
        GetBoardShapeAndAllCutOutShapes(reader, lists);
    } else {
        ReportUsingOutlineLayer(reader);
        TBoardOutlineObjectList elements;
        GetShapeDataFromPcb(reader, elements, reader.settings.FOutlineLayer, false, false);
        ClosedShapesOnly(reader, std::move(elements), GetLayerName(reader.Board(), reader.settings.FOutlineLayer),
                         lists);
    }
    if (lists.Count() == before) {
        return false;
    }
    SetBoardOutlineProperties(reader, lists[before]);
    return true;
}

}  // namespace quorvel
