/*
 * Picks out tracks and arcs that have shrunk to a point and then removes or selects them. Each
 * call goes down one chain: the check with its error box calls the deletion, which gathers from
 * the board and tests every object found. A null board yields an empty list, hence a count of 0
 * and no box.
 */
#include "outlining/checks/zero_length.h"

#include <fmt/format.h>

#include "board/access/board_layers.h"
#include "board/access/changes.h"
#include "board/access/gather.h"
#include "geometry/vector_math.h"
#include "outlining/checks/passes.h"
#include "outlining/checks/vocabulary.h"
#include "shell/messages/boxes.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

// An arc within both limits is a speck whatever the tolerance.
constexpr double kSpeckSweep = 1.0;
constexpr TCoord kSpeckRadius = kCoordsPerMil;

bool IsZeroLengthArc(const IPCB_Arc& arc, TCoord tolerance) {
    const ArcSpan span = SpanOf(arc);
    if (span.Sweep() >= kHalfTurn) {
        return false;  // Its ends may be close, but it goes the long way between them.
    }
    // The second test catches specks whose ends lie further apart than the tolerance. It compares
    // rounded angles, so the true sweep can come close to 2 degrees: 10.6 and 12.4 round to 11 and
    // 12 and pass.
    return EndsCoincide(GetPrimitiveEndPoints(arc), tolerance) ||
           (SameValueWithin(RoundHalfEven(span.start), RoundHalfEven(span.end), kSpeckSweep) &&
            arc.GetState_Radius() <= kSpeckRadius);
}

// Arcs go first because their ends alone do not settle the matter: a nearly full circle has close
// ends too. What is left is measured by straight distance, and kinds without ends never count as
// zero length.
bool IsZeroLength(const PrimitivePtr& object, TCoord tolerance) {
    if (const ArcPtr arc = As<IPCB_Arc>(object)) {
        return IsZeroLengthArc(*arc, tolerance);
    }
    const std::optional<CoordEnds> ends = GetPrimitiveEndPoints(object);
    return ends && PointsMeet(ends->start, ends->end, tolerance);
}

}  // namespace

void FindZeroLengthObjects(const PrimitiveList& objects, PrimitiveList& found, TCoord tolerance) {
    VisitWithProgress(msg::kFindingZeroLengthObjects, objects, [&](const PrimitivePtr& object) {
        if (IsZeroLength(object, tolerance)) {
            found.Add(object);
        }
    });
}

void GatherZeroLengthObjects(const BoardPtr& board, TV7_Layer layer, TCoord tolerance, PrimitiveList& found) {
    if (board) {
        FindZeroLengthObjects(layer == eV6_NoLayer ? GetBoardObjectsByObjectSetAllLayers(board, kTracksAndArcs)
                                                   : ObjectsOnLayer(board, kTracksAndArcs, layer),
                              found, tolerance);
    }
}

int DeleteZeroLengthObjects(const BoardPtr& board, TV7_Layer layer, bool remove, TCoord tolerance) {
    PrimitiveList found;
    GatherZeroLengthObjects(board, layer, tolerance, found);
    if (!remove) {
        // No null test is needed, as VisitWithProgress passes only real objects on to the list.
        for (const PrimitivePtr& object : found) {
            object->SetState_Selected(true);
        }
    } else if (!found.empty()) {
        RemoveObjectsFromBoard(board, found);
    }
    return found.Count();
}

bool CheckZeroLengthObjects(const BoardPtr& board, TV7_Layer layer, bool remove, TCoord tolerance) {
    const int count = DeleteZeroLengthObjects(board, layer, remove, tolerance);
    if (count > 0 && !remove) {
        ShowError(fmt::format("{}{}{}{}{}{}", msg::kThereAre, count, msg::kZeroLengthTracksOrArcsOn,
                              GetLayerName(board, layer), kBoxLineBreak, msg::kUseJumpToSelection));
    }
    return count > 0 && remove;
}

}  // namespace quorvel
