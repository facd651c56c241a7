// Writing an assembly's placement back into the board: after a comparison has given each record of the board's
// placement list its update action, components are moved, turned, flipped, created and given other footprints.
#pragma once

#include "board3d/board_context.h"
#include "board3d/reports.h"
#include "placement/board_placement.h"

namespace quorvel {

/// What the placement writers work on, lent for one call. The records' places are relative to the board's origin,
/// which each writer reads from the board when it is called; the records are never changed.
struct PlacementUpdate {
    BoardContext& context;
    Board3DReports& reports;
    PlacementState& placement;
};

/// An assembly's placement list file (see SavePlaceListToCsvFile) as records whose footprint is the package that the
/// file names, as for any record made from a package. Lines that repeat a designator are named in `status`, and a
/// bad line throws FileError, as PopulateFromCsvFile does.
TIdfPartPlacementObjectList ReadAssemblyPlacement(const std::string& fileName, TStringList& status);

/// Applies every record's action in one change bracket: uaMOVE moves, uaPLACE creates and uaCHANGEPART gives the
/// component the assembly's footprint name; uaCHANGESIDE is only reported, and the other actions change nothing. The
/// board's components that the assembly lacks (uaDELETE) are listed under "The following components do not exist in
/// the Assembly:", never removed. Every place is checked first: one that is not finite or out of the editor's range,
/// or a rotation beyond kLargestPlacementNumber, gets an error line, and then nothing changes. A record to move or
/// re-footprint whose designator more than one of the board's components has changes none of them: an error line
/// names the designator and their places, and the other records are applied. In the reports' tally each record that
/// changed the board is done, and each such designator is the fault of its record. An error of the editor ends the
/// batch with an error line that names the component and those changed before it.
void ApplyUpdatePlacementFromAssembly(const PlacementUpdate& update);

/// Moves the record's component to the record's place, rounded halves to even, turns it when the rotation differs
/// by 0.001 degrees or more, then flips it when the side differs, each between its own modify messages. Does nothing
/// for a record without a component, and adds the error line and the record's fault of
/// ApplyUpdatePlacementFromAssembly for one whose designator names several. Throws std::out_of_range for a bad index.
void MoveComponentByPlaceIndex(const PlacementUpdate& update, int aIndex);

/// Adds a component for a record that only the assembly has: its outline as 10 mil tracks and arcs on the overlay and
/// a 40 mil square pad, made as on the top side; then the rotation and, for a bottom record, the side, which carries
/// them across and mirrors them; then the designator at the component's place and the comment below it by the
/// designator's size, turned and mirrored with the component but not moved round it. In a bracket of its own.
void CreateComponentByPlaceIndex(const PlacementUpdate& update, int aIndex);

/// Gives the record's component the record's footprint name, and nothing else: its pads and overlay stay. False
/// without a component, and with the error line and the record's fault of ApplyUpdatePlacementFromAssembly for a
/// designator that names several.
bool ChangeFootprintByPlaceIndex(const PlacementUpdate& update, int aIndex);

/// One Messages-panel line per difference that a comparison for the assembly found, or "No Placement Differences".
/// Changes nothing on the board.
void ReportPlacementDifferences(const PlacementUpdate& update);

}  // namespace quorvel
