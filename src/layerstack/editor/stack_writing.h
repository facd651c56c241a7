// Writing a stack into the editor. Without a board, or when it has no stack, nothing happens.
//
// A stack that cannot be written throws before anything is changed: one with a plane, with a dielectric that is neither
// core nor prepreg or that lacks a conductor on one face, or with more conductors than the editor has left.
#pragma once

#include "host/pcb/layer_stack.h"
#include "layerstack/model/stack.h"

namespace quorvel {

/// Replaces the inner layers of the stack of fBoard, whose style becomes internal layer pairs.
void UpdateLayerStackManagerFromMlObjectList(const TMultiLayerObjectList& stack);
/// Sets the top and bottom layers, and the solder masks that came from a table, and inserts the inner conductors below
/// the top layer. Inner layers that the board has already stay.
void BuildInternalLayerPairStack(const TMultiLayerObjectList& stack);

/// Inserts a free signal layer below `above`, with the conductor's name and its thickness in editor units. Nothing
/// happens when none is free.
void AddSignalLayer(const ConductorElement& conductor, const BoardPtr& board, const LayerObjectV7Ptr& above);
/// Has no effect: the editor hands out no free planes.
inline void AddPlaneLayer(const ConductorElement&, const BoardPtr&, const LayerObjectV7Ptr& /*above*/) {}

}  // namespace quorvel
