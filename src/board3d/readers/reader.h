// What the board readers of the 3-D data work on, and the few steps that all of them share.
#pragma once

#include "board/coordinates.h"
#include "board3d/board_context.h"
#include "board3d/features/feature_state.h"
#include "board3d/report/colours.h"
#include "board3d/reports.h"
#include "board3d/settings.h"
#include "board3d/stacks.h"

namespace quorvel {

/// The parts of the form's state that a reader reads or fills, lent for one call. A reader reads the board when it is
/// called. The lists that it hands back are relative to the board's origin, shifted once, by the reader that adds
/// them; only the text shapes and plane connections stay in board coordinates, for the feature pipeline moves them.
struct BoardReader {
    const BoardContext& context;
    Board3DSettings& settings;  ///< A reader may repair FMountingHolePrefix.
    const OutlineColours& colours;
    const ExtrusionThicknesses& thicknesses;
    BoardStacks& stacks;
    Board3DReports& reports;

    const BoardPtr& Board() const { return context.FBoard; }
    /// The main stack; null before the export preparation has read it, or after it failed.
    TMultiLayerObjectList* Stack() const {
        return stacks.fMultiLayerObjectList ? &*stacks.fMultiLayerObjectList : nullptr;
    }
};

/// Makes `list`, in board coordinates, relative to the board's origin.
inline void ShiftByOrigin(const BoardReader& reader, TBoardOutlineObjectList& list) {
    MakeRelativeToOrigin(reader.Board(), list);
}

}  // namespace quorvel
