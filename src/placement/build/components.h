// One placement record for each component that the selection rules admit.
#pragma once

#include <string>

#include "placement/build/name_index.h"
#include "placement/build/placement_build.h"

namespace quorvel {

/// Appends the board's components that pass DoPlaceCheck and are to be processed, in board order: all of them with
/// FExportAllComponents, unless "CheckedComponentsOnPanel" ticks some; then the ticked ones (by designator, ignoring
/// case) and the selected ones.
void GetComponentsToProcess(const PlacementBuild& build, List<ComponentPtr>& aList);

/// The component's source unique id, or "designator_designator" without one. When a record of the list already
/// carries that name, "_" and the designator follow (only once), and a cross-probe entry says so.
std::string BuildAttributeName(const TPartPlacementObjectList& list, Board3DReports& reports,
                               const ComponentPtr& aComp);

/// Appends a record for each component to process: position and rotation as on the board, absolute; part names by
/// the naming rule; identities, height (10 mil for none) and colour; a bottom record lies at minus the board's
/// thickness. A component that fails gets an error line and the next one follows.
void SetupPlacementList(const PlacementBuild& build);

}  // namespace quorvel
