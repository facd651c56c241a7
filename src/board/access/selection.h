// Which objects count as selected, and finding them. An operation that takes the list to fill appends to it.
#pragma once

#include "host/pcb/primitive.h"

namespace quorvel {

/// Selected itself or a member of a selected component, but never a keep-out or a member of a polygon.
/// Throughout the board services "selected" means this.
bool IsPrimitiveSelectedForCopy(const IPCB_Primitive& primitive);

bool ListHasSelectedPrimitive(const PrimitiveList& objects);
inline bool ListHasSelectedObject(const PrimitiveList& objects) {
    return ListHasSelectedPrimitive(objects);
}
void AddSelectedPrimitivesToList(const PrimitiveList& objects, PrimitiveList& selected);

bool BoardHasSelectedObjects(const BoardPtr& board, const TObjectSet& kinds, const TV6_LayerSet& layers);
bool LayerHasSelectedObjects(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer);

/// A multi-layer pad counts on every layer, and any pad on the multi-layer; otherwise only signal layers have pads.
bool BoardHasSelectedPadsOnLayer(const BoardPtr& board, TV6_Layer layer);
/// By ViaSpansLayer.
bool BoardHasSelectedViasOnLayer(const BoardPtr& board, TV6_Layer layer);

void GetSelectedBoardObjects(const BoardPtr& board, const TObjectSet& kinds, const TV6_LayerSet& layers,
                             PrimitiveList& selected);
void GetSelectedBoardObjectsOnLayer(const BoardPtr& board, const TObjectSet& kinds, TV7_Layer layer,
                                    PrimitiveList& selected);
void GetSelectedLibComponentObjectsOnLayer(const LibComponentPtr& footprint, const TObjectSet& kinds, TV7_Layer layer,
                                           PrimitiveList& selected);

/// With `selectedOnly` as GetSelectedBoardObjects; without it all the objects replace what `found` held.
void GetBoardObjectsOptionallySelected(const BoardPtr& board, const TObjectSet& kinds, const TV6_LayerSet& layers,
                                       bool selectedOnly, PrimitiveList& found);

/// The selected ones of `objects`, or all of them when none is selected.
PrimitiveList SelectedOrAll(PrimitiveList objects);
/// SelectedOrAll of the board's vias.
void GetViasOptionallySelected(const BoardPtr& board, PrimitiveList& vias);

}  // namespace quorvel
