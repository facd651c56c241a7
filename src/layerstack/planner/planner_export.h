// Writing a stack as a planner's table. Rows are appended, with lengths in the unit that the stack is in.
#pragma once

#include <array>
#include <string>

#include "layerstack/planner/planner_table.h"

namespace quorvel {

/// True when the stack has a plane, which the planner needs; otherwise an error box says so.
bool StackupPlannerExportCheck(const TMultiLayerObjectList& stack);
/// Converts the stack to um for a metric board, else to mil.
void SetUnitsForExportToCsv(TMultiLayerObjectList& stack);

/// The whole table, with the solder masks that the editor's stack shows; that stack becomes fLayerStack, and without
/// one there is only the header. Only the two pair arrangements have rows for conductors and dielectrics.
void PopulateStackupPlannerCsv(TMultiLayerObjectList& stack, TDataHolderList& table);

/// Two decimals for mil and um, three for mm, else as many as it takes.
std::string FloatToStrWithFormat(const TMultiLayerObjectList& stack, double value);

// The rows. A table has no quoting, so a comma or line break in a value becomes a blank.

/// By planner::Column.
using PlannerRow = std::array<std::string, planner::kColumnCount>;

void AddCsvLine(const PlannerRow& row, TDataHolderList& table);
void AddSingleValueCsvLine(const std::string& value, TDataHolderList& table);
void AddStackupPlannerCsvHeader(TDataHolderList& table);
void AddSolderMaskCsvLine(const TMultiLayerObjectList& stack, bool top, TDataHolderList& table);

// Only an upper signal row has the current and the impedances.
void AddUpperSignalCsvLine(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table);
void AddLowerSignalCsvLine(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table);
void AddUpperPlaneCsvLine(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table);
void AddLowerPlaneCsvLine(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table);

// The dielectric between the slot's conductors, each by its description.
void AddCoreCsvLines(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table);
void AddPrepregCsvLines(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table);

void AddLayerPairsCsvLines(const TMultiLayerObjectList& stack, TDataHolderList& table);
/// Here the outer conductors of prepregs are always signal layers, and only the bottom slot's has a lower one.
void AddInternalLayerPairsCsvLines(const TMultiLayerObjectList& stack, TDataHolderList& table);

/// A row for each rule of the slot: its six fields, ">" and whether it is of the upper side.
void AddDiffPairLine(const TMultiLayerObjectList& stack, int slotIndex, TDataHolderList& table);

}  // namespace quorvel
