// Comparing the placement list of a board (this list) with that of an assembly (the other): every record of this list
// gets an update action, and the records that only the other has are appended. Nothing is removed. Lookups go through
// PlacementIndex, so a comparison is linear in the records.
#pragma once

#include "placement/list/placement_list.h"

namespace quorvel {

/// By designator. A record only here gets uaDELETE and csMISSINGFROMOTHERLIST. Of a matched one, another package
/// gives uaCHANGEPART and csCHANGEDINOTHERLIST, and the other's package name; the same place on the other side
/// uaCHANGESIDE, csMOVEDINOTHERLIST and the other side; any other difference uaMOVE, csMOVEDINOTHERLIST and the
/// other's place. A record only there is appended with uaPLACE and csMISSINGFROMTHISLIST.
void ComparePlacementLists(TIdfPartPlacementObjectList& list, const TIdfPartPlacementObjectList& other,
                           double tolerance);

/// Sets what the board or, with `updatePcbFromAssembly` clear, the assembly must do so that the two agree.
struct BoardComparison {
    double tolerance = 0.0;
    bool updatePcbFromAssembly = false;
    /// Only the selected components are in this list: with the assembly to be updated, nothing is appended.
    bool haveSelectedComponents = false;
    /// Match by designator, not by unique identifier.
    bool forAdIdf = false;
};

/// Matches by unique identifier, ignoring case, or by designator when the record has no identifier or `forAdIdf` is
/// set. An unmatched record gets uaDELETE when the board is to be updated, else uaPLACE. A matched one gets
/// uaCHANGEPART for another footprint (taking the assembly's package, part and footprint when the board is to be
/// updated), uaCHANGEDES for another designator (the assembly's in UniquePackageName), and then, unless the part
/// changed, uaCHANGESIDE or uaMOVE (taking the assembly's place when the board is to be updated). An assembly record
/// that this list lacks is appended, with uaPLACE and the assembly's place when the board is to be updated, else
/// uaDELETE. True when any record got an action or was appended.
bool ComparePlacementListsForVudedo(TIdfPartPlacementObjectList& list, const TIdfPartPlacementObjectList& assembly,
                                    const BoardComparison& how);

/// As ComparePlacementListsForVudedo, always by unique identifier, where an empty one matches nothing, and a changed
/// footprint or identifier replaces the part: uaDELETE when the board is to be updated, else uaPLACE. The package
/// and part are taken from every match when the board is to be updated. True when this list had a record or one was
/// appended.
bool ComparePlacementListsUsingUniqueId(TIdfPartPlacementObjectList& list, const TIdfPartPlacementObjectList& assembly,
                                        double tolerance, bool updatePcbFromAssembly, bool haveSelectedComponents);

}  // namespace quorvel
