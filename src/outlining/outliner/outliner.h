// Turning one feature of a board into closed outlines, by pouring a polygon round a copy of it.
#pragma once

#include "outlining/outliner/run.h"

namespace quorvel {

/// A whole run. It appends the feature's outline to `outline` or, for olPOLYGONS, its shapes to `shapes`, both
/// relative to the board's origin, and one line for each event to `messages`. Elements that `outline` held before are
/// moved by the origin too.
///
/// The source board and the online rule check stay as they are, and the source is shown again, also after an error of
/// the editor, which reaches the caller. On false the temporary board stays open for the entries that the Messages
/// panel gets. A `source` that is itself a temporary board is refused and closed.
bool OutlineUsingAdPolygons(const BoardPtr& source, const OutliningOptions& options, TBoardOutlineObjectList& outline,
                            TStringList& messages, TShapeList& shapes);

/// Draws the closed shapes of `outline`, whose elements become 5 mil wide, on the top layer of a temporary board that
/// stays open. Of the options it reads the layers, the action, the side and the two texts.
void OutlineSplitPlanesUsingAdPolygons(const BoardPtr& board, const OutliningOptions& options,
                                       TBoardOutlineObjectList& outline);

/// The work of a run whose temporary board is ready and current. A feature without objects is a success.
bool OutlineLayerUsingPolygonPour(const OutliningRun& run);

bool FirstPolygonOfLayerIsSolid(const BoardPtr& board, TV7_Layer layer);

/// Appends the closed shapes of the layer's poured polygons and then, if any stay open, their elements as one
/// gap-error list. True when a shape closed.
bool GetPolygonOutlineLists(const BoardPtr& board, TV7_Layer layer, TShapeList& lists);

}  // namespace quorvel
