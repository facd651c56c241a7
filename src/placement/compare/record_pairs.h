// One record of a placement list against a record from elsewhere, and small passes over the list's sides.
#pragma once

#include "placement/list/placement_list.h"

namespace quorvel {

/// CompareWithObject of the record at `index`, which may append its notes to that record's comment.
bool CompareObjects(TIdfPartPlacementObjectList& list, int index, const TIdfPartPlacementObject& record,
                    double tolerance);

// These compare texts exactly.
bool CompareDesignator(const TIdfPartPlacementObjectList& list, int index, const TIdfPartPlacementObject& record);
bool CompareFootprint(const TIdfPartPlacementObjectList& list, int index, const TIdfPartPlacementObject& record);
bool CompareDesAndPackageName(const TIdfPartPlacementObjectList& list, int index,
                              const TIdfPartPlacementObject& record);
bool CompareDesAndFootprint(const TIdfPartPlacementObjectList& list, int index, const TIdfPartPlacementObject& record);
bool CompareUniqueIdAndFootprint(const TIdfPartPlacementObjectList& list, int index,
                                 const TIdfPartPlacementObject& record);

/// Takes the place, the part number and the mechanical part of `record` into the record at `index`, and copies of
/// its outline's elements in place of its own. Less than the record's UpdateFromObject: names, identities, bodies and
/// the STEP model stay.
void UpdateFromObject(TIdfPartPlacementObjectList& list, int index, const TIdfPartPlacementObject& record);

/// The place that a comparison takes over from the assembly: position, height, offset above the board, rotation,
/// side, and copies of the outline's elements.
void TakePositionData(TIdfPartPlacementObject& record, const TIdfPartPlacementObject& source);

// These set uaMOVE on the records of one side.
void SetBottomPartsToMove(TIdfPartPlacementObjectList& list);
void SetTopPartsToMove(TIdfPartPlacementObjectList& list);

/// kNotFound when there is none.
int GetIndexOfFirstBottomPart(const TIdfPartPlacementObjectList& list);
/// Z of that record; -1 when there is none.
double GetZValForFirstBottomPart(const TIdfPartPlacementObjectList& list);

/// AssignZVal on every record.
void AssignZValForUpdatePlacement(TIdfPartPlacementObjectList& list, double conductorThickness);

}  // namespace quorvel
