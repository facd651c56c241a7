// The closed rings that the tracks and arcs of a layer draw, traced without the code under test.
#pragma once

#include <vector>

#include "geometry/point.h"
#include "standin/board/board.h"

namespace quorvel::test {

using DrawnRing = std::vector<Point>;

/// Chains the tracks and arcs on `layer` end to end, each end meeting another within `tolerance`, into closed rings;
/// arcs are cut into chords of at most 1 degree. Throws when a chain stays open.
std::vector<DrawnRing> DrawnRings(const BoardPtr& board, TV7_Layer layer, double tolerance = 100.0);

/// The area that the rings enclose, measured with Boost.Geometry: a ring inside an odd number of others is a hole.
double EnclosedArea(const std::vector<DrawnRing>& rings);

}  // namespace quorvel::test
