// The board outline and its cut-outs relative to the board's origin, from the outline layer or the board shape.
//
// With an outline layer (FOutlineLayer) the layer is checked first, which repairs it; a layer that fails the check
// gives an error line, and the board shape is used instead.
#pragma once

#include <string_view>

#include "board3d/readers/reader.h"

namespace quorvel {

/// Names `list` and makes it a body of the board: as thick as the board, in the board's colour, extruded downwards.
void SetBoardBodyProperties(const BoardReader& reader, std::string_view name, TBoardOutlineObjectList& list);
/// SetBoardBodyProperties as "BoardOutline".
void SetBoardOutlineProperties(const BoardReader& reader, TBoardOutlineObjectList& list);

/// Appends the board shape as loop 0 and then each cut-out as the next loop. When they cannot be read as closed
/// shapes, appends their elements as they are with an error line, and gives false.
bool GetBoardShapeAndAllCutOuts(const BoardReader& reader, TBoardOutlineObjectList& list);
/// Appends the board shape, named "BoardOutline", and then each cut-out as a shape. False with an error line when
/// they cannot be read as closed shapes.
bool GetBoardShapeAndAllCutOutShapes(const BoardReader& reader, TShapeList& lists);

/// Appends the outline and the cut-outs as loops, the outer loop first, and sets the board outline's properties.
/// `fillsAsRectangles` is not used: fills on the outline layer are read as lines.
void GetBoardOutlineData(const BoardReader& reader, TBoardOutlineObjectList& list, bool fillsAsRectangles = false);

/// Appends the elements of the closed outer outline, with arcs fitted again; `list` keeps its properties. True when
/// the outline closed.
bool GetBoardOutlineExt(const BoardReader& reader, TBoardOutlineObjectList& list);

/// GetBoardOutlineExt as thick as the board, scaled by `scaleFactor` and appended to the main stack's profile, when
/// there is a stack. True when the outline closed.
bool GetBoardOutlineOnlyAndScale(const BoardReader& reader, double scaleFactor);

/// Appends the outline and the cut-outs as shapes, the outer one first with the board outline's properties. True
/// when there is an outline.
bool GetBoardOutlineShapeData(const BoardReader& reader, TShapeList& lists);

}  // namespace quorvel
