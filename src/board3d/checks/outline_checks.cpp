/*
 * Checks the outlines of a layer, the board and its components, and repairs some of them. Findings
 * go to the status report as lines, to the message panel as entries that zoom to an object, and to
 * the editor as a selection. The component checks depend on that selection: they run a check and
 * then gather what is selected as the failures. The last two functions clear the outline layer for
 * new objects, after asking the user.
 */
#include "board3d/checks/outline_checks.h"

#include <string>

#include "board/access/board_layers.h"
#include "board/access/changes.h"
#include "board/access/current.h"
#include "board/access/gather.h"
#include "board/access/queries.h"
#include "board/access/selection.h"
#include "board/coordinates.h"
#include "board/outline/board_outline.h"
#include "board/outline/board_shape.h"
#include "board/outline/profile.h"
#include "board3d/report/report_flush.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/list_transforms.h"
#include "host/client/status_bar.h"
#include "host/pcb/board.h"
#include "host/pcb/components.h"
#include "host/pcb/figures.h"
#include "outlining/checks/duplicates.h"
#include "outlining/checks/enclosure.h"
#include "outlining/checks/layer_gaps.h"
#include "outlining/checks/zero_length.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

constexpr double kBoardShapeTolerance = 1000.0;

/// An entry of class "Error" for each object, with the text that `textOf` gives it, or one entry of `noneClass`
/// when there are none.
template <typename TextOf>
void ReportGapObjects(const PrimitiveList& objects, const std::string& noneClass, TextOf textOf,
                      TMessagePanelList& panel) {
    if (objects.empty()) {
        panel.AddEntry(noneClass, {}, kReportLineImage, msg::kNoGapErrors);
    }
    for (const PrimitivePtr& object : objects) {
        panel.AddWithPcbObjectZoom("Error", {}, textOf(object), kErrorLineImage, object, kDefaultZoomBorder);
    }
}

// Gives an empty text for an object that is no component or has no designator, so its panel entry
// is still made.
std::string DesignatorOf(const PrimitivePtr& object) {
    const auto component = As<IPCB_Component>(object);
    const TextPtr designator = component ? component->Name() : nullptr;
    return designator ? designator->GetState_Text() : std::string();
}

// Objects without length go first, so the search for duplicates does not meet them. The list is
// there for the call alone; its content is not used.
void RemoveZeroLengthAndDuplicateObjects(const BoardPtr& board, TV7_Layer layer) {
    CheckZeroLengthObjects(board, layer, /*remove=*/true, kZeroLengthTolerance);
    TStringList ignored;
    DeleteDuplicateTracksAndArcs(board, layer, ignored);
}

std::string ComponentOutlineLayerLine(const BoardPtr& board, const Board3DSettings& settings) {
    return msg::kComponentOutlineLayer + GetLayerName(board, settings.FCompOutLineLayer);
}

// Nothing when component outlines are switched off in the settings; the checks then get no layer
// from here.
std::optional<TV7_Layer> ComponentOutlineLayer(const Board3DSettings& settings) {
    return settings.FDoCompOutlines ? std::optional(settings.FCompOutLineLayer) : std::nullopt;
}

std::string ObjectsOnLayerQuestion(int count, const std::string& layerName) {
    return "There are " + std::to_string(count) + " objects on " + layerName + kBoxLineBreak +
           "All the Tracks, Arcs, Fills and Regions on this layer will be deleted." + kBoxLineBreak +
           "The updated board outline objects will be placed on this layer" + kBoxLineBreak + "Exit now?";
}

}  // namespace

bool CheckLayerForErrors(const BoardContext& context, TV7_Layer layer, bool fix, Board3DReports& reports) {
    // An unset layer stands for mechanical layer 1. This is settled first because the report, the
    // removal and the gap search all use the layer.
    if (layer == TV7_Layer{}) {
        layer = MechanicalLayer(1);
    }
    const std::string layerText = LayerText(layer);
    reports.FStatusReportList.Add(msg::kCheckingLayer + layerText);
    // A layer without objects gives false, the same result as gaps that remain; the report line
    // tells the two apart.
    if (!LayerHasPrimitives(context.FBoard, layer)) {
        reports.FStatusReportList.Add("No elements on Layer : " + layerText);
        return false;
    }
    // Clearing out comes before the gap search, which then works on the objects that stay.
    if (fix) {
        RemoveZeroLengthAndDuplicateObjects(context.FBoard, layer);
    }
    TStringList counts;
    PrimitiveList gapObjects;
    // With `fix` false nothing is removed above, and the same flag is passed on to the gap search.
    // The function's result follows gapsRemain, while the report, the panel and the selection
    // follow gapObjects.
    const bool gapsRemain = CloseGapsOnLayer(context.FBoard, layer, fix, kOutlineGapTolerance, counts, gapObjects);
    if (gapObjects.empty()) {
        reports.FStatusReportList.Add("No gap errors on layer : " + layerText);
    }
    for (const PrimitivePtr& object : gapObjects) {
        reports.fMessagePanelMgr.AddWithPcbObjectZoom("Error", {},
                                                      "Gap Error (Double Click on this line to zoom to this object)",
                                                      kOpenOrZoomImage, object, kDefaultZoomBorder);
    }
    SelectPrimitives(gapObjects);
    return !gapsRemain;
}

bool CheckBoardOutlineForErrors(const BoardContext& context, const Board3DSettings& settings, Board3DReports& reports) {
    if (settings.FOutlineLayer != TV7_Layer{}) {
        return CheckLayerForErrors(context, settings.FOutlineLayer, /*fix=*/true, reports);
    }
    // Without an outline layer the board's own outline is rewritten instead, and the result is
    // false whatever came of that.
    RewriteBoardOutlineWithTolerance();
    return false;
}

void CheckAndFixBoardShape(const BoardContext& context) {
    if (!context.FBoard) {
        return;
    }
    TBoardOutlineObjectList outline;
    ConvertBoardOutlineCircles(context.FBoard, outline);
    TBoardOutlineObjectList loops;
    // Grouping the outline into loops is the test itself: when it succeeds at a tolerance of 1000
    // units, 0.1 mil, the user is not asked anything.
    if (MakeListWithTolerance(loops, outline, kBoardShapeTolerance, kBoardShapeTolerance)) {
        return;
    }
    const std::string question =
        std::string("The Board Shape cannot be extruded") + kBoxLineBreak + "do you to correct it?";
    if (!AskYesNo(question, BoxKind::kInformation)) {
        return;
    }
    TBoardOutlineObjectList shape;
    // Reads the outline anew with a tolerance of 4000, four times that of the test, so the repair
    // is more generous than the check. When even this gives no single shape, the board keeps its
    // outline.
    if (GetBoardOutlineAsShape(context.FBoard, kProfileOutlineTolerance, shape)) {
        // The shape is relative to the board's origin and has to be moved into board coordinates
        // before it replaces the outline.
        AddOffsetToList(shape, BoardOrigin(context.FBoard));
        UpdateBoardOutline(context.FBoard, shape);
    }
}

void CheckComponentOutlineFromPcbLib(const Board3DSettings& settings, Board3DReports& reports) {
    const LibraryPtr library = GetCurrentLibrary();
    if (!library) {
        return;
    }
    reports.FStatusReportList.Add(ComponentOutlineLayerLine(library->Board(), settings));
    // Returns the layer that it worked on, so the objects below are gathered from that same layer
    // even when the settings give none.
    const TV7_Layer checked = CheckLibraryComponentOutline(library, ComponentOutlineLayer(settings));
    PrimitiveList open;
    // Whatever is selected after the check is reported as open, so nothing may change the
    // selection between the two calls.
    GetSelectedLibComponentObjectsOnLayer(library->GetState_CurrentComponent(), kTracksAndArcs, checked, open);
    ReportGapObjects(
        open, msg::kPcblibCheckComponentOutline,
        [](const PrimitivePtr&) { return "Component Outline Object with Gap"; }, reports.fMessagePanelMgr);
}

void CheckCompOutlines(const BoardContext& context, const Board3DSettings& settings, Board3DReports& reports) {
    if (!context.FBoard) {
        return;
    }
    reports.FStatusReportList.Add(ComponentOutlineLayerLine(context.FBoard, settings));
    // Selecting is required here: the selected components are collected next as the failing ones,
    // with their designators in the panel text.
    CheckComponentOutlines(context.FBoard, ComponentOutlineLayer(settings), /*select=*/true);
    PrimitiveList failing;
    GetSelectedBoardObjects(context.FBoard, {eComponentObject}, kAllLayers, failing);
    ReportGapObjects(
        failing, msg::kCheckComponentOutline,
        [](const PrimitivePtr& object) { return msg::kComponentOutlineWithGap + DesignatorOf(object); },
        reports.fMessagePanelMgr);
}

std::optional<PrimitiveList> ObjectsToReplaceOnOutlineLayer(const BoardContext& context, Board3DSettings& settings) {
    // An empty list means that there is nothing to replace and the caller can go on; no list at
    // all means that the user chose to exit.
    if (settings.FOutlineLayer == TV7_Layer{} || !context.FBoard) {
        return PrimitiveList{};
    }
    // A layer with this name takes precedence over the setting. The change is made in the caller's
    // settings, so later steps use the same layer.
    if (const std::optional<TV6_Layer> updated = ShowMechanicalLayerByName(context.FBoard, kUpdatedOutlineLayerName)) {
        settings.FOutlineLayer = *updated;
    }
    const TObjectSet kinds = {eArcObject, eTrackObject, eFillObject, eRegionObject};
    PrimitiveList objects = GetBoardObjectsOnLayer(context.FBoard, kinds, settings.FOutlineLayer);
    if (!objects.empty()) {
        const std::string layerName = GetLayerName(context.FBoard, settings.FOutlineLayer);
        // The question ends in "Exit now?", so Yes gives up and No goes on to the deletion that
        // the text announces.
        if (AskYesNo(ObjectsOnLayerQuestion(static_cast<int>(objects.size()), layerName))) {
            SetStatusBarState(kStatusBarClear, {});
            return std::nullopt;
        }
    }
    // Comes after the question, so this switch is not made when the user exits.
    if (!context.FBoard->GetState_LayerIsDisplayed(settings.FOutlineLayer)) {
        context.FBoard->SetState_LayerIsDisplayed(settings.FOutlineLayer, true);
    }
    return objects;
}

bool CheckForObjectsOnOutlineLayer(const BoardContext& context, Board3DSettings& settings) {
    const std::optional<PrimitiveList> objects = ObjectsToReplaceOnOutlineLayer(context, settings);
    // Both tests are needed: the first guards the access to the list, the second avoids a removal
    // without objects.
    if (objects && !objects->empty()) {
        RemoveObjectsFromBoard(context.FBoard, *objects);
    }
    // True also when the layer was empty or none was set; false stands for the user's exit alone.
    return objects.has_value();
}

}  // namespace quorvel
