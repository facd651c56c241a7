// A stack as text, and the comparison of two stacks. Lines are appended; no report changes the stack.
#pragma once

#include <string>

#include "layerstack/model/stack.h"

namespace quorvel {

/// A length in editor units as fBoard shows it.
std::string FormatValueInCurrentPcbUnits(const TMultiLayerObjectList& stack, double length);

// These two give lengths as fBoard shows them, whatever the stack's unit, and only the solder masks that it has.

/// The summary; nothing for a stack without slots.
void CreateLayerReport(const TMultiLayerObjectList& stack, TStringList& lines);
/// A table of the slots.
void ReportObjectList(const TMultiLayerObjectList& stack, TStringList& lines);

/// Everything, in the stack's own unit, which the report names; "pcb" is editor units.
void ReportObjectListWithStructure(const TMultiLayerObjectList& stack, TStringList& lines);
/// The same in mm or mil, as fBoard shows lengths, but for the differential-pair rules. Nothing without a board.
void ReportObjectListWithScaling(const TMultiLayerObjectList& stack, TStringList& lines);

/// An empty line, then the rules of every slot.
void DiffPairDataReportToList(const TMultiLayerObjectList& stack, TStringList& lines);
/// Each slot's upper and lower conductor, also where it has none.
void ReportLayerNames(const TMultiLayerObjectList& stack, TStringList& lines);
void GetLayerNamesForTreeView(const TMultiLayerObjectList& stack, TStringList& lines);
/// "name=-1" for a slot with a plane, else "name=0".
void GetLayerListforPanel(const TMultiLayerObjectList& stack, TStringList& lines);
/// Adds nothing.
inline void ReportUsingList(const TMultiLayerObjectList& /*stack*/, TStringList& /*lines*/) {}

// The same reports in boxes, in the Messages panel and in a memo.

/// ReportObjectList.
void DisplayData(const TMultiLayerObjectList& stack);
/// ReportObjectListWithStructure.
void ShowLayerData(const TMultiLayerObjectList& stack);
void ShowDiffPairData(const TMultiLayerObjectList& stack);
/// ReportObjectListWithStructure.
void ReportToMessagesPanel(const TMultiLayerObjectList& stack);
void ReportToMpWithScaling(const TMultiLayerObjectList& stack);
inline void LayerDataToMemo(const TMultiLayerObjectList& stack, TStringList& memoLines) {
    CreateLayerReport(stack, memoLines);
}
inline void ReportObjectListToMemo(const TMultiLayerObjectList& stack, TStringList& memoLines) {
    ReportObjectListWithStructure(stack, memoLines);
}

/// CompareWithObject slot by slot. The first slot that differs is named at the front of `lines`, and success at their
/// end; stacks of different lengths differ without a line. Solder masks do not count.
bool CompareWithList(const TMultiLayerObjectList& stack, const TMultiLayerObjectList& other, TStringList& lines);
/// Here the line always goes to the end.
bool CompareWithListOutputToMemo(const TMultiLayerObjectList& stack, const TMultiLayerObjectList& other,
                                 TStringList& memoLines);

}  // namespace quorvel
