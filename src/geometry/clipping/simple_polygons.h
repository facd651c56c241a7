// Cutting the clipping library's results where they touch themselves.
#pragma once

#include "geometry/clipping/clipper_bridge.h"

namespace quorvel {

/// Appends the loops into which `polygon` falls when it is cut wherever a vertex lies on another part of it. It must
/// not cross itself. The library has an option for this, but that compares all pairs of vertices.
void AppendSimplePolygons(ClipperPolygon polygon, ClipperPolygons& loops);

}  // namespace quorvel
