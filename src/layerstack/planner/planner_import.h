// Reading a planner's table into a stack.
//
// Slots are appended and the stack ends in editor units. A row that is too short or holds a non-number throws and
// leaves the stack as it was.
#pragma once

#include "layerstack/planner/planner_table.h"

namespace quorvel {

/// Stack rows, differential-pair rows and via rows. A table without a units line is ignored, and only the two pair
/// arrangements give slots. As internal layer pairs, a run of prepregs and the cores between them become one prepreg,
/// and the Messages panel says so.
void PopulateFromStackUpPlanner(TMultiLayerObjectList& stack, const TDataHolderList& table, TMlStackUp arrangement);

// For tables with the kinds in a "Description" column; others are ignored. Only stack rows are read, and none merged.

/// Needs a units line.
void PopulateFromStackUpPlannerAsInternalLayerPairs(TMultiLayerObjectList& stack, const TDataHolderList& table);
TMultiLayerObjectList CreateFromStackUpPlanner(const TDataHolderList& table);
/// A table without a units line ends by CheckEndAndApplyUnits; without such an end its values are taken as they stand.
void PopulateFromStackUpPlannerAsVudedoLayerPairs(TMultiLayerObjectList& stack, const TDataHolderList& table);
/// True when the end line is five rows below `row`. The stack then goes to editor units: from um if the row three below
/// says so, else from mil.
bool CheckEndAndApplyUnits(TMultiLayerObjectList& stack, const TDataHolderList& table, int row);

/// Each signal conductor from the top takes the next row, whose lengths are in `units`, until the rows run out.
void AddSupDiffPairRuleSetsToLayers(TMultiLayerObjectList& stack, const TDataHolderList& rows, TSpUnits units);

}  // namespace quorvel
