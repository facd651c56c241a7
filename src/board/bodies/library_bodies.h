// Simple three-dimensional bodies from outline lists, in the footprints of a library.
//
// A list gives its body the identifier (fListName), the standoff (fOffSet) and the colour. A creator gives null, and
// adds nothing, without a footprint, for an empty list, or when the editor makes no body or no model.
#pragma once

#include "geometry/list/outline_list.h"
#include "host/pcb/handles.h"

namespace quorvel {

/// Null without a current library.
LibComponentPtr GetCurrentLibComponent();

/// The start points of `outline`, fBodyHeight high. Needs a current board, where the body is announced and whose
/// document is marked as modified. An error in the announcement is shown in a box.
ComponentBodyPtr AddExtrudedBodyToLibComponent(const LibComponentPtr& footprint,
                                               const TBoardOutlineObjectList& outline);
/// The first element's centre, radius and length (WidthOrHeight), turned by fCylRx, fCylRy and fCylRz and standing on
/// fBodyBasePlaneId. Null also for a cylinder without length.
ComponentBodyPtr AddCylinderBodyToLibComponent(const LibComponentPtr& footprint, const TBoardOutlineObjectList& list);
/// The first element's centre and radius.
ComponentBodyPtr AddSphereBodyToLibComponent(const LibComponentPtr& footprint, const TBoardOutlineObjectList& list);

// These leave a body alone unless its model is of that kind and its identifier is exactly the list's name. The list
// of a cylinder or sphere must also start with an element of the kind.

/// The two heights and the colour.
void UpdateExtrudedBodyFromOutlineList(const ComponentBodyPtr& body, const TBoardOutlineObjectList& list);
void UpdateCylinderBodyColour(const ComponentBodyPtr& body, const TBoardOutlineObjectList& list);
void UpdateSphereBodyColour(const ComponentBodyPtr& body, const TBoardOutlineObjectList& list);

}  // namespace quorvel
