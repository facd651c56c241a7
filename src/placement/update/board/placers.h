// Outline lists as board objects: pads from recognised shapes, tracks and arcs, and shapes loop by loop. None opens a
// change bracket; the caller's list is never changed.
#pragma once

#include <optional>
#include <string>

#include "geometry/list/outline_list.h"
#include "host/pcb/figures.h"
#include "host/pcb/handles.h"
#include "host/pcb/layers.h"

namespace quorvel {

/// What the outline layer is drawn with when it holds nothing: 5 mil.
inline constexpr TCoord kDefaultOutlineWidth = 50000;

/// The width of the first track or arc on the layer, else kDefaultOutlineWidth.
TCoord GetWidthOfFirstTrackOrArcOnLayer(const BoardPtr& board, TV7_Layer layer);

/// A copper pad, without a hole, of the shape that `list` (relative to the board's origin) forms: a circle, square,
/// rectangle, slot (a round-ended pad of its length and width, turned by its angle) or rounded rectangle. Any other
/// list is drawn as 1 mil tracks and arcs instead, and the result is null.
PadPtr PlaceCopperPadFromSortedList(const BoardPtr& board, const TBoardOutlineObjectList& list, TV7_Layer layer,
                                    bool plated, const std::string& name);

/// What a hole pad is made from: the element that CreatePadWithHoleFromOutlineObject takes, and the hole's kind.
struct HolePadShape {
    TOutlineObject element;
    THoleType type = eRoundHole;
};

/// The round hole, square or slot that `list` forms; nothing for any other list.
std::optional<HolePadShape> RecogniseHolePad(const TBoardOutlineObjectList& list);

/// A pad that is all hole, of the round hole, square or slot that `list` (relative to the board's origin) forms. A
/// square hole is as wide as the square's side, and so is its pad. Null for any other list.
PadPtr PlaceHolePadsFromSortedList(const BoardPtr& board, const TBoardOutlineObjectList& list, TV7_Layer layer,
                                   bool plated, const std::string& name);

/// What lines, arcs and circles become.
struct TrackPen {
    TCoord width = 0;
    TV7_Layer layer;
    bool keepout = false;
};

/// Each line as a track, arc as an arc and circle as a circle, in board coordinates; other elements are skipped.
/// The new objects are appended to `placed` when it is given.
void PlaceTracksAndArcsFromList(const BoardPtr& board, const TBoardOutlineObjectList& list, const TrackPen& pen,
                                PrimitiveList* placed = nullptr);
/// The same in the component, relative to its location.
void PlaceComponentTracksAndArcsFromList(const ComponentPtr& component, const TBoardOutlineObjectList& list,
                                         const TrackPen& pen);

/// Each loop of `list`, in board coordinates, with progress under `caption`: a circle as a circle, a rectangle as a
/// fill, a loop of lines as a region, and anything else as tracks and arcs.
void PlaceShapesFromSortedList(const BoardPtr& board, const TBoardOutlineObjectList& list, const TrackPen& pen,
                               const std::string& caption);

}  // namespace quorvel
