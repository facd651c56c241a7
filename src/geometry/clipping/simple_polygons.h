// Cutting the clipping library's results where they touch themselves, turning them the way their nesting says, and
// judging whether they can be trusted.
#pragma once

#include <optional>

#include "geometry/clipping/clipper_bridge.h"

namespace quorvel {

/// The polygon without the vertices that lie inside the straight line from the one before to the one after, as the
/// library gives its results unless they are to be strictly simple, and without the tips of spikes that run out and
/// back along one line exactly. Every other vertex stays, however thin the part it ends: what has an area is kept.
ClipperPolygon WithoutStraightVertices(const ClipperPolygon& polygon);

/// Appends the loops into which `polygon` falls when it is cut wherever a vertex lies on another part of it. It must
/// not cross itself.
void AppendSimplePolygons(ClipperPolygon polygon, ClipperPolygons& loops);

/// Settles results of which one touches, by a shared vertex, another or itself. Where results touch along an edge,
/// the library can give an outer boundary the direction of a hole, and its strictly simple results can hold a hole with
/// an island of the same shape in it, or two holes of one shape. So each polygon is judged at a point well inside it:
/// each pair of which each encloses the other's point has one boundary, to rounding, and goes, since whichever their
/// directions the inside of both is filled as the outside around them is; each of the others runs counter-clockwise
/// when an even number of the rest enclose it and clockwise when an odd number do. A polygon too thin to judge (no
/// higher than two units, or no wider than that halfway up its vertices), or whose point lies on another's boundary,
/// keeps its direction, and so do all when a coordinate reaches 2^60. The polygons must not cross each other or
/// themselves. Whether any touched.
bool SettleTouchingPolygons(ClipperPolygons& polygons);

/// Whether the boundary of one polygon crosses that of another, or its own: edge across edge at a point inside both,
/// or where one's vertex is the other's too or lies inside the other's edge; all beyond the rounding of the library's
/// crossings to whole units. Coordinates beyond 2^60 are not judged.
bool AnyPolygonsCross(const ClipperPolygons& polygons);

/// A result of the library, made into simple polygons.
struct SimplePieces {
    ClipperPolygons polygons;
    /// Whether any touch, by a shared vertex, another or themselves.
    bool touching = false;
    /// Whether the boundaries of two cross, beyond rounding, as AnyPolygonsCross judges.
    bool crossing = false;
    /// Whether the nesting is unsure: two edges run along one stretch together, and turning the pieces by their
    /// nesting changed the area they cover. Where boundaries run together, whether they cross is decided at the far
    /// ends of what they share, which the judgement above does not look at: one piece can run on inside another there,
    /// so that the nesting of either cannot be told from one point inside it.
    bool nestingUnsure = false;
};

/// The loops into which AppendSimplePolygons cuts each polygon, without their needless vertices and of three or more,
/// cut where they cross themselves, edge across edge (the crossing, rounded to a whole point, goes into both edges and
/// the polygon is parted there), settled where they touch (as SettleTouchingPolygons says), and judged whether they
/// cross. Nothing when, after a few rounds, one still touches or crosses itself. One grid serves all of it unless a
/// polygon changes.
std::optional<SimplePieces> SimplePiecesOf(ClipperPolygons polygons);

/// Turns each polygon the way the number of others that enclose it says, as SettleTouchingPolygons does, whether or
/// not any touch.
void SettleNesting(ClipperPolygons& polygons);

/// Whether each polygon that can be judged runs counter-clockwise when an even number of larger ones enclose it and
/// clockwise when an odd number do, as SettleTouchingPolygons judges them.
bool DirectionsFollowNesting(const ClipperPolygons& polygons);

/// Whether the polygons cover each point once, anticlockwise, or not at all, as a set united by itself does: none meets
/// itself or another, not even at a vertex, and each can be judged and runs the way its nesting says.
bool CoverEachPointOnce(const ClipperPolygons& polygons);

/// The polygons' areas with their signs, and their perimeters.
double PolygonsArea(const ClipperPolygons& polygons);
double PolygonsPerimeter(const ClipperPolygons& polygons);

}  // namespace quorvel
