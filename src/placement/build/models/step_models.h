// The STEP models embedded in the board's components, into the automatic parts of the placement list.
#pragma once

#include <string>

#include "placement/build/placement_build.h"

namespace quorvel {

/// For each automatic part (one per footprint, or per part name under rule 5): its embedded model's file name,
/// offsets and rotations read in the unrotated top-side frame, handed on to its like records. Creates
/// fStepPartFolder when models were found outside the interchange mode, and reports them. A stop request ends it.
void AddStepModelsToPlaceList(const PlacementBuild& build);

/// True, and HasStepModel set, when the record's component has an embedded model.
bool CheckForStepModel(const PlacementBuild& build, TIdfPartPlacementObject& aObj);

/// Reads the model's placement with the component moved to the top side and unrotated for the time of the read,
/// restored however it ends. In the interchange mode the STEP text goes into the record first.
bool AddStepBodyDataToPlaceObject(const PlacementBuild& build, TPartPlacementObject& aObj);

/// The first body with a generic model: of the component, else of the footprint; null when none.
ComponentBodyPtr GetGenericModelBodyFromBodies(const ComponentPtr& aComponent, const LibComponentPtr& aLibComponent);

/// Offsets from the record's position to the model's origin (relative to the board origin), the model's rotations
/// (within 0.2 of 360 as 0) and its Dz.
void AssignPlaceObjectRotationsAndOffsetsFromModelAndBoard(const IPCB_Model& aModel, const IPCB_Board& board,
                                                           TIdfPartPlacementObject& Obj);

void GetStepModelDataFromCompModel(const ModelPtr& aModel, double& RotX, double& RotY, double& RotZ, double& DirZ);

/// Exports the model to the temporary STEP folder as SafeFileName(footprint) + ".step"; true when the record then
/// holds its bytes (the interchange mode only).
bool GetStepModelFromComponent(const PlacementBuild& build, TPartPlacementObject& aObj);
inline bool AddStepModelDataToPartObject(const PlacementBuild& build, TPartPlacementObject& aObj) {
    return GetStepModelFromComponent(build, aObj);
}

/// Exports the model of the record's generic body to the file (StepModelFromBodyToObj). A record whose component has
/// such a body counts in the reports' tally: done when the export left no error line, else a fault of its footprint
/// with the lines that it left, "Failed to save 3D file for : " and the footprint last when it failed. False without
/// such a body or when the export failed.
bool SaveStepModelToFile(const PlacementBuild& build, TPartPlacementObject& aObj, const std::string& aStepFileSaveName);

/// Exports to a temporary name beside `aStepFileSaveName` and renames it on success, so that a failure never leaves
/// an old file as its result; a failure leaves an error line with the file and the reason. In the interchange mode the
/// file's bytes go into the record as they are, and the file is removed.
bool StepModelFromBodyToObj(const PlacementBuild& build, const IPCB_ComponentBody& aBody, TPartPlacementObject& aObj,
                            const std::string& aStepFileSaveName);
/// The same, into a file only; a false result or an exception is a failure.
bool StepModelFromBodyToFile(const IPCB_ComponentBody& aBody, const std::string& aFileName);

/// A line for each record with a model, in the board's display unit.
void ReportStepModelsToStatusLog(const PlacementBuild& build);

/// AddStepModelNameToPlacementList for every record.
void AddExistingStepModelsToPlaceList(TPartPlacementObjectList& list);

/// A record for each footprint of the current library, with its model's data and its part file beside the library.
void GetStepModelsFromCurrentLib(const PlacementBuild& build);

/// The temporary STEP folder: the user's application-data folder and the product's name.
std::string TemporaryStepFolder(const Board3DReports& reports);
/// The same, made with its parents when it is missing; an error line when it cannot be.
std::string ReadyTemporaryStepFolder(Board3DReports& reports);

}  // namespace quorvel
