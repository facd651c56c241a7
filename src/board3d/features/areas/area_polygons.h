// A feature group as an area for the clipper: solid shapes and the holes in them. Lengths are editor units.
//
// How a group's lists make an area: a list is a hole when its fIsVudedoPolygonHole is set, or when it runs clockwise
// wholly inside a counter-clockwise list of the same group, as the clipper leaves holes. Every other list is solid,
// whichever way it runs. What these operations make marks its holes, so that arcs fitted again, which may turn a
// ring, cannot change what it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/ring.h"
#include "geometry/list/outline_list.h"
#include "geometry/point.h"

namespace quorvel {

/// One solid with the holes that lie in it: indexes into the group.
struct AreaShape {
    int solid = kNotFound;
    std::vector<int> holes;
};

/// A group's lists as polygons: stroked copies, solids counter-clockwise and holes clockwise.
struct AreaPolygons {
    ClipperPolygons polygons;  ///< One for each list of the group; empty for an empty list.
    std::vector<Box> boxes;    ///< Of each polygon.
    std::vector<AreaShape> shapes;
    std::vector<int> loose;  ///< Holes that lie in no solid, which subtract nothing.

    /// The solid and its holes, in that order.
    ClipperPolygons PolygonsOf(const AreaShape& shape) const;
    /// Of all the shapes.
    ClipperPolygons AllPolygons() const;
};

/// The stroke that clipping uses for copper and solder-mask features.
TBoardOutlineObjectList StrokedCopy(const TBoardOutlineObjectList& list);

/// Nothing when a list cannot be stroked to lines or holds a coordinate beyond the clipper's range; `failure` then
/// says which list and why.
std::optional<AreaPolygons> ToAreaPolygons(const TShapeList& group, std::string* failure = nullptr);

/// Twice the area enclosed by a polygon; positive when it runs counter-clockwise.
double TwiceSignedArea(const ClipperPolygon& polygon);
Box PolygonBox(const ClipperPolygon& polygon);
Ring RingOf(const ClipperPolygon& polygon);

/// Appends one list per polygon with `properties`: those that run clockwise become holes (fIsVudedoPolygonHole),
/// the others solids. Solids come first, the largest first, then the holes.
void AppendAreaPieces(const ClipperPolygons& pieces, const OutlineProperties& properties, TShapeList& lists);

}  // namespace quorvel
