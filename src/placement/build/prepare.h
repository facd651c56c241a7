// The entry that builds the placement list of the open board, and what completes the list.
#pragma once

#include "placement/build/placement_build.h"

namespace quorvel {

/// Rebuilds FPartPlacementList: a record for each admitted component with its part name (schematic names by the
/// rule), then, unless `aLightWeight`, automatic parts, positions relative to the origin, part files, outlines and
/// embedded models; then schematic parameter text with PDM support. A light build keeps absolute positions.
void PrepareGlobalPlacementList(const PlacementBuild& build, bool aLightWeight);

/// After SetupPlacementList: flags automatic parts, moves the records by minus the origin, gives the part files,
/// the outlines and, with fCreatePartsFromEmbeddedStepModels, the models.
void PopulatePartPlacementList(const PlacementBuild& build);

/// Copies each record's part file into FPcbAssemblyPath + "ProjectParts", named after the assembly and the file,
/// and points the record there. Another file of the same name in one run gets a numeric suffix; an existing
/// destination is used as it is; a failed copy gets an error line.
void CopyPartsForPdmSupport(const PlacementBuild& build);

}  // namespace quorvel
