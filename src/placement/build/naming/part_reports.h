// Small reports and operations about footprints and part files.
#pragma once

#include <string>

#include "placement/build/naming/part_files.h"
#include "placement/build/placement_build.h"

namespace quorvel {

/// "These Components Have Missing Footprints: " and their designators, as error lines, when there are any.
void CheckForMissingFootprints(const BoardContext& context, Board3DReports& reports);

/// Appends "legal footprint=designator" for every component that passes DoPlaceCheck.
void GetPartNames(const BoardContext& context, TStringList& List);

/// The designator.
std::string BuildFeatureTreeNameForComponents(const IPCB_Component& c);

/// The part file of the first selected component's footprint, when its record names an existing file; else empty,
/// with an error line. Adds a zoom entry for the record it finds.
std::string PartNameForSelectedComponent(const BoardContext& context, const PlacementState& placement,
                                         Board3DReports& reports);

/// Writes the cross-reference file's value for each component's footprint, configuration included, into its default
/// 3-D model field: one change bracket, each component between its modify messages. Without the file (the setting
/// "FootprintXrefFile"), a box says so and nothing changes.
void Load3DModelFieldFromXrefFile(const BoardContext& context);

/// False, after a box, when either part extension is empty.
bool DoAssignCheck(const Board3DSettings& settings);

/// A non-empty folder gets its trailing delimiter.
void PutBackslashOnDirectoryName(std::string& Dir);

/// Kept for callers of the editor's scripts; it shows nothing.
void DisplayInMessagePanel(const std::string& MessageType, const std::string& Text);

}  // namespace quorvel
