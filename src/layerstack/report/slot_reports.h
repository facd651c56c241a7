// One slot as lines of text, which are appended.
#pragma once

#include <string>
#include <string_view>

#include "host/pcb/handles.h"
#include "layerstack/model/slot.h"

namespace quorvel {

/// A length in editor units as "1.27 mil" or "0.032 mm", as the board shows lengths; empty without a board.
std::string FormatValueForReport(const BoardPtr& board, double length);
/// "mil" or "mm"; empty without a board.
std::string GetCurrentPcbUnitsStr(const BoardPtr& board);

// These take a slot in editor units, and write its lengths by FormatValueForReport.

/// The titles of the columns of LayerDataToList.
inline constexpr char kLayerDataHeader[] =
    "Name | Type | Thickness | Layer Name | Copper Thickness | Trace Width | Trace Clearance | SP Description | Note | "
    "Offset";
/// The dielectric and one of its conductors, in one line.
void LayerDataToList(const TMultiLayerObject& slot, const BoardPtr& board, bool upper, TStringList& lines);
/// For a stack's solder-mask record.
void SolderMaskDataToList(const TMultiLayerObject& record, const BoardPtr& board, bool top, TStringList& lines);
/// A line for each conductor and the dielectric, then an empty one.
void ReportLayerObject(const TMultiLayerObject& slot, const BoardPtr& board, TStringList& lines);

/// In full, with each length times `factor` by the FormatFloat pattern and without a unit.
void LayerObjectToList(const TMultiLayerObject& slot, std::string_view pattern, double factor, TStringList& lines);

/// The upper side's rules, then the lower side's.
void ReportDiffPairData(const TMultiLayerObject& slot, TStringList& lines);

}  // namespace quorvel
