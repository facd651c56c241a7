// Tracks that share an end and whose gradients differ by at most 0.001.
#pragma once

#include "host/pcb/primitive.h"

namespace quorvel {

/// Moves each track's end to the far end of such a neighbour, which is removed. A neighbour that doubles back over
/// the track shortens it.
void GradientCheck(const BoardPtr& board, TV7_Layer layer);

/// Removes the shorter of two such tracks when it lies within the longer. Changes no track.
void GradientCheckOnLayer(const BoardPtr& board, TV7_Layer layer);

}  // namespace quorvel
