// A component's 3-D bodies as outline lists: one list for each body, then like bodies merged.
#pragma once

#include <string>

#include "geometry/bodies/list_of_outlines.h"
#include "host/pcb/handles.h"
#include "placement/board_placement.h"

namespace quorvel {

/// Appends one list for each body with a contour, in board coordinates: an extruded outline, a generic model's
/// outline (and its file name in `StepFileName`), or one cylinder or sphere element when the contour is a rectangle
/// or square. `Comp` may be null; it gives the rotation and side of a cylinder. An unsupported cylinder orientation
/// adds an error line and still gives a cylinder.
void BodiesToOutlineList(const ComponentPtr& Comp, const List<ComponentBodyPtr>& List, TListOfOutlines& BodyList,
                         std::string& StepFileName, TStringList& errors);

/// Joins the lists that can share one extrusion: extruded outlines, and cylinders, of heights and offsets within 100
/// units, (cylinders) turns within 0.2 degrees, equal colour and exactly equal opacity. Spheres stay alone. Keeps the
/// order in which the joined lists were formed.
void MergeLikeBodies(TListOfOutlines& BodyList);

/// The component's bodies in its own frame (about its location, unrotated, seen from below on the bottom), the
/// largest first, like bodies merged; each list's attribute is "Created from : " and the designator.
void GetComponentBodyData(const ComponentPtr& Comp, TListOfOutlines& BodyList, std::string& StepFileName,
                          TStringList& errors);

/// Gives the record at `index`, and each later one of its footprint, the file name of each generic model of the
/// record's component that has one.
void AddStepModelNameToPlacementList(TPartPlacementObjectList& list, int index);

}  // namespace quorvel
