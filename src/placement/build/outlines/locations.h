// Component locations for synchronising with the modelling side, and rotations for the interchange export.
#pragma once

#include "geometry/bodies/part_list.h"
#include "placement/build/placement_build.h"

namespace quorvel {

/// A part for each component that is selected (or all with FExportAllComponents), has a footprint and passes
/// DoPlaceCheck: position relative to the board origin, attribute as BuildAttributeName's candidate.
void GetComponentDataFromVudedoExt(const BoardContext& context, TPartObjectList& List);

/// CheckForSelectedComps first; then a part for each selected component (all when none is), with exactly 360
/// degrees as 0.
void GetComponentLocationsForSynchFromVudedo(BoardContext& context, TPartObjectList& List);

/// Each record's rotation from its component now, exactly 360 and -360 as 0. A record without a component keeps
/// its rotation.
void UpdatePlaceListRotationsForIdf(TPartPlacementObjectList& list);

/// Appends the texts on the top overlay, or the bottom one.
void GetOverlayText(const BoardContext& context, bool Top, PrimitiveList& List);

}  // namespace quorvel
