// Component bodies as outline lists that carry their kind, name, heights and colour, in board coordinates.
//
// Bodies are matched to lists by name later, so an extruded body, cylinder or sphere without an identifier is given
// one on the board: "BodyExtrude_", "BodyCylinder_" or "BodySphere_", and its `index` among the bodies of its layer.
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/handles.h"
#include "host/pcb/layers.h"

namespace quorvel {

/// Appends the bodies on the layer.
void GetComponentBodiesOfLayerClass(const BoardPtr& board, TV7_Layer layer, PrimitiveList& bodies);

/// Appends a list for each of them, by the steps below. A body without a model gives none, nor does an empty list.
void ComponentBodiesToOutlineLists(const BoardPtr& board, TV7_Layer layer, TShapeList& lists);

// The step for each kind. `list` holds the lines of the body's contour.

/// Names the list, and gives its first element the comment "Extruded" and the body's unique id.
void SetExtrudedBodyIdentifier(IPCB_ComponentBody& body, int index, TBoardOutlineObjectList& list);
/// Replaces a rectangle by one cylinder as wide as it is along x, and gives that element's index; kNotFound, with
/// nothing changed, for another contour or a body without a model.
int CylinderBodyToOutlineObject(IPCB_ComponentBody& body, int index, TBoardOutlineObjectList& list);
/// The same for a square and a sphere.
int SphereBodyToOutlineObject(IPCB_ComponentBody& body, int index, TBoardOutlineObjectList& list);
/// Names the list after the model's file, and puts an element first that has the comment "Generic", the file's path
/// in FontName and the body's unique id. Does nothing without a model.
void GenericBodyToOutlineObject(const IPCB_ComponentBody& body, int index, TBoardOutlineObjectList& list);

/// Sets fBodyHeight, measured from the standoff, fOpacity and fColour.
void ReadBodyHeightsAndColour(const IPCB_ComponentBody& body, TBoardOutlineObjectList& list);

}  // namespace quorvel
