// The drill holes of the board's pads and through vias, with their IDF kind and plating.
//
// Each gatherer appends to the caller's list and shifts, and on a rigid-flex board filters, only the holes that it
// adds, so one list can gather several times. A round hole is one etHole element; a square or slotted hole is its
// outline, and only its first element carries the hole's properties.
#pragma once

#include "board/access/drill_walk.h"
#include "board3d/readers/reader.h"

namespace quorvel {

/// How much wider than its drill a via's hole is made.
inline constexpr double kViaHoleAllowance = 1000.0;

/// Pads whose name starts with this are mounting holes when the stored prefix is empty or "ERROR".
inline constexpr char kDefaultMountingHolePrefix[] = "MH";

/// Replaces an empty FMountingHolePrefix, or one that reads "ERROR" in any case, by "MH".
void RepairMountingHolePrefix(Board3DSettings& settings);

/// Appends the pad's hole, in board coordinates. An editor error leaves the pad out with an error line.
void GetPadHoleData(const BoardReader& reader, const IPCB_Pad& pad, bool padIsMh, TBoardOutlineObjectList& holeList);

/// The plated or unplated mounting holes: pads of the mounting-hole prefix; only the selected ones once one of them is
/// selected. Names and colours the list for the plating.
void GetMountingHolesFromVudedo(const BoardReader& reader, bool plated, TBoardOutlineObjectList& holeList);
/// The plated or unplated holes of all other pads, selected as above.
void GetPadHolesFromVudedo(const BoardReader& reader, bool plated, TBoardOutlineObjectList& holeList);

/// True when one of the vias is selected.
bool ViaSelectionCheck(const PrimitiveList& vias);
/// The holes of the vias from the top to the bottom layer, named "Via_" and their index in the list. Once a via is
/// selected, only the selected ones.
void GetMultiLayerViaHolesFromVudedo(const BoardReader& reader, TBoardOutlineObjectList& holeList);

// A run of the lists above shares one walk of the board: each then gives what it gives alone, as long as the board
// stays as it was when the walk was made.

/// Repairs the mounting-hole prefix, then reads the board's pads and vias for the three below.
DrillWalk WalkDrills(const BoardReader& reader);
void GetMountingHolesFromVudedo(const BoardReader& reader, const DrillWalk& walk, bool plated,
                                TBoardOutlineObjectList& holeList);
void GetPadHolesFromVudedo(const BoardReader& reader, const DrillWalk& walk, bool plated,
                           TBoardOutlineObjectList& holeList);
void GetMultiLayerViaHolesFromVudedo(const BoardReader& reader, const DrillWalk& walk,
                                     TBoardOutlineObjectList& holeList);

/// True for a via from the top layer to the bottom layer.
bool IsThroughVia(const IPCB_Via& via);
/// The via's hole: an etHole (HoleSize + kViaHoleAllowance) / 2 in radius, plated, named `name`.
TOutlineObject ViaHoleElement(const IPCB_Via& via, const std::string& name);

}  // namespace quorvel
