// The outlines of automatic parts, in each component's own frame: about its location, unrotated, and seen from
// below on the bottom side.
#pragma once

#include "geometry/list/outline_list.h"
#include "placement/build/placement_build.h"

namespace quorvel {

class AutoPartColours;

/// For each automatic part in order: its bodies when there are any and the settings allow them, else its drawn
/// outline; then the default outline when it still has none.
void AddOutlinesToAutoPartsInNamedPlaceList(const PlacementBuild& build, TPartPlacementObjectList& aPlacementList);

/// True when the record's component has bodies, fUseBodiesForAutoParts is set and the bodies give lists: copies of
/// those go to fBodyOutlines, and a generic model's file name to StepFileName.
bool AddBodyDataToPartObjectExt(const PlacementBuild& build, TPartPlacementObject& aObj);
bool AddBodyDataToPartObject(const PlacementBuild& build, int aIndex);

/// The component's outline as closed shapes (MakeIdfShapes, 1000 units) in OutlineList, in the part's colour.
void AddVudedoComponentOutlineToPlaceList(const PlacementBuild& build, AutoPartColours& colours,
                                          TPartPlacementObject& aObj);

/// Only for a record without outline elements: the rectangle round its members, named "PartOutline", with the
/// component's raw height (0 included) and "Created from : " and the designator as its attribute.
void AddDefaultPartOutline(const PlacementBuild& build, AutoPartColours& colours, TPartPlacementObject& aObj);

/// The closed outline on FCompOutLineLayer when FDoCompOutlines, else the closed overlay of the component's side,
/// else the rectangle round its members.
void GetPartOutlineFromVudedoComponent(const PlacementBuild& build, const ComponentPtr& Comp,
                                       TBoardOutlineObjectList& List);

/// The component's arcs, tracks, fills (as rectangles) and regions on `Layer`, in its own frame. On the bottom the
/// arcs are clockwise; a fill's turn follows the component's.
void GetOutlineFromVudedoComponent(const ComponentPtr& Comp, TV7_Layer Layer, TBoardOutlineObjectList& List);

/// Four lines round the members, about the component's location and not turned.
void GetBoundingRectangleFromComponentExt(const ComponentPtr& Comp, TBoardOutlineObjectList& List);

}  // namespace quorvel
