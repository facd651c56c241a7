/*
 * Redraws the features of one source layer as plain primitives on the work layer of a temporary
 * board, where an outline can be made from them. The action decides what is taken: texts, pads,
 * vias or the whole layer. Texts are not drawn but collected in a list for the caller. Pads and
 * vias are first reduced to the copper they have on the feature layer and then created as simple
 * pads. Some copies are made slightly narrower than their source, namely teardrops and tracks
 * exactly as wide as the pad they end in.
 */
#include "outlining/outliner/feature_copy.h"

#include <algorithm>

#include "base/text/text.h"
#include "board/access/board_layers.h"
#include "board/access/changes.h"
#include "board/access/current.h"
#include "board/access/gather.h"
#include "board/access/queries.h"
#include "board/access/selection.h"
#include "board/create/primitives.h"
#include "board/layers/layer_texts.h"
#include "host/pcb/pcb.h"
#include "outlining/checks/passes.h"
#include "outlining/checks/vocabulary.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

constexpr TCoord kTeardropNarrowing = kCoordsPerMil;
constexpr TCoord kPadWidthNarrowing = kCoordsPerMil / 10;

// Stops at 0 instead of going negative: a width equal to or below the amount gives 0.
TCoord Narrowed(TCoord width, TCoord amount) {
    return width > amount ? width - amount : 0;
}

// Named regions count as copper as well; the other kinds are not copied.
bool IsCopperRegion(const IPCB_Region& region) {
    const TRegionKind kind = region.GetState_Kind();
    return kind == eRegionKind_Copper || kind == eRegionKind_NamedRegion;
}

// One copying run. It holds references to the FeatureCopy and the text list, so both must outlive
// it.
class FeatureCopier {
public:
    FeatureCopier(const FeatureCopy& copy, TOutliningAction action, bool padsWithTracks, PrimitiveList& texts)
        : copy_(copy),
          layer_(LegacyLayerNumber(copy.featureLayer)),
          action_(action),
          padsWithTracks_(padsWithTracks),
          texts_(texts) {}

    void Copy() {
        // Has to come first, since the gathering below depends on it. Without a relevant selection
        // the whole layer is copied.
        selectedOnly_ = HasSelection();
        switch (action_) {
        case olOVERLAYTEXT: ListTexts(); break;
        case olPADS: CopyAsPads(msg::kCopyingPads, Gather({ePadObject}, {layer_, eV6_MultiLayer})); break;
        case olVIAS: CopyVias(); break;
        default: CopyLayer();
        }
        if (IsSignalLayerV6(layer_)) {
            // Follows every action on a signal layer. After CopyLayer it also comes later than the
            // narrowing of tracks there, so teardrop copies lose width only once.
            CopyTeardrops();
        }
    }

private:
    bool HasSelection() const {
        // Pads and vias may belong to the multi-layer rather than to this one, so they are asked
        // for separately, and only if this run would copy them. With plain tracks wanted, a
        // selected via thus does not by itself limit the copy to the selection.
        const bool takesPads = IsSignalLayerV6(layer_) && (padsWithTracks_ || action_ == olPADS || action_ == olVIAS);
        return BoardHasSelectedObjects(copy_.source, kAllObjects, {layer_}) ||
               (takesPads && (BoardHasSelectedPadsOnLayer(copy_.source, layer_) ||
                              BoardHasSelectedViasOnLayer(copy_.source, layer_)));
    }

    PrimitiveList Gather(const TObjectSet& kinds, const TV6_LayerSet& layers) const {
        return GetBoardObjectsByObjectAndLayerSet(copy_.source, kinds, layers);
    }

    PrimitiveList GatherWanted(const TObjectSet& kinds) const {
        PrimitiveList objects;
        GetBoardObjectsOptionallySelected(copy_.source, kinds, {layer_}, selectedOnly_, objects);
        return objects;
    }

    void ListTexts() {
        PrimitiveList found;
        GetTextsOfLayer(copy_.source, copy_.featureLayer, found);
        for (const TextPtr& text : ObjectsAs<IPCB_Text>(found)) {
            PrepareTextForOutline(text, texts_);
        }
    }

    void CopyAsPads(const std::string& caption, const PrimitiveList& objects) const {
        VisitWithProgress(caption, objects, [&](const PrimitivePtr& object) {
            // Gather and GetViasThroughLayer are not told of the selection, so it is applied here.
            if (selectedOnly_ && !IsPrimitiveSelectedForCopy(*object)) {
                return;
            }
            if (const PadPtr pad = As<IPCB_Pad>(object)) {
                CopyPadToTempBoard(copy_, *pad);
            } else if (const ViaPtr via = As<IPCB_Via>(object)) {
                CopyViaAsPad(copy_, *via);
            }
        });
    }

    void CopyVias() const {
        // Asks for vias that pass through the layer, as they need not be assigned to it.
        PrimitiveList vias;
        GetViasThroughLayer(copy_.source, layer_, vias);
        CopyAsPads(msg::kCopyingVias, vias);
    }

    void CopyLayer() {
        // GatherWanted has already applied the selection, so CopyByKind does not test it again.
        VisitWithProgress(msg::kCopyingObjects, GatherWanted(kAllObjects),
                          [&](const PrimitivePtr& object) { CopyByKind(object); });
        if (padsWithTracks_ && IsSignalLayerV6(layer_)) {
            // CopyByKind has dealt with the pads that lie on the layer itself; this adds those on
            // the multi-layer, and the vias.
            CopyAsPads(msg::kCopyingMultilayerPadsAndVias, Gather({ePadObject, eViaObject}, {eV6_MultiLayer}));
        }
        // Must stay last: it compares pads and tracks on the work layer, so both have to be there
        // already.
        NarrowTracksOfPadWidth(copy_.temporary, copy_.workLayer, kPadWidthNarrowing);
    }

    // Keepouts are left out, as are tracks, arcs and regions that belong to a polygon. Vias fall
    // under the default case and reach the temporary board only through CopyAsPads.
    void CopyByKind(const PrimitivePtr& object) {
        const auto copyIf = [&](bool wanted) {
            if (wanted && !object->GetState_IsKeepout()) {
                CopyPrimitiveToLayer(copy_.temporary, object, copy_.workLayer);
            }
        };
        switch (object->GetState_ObjectID()) {
        case eTrackObject:
        case eArcObject: copyIf(!object->GetState_InPolygon()); break;
        case eFillObject: copyIf(true); break;
        case eRegionObject: copyIf(!object->GetState_InPolygon() && IsCopperRegion(*As<IPCB_Region>(object))); break;
        case eTextObject:
            // An overlay's texts are a feature of their own.
            if (layer_ != eV6_TopOverlay && layer_ != eV6_BottomOverlay) {
                PrepareTextForOutline(As<IPCB_Text>(object), texts_);
            }
            break;
        case ePadObject:
            if (padsWithTracks_) {
                CopyPadToTempBoard(copy_, *As<IPCB_Pad>(object));
            }
            break;
        default: break;
        }
    }

    void CopyTeardrops() const {
        VisitWithProgress(msg::kTeardropObjects, GatherWanted(kTracksAndArcs), [&](const PrimitivePtr& object) {
            // Only free teardrops are taken, not those that are part of a component.
            if (!object->Component() && object->GetState_TearDrop()) {
                CopyTeardropToLayer(copy_.temporary, object, copy_.workLayer);
            }
        });
    }

    const FeatureCopy& copy_;
    // The feature layer as a legacy number, for the layer sets and the signal layer test. Copper
    // is still looked up by copy_.featureLayer.
    TV6_Layer layer_;
    TOutliningAction action_;
    bool padsWithTracks_;
    PrimitiveList& texts_;
    // Set at the start of Copy; false means that everything on the layer is wanted.
    bool selectedOnly_ = false;
};

}  // namespace

void CopyObjectsToTempBoard(const FeatureCopy& copy, TOutliningAction action, bool padsWithTracks,
                            PrimitiveList& texts) {
    // Stays open until the copier is done, so that all new objects fall within one bracket.
    const ChangeBracket bracket;
    FeatureCopier(copy, action, padsWithTracks, texts).Copy();
}

// Carries over shape, width and position, but no net or component. Kinds other than track, arc,
// fill and region give null.
PrimitivePtr CopyPrimitiveToLayer(const BoardPtr& board, const PrimitivePtr& primitive, TV7_Layer layer) {
    if (const TrackPtr track = As<IPCB_Track>(primitive)) {
        const auto [start, end] = GetPrimitiveEndPoints(*track);
        return CreateTrackOnBoard(board, {start, end, track->GetState_Width(), layer});
    }
    if (const ArcPtr arc = As<IPCB_Arc>(primitive)) {
        return CreateArcOnBoard(board, {.centre = ArcCentre(*arc),
                                        .radius = arc->GetState_Radius(),
                                        .width = arc->GetState_LineWidth(),
                                        .startAngle = arc->GetState_StartAngle(),
                                        .endAngle = arc->GetState_EndAngle(),
                                        .layer = layer});
    }
    if (const FillPtr fill = As<IPCB_Fill>(primitive)) {
        return CreateFillOnBoard(board, {.corner1 = {fill->GetState_X1Location(), fill->GetState_Y1Location()},
                                         .corner2 = {fill->GetState_X2Location(), fill->GetState_Y2Location()},
                                         .rotation = fill->GetState_Rotation(),
                                         .layer = layer,
                                         .moveable = fill->GetState_Moveable()});
    }
    const RegionPtr region = As<IPCB_Region>(primitive);
    return region ? CopyRegionToLayer(board, *region, layer) : nullptr;
}

RegionPtr CopyRegionToLayer(const BoardPtr& board, IPCB_Region& region, TV7_Layer layer) {
    RegionPtr copy = board ? As<IPCB_Region>(NewBoardObject(eRegionObject)) : nullptr;
    if (!copy) {
        return nullptr;
    }
    // A named region becomes an ordinary copper region here.
    copy->SetState_Kind(eRegionKind_Copper);
    copy->SetState_V7Layer(layer);
    const ContourPtr from = region.MainContour();
    const ContourPtr to = copy->MainContour();
    const int count = from->GetState_Count();
    // The count comes before the points, which are then set by index.
    to->SetState_Count(count);
    for (int i = 0; i < count; ++i) {
        to->SetState_PointX(i, from->GetState_PointX(i));
        to->SetState_PointY(i, from->GetState_PointY(i));
    }
    for (int i = 0; i < region.GetHoleCount(); ++i) {
        copy->GeometricPolygon()->AddContourIsHole(region.HoleContour(i), true);
    }
    // The region joins the board only once its kind, layer, outline and holes are complete.
    board->AddPCBObject(copy);
    return copy;
}

void CopyTeardropToLayer(const BoardPtr& board, const PrimitivePtr& primitive, TV7_Layer layer) {
    // Fills and regions have no width to reduce, so they are not drawn at all.
    if (!kTracksAndArcs.Contains(primitive->GetState_ObjectID())) {
        return;
    }
    const PrimitivePtr copy = CopyPrimitiveToLayer(board, primitive, layer);
    if (const TrackPtr track = As<IPCB_Track>(copy)) {
        // A 10 mil teardrop track becomes 9 mil wide, and one of 1 mil or less gets width 0.
        track->SetState_Width(Narrowed(track->GetState_Width(), kTeardropNarrowing));
    } else if (const ArcPtr arc = As<IPCB_Arc>(copy)) {
        arc->SetState_LineWidth(Narrowed(arc->GetState_LineWidth(), kTeardropNarrowing));
    }
}

// Nothing when the drill leaves no copper on this layer. The result still names the layer it was
// read from; CopyCopperAsPad replaces that.
std::optional<PadProperties> PadCopperOnLayer(const IPCB_Pad& pad, TV7_Layer layer) {
    if (IsPadDrilledAway(pad, layer)) {
        return std::nullopt;
    }
    const TCoord xSize = pad.GetState_XStackSizeOnLayer(layer);
    const TCoord ySize = pad.GetState_YStackSizeOnLayer(layer);
    const TShape shape = pad.GetState_StackShapeOnLayer(layer);
    // A circle looks the same at any angle, so its rotation is dropped: 60 by 60 at 45 degrees
    // gets 0, while 60 by 100 keeps 45. This also matters to GetPadSizesByRotation, which gives no
    // sizes for a pad at 45 degrees, so that no track could match it.
    return PadProperties{.location = {pad.GetState_XLocation(), pad.GetState_YLocation()},
                         .xSize = xSize,
                         .ySize = ySize,
                         .holeSize = pad.GetState_HoleSize(),
                         .rotation = shape == eRounded && xSize == ySize ? 0.0 : pad.GetState_Rotation(),
                         .layer = layer,
                         .shape = shape,
                         .plated = pad.GetState_Plated(),
                         .moveable = pad.GetState_Moveable(),
                         .name = pad.GetState_Name()};
}

// A via becomes a plated round pad of equal sizes. Rotation and name keep the defaults of
// PadProperties.
std::optional<PadProperties> ViaCopperOnLayer(const IPCB_Via& via, TV7_Layer layer) {
    if (IsViaDrilledAway(via, layer)) {
        return std::nullopt;
    }
    const TCoord size = via.GetState_StackSizeOnLayer(layer);
    return PadProperties{.location = {via.GetState_XLocation(), via.GetState_YLocation()},
                         .xSize = size,
                         .ySize = size,
                         .holeSize = via.GetState_HoleSize(),
                         .layer = layer,
                         .shape = eRounded,
                         .plated = true};
}

void CopyCopperAsPad(const FeatureCopy& copy, std::optional<PadProperties> copper) {
    if (copper) {
        // The copper was measured on the feature layer but is drawn on the work layer. The
        // argument is a copy, so the caller's value does not change.
        copper->layer = copy.workLayer;
        CreatePadOnBoard(copy.temporary, *copper);
    }
}

void CopyPadToTempBoard(const FeatureCopy& copy, const IPCB_Pad& pad) {
    CopyCopperAsPad(copy, PadCopperOnLayer(pad, copy.featureLayer));
}

void CopyViaAsPad(const FeatureCopy& copy, const IPCB_Via& via) {
    CopyCopperAsPad(copy, ViaCopperOnLayer(via, copy.featureLayer));
}

// The bounding rectangle only preselects tracks; TrackMatchesPadWidth decides. A track between two
// equal pads is narrowed once: at 50 mil it drops to 49.9 for the first pad and no longer equals
// the second.
void NarrowTracksOfPadWidth(const BoardPtr& board, TV7_Layer layer, TCoord amount) {
    const List<PadPtr> pads = ObjectsAs<IPCB_Pad>(ObjectsOnLayer(board, {ePadObject}, layer));
    VisitWithProgress(msg::kFindingPadsWithTracksOfEqualWidth, pads, [&](const PadPtr& pad) {
        for (const TrackPtr& track : ObjectsAs<IPCB_Track>(NeighboursOnLayer(board, pad, {eTrackObject}, layer))) {
            if (TrackMatchesPadWidth(*track, *pad, layer)) {
                track->SetState_Width(Narrowed(track->GetState_Width(), amount));
            }
        }
    });
}

bool TrackMatchesPadWidth(const IPCB_Track& track, const IPCB_Pad& pad, TV7_Layer layer) {
    const auto [start, end] = GetPrimitiveEndPoints(track);
    const TCoordPoint location = {pad.GetState_XLocation(), pad.GetState_YLocation()};
    const std::optional<TCoordPoint> size = GetPadSizesByRotation(pad, layer);
    // The track must start or end exactly at the pad's location, without tolerance. Pads at odd
    // angles have no sizes and never match.
    if (!size || (start != location && end != location)) {
        return false;
    }
    // On an oblong pad the track has to run along the longer side. With 50 in x and 90 in y, a
    // vertical track 50 wide matches and a horizontal one does not. With equal sizes the direction
    // does not matter.
    const bool alongPad = size->X == size->Y || (size->X < size->Y ? start.X == end.X : start.Y == end.Y);
    return alongPad && track.GetState_Width() == std::min(size->X, size->Y);
}

// Sizes as they appear along the board's axes. A pad of 50 by 90 turned by 90 degrees gives 90 by
// 50. Angles are compared exactly, and any other than these quarter turns gives nothing.
std::optional<TCoordPoint> GetPadSizesByRotation(const IPCB_Pad& pad, TV7_Layer layer) {
    const TCoord xSize = pad.GetState_XSizeOnLayer(layer);
    const TCoord ySize = pad.GetState_YSizeOnLayer(layer);
    const double rotation = pad.GetState_Rotation();
    if (rotation == 0.0 || rotation == 180.0 || rotation == 360.0) {
        return TCoordPoint{xSize, ySize};
    }
    if (rotation == 90.0 || rotation == 270.0) {
        return TCoordPoint{ySize, xSize};
    }
    return std::nullopt;
}

// Lists the text itself unless it is the placeholder for its component's designator. For that a
// copy is made, so the source text keeps its placeholder: ".Designator" on a component named R12
// is listed as a copy reading "R12". If no copy can be made, the original is listed instead.
void PrepareTextForOutline(const TextPtr& text, PrimitiveList& texts) {
    const std::string designator = GetComponentDesignatorOfText(*text);
    const bool standsForDesignator = !designator.empty() && SameText(text->GetState_Text(), ".Designator");
    const TextPtr copy = standsForDesignator ? CreateTextCopy(*text, text->GetState_V7Layer()) : nullptr;
    if (copy) {
        copy->SetState_Text(designator);
    }
    texts.Add(copy ? copy : text);
}

// Empty when the text belongs to no component or the component has no name text, in which case
// PrepareTextForOutline leaves the text as it is.
std::string GetComponentDesignatorOfText(const IPCB_Text& text) {
    const ComponentPtr component = text.Component();
    const TextPtr name = component ? component->Name() : nullptr;
    return name ? name->GetState_Text() : std::string();
}

}  // namespace quorvel
