// Part names and parameter text from the schematic parts of the board's project.
#pragma once

#include "placement/build/placement_build.h"

namespace quorvel {

/// Rule 5: links each record to its schematic part by its source unique id, and takes the part name from the
/// parameter named by "PartNameParmeterName" ("Solid_Model") and the configuration from "PartConfigParameterName"
/// ("Default"). A missing parameter or empty value is an error line, and the record keeps its name.
void AssignPartNamesFromSchParameters(const PlacementBuild& build);

/// The same, matched by the parts' unique ids, each id once; with `aConfigOnly`, only the configuration, and every
/// part of an id.
void AssignPartDataFromSchParameters(const PlacementBuild& build, bool aConfigOnly);

/// With PDM support: each record's SchParams, the library reference and the parameters that "SelectedSchParameters"
/// names (split at "|" only), from the schematic part or, for the built-in names alone, from the board.
void GetParameterData(const PlacementBuild& build);

}  // namespace quorvel
