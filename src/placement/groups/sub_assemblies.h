// Records numbered into sub-assemblies: runs of designators with one first letter, at most fPartsPerSubAssembly long.
// A sub-assembly's name is that letter, "_SubAssy_" and its number, counted from 1.
#pragma once

#include "base/text/string_list.h"
#include "placement/list/placement_index.h"
#include "placement/list/placement_list.h"

namespace quorvel {

/// Sets each record's SubAssyIndex and makes fSubAssemblyNameList anew. A sub-assembly starts at the first record, at
/// a change of the designator's first letter (ignoring case; an empty designator has an empty letter) and after
/// fPartsPerSubAssembly records, unless that is 0.
void AssignObjectsToSubAssemblies(TIdfPartPlacementObjectList& list);

/// The records of a list by sub-assembly, for a loop over the sub-assemblies.
PlacementIndex BySubAssembly(const TIdfPartPlacementObjectList& list);

/// Replaces fSubAssemblyPartIndexList by the indexes of the records of this sub-assembly. Alone, a call scans the
/// list; a loop over the sub-assemblies stays linear by passing BySubAssembly of the list.
void GetPartsForSubAssy(TIdfPartPlacementObjectList& list, int subAssyIndex,
                        const PlacementIndex* bySubAssembly = nullptr);

/// Each sub-assembly's name, followed by the actual part of each of its records.
TStringList SubAssemblyPartLines(const TIdfPartPlacementObjectList& list);
/// Shows those lines in a box.
void TestPlaceBySubAssy(const TIdfPartPlacementObjectList& list);

}  // namespace quorvel
