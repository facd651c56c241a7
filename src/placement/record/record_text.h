// A placement record as text for people. An operation that takes lines appends to them.
#pragma once

#include <string>

#include "base/text/number_text.h"
#include "base/text/string_list.h"
#include "placement/record/record.h"

namespace quorvel {

/// The heading over the lines of DisplayObject.
std::string ShowFields();
std::string DisplayObject(const TIdfPartPlacementObject& record, TFormatSettings format = {});
/// The heading and the record's line.
void DisplayObjectInList(const TIdfPartPlacementObject& record, TStringList& lines, TFormatSettings format = {});

/// One labelled line for each value.
void ReportObjectToList(const TIdfPartPlacementObject& record, TStringList& lines, TFormatSettings format = {});
/// Designator, package, part number and type.
std::string ObjectDataToString(const TIdfPartPlacementObject& record);
/// Position, rotation, side, height and the outline's extent.
std::string ObjectCoordsToString(const TIdfPartPlacementObject& record, TFormatSettings format = {});

// The STEP model's pose.
std::string ReportAxisRotations(const TIdfPartPlacementObject& record, TFormatSettings format = {});
std::string DisplayStepModelRotations(const TIdfPartPlacementObject& record, TFormatSettings format = {});
std::string DisplayStepModelOffsets(const TIdfPartPlacementObject& record, TFormatSettings format = {});

// The shapes, by ShowOutlineObjectsToList. An empty outline is left out.
void DisplayPartOutline(const TIdfPartPlacementObject& record, TStringList& lines, TFormatSettings format = {});
void DisplayBodies(const TIdfPartPlacementObject& record, TStringList& lines, TFormatSettings format = {});
void DisplayAssemblyData(const TIdfPartPlacementObject& record, TStringList& lines, TFormatSettings format = {});
/// The three above, in that order.
void DisplayObjectShapesToList(const TIdfPartPlacementObject& record, TStringList& lines, TFormatSettings format = {});
/// Shows those lines, and offers to copy them.
void ShowObjectShapes(const TIdfPartPlacementObject& record);

}  // namespace quorvel
