// Shapes drawn onto a board of their own beside the source board, to be looked at and checked in the editor; and
// single lines written straight to the Messages panel.
#pragma once

#include <string>

#include "board3d/features/feature_state.h"
#include "geometry/enums.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

/// Creates the free board that GetLayerGroupName names for the layer and action in the source board's folder,
/// replacing one that an earlier run left, and gives it the source's origin and board shape. Draws the elements of
/// `list`, which are in board coordinates, as 2 mil tracks and arcs on the outline layer (an outline layer of none
/// becomes Mechanical 1 and stays so), or its texts on `layer` for overlay text with sketch text; with `runCheck`
/// runs the outline check on that layer; and, when the layer then holds anything, adds the two texts that tie the
/// board to its source and feature. The source board is shown again and the online rule check is as before, also
/// when the editor throws, which becomes an error line. A name that the editor cannot make, an empty one, or the
/// source's own, ends the run with an error line; so does a failed naming step.
void WriteListToPcbForOutliningCheck(FeatureState& state, TOutliningAction action, TV7_Layer layer,
                                     const TBoardOutlineObjectList& list, bool runCheck);

// One line each, in the Messages panel at once: "Status" (image 3), "Error" (4), "Exception" (161), "Debug" (119).
void WriteNormalLineToMessagePanel(const std::string& source, const std::string& lineText);
void WriteErrorLineToMessagePanel(const std::string& source, const std::string& lineText);
void WriteExceptionLineToMessagePanel(const std::string& source, const std::string& lineText);
void WriteDebugLineToMessagePanel(const std::string& source, const std::string& lineText);

}  // namespace quorvel
