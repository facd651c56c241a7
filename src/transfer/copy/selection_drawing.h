// The three passes that draw a copy, from the back to the front.
#pragma once

#include "host/pcb/handles.h"
#include "platform/metafile/canvas.h"

namespace quorvel {

// What the editor shows inside and outside a board's outline.
TColor BoardAreaColour();
TColor SheetAreaColour();

/// The outline with its cut-outs. Cut-out regions without a name get one on the way.
void DrawBoardShape(TMetafileCanvas& canvas, const BoardPtr& board);

/// The regions of the selected polygon pours, with their holes painted in `background`.
void DrawSolidPolygons(TMetafileCanvas& canvas, const BoardPtr& board, TColor background);

void DrawSelectedObjects(TMetafileCanvas& canvas, const BoardPtr& board);

}  // namespace quorvel
