// The copper pads and regions of one layer.
//
// A kind of object is taken whole when none of it is selected, and only its selected objects otherwise; each reader
// says which test decides that.
#pragma once

#include "board3d/readers/reader.h"

namespace quorvel {

/// Sets `exportAllPads` unless one of `pads` is selected; on the multi-layer only a selected pad whose name lacks the
/// mounting-hole prefix counts. True when the board has pads on `layer` or on the multi-layer.
bool DoPadsCheck(const BoardReader& reader, TV7_Layer layer, bool& exportAllPads, const PrimitiveList& pads);

/// Appends the board's pads, or its selected ones, when DoPadsCheck holds for `layer`.
void GetPadsOnLayer(const BoardReader& reader, TV7_Layer layer, PrimitiveList& pads);

/// Appends the copper of each pad on `layer`, in board coordinates.
void PadElementsToList(const BoardReader& reader, const PrimitiveList& pads, bool top, TV7_Layer layer,
                       TBoardOutlineObjectList& list);

/// Appends the copper of the pads on `layer`, relative to the origin, and gives a list that gained any the copper
/// properties of "TopPads" or "BottomPads".
void PadsOnLayerToList(const BoardReader& reader, TV7_Layer layer, bool top, TBoardOutlineObjectList& list);

/// An error line that describes the first pad, or says there is none.
void LogFirstPad(const BoardReader& reader, const PrimitiveList& pads);

/// Appends the regions on `layer`, or its selected ones.
void GetRegionsOnLayerWithSelectionCheck(const BoardReader& reader, TV7_Layer layer, PrimitiveList& regions);

}  // namespace quorvel
