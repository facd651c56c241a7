// Reading back an outline that was drawn or repaired on a temporary outline board.
#pragma once

#include "board3d/output_names.h"
#include "board3d/reports.h"
#include "board3d/settings.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// Reads the editor's current board, which must be a temporary outline board: exactly one text on its top layer,
/// holding "=". The text's name part becomes FBoardPartFileName, its folder FOutlinePartPath and FPcbAssemblyPath and
/// its name FOutlinePartName; the value part, decoded by GetMlDataFromOutlineText in multi-layer mode, else by
/// GetNormalDataFromOutlineText, names the feature. Then the tracks and arcs of the outline layer (Mechanical 1 when
/// there is none, which FOutlineLayer then becomes) are appended to `lineList` relative to the board's origin, and the
/// list gets the feature's name, side, colour attribute and height: FCopperThickness, and 5000 more for silkscreen.
/// Another board, or a name part that is not a safe absolute file name, gives the error line "the Current PCB is not
/// an Outline PCB" and changes nothing; an empty value part stops after the file names. Nothing without a board.
void GetDataFromTempOutlinePcb(Board3DSettings& settings, OutputNames& names, Board3DReports& reports,
                               TBoardOutlineObjectList& lineList);

}  // namespace quorvel
