// The footprints of placed components: their rectangles and their names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text/string_list.h"
#include "geometry/list/outline_list.h"
#include "host/pcb/handles.h"
#include "host/pcb/types.h"

namespace quorvel {

/// With `useTable`, the value that `table` has for `name`, without quotes and file extension but otherwise as it
/// stands; MakeLegalName of `name` when that gives nothing.
std::string NameValueToLegalName(std::string_view name, const TStringList& table, bool useTable);

/// The designators of the components that have no footprint name.
TStringList GetComponentsWithoutPattern(const BoardPtr& board);

// In board coordinates. Only the members on the signal layers, the overlays and the multi-layer are measured.

/// Around the members other than texts; kNoObjectsRectangle when there are none.
TCoordRect GetComponentBoundingRectangle(const ComponentPtr& component);
/// Around the pads or, when none is measured, around the other members but texts; nothing when there are neither.
std::optional<TCoordRect> MeasuredPadsRectangle(const ComponentPtr& component);
/// Appends four lines around MeasuredPadsRectangle, or around kNoObjectsRectangle when there is none.
void GetComponentPadsRectangle(const ComponentPtr& component, TBoardOutlineObjectList& list);

/// Appends four lines around the centre lines of the component's tracks and arcs and its fills and regions on all
/// layers, and around its pads too when those are missing or flat. They are in the component's own frame: about its
/// location, not turned, and as if it lay on the top side.
void GetComponentOutline(const ComponentPtr& component, TBoardOutlineObjectList& list);

}  // namespace quorvel
