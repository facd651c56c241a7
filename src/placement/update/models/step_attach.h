// STEP files from the mechanical side attached to the board's components as model bodies, and the lists of the
// STEP files to use or to make.
#pragma once

#include <string>

#include "board3d/prepare/export_preparation.h"
#include "placement/board_placement.h"
#include "placement/build/placement_build.h"

namespace quorvel {

/// What the model writers work on, lent for one call.
struct ModelUpdate {
    const ExportState& state;
    PlacementState& placement;

    PlacementBuild Build() const {
        return {state.context, state.settings, state.names,
                state.reports, placement,      state.thicknesses.fBoardThicknessInPcbUnits};
    }
};

/// Gives the component the file's model as a new body, placed by the record at `aIndex`, with 90 degrees more about
/// x when `aClassicOrientation`. The new model is loaded before the old one is removed, and the component is back at
/// its location and rotation on every path. False, with the board as it was, for a bad index, a file that
/// RequireStepModelFile refuses (missing, a folder, a pipe or device, too large) or one that does not load; an error
/// line names the file and says why.
bool AddStepModelToComponent(const ModelUpdate& update, const ComponentPtr& aComp,
                             const std::string& aStepModelFileName, bool aClassicOrientation, int aIndex);

/// AddStepModelToComponent in today's orientation.
bool UpdateFootprintsWithStepModelAndInitRotationsAndOffsets(const ModelUpdate& update, int aIndex,
                                                             const ComponentPtr& aComponent,
                                                             const std::string& aNewStepFileName);

/// The STEP file of a footprint in the model folder: its legal, safe name with `extension` appended.
std::string StepFileForFootprint(const std::string& folder, const std::string& footprint, const std::string& extension);

/// Attaches to each processed component the STEP file of its footprint in the model folder, unless it has a model
/// already, and reports the files that are missing. In the reports' tally each component given its model is a record
/// done, and a missing or refused file, a model already there and a model that does not load are the faults of the
/// component's designator. Temporary components that measure the models are gone on every path. An error of the
/// editor ends the work with an error line that names the components changed before it.
void Add3dFilesToCurrentPcb(const ModelUpdate& update, bool aClassicOrientation, const std::string& aFileExt);

/// With `StepFiles` removes one generic body of each processed component, else all its bodies.
void DeleteBodiesFromCurrentPcb(const ModelUpdate& update, bool StepFiles);

/// One Messages-panel line per record with a STEP file, under a heading; else "No Step Models". Changes nothing.
void StepModelsToMessagePanel(const ModelUpdate& update);

/// Keeps each existing STEP file on the first record that names it, with the part to make from it in the folder;
/// later records of the file and missing files lose it.
void SetUpForStepToPart(const ModelUpdate& update, const std::string& aTargetFolderForParts);

/// Names, for each part file not yet done, the STEP file to make of it in the folder; an existing one is reported.
void GetStepPartList(const ModelUpdate& update, const std::string& aTargetFolder);

}  // namespace quorvel
