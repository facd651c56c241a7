// Pouring a polygon.
#pragma once

#include "standin/board/board.h"

namespace quorvel::standin {

/// Replaces the polygon's members by its outline minus the tracks, arcs, pads, fills and regions of its layer, each
/// grown by the gap of the board's first clearance rule. Only objects of the polygon's own net are poured over.
///
/// A solid polygon gets one region for each piece, whose curves are equal chords within its arc approximation; any
/// other gets the edge of the pieces as tracks and arcs.
void Pour(const PcbBoard& board, PcbPolygon& polygon);

}  // namespace quorvel::standin
