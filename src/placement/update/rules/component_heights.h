// Component heights from the placement list, and the plating of plated holes.
#pragma once

#include "board3d/reports.h"
#include "board3d/stacks.h"
#include "placement/board_placement.h"

namespace quorvel {

/// The height that the placement list gives a component whose footprint has none: 10 mil.
inline constexpr double kPlacementDefaultHeight = 100000.0;

/// Gives each record's component the record's height, rounded, where that differs, in one change bracket and between
/// modify messages. A component of height 0 keeps it when the record has only the placement list's default. False,
/// with nothing changed, when a record's height is not finite or out of range; an error line names it.
bool UpdateComponentHeightsFromPlaceList(const TPartPlacementObjectList& records, Board3DReports& reports);

/// Visits every record and changes nothing.
void UpdateComponentsFromPlaceList(const TPartPlacementObjectList& records);

/// The copper linings of the plated pad holes, plated mounting holes, via holes and the slot's blind and buried via
/// holes, appended to `lists`; nothing unless the stack holds its five through-hole lists. `copperThickness` is in
/// the stack's unit.
void GetPlatingInsertGeometry(const TMultiLayerObjectList& stack, int slotIndex, double copperThickness,
                              double tolerance, TShapeList& lists);

}  // namespace quorvel
