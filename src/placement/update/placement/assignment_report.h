// What the placement update reports without changing the board: the kind of 3-D model of each component, the holes
// of a feature, and the deletion of files that are made again.
#pragma once

#include "board3d/readers/reader.h"
#include "placement/build/placement_build.h"

namespace quorvel {

/// Rebuilds the placement list, sorted by designator, and lists per component the model that will stand for it
/// ("Part", "Step", "Bodies" or "Auto") or, with `aListMissingParts`, one line per footprint (or part name, under
/// selection rule 5) of the automatic parts. "PartXrefIncludePath" is True while the list is built and holds its
/// old value again afterwards, also after an error. Ends with the Messages-panel flush.
void Show3dPartAssignment(const PlacementBuild& build, BoardStacks& stacks, bool aListMissingParts);

/// Appends the holes that belong to the feature of `aAction`: pads give mounting and pad holes, plated then not;
/// vias give the through vias' holes; tracks give both, when FDoPadsWithTracks is set. Others give nothing.
void AddHolesToBoss(const BoardReader& reader, TOutliningAction aAction, TBoardOutlineObjectList& List);

/// Deletes the file unless `aByPassDelete` or FReUseCreatedParts; a failure becomes an error line.
void DeleteExistingPart(const Board3DSettings& settings, Board3DReports& reports, const std::string& aName,
                        bool aByPassDelete);
/// Deletes the file when it exists; a failure becomes an error line.
void DeleteFileWithErrorLogReport(Board3DReports& reports, const std::string& aFileName);

}  // namespace quorvel
