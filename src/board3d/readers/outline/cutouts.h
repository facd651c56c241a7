// The board's cut-outs, and its square and slotted holes, which the IDF exchange takes as cut-outs.
#pragma once

#include "board3d/readers/reader.h"

namespace quorvel {

/// Gives `list` the properties of the cut-outs: "CutOuts", as thick as the board, the board's colour, extruded
/// downwards.
void SetCutOutProperties(const BoardReader& reader, TBoardOutlineObjectList& list);

/// Appends the board shape's cut-outs as loops and sets the cut-out properties. True when they could all be read.
bool GetCutOutsFromPcb(const BoardReader& reader, TBoardOutlineObjectList& list);
/// Appends the inner loops of the IDF outline, square and slotted holes included. True when there were any.
bool GetCutOutsFromPcbForIdf(const BoardReader& reader, TBoardOutlineObjectList& list);

/// Appends the outline of each square and slotted hole of the mounting holes, or of the pin holes, as a closed shape
/// traced the other way round (TraceClosedChainsBackwards), clockwise as holes run. Round holes are left out.
void GetSquareHoleAndSlotDataToLists(const BoardReader& reader, TShapeList& lists, bool mountingHoles);
/// The same shapes' elements in one list.
void GetSquareHoleAndSlotData(const BoardReader& reader, TBoardOutlineObjectList& list, bool mountingHoles);

/// Fills `list` with the board outline as loops, and with `doAllPadHoles` the square and slotted holes as further
/// loops, with a warning line when there are any; the main stack's profile becomes the outer loop. True when the
/// loops were made.
bool GetBoardOutlineDataForIdf(const BoardReader& reader, bool doAllPadHoles, TBoardOutlineObjectList& list);

}  // namespace quorvel
