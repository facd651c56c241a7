// Filling slots from single rows of a planner's table. Lengths stay in the table's unit.
//
// A row that lacks a cell that is read throws std::out_of_range, and a cell that is no number std::invalid_argument.
#pragma once

#include <string_view>

#include "layerstack/planner/planner_table.h"

namespace quorvel {

/// 0 for an empty text.
double StrToFloatOrZero(std::string_view text);

/// An empty slot: a prepreg when the row is a header with the title "Description", else a core.
TMultiLayerObject CreateFromCsvDataLine(const TDataHolderLine& row);

/// A row whose kind is exactly "Signal" or "Plane" becomes the side's conductor; any other changes nothing.
void AssignLayerDataFromCsv(TMultiLayerObject& slot, const TDataHolderLine& row, int kindColumn, bool upper);
/// Reads the row as a signal row, whatever its kind.
void AssignLowerLayerConductorData(TMultiLayerObject& slot, const TDataHolderLine& row);
/// The side's dielectric constant and thickness.
void AssignPrePregDataFromCsv(TMultiLayerObject& slot, const TDataHolderLine& row, bool upper);

/// Name, clearance, width, current and the two impedances.
TDiffPairRuleData DiffPairRuleDataFromLine(const TDataHolderLine& row);

/// Appends a slot for the dielectric in `row` and gives its index. The conductor in the row above becomes its upper
/// one; in a prepreg other than the first slot, its lower one.
int AddLayer(TMultiLayerObjectList& stack, const TDataHolderList& table, int row, int kindColumn, TMlLayerType type);
/// Adds the thickness in `row` to the slot's.
void MergePrepregs(TMultiLayerObject& slot, const TDataHolderLine& row);

// A slot that takes the bottom conductor keeps the one it had below as its upper one.

/// Takes the conductor in `row` as the bottom one, if it is a conductor.
void AddBottomConductorRow(TMultiLayerObject& slot, const TDataHolderList& table, int row, int kindColumn);
/// The same for the row after the dielectric's, if a solder mask follows it.
void AddBottomLayerData(TMultiLayerObject& slot, const TDataHolderList& table, int dielectricRow, int kindColumn);
/// Takes the solder masks two rows above and below the dielectric, where there are any, and marks the slot as the top
/// or bottom one. The row above a bottom mask is the bottom conductor.
void AddSolderMaskData(TMultiLayerObjectList& stack, int slotIndex, const TDataHolderList& table, int dielectricRow,
                       int kindColumn);

}  // namespace quorvel
