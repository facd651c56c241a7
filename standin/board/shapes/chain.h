// Loose tracks and arcs into a board outline.
#pragma once

#include <vector>

#include "standin/board/shapes/shapes.h"

namespace quorvel::standin {

/// The closed chain with the largest bounding rectangle; empty when none closes. Ends up to half a mil apart meet.
Segments LargestClosedChain(const std::vector<TrackData>& tracks, const std::vector<ArcData>& arcs);

}  // namespace quorvel::standin
