/*
 * Finds the open ends of tracks and arcs on a layer and, on request, draws their neighbours in.
 * FindEndConnections gathers the meeting ends of one primitive, from which CheckPrimitiveEndPoints
 * tells gaps and FindOrphanObjects tells isolated tracks. CloseGapsOnLayer first runs its closing
 * passes, if asked to, and then lets CountGapsOnLayer report what is still open. The lists of gaps
 * and messages belong to the caller and are only added to.
 */
#include "outlining/checks/layer_gaps.h"

#include <fmt/format.h>

#include "board/access/changes.h"
#include "outlining/checks/passes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

// Fixed for counting, whatever tolerance a repair was given.
constexpr TCoord kCountingTolerance = 20;
constexpr TCoord kOrphanTolerance = 5;
/// What a repair uses in place of a tolerance too small to reach anything.
constexpr TCoord kDefaultRepairTolerance = 200;

/// One round of gap closing: each object of one kind draws its neighbours of another to its ends.
struct ClosingPass {
    const char* caption;
    TObjectId anchors;
    TObjectId moved;
};

// Tracks are drawn to tracks, then to arcs, and arcs to arcs last. There is no pass that draws
// arcs to tracks, since JoinOpenEnd does nothing for such a pair.
constexpr ClosingPass kClosingPasses[] = {
    {msg::kCheckingTrackToTrackEnds, eTrackObject, eTrackObject},
    {msg::kCheckingArcToTrackEnds, eArcObject, eTrackObject},
    {msg::kCheckingArcToArcEnds, eArcObject, eArcObject},
};

PrimitiveList ObjectsWithGaps(const BoardPtr& board, TV7_Layer layer, const PrimitiveList& objects, TObjectId kind,
                              const std::string& caption) {
    PrimitiveList gapObjects;
    PrimitiveSet unjoined;
    VisitWithProgress(caption, objects, [&](const PrimitivePtr& object) {
        if (object->GetState_ObjectID() == kind) {
            // Without a repair nothing is added to `unjoined`; it is there only because the call
            // needs one. Neighbours of both kinds count, though just one kind is examined.
            CheckPrimitiveEndPoints(board, object, layer, /*fix=*/false, kCountingTolerance, gapObjects, unjoined);
        }
    });
    return gapObjects;
}

}  // namespace

EndConnections FindEndConnections(const BoardPtr& board, const PrimitivePtr& primitive, const TObjectSet& kinds,
                                  TV7_Layer layer, TCoord tolerance) {
    EndConnections connections;
    // Without a board or primitive both ends appear open, so callers that must not report a gap
    // have to test for this themselves.
    if (!board || !primitive) {
        return connections;
    }
    if (IsExemptFromGapChecks(primitive)) {
        // All flags are set so that both ends appear connected and callers need no case of their
        // own for exempt primitives. The list of neighbours stays empty.
        connections.flags = {.startStart = true, .startEnd = true, .endStart = true, .endEnd = true};
        return connections;
    }
    connections.neighbours = NeighboursOnLayer(board, primitive, kinds, layer);
    for (const PrimitivePtr& neighbour : connections.neighbours) {
        // Members of dimensions connect nothing, but they remain in the list of neighbours;
        // FixOpenEnd passes them over by itself.
        if (!neighbour->Dimension()) {
            GetEndMeetFlags(primitive, neighbour, tolerance, connections.flags);
        }
    }
    return connections;
}

bool CheckPrimitiveEndPoints(const BoardPtr& board, const PrimitivePtr& primitive, TV7_Layer layer, bool fix,
                             TCoord tolerance, PrimitiveList& gapObjects, PrimitiveSet& unjoinedArcs) {
    if (!board || !primitive) {
        return false;
    }
    const auto [flags, neighbours] = FindEndConnections(board, primitive, kTracksAndArcs, layer, tolerance);
    if (flags.StartConnected() && flags.EndConnected()) {
        return false;
    }
    // Added before the repair. The list and the result tell that there was a gap, not that one is
    // left.
    gapObjects.Add(primitive);
    if (fix) {
        // The opposite end on purpose: an end is open because nothing lies within the tolerance of it, so only the
        // other one has a neighbour to draw in.
        const TCoord reach = tolerance <= 1 ? kDefaultRepairTolerance : tolerance;
        // Both tests use the flags from before the repair, so drawing a neighbour to one end does
        // not cancel the attempt at the other.
        if (!flags.StartConnected()) {
            FixOpenEnd(primitive, PrimitiveEnd::kEnd, neighbours, reach, unjoinedArcs);
        }
        if (!flags.EndConnected()) {
            FixOpenEnd(primitive, PrimitiveEnd::kStart, neighbours, reach, unjoinedArcs);
        }
    }
    return true;
}

bool CountGapsOnLayer(const BoardPtr& board, TV7_Layer layer, TStringList& messages, PrimitiveList& gapObjects) {
    const PrimitiveList objects = ObjectsOnLayer(board, kTracksAndArcs, layer);
    const PrimitiveList tracks = ObjectsWithGaps(board, layer, objects, eTrackObject, msg::kCheckingTracks);
    const PrimitiveList arcs = ObjectsWithGaps(board, layer, objects, eArcObject, msg::kCheckingArcs);
    const auto report = [&](const PrimitiveList& found, std::string_view what) {
        if (!found.empty()) {
            messages.Add(fmt::format("{}{}{}", msg::kFound, found.Count(), what));
            gapObjects.Append(found);
        }
    };
    report(tracks, msg::kTrackGaps);
    report(arcs, msg::kArcGaps);
    // Taken from the local lists, because `gapObjects` may already hold finds from earlier calls.
    return !tracks.empty() || !arcs.empty();
}

void CloseGapsForPrimitive(const BoardPtr& board, const PrimitivePtr& primitive, const TObjectSet& kinds,
                           TV7_Layer layer, TCoord tolerance) {
    if (!board || !primitive || IsExemptFromGapChecks(primitive)) {
        return;
    }
    // Goes through all neighbours, whereas FixOpenEnd stops at the first match, so several can be
    // drawn to the same end.
    for (const PrimitivePtr& neighbour : NeighboursOnLayer(board, primitive, kinds, layer)) {
        if (!neighbour->Dimension()) {
            CloseGapBetweenPrimitives(primitive, neighbour, tolerance);
        }
    }
}

bool CloseGapsOnLayer(const BoardPtr& board, TV7_Layer layer, bool fix, TCoord tolerance, TStringList& messages,
                      PrimitiveList& gapObjects) {
    if (fix) {
        const ChangeBracket bracket;
        // One list serves all passes, since closing a gap changes objects but neither adds nor
        // removes them. The neighbours are looked up anew for each object and so reflect earlier
        // moves.
        const PrimitiveList objects = ObjectsOnLayer(board, kTracksAndArcs, layer);
        for (const ClosingPass& pass : kClosingPasses) {
            VisitWithProgress(pass.caption + std::to_string(tolerance), objects, [&](const PrimitivePtr& object) {
                if (object->GetState_ObjectID() == pass.anchors) {
                    CloseGapsForPrimitive(board, object, {pass.moved}, layer, tolerance);
                }
            });
        }
    }
    // Runs with or without a repair, after the change bracket has ended. A gap of 30 units that a
    // repair with a tolerance of 10 did not reach is still reported.
    return CountGapsOnLayer(board, layer, messages, gapObjects);
}

void FindOrphanObjects(const BoardPtr& board, TV7_Layer layer, PrimitiveList& orphans) {
    const PrimitiveList tracks = ObjectsOnLayer(board, {eTrackObject}, layer);
    VisitWithProgress(msg::kFindingOrphanObjects, tracks, [&](const PrimitivePtr& track) {
        // Arcs count as neighbours although only tracks are examined. A track in a dimension is
        // never listed, as its flags are all set.
        const EndMeetFlags flags = FindEndConnections(board, track, kTracksAndArcs, layer, kOrphanTolerance).flags;
        // Both ends must be open; a track connected at one end is a gap but no orphan.
        if (!flags.StartConnected() && !flags.EndConnected()) {
            orphans.Add(track);
        }
    });
}

}  // namespace quorvel
