// The lines that the tags of a comparison give. A report appends to the lines it is given.
#pragma once

#include "base/text/string_list.h"
#include "placement/list/placement_list.h"

namespace quorvel {

/// One line for each record that is to move, be placed, be deleted, change its part, its side or its designator, under
/// the title "Placement Differences Report"; "No Placement Differences" when the lines stay empty.
void ReportDifferences(const TIdfPartPlacementObjectList& list, TStringList& report);

/// ComparePlacementLists, then ReportDifferences.
void GetDifferenceReport(TIdfPartPlacementObjectList& list, const TIdfPartPlacementObjectList& other, double tolerance,
                         TStringList& report);

// One line for each record by its compare status.

/// In the words of an assembly against an IDF file, under an empty line, the title and an empty line.
void ReportAssemblyIdfCompareResult(const TIdfPartPlacementObjectList& list, TStringList& lines);
/// In the words of an IDF file against an assembly, with no title.
void ReportIdfAssemblyCompareResult(const TIdfPartPlacementObjectList& list, TStringList& lines);

}  // namespace quorvel
