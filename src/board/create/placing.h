// Whole outline lists as free board objects, each list in one change bracket. Clockwise arcs are reversed in the
// caller's list, and a list that is moved to the board's origin stays moved.
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/primitive.h"

namespace quorvel {

/// PlaceOutlineObjectOnBoard for each element; the new objects are appended to `placed`.
void PlaceOutlineListInBracket(const BoardPtr& board, TBoardOutlineObjectList& list, TV7_Layer layer, TCoord width,
                               PrimitiveList& placed);

/// The same with each element's own WidthOrHeight.
void PlaceOutlineListNoProgress(const BoardPtr& board, TBoardOutlineObjectList& list, TV7_Layer layer);

/// What lines, arcs and circles are drawn with.
struct OutlinePen {
    TV7_Layer layer;
    TCoord width = 0;
    bool keepout = false;
};

struct PlacingOptions {
    bool addOrigin = false;  ///< The list is relative to the board's origin.
    bool showProgress = false;
};

/// Only the lines, arcs and circles.
void PlaceOutlineListOnBoard(const BoardPtr& board, TBoardOutlineObjectList& list, const OutlinePen& pen,
                             PlacingOptions options = {});

/// Copies of all the lists as one, with progress under the first one's name.
void PlaceOutlineListsOnBoard(const BoardPtr& board, const TShapeList& lists, const OutlinePen& pen, bool addOrigin);

/// Only the lines, arcs and circles, 1 mil wide, with progress under the layer's name. Unlike its neighbours it leaves
/// the change bracket to the caller.
void PlaceOutlinesAsTracksByLayer(const BoardPtr& board, TBoardOutlineObjectList& list, TV6_Layer layer);

/// Only the texts, in a stroke font: WidthOrHeight high, with strokes of 10 mil.
void PlaceTextElementsOnBoard(const BoardPtr& board, TBoardOutlineObjectList& list, TV7_Layer layer,
                              PlacingOptions options = {});

}  // namespace quorvel
