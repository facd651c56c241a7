// One layer stack for each region of a rigid-flex board, with the region's outline and the cut-outs inside it.
#pragma once

#include "board3d/output_names.h"
#include "board3d/reports.h"
#include "board3d/settings.h"
#include "board3d/stacks.h"

namespace quorvel {

/// What the stacks of a rigid-flex board are built from and into.
struct RigidFlexBuild {
    const BoardContext& context;
    const Board3DSettings& settings;
    const OutputNames& names;
    BoardStacks& stacks;
    Board3DReports& reports;
};

/// Rebuilds fRigidFlexBoardStacks: a copy of its master stack for each board region with the region's outline,
/// relative to the origin, as the profile, the pieces of the cut-outs inside it, its file names and a cleaned
/// outline. Region names pass SafeFileName where they name files, and two regions never share a name. Unnamed
/// cut-outs get names on the board.
void PopulateRigidFlexBoardStacks(const RigidFlexBuild& build);

/// Appends a stack for each region with a layer stack, in board coordinates. The master stacks are read first when
/// there are none; a region whose stack is still not found gets an error line and no stack.
void RigidFlexBoardOutlineRegionsToStackList(const RigidFlexBuild& build, const BoardPtr& aBoard);

/// True when the stacks' names are unique, ignoring case, and one contains "FLEX"; error lines say what is wrong.
/// False without a line when there are none.
bool CheckRigidFlexRegionNames(const RigidFlexBuild& build);

/// Gives each stack the parts of the board's cut-outs that lie inside its profile.
void RigidFlexCutOutRegionsToStackList(const RigidFlexBuild& build);

/// Appends to `Lists` the parts of the cut-outs inside the outline.
void AssignRigidFlexCutOutsToBoards(const TBoardOutlineObjectList& aBoardOutline, const TShapeList& aCutOutLists,
                                    TShapeList& Lists, Board3DReports& reports);

}  // namespace quorvel
