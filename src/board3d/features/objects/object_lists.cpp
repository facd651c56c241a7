/*
 * Converts board primitives into outline lists for one feature and layer, and unites the teardrops
 * of track features at the end. ObjectsToObjectLists labels a fresh list for each object and hands
 * it to CaptureObject, which picks the reader for the object's kind. Most kinds fill that list,
 * which is added if KeepsList accepts it; regions, and texts that are not sketch text, append
 * their shapes straight to the caller's lists. The rigid-flex tests clip a shape against the
 * profile of the current board part. Problems go to the reports in `state`, and the loop carries
 * on with the next object.
 */
#include "board3d/features/objects/object_lists.h"

#include <string>

#include "board/access/board_layers.h"
#include "board/capture/contours.h"
#include "board/capture/pads.h"
#include "board/capture/primitives.h"
#include "board/planes/polygon_shapes.h"
#include "board3d/features/areas/area_clipping.h"
#include "board3d/features/boardclip/board_clipping.h"
#include "board3d/features/mask/openings.h"
#include "board3d/features/reading.h"
#include "board3d/readers/text/layer_text.h"
#include "board3d/readers/text/text_shapes.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_outlines.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/track_polygons.h"
#include "host/pcb/areas.h"
#include "host/pcb/board.h"
#include "host/pcb/primitive.h"

namespace quorvel {
namespace {

constexpr int kZoomImage = 12;
constexpr TCoord kZeroWidthZoomBorder = 20000;

// What the helpers share during one ObjectsToObjectLists call. It holds references, so it must not
// outlive that call, and whatever a helper appends to `lists` lands directly in the caller's
// result.
struct Conversion {
    FeatureState& state;
    TOutliningAction action;
    bool top;
    TV7_Layer layer;
    TShapeList& lists;
};

/// Keep-outs of every kind give no copper, print or mask.
bool IsPassedOver(const IPCB_Primitive& object) {
    return object.GetState_IsKeepout();
}

/// True, with an error entry, for a track or arc without width.
bool IsZeroWidth(FeatureState& state, const PrimitivePtr& object) {
    std::string what;
    if (const auto arc = As<IPCB_Arc>(object); arc && arc->GetState_LineWidth() == 0) {
        what = "Zero width Arc ignored on : ";
    } else if (const auto track = As<IPCB_Track>(object); track && track->GetState_Width() == 0) {
        what = "Zero width Trace ignored on : ";
    } else {
        return false;
    }
    state.reports.fMessagePanelMgr.AddWithPcbObjectZoom(
        "Error", "", what + GetLayerName(object->Board(), object->GetState_V7Layer()), kZoomImage, object,
        kZeroWidthZoomBorder);
    return true;
}

// Labels go on before the capture, because CaptureRegion copies them from this list to each shape
// of a region. Without a net the net name is left untouched.
void LabelList(const Conversion& conversion, const IPCB_Primitive& object, TBoardOutlineObjectList& list) {
    list.fLayerName = GetLayerNameOfCurrentBoard(conversion.layer);
    if (const NetPtr net = object.GetState_Net()) {
        list.fListNetName = net->GetState_Name();
    }
}

/// A pad drilled away on the layer adds nothing but a status line saying so.
void CapturePad(const Conversion& conversion, const PadPtr& pad, TBoardOutlineObjectList& list) {
    // Mask openings leave here, before the copper capture, so a drilled-away pad gives its status
    // line for the other actions only.
    if (conversion.action == olSOLDERMASK) {
        AddPadSolderMaskOutline(pad, conversion.layer, list);
        return;
    }
    const PadCopperResult result = CapturePadCopper(pad, conversion.top, conversion.layer, list);
    if (result.outcome == PadCopper::kDrilledAway) {
        conversion.state.reports.FStatusReportList.Add(result.remark);
    }
}

/// A region's boundary and holes: the holes marked, and all of it one region, so that no union fills a hole.
void CaptureRegion(const Conversion& conversion, IPCB_Region& region, const TBoardOutlineObjectList& labels) {
    TShapeList shapes;
    AddRegionWithHolesToOutlineList(region, shapes);
    if (shapes.empty()) {
        return;
    }
    // The region reader is not given the labels, so layer and net are copied here, to the holes as
    // well as the boundary.
    for (TBoardOutlineObjectList& shape : shapes) {
        shape.fLayerName = labels.fLayerName;
        shape.fListNetName = labels.fListNetName;
    }
    // Index 0 is the boundary, so the marking starts at 1: a region with two holes has indexes 1
    // and 2 marked. The zero expansion has to be in place before the mask step further down.
    for (int i = 1; i < shapes.Count(); ++i) {
        shapes[i].fIsVudedoPolygonHole = true;
        shapes[i].fAttributeName = kRegionWithHoleId;
        shapes[i].fSolderMaskExpansion = 0.0;
    }
    // Comes after the hole marking, so for polygons this name replaces kRegionWithHoleId on the
    // holes too. They are then told from the boundary by fIsVudedoPolygonHole.
    if (conversion.action == olPOLYGONS) {
        for (TBoardOutlineObjectList& shape : shapes) {
            shape.fAttributeName = kPolygonShapeId;
        }
    }
    if (conversion.action == olSOLDERMASK) {
        // A negative expansion of the boundary drops the region from the mask together with its
        // holes, while zero still gives an opening: -1 returns here, 0 goes on.
        if (shapes.First().fSolderMaskExpansion < 0.0) {
            return;
        }
        ExpandNonZeroOutlines(shapes);
    }
    // The boundary alone is tested and the holes share its fate. For a mask it is the boundary
    // after expansion that counts.
    if (conversion.state.stacks.fIsRigidFlexPcb) {
        if (!RigidFlexTest(conversion.state, shapes.First(), true)) {
            return;
        }
    }
    conversion.lists.Append(std::move(shapes));
}

/// A sketch-text element in `list`, or the text's shapes straight into the lists (false).
bool CaptureText(const Conversion& conversion, const IPCB_Text& text, TBoardOutlineObjectList& list) {
    FeatureState& state = conversion.state;
    // A text that passes IdfCopperTextTest goes on to the contour route below even when sketch
    // text is switched on.
    if (state.settings.fUseSketchText && !IdfCopperTextTest(state.settings, text)) {
        AddTextToOutlineList(text, list);
        return true;
    }
    const bool trueType = text.GetState_UseTTFonts();
    if (trueType) {
        AddTrueTypeTextContoursToOutlineList(text, list);
    } else {
        AddStrokeTextToOutlineList(text, list);
    }
    // The test runs on the whole text before its shapes reach the lists, so a text is kept or
    // dropped as one piece.
    if (state.stacks.fIsRigidFlexPcb && !RigidFlexTest(state, list, true)) {
        return false;
    }
    const BoardReader reader = ReaderOf(state);
    // The converter has to match the reader that filled `list`, so the same flag decides both.
    if (trueType) {
        TtTextShapesToObjectLists(reader, list, conversion.lists);
    } else {
        StrokeTextToObjectLists(reader, list, conversion.lists);
    }
    return false;
}

/// False for an object that gives no list of its own.
bool CaptureObject(const Conversion& conversion, const PrimitivePtr& object, TBoardOutlineObjectList& list) {
    if (const auto track = As<IPCB_Track>(object)) {
        AddTrackToOutlineList(*track, list);
    } else if (const auto arc = As<IPCB_Arc>(object)) {
        AddArcToOutlineList(*arc, list);
    } else if (const auto fill = As<IPCB_Fill>(object)) {
        AddFillToOutlineList(*fill, true, list);
    } else if (const auto pad = As<IPCB_Pad>(object)) {
        CapturePad(conversion, pad, list);
    } else if (const auto via = As<IPCB_Via>(object)) {
        if (conversion.action == olSOLDERMASK) {
            AddViaSolderMaskOutline(*via, conversion.layer, list);
        } else {
            AddViaToOutlineList(*via, conversion.layer, list);
        }
    } else if (const auto region = As<IPCB_Region>(object)) {
        CaptureRegion(conversion, *region, list);
        return false;
    } else if (const auto text = As<IPCB_Text>(object)) {
        return CaptureText(conversion, *text, list);
    }
    // An object of a kind not handled above also ends here, with its list still empty, and
    // KeepsList then drops it.
    return true;
}

/// A full-circle arc is captured as a circle with the arc's width, and the clipper takes a circle for a disc out to its
/// pen's outer edge. So that the ring that the arc draws stays a ring, it goes on as its two halves, each a wide arc
/// in a list of its own; their round ends lie inside the ring. A pen that reaches the centre draws a disc.
void AddPenCircleHalves(TBoardOutlineObjectList list, TShapeList& lists) {
    constexpr double kHalfTurn = 180.0;
    const TOutlineObject circle = list.First();
    // The circle has to be copied out before this. From here on `list` serves as the source of the
    // properties for both halves.
    list.Clear();
    for (const double start : {0.0, kHalfTurn}) {
        TBoardOutlineObjectList half;
        CopyPropertiesToList(list, half);
        TOutlineObject arc = circle;
        arc.Element = etArc;
        // The halves run counter-clockwise from 0 to 180 and from 180 to 360. The copied element
        // still has the circle's end points, so they are worked out again once both angles are
        // set.
        arc.IsCW = false;
        arc.StartAngle = start;
        arc.EndAngle = start + kHalfTurn;
        CalculateArcEndPointsUsingAngles(arc);
        half.Add(std::move(arc));
        lists.Add(std::move(half));
    }
}

// Radius 20 with width 10 draws a ring from 15 to 25, which is split. With radius 5 the pen
// reaches the centre, 5 > 5 fails and the circle stays a disc. A list of several elements is
// refused, because AddPenCircleHalves would keep just the first.
bool IsPenCircle(const TBoardOutlineObjectList& list) {
    if (list.Count() != 1) {
        return false;
    }
    const TOutlineObject& element = list.First();
    return element.Element == etCircle && element.WidthOrHeight > 0.0 && element.Rad > element.WidthOrHeight / 2;
}

// The rigid-flex test applies here to overlays alone; regions and contour texts had theirs during
// the capture. An empty list is dropped for any action.
bool KeepsList(const Conversion& conversion, const TBoardOutlineObjectList& list) {
    if (list.empty()) {
        return false;
    }
    return conversion.action != olOVERLAYS || !conversion.state.stacks.fIsRigidFlexPcb ||
           RigidFlexTest(conversion.state, list, false);
}

bool IsTrackFeature(TOutliningAction action) {
    return action == olTRACKS || action == olTOPTRACKS || action == olBOTTOMTRACKS;
}

// The rigid-flex test runs object by object, so without this search the same line could be added
// once for each of them.
void ReportOnce(FeatureState& state, const std::string& line) {
    if (IndexOfText(state.reports.FErrorReportList, line) == kNotFound) {
        state.reports.FErrorReportList.Add(line);
    }
}

}  // namespace

void ObjectsToObjectLists(FeatureState& state, TOutliningAction action, const PrimitiveList& objects, bool top,
                          TV7_Layer layer, TShapeList& lists) {
    const Conversion conversion{state, action, top, layer, lists};
    for (const PrimitivePtr& object : objects) {
        // The order counts: null is ruled out before the dereference, and keep-outs before
        // IsZeroWidth, which adds an error entry. A zero-width keep-out therefore goes unreported.
        if (!object || IsPassedOver(*object) || IsZeroWidth(state, object)) {
            continue;
        }
        TBoardOutlineObjectList list;
        LabelList(conversion, *object, list);
        if (!CaptureObject(conversion, object, list) || !KeepsList(conversion, list)) {
            continue;
        }
        // Just circles that come from arcs are split; a circle from another kind of object stays
        // whole.
        if (As<IPCB_Arc>(object) && IsPenCircle(list)) {
            AddPenCircleHalves(std::move(list), lists);
        } else {
            lists.Add(std::move(list));
        }
    }
    // Waits for the end of the loop so that the teardrops of all objects are united together. It
    // works on the whole of `lists`, including what the caller had in it before.
    if (IsTrackFeature(action) && BoardHasTeardropsOnLayerClass(state.context.FBoard, layer)) {
        HandleTearDrops(state, lists);
    }
}

bool IsInCurrentRigidFlexPcb(FeatureState& state, const TShapeList& lists) {
    if (lists.empty()) {
        return false;
    }
    TBoardOutlineObjectList profile = ScaledBoardProfile(state);
    if (profile.empty()) {
        ReportOnce(state, "The board part has no profile : its objects are all kept");
        return true;
    }
    const BoardPtr& board = state.context.FBoard;
    // The lists are in board coordinates, so the profile is moved by the origin to meet them: with
    // the origin at x 1000, its x 0 lands on 1000. SolderMaskPolygonRegions shifts the opposite
    // way.
    AddOffsetToList(profile,
                    {static_cast<double>(board->GetState_XOrigin()), static_cast<double>(board->GetState_YOrigin())});
    ErrorLineSink sink(state.reports, "Rigid-flex test : ");
    TShapeList inside;
    // A shape that straddles the edge leaves a piece inside and so passes. A clip that reports
    // failure counts the same as a shape wholly outside.
    return ProcessRigidFlexPcbElements(profile, {lists.First()}, inside, sink) && !inside.empty();
}

bool RigidFlexTest(FeatureState& state, const TBoardOutlineObjectList& list, bool isPolygonOrText) {
    if (list.empty()) {
        return false;
    }
    // A polygon or text is already an outline, while another element must first be turned into
    // one. Just the first element is converted, so it decides for its whole list.
    TShapeList lists;
    if (isPolygonOrText) {
        lists.Add(list);
    } else if (!ElementToPolygon(list.First(), kClipTolerance, lists)) {
        return false;
    }
    return IsInCurrentRigidFlexPcb(state, lists);
}

void TestRegionForRigidFlex(FeatureState& state, const TShapeList& allRegions, TShapeList& regions) {
    for (const TBoardOutlineObjectList& region : allRegions) {
        if (RigidFlexTest(state, region, true)) {
            regions.Add(region);
        }
    }
}

bool HandleTearDrops(FeatureState& state, TShapeList& lists) {
    TShapeList pieces;
    TShapeList teardrops;
    // The items are taken out first, so `lists` can be refilled during the walk. The other lists
    // keep their order and the teardrops are set aside.
    for (TBoardOutlineObjectList& list : lists.TakeItems()) {
        (list.fIsVudedoTearDropElement ? teardrops : lists).Add(std::move(list));
    }
    if (teardrops.empty()) {
        return true;
    }
    for (const TBoardOutlineObjectList& teardrop : teardrops) {
        ElementsToPolygons(teardrop, kClipTolerance, pieces);
    }
    const std::optional<AreaPolygons> area = ToAreaPolygons(pieces);
    const std::optional<std::vector<ClipperPolygons>> united = area ? UniteInBatches(*area) : std::nullopt;
    // By now `lists` holds just the other lists and the teardrops are unchanged, so appending them
    // restores the full set without duplicates.
    if (!united) {
        state.reports.FErrorReportList.Add("Failed to unite the teardrops on " + teardrops.First().fLayerName.str() +
                                           " : they stay as they were");
        lists.Append(std::move(teardrops));
        return false;
    }
    OutlineProperties properties = teardrops.First();
    // With this flag a further HandleTearDrops call on the same lists picks the united shapes up
    // again, together with any new teardrops.
    properties.fIsVudedoTearDropElement = true;
    for (const ClipperPolygons& batch : *united) {
        AppendAreaPieces(batch, properties, lists);
    }
    return true;
}

}  // namespace quorvel
