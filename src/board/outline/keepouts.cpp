/*
 * Collects a layer's keep-outs from three sources, regions, fills and tracks with arcs, and turns
 * them into shapes. Each source builds its shapes in a list of its own and hands it to
 * AppendForSide, which marks the side and appends, so a failed step leaves the caller's list
 * alone. GetTopAndBottomKeepouts runs all three for both sides.
 */
#include "board/outline/keepouts.h"

#include <algorithm>
#include <utility>

#include "board/access/gather.h"
#include "board/capture/primitives.h"
#include "board/outline/cutouts.h"
#include "geometry/assembly/shapes.h"
#include "host/client/status_bar.h"
#include "host/pcb/pcb.h"

namespace quorvel {
namespace {

/// The keep-outs among `objects`; only the selected ones when there are such.
PrimitiveList ChosenKeepouts(PrimitiveList objects) {
    objects.DeleteIf([](const PrimitivePtr& object) { return !object->GetState_IsKeepout(); });
    // Asked after the other objects are gone, so a selected region that is no keep-out does not
    // narrow the choice.
    if (std::ranges::any_of(objects, &IPCB_Primitive::GetState_Selected)) {
        objects.DeleteIf([](const PrimitivePtr& object) { return !object->GetState_Selected(); });
    }
    return objects;
}

/// The objects of the layer, each counted as a step of the caller's progress.
PrimitiveList GatherWithProgress(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer) {
    PrimitiveList objects = GetBoardObjectsOnLayer(board, kinds, layer);
    for (int i = 0; i < objects.Count(); ++i) {
        ProgressStep();
    }
    return objects;
}

// Any layer but the bottom one counts as top. Only the shapes in `found` are marked; those the
// caller had keep their side.
void AppendForSide(TShapeList found, TV7_Layer layer, TShapeList& shapes) {
    for (TBoardOutlineObjectList& shape : found) {
        shape.fTop = layer != eV6_BottomLayer;
    }
    shapes.Append(std::move(found));
}

void AddKeepoutEdge(const PrimitivePtr& object, TBoardOutlineObjectList& edges) {
    // An arc of radius zero falls through to the track test, fails it and adds nothing. A full
    // circle gets its own element, as its start and end coincide. Tracks that belong to a
    // dimension are left out.
    if (const ArcPtr arc = As<IPCB_Arc>(object); arc && arc->GetState_Radius() > 0) {
        const TOutlineObject bare = BareArcElement(*arc);
        if (IsFullCircle(*arc)) {
            edges.AddCircle(bare.Centre(), bare.Rad);
        } else {
            edges.AddArc(bare.Start(), bare.End(), bare.Centre(), bare.Rad, bare.StartAngle, bare.EndAngle);
        }
    } else if (const TrackPtr track = As<IPCB_Track>(object); track && !track->Dimension()) {
        edges.Add(BareTrackElement(*track));
    }
}

}  // namespace

void GetKeepoutRegionsOnLayer(const BoardPtr& board, TV7_Layer layer, PrimitiveList& regions) {
    regions.Append(ChosenKeepouts(GetBoardObjectsOnLayer(board, {eRegionObject}, layer)));
}

bool GetTopBottomKeepoutShapes(const BoardPtr& board, double tolerance, TV7_Layer layer, bool linesToArcs,
                               TShapeList& shapes) {
    PrimitiveList regions;
    GetKeepoutRegionsOnLayer(board, layer, regions);
    TShapeList found;
    RegionsToOutlineLists(regions, found);
    // CleanShapeLists gives false for an empty list, so a layer without keep-out regions has to be
    // let past it.
    if (!found.empty() && !CleanShapeLists(found, tolerance, linesToArcs)) {
        return false;
    }
    AppendForSide(std::move(found), layer, shapes);
    return true;
}

bool GetKeepoutShapesFromTracksAndArcs(const BoardPtr& board, double tolerance, TV7_Layer layer, TShapeList& shapes) {
    TBoardOutlineObjectList edges;
    for (const PrimitivePtr& object : GatherWithProgress(board, kTracksAndArcs, layer)) {
        if (object->GetState_IsKeepout()) {
            AddKeepoutEdge(object, edges);
        }
    }
    TShapeList found;
    if (!CreateShapes(std::move(edges), tolerance, tolerance, found)) {
        return false;
    }
    AppendForSide(std::move(found), layer, shapes);
    return true;
}

void GetKeepoutShapesFromFills(const BoardPtr& board, TV7_Layer layer, TShapeList& shapes) {
    TShapeList found;
    for (const FillPtr& fill : ObjectsAs<IPCB_Fill>(ChosenKeepouts(GatherWithProgress(board, {eFillObject}, layer)))) {
        TBoardOutlineObjectList shape;
        AddFillToOutlineList(*fill, /*asRectangle=*/false, shape);
        found.Add(std::move(shape));
    }
    AppendForSide(std::move(found), layer, shapes);
}

bool GetTopAndBottomKeepouts(const BoardPtr& board, double tolerance, TShapeList& shapes) {
    const auto sides = {eV6_TopLayer, eV6_BottomLayer};
    bool complete = true;
    for (const TV6_Layer side : sides) {
        // &= runs its right side even after a failure, where && would skip it, so a top layer
        // without tracks does not keep the bottom one from being read.
        complete &= GetKeepoutShapesFromTracksAndArcs(board, tolerance, side, shapes);
    }
    for (const TV6_Layer side : sides) {
        GetKeepoutShapesFromFills(board, side, shapes);
    }
    for (const TV6_Layer side : sides) {
        complete &= GetTopBottomKeepoutShapes(board, tolerance, side, /*linesToArcs=*/true, shapes);
    }
    return complete;
}

}  // namespace quorvel
