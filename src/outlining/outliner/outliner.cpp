/*
 * Runs an outlining job from the source board to the finished result. OutlineUsingAdPolygons
 * prepares the names, creates and opens the temporary board, lets OutlineLayerUsingPolygonPour do
 * the work there, and then closes the board or labels it and leaves it open. Polygon runs read the
 * shapes straight from the source, while other actions copy the feature, pour round it and pass
 * the pour on to be finished. The run object carries the boards, options and result lists through
 * all these steps. Split planes take a shorter way that draws a given outline and captures
 * nothing.
 */
#include "outlining/outliner/outliner.h"

#include <fmt/core.h>

#include <chrono>
#include <string>

#include "board/access/board_layers.h"
#include "board/access/changes.h"
#include "board/access/queries.h"
#include "board/coordinates.h"
#include "board/create/placing.h"
#include "board/outline/board_shape.h"
#include "board/planes/polygon_shapes.h"
#include "board/rules/rules.h"
#include "geometry/assembly/gap_errors.h"
#include "geometry/assembly/shapes.h"
#include "geometry/list/moving.h"
#include "host/pcb/pcb.h"
#include "outlining/checks/passes.h"
#include "outlining/checks/zero_length.h"
#include "outlining/outliner/error_report.h"
#include "outlining/outliner/feature_copy.h"
#include "outlining/outliner/finishing.h"
#include "outlining/outliner/pour_harvest.h"
#include "outlining/outliner/temporary_board.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"
#include "shell/workspace/documents.h"

namespace quorvel {
namespace {

using Clock = std::chrono::steady_clock;

// Keeps the pour's border clear of the feature on each side. Border tracks are later deleted by
// comparing coordinates with the frame, so an edge of the feature must not lie on the same line.
constexpr double kPourMargin = 100.0 * kCoordsPerMil;
constexpr double kSplitPlaneElementWidth = 5.0 * kCoordsPerMil;
constexpr char kBoardShapeNotCopied[] =
    "Failed to copy board shape to the temp. pcb - copy the Board Shape to a Mech layer,  check and fix";

// True means that the layer qualified, not that a shape closed: with open shapes only, nothing is
// added to the run's shapes and the result is still true.
bool OutlinePolygons(const OutliningRun& run) {
    if (!FirstPolygonOfLayerIsSolid(run.source, run.options.featureLayer)) {
        return false;
    }
    TShapeList lists;
    const bool anyClosed = GetPolygonOutlineLists(run.source, run.options.featureLayer, lists);
    // Has to happen before the lists are made relative to the origin below, as they are drawn here
    // with the source's own coordinates.
    if (run.options.keepTemporaryBoard) {
        PlaceOutlineListsOnBoard(run.temporary, lists, {run.options.outlineLayer, kShapeLineWidth},
                                 /*addOrigin=*/false);
    }
    if (anyClosed) {
        // The list of gap errors, if there is one, is shifted and handed over together with the
        // closed shapes.
        for (TBoardOutlineObjectList& list : lists) {
            MakeRelativeToOrigin(run.source, list);
        }
        MoveObjectsFromListsToLists(lists, run.shapes);
    }
    return true;
}

/// Null when the editor makes no polygon, or no rule, without which the pour would keep the editor's own clearance.
PolygonPtr PourRoundCopies(const OutliningRun& run) {
    const TCoordRect covered = GetEnclosingRectangle(ObjectsOnLayer(run.temporary, kAllObjects, kWorkLayer));
    // Copies that reach from x = 2000 to 3000 mil give a pour from 1900 to 3100 mil.
    const TCoordRect area = {RoundToCoord(covered.Left - kPourMargin), RoundToCoord(covered.Bottom - kPourMargin),
                             RoundToCoord(covered.Right + kPourMargin), RoundToCoord(covered.Top + kPourMargin)};
    ShowDocumentByPath(run.temporary->GetState_FileName());
    // Rules already on the board go first, so that the clearance rule created next is the only one
    // the pour obeys.
    RemoveAllRulesFromBoard(run.temporary);
    if (!CreateOutliningClearanceRule(run.temporary)) {
        return nullptr;
    }
    SetStatusBarState(kStatusBarText, msg::kCreatingOutlines);
    // Clears the status text on each way out, also when creating the polygon throws.
    const ScopeExit clearText([] { SetStatusBarState(kStatusBarClear, {}); });
    return CreatePourPolygon(run.temporary, kWorkLayer, area, run.options.solidPolygons);
}

bool OutlineByPouring(const OutliningRun& run) {
    PrimitiveList texts;
    CopyObjectsToTempBoard({run.source, run.temporary, run.options.featureLayer, kWorkLayer}, run.options.action,
                           run.options.padsWithTracks, texts);
    // Texts are listed and not copied, so a feature of texts alone leaves the work layer empty and
    // must still go on.
    if (!LayerHasFigures(run.temporary, kWorkLayer) && texts.empty()) {
        run.messages.Add(msg::kNoObjectsToOutlineFor + run.groupName);
        return true;
    }
    if (const int count = DeleteZeroLengthObjects(run.temporary, kWorkLayer, /*remove=*/true, kZeroLengthTolerance)) {
        run.messages.Add("Deleted zero length elements before polygon pour : " + std::to_string(count));
    }

    PolygonPtr polygon;
    // Asked again because the deletion above may have emptied the layer. The polygon then stays
    // null, which from here on means that there was nothing to pour; a pour that failed has
    // already returned.
    if (LayerHasFigures(run.temporary, kWorkLayer)) {
        polygon = PourRoundCopies(run);
        if (!polygon) {
            run.messages.Add(msg::kOutliningProblemsFor + run.groupName);
            return false;
        }
    }
    if (!texts.empty()) {
        run.messages.Add(msg::kTextObjectsPlacedAsSketchText + std::to_string(texts.Count()));
    } else if (!polygon) {
        // Neither texts nor a pour: everything copied had zero length, which counts as success.
        return true;
    }
    return run.options.solidPolygons ? OutlineUsingPolygonClipper(run, texts)
                                     : CloseOutlineGapsInStages(run, polygon, texts);
}

// The board is closed only after a success that need not keep it. After a failure, or when it is
// to be kept, it is labelled with the names of source and feature instead.
void ReportAndReleaseBoard(const OutliningRun& run, bool success) {
    const OutliningOptions& options = run.options;
    if (!success) {
        ReportOutliningErrorsToPanel(run.source, run.temporary, options.outlineLayer, run.messages);
    } else if (options.verify) {
        run.messages.Add(msg::kNoGapErrorsFor + GetLayerName(run.source, LegacyLayerOrNone(options.featureLayer)));
    }
    if (success && !options.keepTemporaryBoard) {
        CloseTempOutlineBoard(run);
    } else {
        AddTempBoardNameTexts(run.temporary, run.source->GetState_FileName(), run.featureName, options.parameterText,
                              options.outlineLayer);
    }
}

bool OutlineOnTemporaryBoard(OutliningRun& run) {
    const std::string path = run.folder + run.fileName;
    if (!CreatePcbFreeDocument(path)) {
        return false;
    }
    // Declared outside the try block, so after an error the temporary document is closed first and
    // the source is shown after that. It is not needed earlier, as a document that could not be
    // created leaves nothing to switch back from.
    const ScopeExit showSource([&] { ShowDocumentByPath(run.source->GetState_FileName()); });
    try {
        run.temporary = SwitchToTempOutlineBoard(path);
        if (!run.temporary) {
            return false;
        }
        // Not fatal: without the board shape the run goes on and only a message tells of it.
        if (!SetBoardOriginAndOutline(run.source, run.temporary, /*makeCutouts=*/false)) {
            run.messages.Add(kBoardShapeNotCopied);
        }
        const bool success = OutlineLayerUsingPolygonPour(run);
        ReportAndReleaseBoard(run, success);
        return success;
    } catch (...) {
        // Only an exception closes the board here; an ordinary false leaves it open with the
        // objects at fault.
        CloseDocumentQuietly(path);
        throw;
    }
}

void DrawSplitPlanes(const BoardPtr& board, const BoardPtr& temporary, const OutliningOptions& options,
                     const TBoardOutlineObjectList& outline) {
    if (!SetBoardOriginAndOutline(board, temporary, /*makeCutouts=*/false)) {
        ShowMessage(kBoardShapeNotCopied);
    }
    TShapeList shapes;
    CreateShapes(outline, kShapeTolerance, kShapeTolerance, shapes);
    PlaceOutlineListsOnBoard(temporary, shapes, {eV6_TopLayer, kShapeLineWidth}, /*addOrigin=*/false);
    AddTempBoardNameTexts(
        temporary, board->GetState_FileName(),
        BuildFeatureName(board, options.featureLayer, options.action, options.featureText, options.upper),
        options.parameterText, OutlineLayerOrDefault(options.outlineLayer));
}

}  // namespace

bool OutlineUsingAdPolygons(const BoardPtr& source, const OutliningOptions& options, TBoardOutlineObjectList& outline,
                            TStringList& messages, TShapeList& shapes) {
    const Clock::time_point start = Clock::now();
    if (IsOutlineBoardWithPcbDocText(source)) {
        CloseDocumentAndConfirm(source->GetState_FileName());
        messages.Add(msg::kCannotRunCheckForOutlining);
        return false;
    }
    OutliningRun run = {source, options, outline, messages, shapes};
    // Both early ways out, this one and the refusal above, return before the elapsed time is
    // reported.
    if (!PrepareTempOutlineBoard(run) || run.fileName.empty()) {
        return false;
    }
    const bool success = OutlineOnTemporaryBoard(run);

    // Splits the time into whole units without leading zeros: 3725.8 seconds read 1:2:5.
    const std::chrono::hh_mm_ss elapsed(Clock::now() - start);
    messages.Add(fmt::format("{}{} {}:{}:{}", msg::kElapsedTimeForOutlining, run.groupName, elapsed.hours().count(),
                             elapsed.minutes().count(), elapsed.seconds().count()));
    return success;
}

void OutlineSplitPlanesUsingAdPolygons(const BoardPtr& board, const OutliningOptions& options,
                                       TBoardOutlineObjectList& outline) {
    const std::string name = GetLayerGroupName(board, options.featureLayer, options.action).fileName;
    // Changes the caller's own elements, and does so before the checks below, so the new width
    // stays even if nothing is drawn.
    for (TOutlineObject& element : outline) {
        element.WidthOrHeight = kSplitPlaneElementWidth;
    }
    // Must come before the closing below: if the name were that of the board's own file, the board
    // itself would be closed.
    if (!board || name.empty() || IsFileOfBoard(name, *board)) {
        return;
    }
    // A document left open under this name by an earlier call makes way for the new one.
    CloseDocumentQuietly(name);
    if (!CreatePcbFreeDocument(name)) {
        return;
    }
    try {
        if (const BoardPtr temporary = SwitchToTempOutlineBoard(name)) {
            DrawSplitPlanes(board, temporary, options, outline);
        }
    } catch (...) {
        CloseDocumentQuietly(name);
        throw;
    }
}

bool OutlineLayerUsingPolygonPour(const OutliningRun& run) {
    // Lives until the function returns, so the rule check rests during copying, pouring and
    // finishing alike.
    const OnlineDrcPause pause;
    const bool success = run.options.action == olPOLYGONS ? OutlinePolygons(run) : OutlineByPouring(run);
    ShowOutlineLayerOnTempBoard(run.temporary, run.options.outlineLayer);
    return success;
}

bool FirstPolygonOfLayerIsSolid(const BoardPtr& board, TV7_Layer layer) {
    return FirstPolygonHasHatchStyle(board, LegacyLayerOrNone(layer), /*solid=*/true);
}

// With three shapes of which one, of four elements, stays open, `lists` gains the two closed
// shapes and then one list with those four elements, and the result is true. If none closes, it
// gains the gap list alone and the result is false.
bool GetPolygonOutlineLists(const BoardPtr& board, TV7_Layer layer, TShapeList& lists) {
    TBoardOutlineObjectList gaps;
    // Marked as a gap list before it is filled; elements of different open shapes end up in it
    // together.
    AssignAsGapErrorList(gaps);
    TShapeList shapes;
    GetPolygonShapesOfLayer(board, layer, shapes);

    bool anyClosed = false;
    for (TBoardOutlineObjectList& shape : shapes) {
        if (MakeShape(shape, kShapeTolerance)) {
            shape.fIsVudedoPolygon = true;
            MoveSelfToLists(shape, lists);
            anyClosed = true;
        } else {
            AddDataFromList(gaps, shape);
        }
    }
    if (!gaps.empty()) {
        lists.Add(std::move(gaps));
    }
    return anyClosed;
}

}  // namespace quorvel
