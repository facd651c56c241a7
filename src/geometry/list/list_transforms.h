// Moving, turning, mirroring, scaling and rounding whole lists. Angles are degrees unless named radians.
#pragma once

#include <string_view>

#include "geometry/element/element_transforms.h"
#include "geometry/list/outline_list.h"

namespace quorvel {

void AddOffsetToList(TBoardOutlineObjectList& list, Point offset);

/// Counter-clockwise. Arcs get their angles anew from their ends.
void RotateAroundPoint(TBoardOutlineObjectList& list, double degrees, Point pivot);

/// An arc's end within `tolerance` of an axis through its centre gets that axis's angle.
void RotateAroundPointWithTolerance(TBoardOutlineObjectList& list, double degrees, Point pivot, double tolerance);

/// Without `addPivotBack` the pivot becomes the origin.
void RotateAroundPointWithToleranceExt(TBoardOutlineObjectList& list, double degrees, Point pivot, double tolerance,
                                       bool addPivotBack);

void RotateRecord(TBoardOutlineObjectList& list, int index, Point pivot, double radians);

/// MirrorObject on every element.
void Mirror(TBoardOutlineObjectList& list, Mirroring mirroring);

/// Multiplies the coordinates by signs of +1 or -1. When either is -1, toggles IsCW of every element once; angles stay.
void MirrorAlt(TBoardOutlineObjectList& list, int xSign, int ySign);

/// Into the frame of a bottom-side part placed at `origin`. The caller reverses the arcs.
void TransformFromBottom(TBoardOutlineObjectList& list, double degrees, Point origin);

/// Turns about (0, 0), then negates x. The caller reverses the arcs.
void TransformToBottom(TBoardOutlineObjectList& list, double degrees);

/// Turns by -degrees about `origin` and mirrors left to right about it, arc directions included.
void TransformFromBottomForVudedoAscii(TBoardOutlineObjectList& list, double degrees, Point origin);

/// Turns `point` by -radians about `pivot`, then negates y.
Point RotateMirrorPoint(Point point, Point pivot, double radians);

/// RotateMirrorPoint on the element's three points; its angles stay.
void TransformRecordFromBottom(TBoardOutlineObjectList& list, int index, Point pivot, double radians);

/// Scales the elements, fOffSet, fBodyHeight and fSolderMaskExpansion.
void ApplyFactor(TBoardOutlineObjectList& list, double factor);

/// As ApplyFactor, but fSolderMaskExpansion stays.
void ApplyFactorExtended(TBoardOutlineObjectList& list, double factor);

/// Rounds the elements, fOffSet and fBodyHeight to a FormatFloat pattern such as "0.000".
void ApplyPrecision(TBoardOutlineObjectList& list, std::string_view pattern);

/// Rounds the same values to whole numbers, halves to even.
void ApplyRounding(TBoardOutlineObjectList& list);

void ApplyWidth(TBoardOutlineObjectList& list, double width);

// The same for every list of a list of lists.

void AddOffsetToListsInObjectList(TShapeList& lists, Point offset);
void RotateListsInObjectList(TShapeList& lists, double degrees, Point pivot);
void MirrorListsInObjectList(TShapeList& lists, Mirroring mirroring);
void ApplyFactorToObjectLists(TShapeList& lists, double factor);

inline void ScaleLists(TShapeList& lists, double factor) {
    ApplyFactorToObjectLists(lists, factor);
}

}  // namespace quorvel
