// What the writers of 3-D data back into the board work on, and the checks that all of them make before they change
// anything.
#pragma once

#include <string_view>

#include "board3d/board_context.h"
#include "board3d/reports.h"
#include "board3d/settings.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// The parts of the form's state that a writer reads or reports to, lent for one call. A writer reads the board when
/// it is called; the lists that it is given are relative to the board's origin unless its contract says otherwise.
struct BoardWriter {
    BoardContext& context;
    Board3DSettings& settings;
    Board3DReports& reports;

    const BoardPtr& Board() const { return context.FBoard; }
};

/// True when every coordinate and radius of the list, moved by `offset`, is finite and within what the editor can
/// hold. Otherwise adds the error line `what` + " not written: a coordinate is not finite or out of range".
bool CheckListCoordinates(const BoardWriter& writer, const TBoardOutlineObjectList& list, Point offset,
                          std::string_view what);
/// The same for every list.
bool CheckShapeCoordinates(const BoardWriter& writer, const TShapeList& lists, Point offset, std::string_view what);

/// A single arc element stands for a circle only from exactly 0 to exactly 360 degrees.
bool IsFullCircleArc(const TOutlineObject& element);
/// A circle, a circular pad or such an arc.
bool IsCircleElement(const TOutlineObject& element);

}  // namespace quorvel
