// The board shape and the mounting holes of an assembly against the board's.
#pragma once

#include "board3d/readers/reader.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// Reads the board outline into the main stack's profile again and compares it with `boardShapeFrom3D`, which is
/// relative to the board's origin, by area and centroid: the report line "Board Shapes are different" or "Board Shapes
/// are the same", shown as ShowComparisonReport says. False, with no report, when the two could not be compared, and
/// with an error line when the board's layer stack has not been read. An exception passes without the report.
bool CompareBoardShape(const BoardReader& reader, const TBoardOutlineObjectList& boardShapeFrom3D);

/// Compares the board's plated or unplated mounting holes with `holesFrom3D`, relative to the board's origin. True,
/// with the line "Plated Mounting Holes have not changed" (or "Non-Plated"), when each side's holes are the other's
/// within kCompareTolerance; "... have changed" otherwise. A side without holes gives "There are no ... Mounting Holes"
/// and false; when only the board has none, that line is a status line, not a report line.
bool CompareMountingHoleShapes(const BoardReader& reader, bool plated, const TBoardOutlineObjectList& holesFrom3D,
                               TStringList& report);

/// Clears the status lines, then compares the plated and the unplated holes into one report, shown as
/// ShowComparisonReport says, also when the comparison throws. True when both hold.
bool CompareMountingHoles(const BoardReader& reader, const TBoardOutlineObjectList& platedMountingHolesFrom3D,
                          const TBoardOutlineObjectList& nonPlatedMountingHolesFrom3D);

}  // namespace quorvel
