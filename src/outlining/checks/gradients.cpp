#include "outlining/checks/gradients.h"

#include "board/access/changes.h"
#include "board/access/gather.h"
#include "board/access/queries.h"
#include "geometry/vector_math.h"
#include "outlining/checks/passes.h"
#include "outlining/checks/vocabulary.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

constexpr double kGradientTolerance = 0.001;
constexpr double kLengthTolerance = 0.001;
constexpr double kTouchTolerance = 1.0;

/// In single precision, so far from the origin ends that are a few units apart may touch too.
bool EndsTouch(TCoordPoint a, TCoordPoint b) {
    return SameValueWithin(static_cast<float>(a.X), static_cast<float>(b.X), kTouchTolerance) &&
           SameValueWithin(static_cast<float>(a.Y), static_cast<float>(b.Y), kTouchTolerance);
}

/// The ends at which the tracks touch, if they lie along one line.
std::optional<EndRelation> CollinearJoint(const IPCB_Track& first, const IPCB_Track& second) {
    if (!SameValueWithin(TrackGradient(first), TrackGradient(second), kGradientTolerance)) {
        return std::nullopt;
    }
    return FindEndRelation(GetPrimitiveEndPoints(first), GetPrimitiveEndPoints(second), EndsTouch);
}

bool LiesWithinLonger(const IPCB_Track& track, const IPCB_Track& longer) {
    const auto boxOf = [](const CoordEnds& ends) { return BoxAround(ToPoint(ends.start), ToPoint(ends.end)); };
    const Box inner = boxOf(GetPrimitiveEndPoints(track));
    const Box outer = boxOf(GetPrimitiveEndPoints(longer));
    return PointDistance(outer.Low(), outer.High()) - PointDistance(inner.Low(), inner.High()) > kLengthTolerance &&
           Encloses(outer, inner);
}

void MergePair(const TrackPtr& track, const TrackPtr& neighbour, EndRelation joint, PrimitiveSet& redundant) {
    // A neighbour that has been merged is part of another track now.
    if (!redundant.Contains(neighbour)) {
        SetTrackEnd(track, joint.first, PointAt(GetPrimitiveEndPoints(*neighbour), OtherEnd(joint.second)));
        redundant.Add(neighbour);
    }
}

void DropCoveredOfPair(const TrackPtr& track, const TrackPtr& neighbour, EndRelation, PrimitiveSet& redundant) {
    if (LiesWithinLonger(*track, *neighbour)) {
        redundant.Add(track);
    } else if (LiesWithinLonger(*neighbour, *track)) {
        redundant.Add(neighbour);
    }
}

/// Lets `resolve` list what is redundant of each track and its collinear neighbours, and removes that at the end.
void ResolveCollinearPairs(const BoardPtr& board, TV7_Layer layer, auto resolve) {
    const List<TrackPtr> tracks = ObjectsAs<IPCB_Track>(ObjectsOnLayer(board, {eTrackObject}, layer));
    PrimitiveSet redundant;
    VisitWithProgress(msg::kGradientCheck, tracks, [&](const TrackPtr& track) {
        if (redundant.Contains(track)) {
            return;
        }
        for (const TrackPtr& neighbour :
             ObjectsAs<IPCB_Track>(NeighboursOnLayer(board, track, {eTrackObject}, layer))) {
            if (const std::optional<EndRelation> joint = CollinearJoint(*track, *neighbour)) {
                resolve(track, neighbour, *joint, redundant);
            }
        }
    });
    RemoveObjectsFromBoard(board, redundant.Items());
}

}  // namespace

void GradientCheck(const BoardPtr& board, TV7_Layer layer) {
    ResolveCollinearPairs(board, layer, MergePair);
}

void GradientCheckOnLayer(const BoardPtr& board, TV7_Layer layer) {
    ResolveCollinearPairs(board, layer, DropCoveredOfPair);
}

}  // namespace quorvel
