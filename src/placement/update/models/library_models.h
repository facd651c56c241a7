// The models of the current library footprint, the board's solid polygon regions and elapsed-time lines.
#pragma once

#include <string>

#include "base/date_time.h"
#include "board3d/reports.h"
#include "geometry/list/outline_list.h"
#include "host/pcb/handles.h"
#include "host/pcb/layers.h"

namespace quorvel {

/// For each body with a model of the current library footprint, when it has a generic model: the model's file,
/// whether it is embedded and its kind, then the body's name, kind and number of polygons, as status lines, and its
/// contour relative to the library's origin. Nothing without a library or footprint.
void LoadStepFileIntoLibComponent(Board3DReports& reports);

/// The current library footprint's name; empty without one.
std::string GetActiveComponentInPcbLib();

/// Appends the boundary of each region on `Layer` that belongs to a polygon.
void GetRegionsFromSolidPolygons(const BoardPtr& board, TV7_Layer Layer, TBoardOutlineObjectList& List);

/// "Time for : ", the comment and the time between the two, as a status line.
void AddElapsedTimeToStatusReportExt(Board3DReports& reports, const std::string& aComment, TDateTime aStartTime,
                                     TDateTime aEndTime);

// Kept for the scripts that call them; a library footprint's bodies come from BodiesToCurrentLibComponent, and these
// change nothing.
inline void AddStepModelToPcbLibComponent(const LibComponentPtr& /*aComp*/, const std::string& /*aStepModelFileName*/,
                                          bool /*aClassicOrientation*/, double /*aX*/, double /*aY*/,
                                          double /*aRotation*/, double /*aStepOriginX*/, double /*aStepOriginY*/,
                                          bool /*aTop*/) {}
inline void AddStepModelToCurrentComponent(const LibraryPtr& /*aLib*/) {}

}  // namespace quorvel
