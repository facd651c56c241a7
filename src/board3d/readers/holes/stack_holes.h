// The holes that the layer stack drills between its layers: blind and buried via holes, and the holes through one
// layer. Without a main stack (before the export preparation, or after it failed) the first do nothing.
#pragma once

#include "board3d/readers/reader.h"

namespace quorvel {

/// Appends the holes of the blind and buried vias that drill the dielectric of slot `index`, and names the list after
/// the slot's two layers. A slot index outside the stack does nothing.
void GetBlindAndBuriedViaHoles(const BoardReader& reader, int index, TBoardOutlineObjectList& holeList);

/// Gives every slot its blind and buried via holes, grown by the copper thickness and scaled by `scaleFactor`, then
/// names them. A second run adds them again.
void AddBlindAndBuriedViaHolesToMultiLayerObjectList(const BoardReader& reader, double scaleFactor);

/// True in multi-layer mode when some slot of the stack has blind or buried via holes.
bool BlindAndBuriedViaTest(const BoardReader& reader);

/// The holes of the pads that reach `layer`, as circles; once a pad there is selected, only the selected ones. A pad
/// drilled away on the layer counts only on its own layer.
void AddMultiLayerPadHolesToList(const BoardReader& reader, TV7_Layer layer, TBoardOutlineObjectList& list);
/// The holes of the vias through `layer`, as circles; `list` takes the properties of a fresh list.
void AddMultiLayerViaHolesToList(const BoardReader& reader, TV7_Layer layer, TBoardOutlineObjectList& list);

/// The layer's place in the walk of the board stack's conductors; kNotFound when it is not among them.
int LayerIndexInClass(const BoardPtr& board, TV7_Layer layer);

}  // namespace quorvel
