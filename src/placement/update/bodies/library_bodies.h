// Body outline lists written into, and read back from, the footprints of the current library.
#pragma once

#include <string>

#include "board3d/reports.h"
#include "placement/board_placement.h"

namespace quorvel {

/// The bodies of the current library's current footprint, as body outline lists relative to the library's origin,
/// the largest first and like bodies merged, into the record's fBodyOutlines; its PackageName becomes the footprint's
/// name. Nothing without a library or footprint; a body without a model gives no list.
void GetPcbLibComponentBodyData(Board3DReports& reports, TPartPlacementObject& aPartObject);

/// A body in the footprint for each non-empty list of the record: a cylinder or sphere for a list that starts with
/// one, else an extruded outline. Each body made is reported; a list that gives none is skipped.
void AddBodiesFromPartObject(Board3DReports& reports, const TPartPlacementObject& aPartObject,
                             const LibComponentPtr& aLibComp);

/// A new footprint in the current library, named after the record's footprint, with the record's bodies. The lists
/// are shifted by the footprint's location first. Nothing without a library.
void BodiesToCurrentLibComponent(Board3DReports& reports, TPartPlacementObject& aPartObject);

/// Updates each body of the current footprint whose identifier names a non-empty list of the record: heights and
/// colour of an extruded body, the colour of a cylinder or sphere. Other bodies stay as they are.
void UpdateBodiesInCurrentLibComponent(const TPartPlacementObject& aPartObject);

/// "Extruded Body added : Id : " and the body's identifier; "Cylinder", "Sphere", or nothing for a generic model.
void ReportAddingBody(Board3DReports& reports, const IPCB_ComponentBody& b);
/// " Exception : " + the comment + " | " + the message, as an error line.
void ReportException(Board3DReports& reports, const std::string& aComment, const std::string& aExceptionMessage);

}  // namespace quorvel
