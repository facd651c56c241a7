// The board outline, cut-outs and keep-outs drawn on a layer, as outline lists.
#pragma once

#include <string>

#include "board3d/readers/reader.h"

namespace quorvel {

/// Appends an element for each arc, track, fill and region on `layer`, in board coordinates: arcs from 0 to 360 as
/// circles, other arcs as arcs, tracks that belong to no dimension as lines, a region's boundary, and fills as one
/// rectangle when `fillsAsRectangles` and the fill is upright, else as four lines. Arcs of no radius add nothing. With
/// `keepout` only keep-out objects count. Shows progress under `statusMessage`.
void PcbObjectsOnLayerToList(const BoardReader& reader, TV7_Layer layer, const std::string& statusMessage, bool keepout,
                             bool fillsAsRectangles, TBoardOutlineObjectList& list);

/// PcbObjectsOnLayerToList relative to the origin, into a list 40000 high and on top unless `layer` is the bottom
/// layer; when reading keep-outs it is named layer name + "_Keepouts" and has the keep-out colour.
void GetShapeDataFromPcb(const BoardReader& reader, TBoardOutlineObjectList& list, TV7_Layer layer, bool keepout,
                         bool fillsAsRectangles);

/// Appends the closed shapes that the objects on `layer` form within kShapeTolerance, the largest first. A chain that
/// stays open, and a shape that encloses no area or crosses itself, is left out with an error line that names the
/// layer. True when there are closed shapes.
bool GetBoardOutlineShapes(const BoardReader& reader, TV7_Layer layer, bool fillsAsRectangles, TShapeList& lists);

/// Appends a copy of the outer shape on the outline layer. True when there was one.
bool GetBoardOutlineShapeFromBoardOutlineLayer(const BoardReader& reader, TBoardOutlineObjectList& list);
/// Appends the shapes on the outline layer other than the outer one. True when the layer had closed shapes.
bool GetCutOutShapesFromBoardOutlineLayer(const BoardReader& reader, TShapeList& lists);

/// Fills `list` with the shapes that the outline layer's objects form as loops, the outer one first. True when they
/// all closed. `layer` is read as the outline layer, which callers pass.
bool ProcessBoardOutlineAndCutOutsFromMechLayer(const BoardReader& reader, TV7_Layer layer,
                                                TBoardOutlineObjectList& list);

/// The closed shapes of `elements` within kShapeTolerance appended to `lists`, the largest first when `largestFirst`,
/// without the chain that stays open, which is reported as an error line naming `layerName`, and without the shapes
/// that enclose no area or cross themselves, each named in an error line. True when a closed shape was appended.
bool ClosedShapesOnly(const BoardReader& reader, TBoardOutlineObjectList elements, const std::string& layerName,
                      TShapeList& lists, bool largestFirst = true);

}  // namespace quorvel
