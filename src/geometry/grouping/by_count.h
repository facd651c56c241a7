// Cutting elements or shapes into groups of a given size, numbered from 1. The last group takes the rest.
#pragma once

#include "geometry/list/outline_list.h"

namespace quorvel {

// Each appends its groups to `groups`. With a size of 0 or less everything forms one group, unless stated.

/// Moves the elements into groups named "Name1", "Name2", ... on the list's side. True when `groups` is not empty.
bool GroupListsSimple(TBoardOutlineObjectList& list, int elementsPerGroup, TShapeList& groups);

/// Copies the elements into groups named "Name_1", "Name_2", ... that have no other property.
void CreateMultipleLists(const TBoardOutlineObjectList& list, int elementsPerGroup, TShapeList& groups);

/// Groups the shapes that the elements form. A group has the list's properties, with "_" and its number after the
/// name and the attribute name. A list of no more than `shapesPerGroup` elements is one group as it stands.
/// False when it is empty or forms no shape.
bool GroupList(const TBoardOutlineObjectList& list, double tolerance, int shapesPerGroup, TShapeList& groups);

/// Groups whole shapes, numbered as by GroupList. A group has the first shape's properties, and that shape's name
/// as its fParameterValue.
void GroupListsInLists(const TShapeList& shapes, int shapesPerGroup, TShapeList& groups);

/// Groups whole shapes. A group has the first shape's properties, with "_" and its number after the name.
void ListsToMultipleLists(const TShapeList& shapes, int shapesPerGroup, TShapeList& groups);
/// The same, and the groups replace the shapes.
void ListsToMultipleListsAlt(TShapeList& shapes, int shapesPerGroup);
/// The same for the shapes that the elements form. False when there is none.
bool CreateMultipleListsExt(const TBoardOutlineObjectList& list, int shapesPerGroup, double tolerance,
                            TShapeList& groups);

/// Replaces each feature by its GroupList groups: of `shapesPerFeature` when its name holds "TRA" or "COND", else of
/// 50 when it holds "PAD" or "VIA", in either case of letters. Other features stay whole.
void HandleIdfTraceOrConductorGrouping(TShapeList& features, double tolerance, int shapesPerFeature);

int CountListsInLists(const TShapeGroupList& groups);
int CountElementsinLists(const TShapeList& lists);
int CountElementsInListsInLists(const TShapeGroupList& groups);

}  // namespace quorvel
