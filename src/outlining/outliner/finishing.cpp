/*
 * Takes the temporary board after the pour and turns the pour's edge into the outline that the run
 * returns. For an unhatched pour the edge is harvested, cleaned and then joined with growing
 * tolerances, and ReportOutliningResult decides from the gaps left whether texts, retraction and
 * capture follow. For a solid pour the harvest already chains the contours, so only texts, a
 * report and the capture remain. The steps share nothing but the run and the objects on its
 * outline layer, so each works on what the one before left there, and capture has to come last.
 */
#include "outlining/outliner/finishing.h"

#include "board/access/gather.h"
#include "board/access/processes.h"
#include "board/capture/objects.h"
#include "board/capture/primitives.h"
#include "board/create/placing.h"
#include "board/create/primitives.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/list/moving.h"
#include "host/pcb/areas.h"
#include "outlining/checks/arc_cleanup.h"
#include "outlining/checks/duplicates.h"
#include "outlining/checks/enclosure.h"
#include "outlining/checks/gradients.h"
#include "outlining/checks/hole_trimming.h"
#include "outlining/checks/layer_gaps.h"
#include "outlining/checks/zero_length.h"
#include "outlining/outliner/pour_harvest.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

// 10000 units make a mil, so the three passes bridge 0.1, 0.2 and 0.3 mil.
constexpr TCoord kFirstGapTolerance = 1000;
constexpr TCoord kSimpleGapTolerance = 2000;
constexpr TCoord kModerateGapTolerance = 3000;
constexpr double kSmallArcSweep = 45.0;

bool IsOuterCopper(TV7_Layer layer) {
    return layer == eV6_TopLayer || layer == eV6_BottomLayer;
}

// Action and layer must both fit: overlay text outlined on another layer does not get the pass
// that deletes small arcs.
bool IsOverlayText(const OutliningOptions& options) {
    return options.action == olOVERLAYTEXT &&
           (options.featureLayer == eV6_TopOverlay || options.featureLayer == eV6_BottomOverlay);
}

void CaptureOutline(const OutliningRun& run) {
    CaptureObjectsOfLayer(run.temporary, run.options.outlineLayer, /*relativeToOrigin=*/true, run.outline);
}

/// False when there is no edge.
bool HarvestEdge(const OutliningRun& run, const PolygonPtr& polygon) {
    // The copies that the pour flowed round go first, because the harvest takes every track and
    // arc of the work layer and would mix them with the pour's edge.
    ClearTempBoardFreeObjects(run.temporary);
    if (!polygon) {
        return false;
    }
    // Read before the harvest, which removes the polygon from the board; the border tracks are
    // recognised by this frame afterwards.
    const TCoordRect frame = polygon->BoundingRectangle();
    if (!HarvestPourOutline(run.temporary, run.source, run.options.featureLayer, run.options.outlineLayer)) {
        return false;
    }
    DeletePolygonBorderObjects(run.temporary, frame, run.options.outlineLayer);
    RunZoomRedraw();
    return true;
}

void CleanEdge(const OutliningRun& run) {
    const TV7_Layer layer = run.options.outlineLayer;
    CheckZeroLengthObjects(run.temporary, layer, /*remove=*/true, kZeroLengthTolerance);
    DeleteDuplicateTracksAndArcs(run.temporary, layer, run.messages);
    MergeSameRadiusSameOriginArcs(run.temporary, layer, run.messages);
    // Overlapping arcs are deleted only where the source has teardrops on the feature's own outer
    // layer; elsewhere they stay.
    if (IsOuterCopper(run.options.featureLayer) &&
        BoardHasTeardrops(run.source, {LegacyLayerNumber(run.options.featureLayer)})) {
        DeleteOverlappingArcs(run.temporary, layer, run.messages);
    }
}

/// True when none is left.
bool CloseGaps(const OutliningRun& run) {
    // CloseGapsOnLayer answers whether gaps remain, hence the negation. The counts and gap objects
    // are not used further, so each pass starts with new lists.
    const auto closes = [&](TCoord tolerance) {
        TStringList counts;
        PrimitiveList gapObjects;
        return !CloseGapsOnLayer(run.temporary, run.options.outlineLayer, /*fix=*/true, tolerance, counts, gapObjects);
    };

    // The result is ignored on purpose of order: the nearest ends are joined first, and the wider
    // pass that follows then tells whether the layer is closed.
    closes(kFirstGapTolerance);
    if (closes(kSimpleGapTolerance)) {
        run.messages.Add("Gaps closed after simple checks");
        return true;
    }
    if (IsOuterCopper(run.options.featureLayer) && closes(kModerateGapTolerance)) {
        run.messages.Add("Gaps closed after moderate checks");
        return true;
    }
    // Overlay is not outer copper, so this is the first pass at 0.3 mil for such a text, and it
    // runs only after the small arcs are gone.
    if (IsOverlayText(run.options)) {
        DeleteSmallArcs(run.temporary, run.options.outlineLayer, kModerateGapTolerance, kSmallArcSweep, run.messages);
        if (closes(kModerateGapTolerance)) {
            run.messages.Add("Text Gaps closed after moderate checks");
            return true;
        }
    }
    run.messages.Add("Failed to close gaps after moderate checks, performing complex checks");
    return false;
}

/// True when the check finds objects at fault, which it leaves selected.
bool ReportGaps(const OutliningRun& run) {
    run.messages.Add(msg::kOutliningProblemsFor + run.groupName);
    const bool found = CheckOutlineOnLayer(run.temporary, run.options.outlineLayer);
    run.messages.Add(msg::kRunCheckOutline);
    return found;
}

// Holes are looked up on the source board, while the tracks that get shorter are those of the
// temporary one.
void RetractFromHoles(const OutliningRun& run) {
    GradientCheck(run.temporary, run.options.outlineLayer);
    TrimTrackEndsAtPadHoles(run.source, run.temporary, run.options.outlineLayer);
    TrimTrackEndsAtViaHoles(run.source, run.temporary, run.options.outlineLayer);
}

void CompleteOutline(const OutliningRun& run, const PrimitiveList& texts) {
    // Texts and retraction come before the capture, which reads the layer as it is at that moment.
    // A verifying run does the same work but leaves the outline list alone.
    CopyTextsToLayer(run.temporary, texts, run.options.outlineLayer);
    if (run.options.retractFromHoles && IsOuterCopper(run.options.featureLayer)) {
        RetractFromHoles(run);
    }
    if (!run.options.verify) {
        CaptureOutline(run);
    }
}

// The list is taken by value because it is thinned out below, while the caller's list has to stay
// whole.
void PlaceTexts(const OutliningRun& run, PrimitiveList texts) {
    TShapeList shapes;
    StrokeTextsToShapes(texts, shapes);
    PlaceOutlineListsOnBoard(run.temporary, shapes, {run.options.outlineLayer, kShapeLineWidth}, /*addOrigin=*/false);
    // Stroke texts are on the layer as shapes by now; left in the list, they would be placed a
    // second time as texts.
    texts.DeleteIf([](const PrimitivePtr& object) {
        const TextPtr text = As<IPCB_Text>(object);
        return !text || !text->GetState_UseTTFonts();
    });
    CopyTextsToLayer(run.temporary, texts, run.options.outlineLayer);
}

}  // namespace

bool CloseOutlineGapsInStages(const OutliningRun& run, const PolygonPtr& polygon, const PrimitiveList& texts) {
    // Stays false when there is no edge, as for a feature of texts alone, so that such a run is
    // completed and not reported as having gaps.
    bool gapsRemain = false;
    try {
        if (HarvestEdge(run, polygon)) {
            CleanEdge(run);
            gapsRemain = !CloseGaps(run);
        }
    } catch (...) {
        run.messages.Add(msg::kOutliningProblemsFor + run.groupName);
        throw;
    }
    return ReportOutliningResult(run, gapsRemain, texts);
}

bool ReportOutliningResult(const OutliningRun& run, bool gapsRemain, const PrimitiveList& texts) {
    if (gapsRemain) {
        const bool found = ReportGaps(run);
        if (run.options.sketchOnly) {
            CaptureOutline(run);
        } else if (!found) {
            // The check forgives wider gaps than the closing does; a run that it lets pass must yield all it owes.
            CompleteOutline(run, texts);
        }
        // A sketch succeeds whatever the check found, and is captured without texts or retraction.
        // Otherwise the check decides: objects at fault give false and no capture.
        return run.options.sketchOnly || !found;
    }
    CompleteOutline(run, texts);
    run.messages.Add(msg::kNoOutliningErrorsFor + run.groupName);
    return true;
}

bool OutlineUsingPolygonClipper(const OutliningRun& run, const PrimitiveList& texts) {
    // Texts are placed only after this call, which ends by deleting outline-layer tracks that lie
    // in line with the pour's frame and could take strokes of a text with them.
    const bool closed = HarvestSolidPourOutline(run.temporary, run.options.outlineLayer);
    if (!texts.empty()) {
        PlaceTexts(run, texts);
    }
    RunZoomRedraw();
    if (!closed) {
        // The answer of the check does not count here: a contour left open fails the run even if
        // the check finds nothing.
        ReportGaps(run);
        if (!run.options.sketchOnly) {
            return false;
        }
    }
    CaptureOutline(run);
    return true;
}

void StrokeTextsToShapes(const PrimitiveList& texts, TShapeList& shapes) {
    for (const TextPtr& text : ObjectsAs<IPCB_Text>(texts)) {
        if (!text->GetState_UseTTFonts()) {
            TBoardOutlineObjectList strokes;
            AddStrokeTextToOutlineList(*text, strokes);
            // Each text has its own list, so strokes are united within a text but not with those
            // of a neighbouring text.
            TShapeList united;
            ElementsToShapes(strokes, united, DesktopSink());
            MoveObjectsFromListsToLists(united, shapes);
        }
    }
}

}  // namespace quorvel
