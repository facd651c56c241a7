/*
 * Finds objects of one kind on one layer that repeat another, and removes such tracks and arcs.
 * AreDuplicateObjects picks the comparison that fits the kind, and FindDuplicateObjects applies it
 * to each object and its neighbours. The list it fills also serves as its memory: an object listed
 * once is not used to condemn others, so one of each matching pair stays.
 * DeleteDuplicateTracksAndArcs runs the search for tracks and then for arcs, each with its own
 * tolerance.
 */
#include "outlining/checks/duplicates.h"

#include "host/pcb/areas.h"
#include "outlining/checks/passes.h"
#include "outlining/checks/vocabulary.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

// Tolerances are in board units, of which 10000 make a mil.
constexpr TCoord kTrackTolerance = 1000;
constexpr TCoord kArcTolerance = 2000;
constexpr double kArcAngleLimit = 2.0;

bool SameLocation(const auto& a, const auto& b, TCoord tolerance) {
    return WithinTolerance(a.GetState_XLocation(), b.GetState_XLocation(), tolerance) &&
           WithinTolerance(a.GetState_YLocation(), b.GetState_YLocation(), tolerance);
}

bool SameTrack(const IPCB_Track& a, const IPCB_Track& b, TCoord tolerance) {
    const CoordEnds endsA = GetPrimitiveEndPoints(a);
    const CoordEnds endsB = GetPrimitiveEndPoints(b);
    return WithinTolerance(endsA.start, endsB.start, tolerance) && WithinTolerance(endsA.end, endsB.end, tolerance);
}

// Both angles must match separately, and a difference of exactly 2 does not pass: 10 to 90 matches
// 11 to 91.5, but not 12 to 90.
bool SameArc(const IPCB_Arc& a, const IPCB_Arc& b, TCoord tolerance) {
    return OnSameCircle(a, b, tolerance) &&
           std::abs(a.GetState_StartAngle() - b.GetState_StartAngle()) < kArcAngleLimit &&
           std::abs(a.GetState_EndAngle() - b.GetState_EndAngle()) < kArcAngleLimit;
}

// Location, both corners and rotation must all agree; only the rotation is measured with
// `angleTolerance`.
bool SameFill(const IPCB_Fill& a, const IPCB_Fill& b, TCoord tolerance, double angleTolerance) {
    return SameLocation(a, b, tolerance) &&
           WithinTolerance(a.GetState_X1Location(), b.GetState_X1Location(), tolerance) &&
           WithinTolerance(a.GetState_Y1Location(), b.GetState_Y1Location(), tolerance) &&
           WithinTolerance(a.GetState_X2Location(), b.GetState_X2Location(), tolerance) &&
           WithinTolerance(a.GetState_Y2Location(), b.GetState_Y2Location(), tolerance) &&
           SameValueWithin(a.GetState_Rotation(), b.GetState_Rotation(), angleTolerance);
}

bool SameTextObject(const IPCB_Text& a, const IPCB_Text& b, TCoord tolerance) {
    return a.GetState_Text() == b.GetState_Text() && SameLocation(a, b, tolerance);
}

// Points are compared index by index, so the same shape listed from another starting point does
// not match. A missing contour matches nothing, not even another missing one.
bool SameContour(const ContourPtr& a, const ContourPtr& b, TCoord tolerance) {
    if (!a || !b || a->GetState_Count() != b->GetState_Count()) {
        return false;
    }
    for (int i = 0; i < a->GetState_Count(); ++i) {
        if (!WithinTolerance(a->GetState_PointX(i), b->GetState_PointX(i), tolerance) ||
            !WithinTolerance(a->GetState_PointY(i), b->GetState_PointY(i), tolerance)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool AreDuplicateObjects(const PrimitivePtr& first, const PrimitivePtr& second, TCoord tolerance,
                         double angleTolerance) {
    if (!first || !second || first->GetState_ObjectID() != second->GetState_ObjectID()) {
        return false;
    }
    // The check above ensures that both objects are of one kind, so the kind of `first` decides
    // the cast for both.
    switch (first->GetState_ObjectID()) {
    case eTrackObject: return SameTrack(*As<IPCB_Track>(first), *As<IPCB_Track>(second), tolerance);
    case eArcObject: return SameArc(*As<IPCB_Arc>(first), *As<IPCB_Arc>(second), tolerance);
    case eFillObject: return SameFill(*As<IPCB_Fill>(first), *As<IPCB_Fill>(second), tolerance, angleTolerance);
    // Only the place counts for pads and vias; size and hole are not compared.
    case ePadObject:
    case eViaObject:
        return SameLocation(*As<IPCB_DrilledPrimitive>(first), *As<IPCB_DrilledPrimitive>(second), tolerance);
    case eTextObject: return SameTextObject(*As<IPCB_Text>(first), *As<IPCB_Text>(second), tolerance);
    case eRegionObject:
        return SameContour(As<IPCB_Region>(first)->MainContour(), As<IPCB_Region>(second)->MainContour(), tolerance);
    default: return false;
    }
}

void FindDuplicateObjects(const BoardPtr& board, TObjectId kind, TV7_Layer layer, PrimitiveList& duplicates,
                          TCoord tolerance, double angleTolerance) {
    // Starts with what the caller already holds, so those objects are neither added twice nor used
    // to find more.
    std::unordered_set<PrimitivePtr> listed(duplicates.begin(), duplicates.end());
    const std::string caption = msg::kFindingDuplicate + ObjectIdToPluralName(kind) + msg::kOn + LayerText(layer);
    VisitWithProgress(caption, ObjectsOnLayer(board, {kind}, layer), [&](const PrimitivePtr& object) {
        // Without this skip, both objects of a pair would be listed: when A has listed B, visiting
        // B would list A in turn.
        if (listed.contains(object)) {
            return;
        }
        for (const PrimitivePtr& neighbour : NeighboursOnLayer(board, object, {kind}, layer)) {
            // The insertion comes last, so that only real duplicates enter the set. Take parallel
            // tracks offset by 0, 800 and 1600, visited in that order with a tolerance of 1000:
            // the first lists the second, which is then skipped, and the third stays, as it is too
            // far from the first.
            if (AreDuplicateObjects(object, neighbour, tolerance, angleTolerance) && listed.insert(neighbour).second) {
                duplicates.Add(neighbour);
            }
        }
    });
}

void DeleteDuplicateTracksAndArcs(const BoardPtr& board, TV7_Layer layer, TStringList& messages) {
    if (!board) {
        return;
    }
    PrimitiveList tracks;
    // The comparison of tracks has no use for an angle, so the zero has no effect.
    FindDuplicateObjects(board, eTrackObject, layer, tracks, kTrackTolerance, /*angleTolerance=*/0.0);
    RemoveAndReport(board, tracks, msg::kDuplicateTracks, messages);

    PrimitiveList arcs;
    // SameArc applies kArcAngleLimit itself, so the last argument does not change the result.
    FindDuplicateObjects(board, eArcObject, layer, arcs, kArcTolerance, kArcAngleLimit);
    RemoveAndReport(board, arcs, msg::kDuplicateArcs, messages);
}

}  // namespace quorvel
