// Whether the outline on a layer, of a component or of a library's footprint is an enclosed shape.
#pragma once

#include <optional>

#include "host/pcb/primitive.h"

namespace quorvel {

/// True when anything that can be drawn lies on the layer.
bool LayerHasPrimitives(const BoardPtr& board, TV7_Layer layer);

struct OutlineCheckOptions {
    bool fix = false;          ///< First run CheckPrimitiveEndPoints' repair on every arc and track.
    bool showMessage = false;  ///< Tell of gaps in an error box.
};

/// Selects the tracks and arcs that have an end more than 200 units from all others, and appends them to `errors`.
/// True when there are any.
bool CheckOutlineOnLayerWithTolerance(const BoardPtr& board, TV7_Layer layer, OutlineCheckOptions options,
                                      TCoord fixTolerance, PrimitiveList& errors);
/// With a tolerance of 0.5 mil.
bool CheckOutlineOnLayer(const BoardPtr& board, TV7_Layer layer, OutlineCheckOptions options = {});

/// A fill, a region, or an arc from exactly 0 to exactly 360.
bool IsSelfClosedPrimitive(const PrimitivePtr& primitive);

/// True when each end is within 200 units, by WithinTolerance, of an end of another of `objects` on its layer.
/// A track cannot have both ends connected by one other track.
bool AreBothEndsConnected(const PrimitiveList& objects, const PrimitivePtr& primitive);

int CountObjectsOnLayer(const PrimitiveList& objects, TV7_Layer layer);

/// Of those on the layer, appends the ones with an open end. A self-closed one that is not alone is appended in their
/// place, and only then is the result false.
bool FindOpenFootprintObjects(const PrimitiveList& objects, TV7_Layer layer, PrimitiveList& open);

/// True when those on the layer are one self-closed primitive, or tracks and arcs that have both ends connected.
bool IsOutlineOnLayerClosed(const PrimitiveList& objects, TV7_Layer layer);
/// The same for the component's tracks, arcs, fills and regions.
bool IsComponentOutlineClosed(const ComponentPtr& component, TV7_Layer layer);

/// Clears the selection. With `select` it then selects each IsOutlineCheckedComponent whose outline is closed neither
/// on `layer` nor on the overlay of its side.
void CheckComponentOutlines(const BoardPtr& board, std::optional<TV7_Layer> layer, bool select);

/// Leaves FindOpenFootprintObjects of the current footprint's tracks, arcs and fills selected: of those on `layer`
/// or, when it has none there, of those on the top overlay. Gives the layer that it checked; no layer without a
/// library.
TV7_Layer CheckLibraryComponentOutline(const LibraryPtr& library, std::optional<TV7_Layer> layer);

}  // namespace quorvel
