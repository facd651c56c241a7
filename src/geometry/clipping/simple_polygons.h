// Cutting the clipping library's results where they touch themselves, and turning them the way their nesting says.
#pragma once

#include "geometry/clipping/clipper_bridge.h"

namespace quorvel {

/// The polygon without the vertices that lie inside the straight line from the one before to the one after, as the
/// library gives its results unless they are to be strictly simple.
ClipperPolygon WithoutStraightVertices(const ClipperPolygon& polygon);

/// Appends the loops into which `polygon` falls when it is cut wherever a vertex lies on another part of it. It must
/// not cross itself.
void AppendSimplePolygons(ClipperPolygon polygon, ClipperPolygons& loops);

/// Settles the results that touch, by a shared vertex, another or themselves: removes each pair with the same
/// vertices and opposite areas, which cancel (strictly simple results can hold a hole and, inside it, an island of
/// the same shape), then turns each of the others counter-clockwise when an even number of the others enclose it and
/// clockwise when an odd number do, since where results touch along an edge the library can give an outer boundary
/// the direction of a hole. Nesting is judged at a point well inside each polygon, since the library's rounding can
/// put a vertex of a hole a unit outside its outer boundary. Polygons that touch nothing keep their directions, so
/// does one too thin to judge or whose point lies on another's boundary, and so do all when a coordinate reaches
/// 2^60. The polygons must not cross each other or themselves.
void SettleTouchingPolygons(ClipperPolygons& polygons);

}  // namespace quorvel
