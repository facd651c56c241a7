// Sorting shapes or elements into groups by what they share. Groups by a text come in its byte order.
#pragma once

#include <string>
#include <string_view>

#include "geometry/list/outline_list.h"

namespace quorvel {

/// Keeps only the lists that come from a polygon of the editor. False when `lists` was empty.
bool GroupPolygons(TShapeList& lists);

/// Appends each loop as a list of its own, as GetLoopByIndex gives it.
void GroupByLoopLabel(const TBoardOutlineObjectList& loops, TShapeList& lists);

/// Orders the lists by layer and labels the elements of a layer's lists 0, 1, ... Only the first list of a layer
/// keeps its properties. Empty lists are dropped.
void GroupListsByLayerName(TShapeList& lists);

/// One group for each colour text (fListComment), holding its lists in reverse order.
TShapeGroupList GroupListsByColourStr(TShapeList lists);

/// One group for each net. A group starts with its outer shape, which is named after the net.
TShapeGroupList GroupListsByNetName(TShapeList lists);

/// Replaces the lists by one for each net, whose loops they become. False when there is none.
bool GroupListsByNetNameForExtrusion(TShapeList& lists);

/// Appends a list for each net of the elements; those without a net are left out.
/// True when `lists` then holds as many elements as `list`.
bool GroupByNetName(const TBoardOutlineObjectList& list, TShapeList& lists);

/// Merges into each body the later ones of its kind (extrusion or cylinder), colour and opacity whose height and
/// offset, and for cylinders the rotations in degrees, are within 100 of its own. Spheres and bodies without elements
/// stay alone.
void GroupBodies(TShapeList& bodies);

/// Appends a list for each size among the plated holes and circles of this type, then among the others, with a name
/// such as "PlatedPin_0.5". Sizes are equal when the FormatFloat pattern gives their radii the same text.
void GroupHolesByTypeSizeAndPlating(const TBoardOutlineObjectList& holes, TShapeList& lists, TIdfHoleType type,
                                    std::string_view sizeFormat);

/// Moves the groups of one side from `groups` to `selected`. True when `selected` is not empty afterwards.
bool GetListsByLayer(TShapeGroupList& groups, bool top, TShapeGroupList& selected);

/// Appends the lists of each group whose name, in capitals, holds `id`. When there is such a group, all of
/// `conductors` are stroked with twice the tolerance and a sweep of 15 degrees.
void GetConductorElementsByName(const TShapeGroupList& groups, std::string_view id, double tolerance,
                                TShapeList& conductors);

/// "Top" or "Bottom", then the list's name.
std::string BuildSpecialPcbFeatureName(const TBoardOutlineObjectList& list);

}  // namespace quorvel
