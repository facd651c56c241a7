// Lists of board objects, and whole layers, as outline elements in the objects' order. Each operation appends to its
// list and passes over null entries and the kinds that it does not name. Board coordinates, unless said otherwise.
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/handles.h"
#include "host/pcb/layers.h"

namespace quorvel {

// These two show progress.

/// Bare lines, arcs and circles, relative to the board's origin.
void CaptureTracksAndArcsFromOrigin(const BoardPtr& board, const PrimitiveList& objects, TBoardOutlineObjectList& list);
/// By AddTrackToOutlineList and AddArcToOutlineList.
void CaptureTracksAndArcs(const PrimitiveList& objects, TBoardOutlineObjectList& list);

enum class TextCapture { kAsTextElements, kAsStrokes };

/// Tracks, arcs, texts, fills as rectangle elements, and the boundaries of regions.
void CapturePrimitiveByKind(const PrimitiveList& objects, TextCapture texts, TBoardOutlineObjectList& list);

/// The layer's tracks, arcs and text elements, with progress when there are any. `relativeToOrigin` also moves what
/// the list held before.
void CaptureObjectsOfLayer(const BoardPtr& board, TV7_Layer layer, bool relativeToOrigin,
                           TBoardOutlineObjectList& list);

/// A track outside dimensions, an arc with a radius, a fill, a region or a pad. Its kind (tags::kTracks and the rest)
/// goes into Comment, along with IsKeepout or, for a pad, PadDes; for a region or pad that is the first element of
/// the list. True when the list is not empty afterwards.
bool CaptureObjectsByKind(const PrimitivePtr& object, TBoardOutlineObjectList& list);

/// One such list for each object of the layer that gives elements; all of them carry the object's UniqueId. True
/// when `lists` is not empty afterwards.
bool CaptureLayerObjects(const BoardPtr& board, TV7_Layer layer, TShapeList& lists);

}  // namespace quorvel
