// Board objects and outline lists measured with Boost.Geometry, as a check on what unites and clips them.
#pragma once

#include <functional>
#include <vector>

#include "geometry/list/outline_list.h"
#include "standin/board/board.h"

namespace quorvel::test {

/// A set of areas, each a ring of points with the rings of its holes.
struct BoostArea {
    struct Piece {
        std::vector<Point> outer;
        std::vector<std::vector<Point>> holes;
    };
    std::vector<Piece> pieces;

    /// Of the union of all pieces.
    double UnitedArea() const;
    /// Of the union grown by `distance` with round corners, as a pour's clearance grows it.
    double UnitedAreaGrownBy(double distance) const;
    /// The sum of each piece's area.
    double SumOfAreas() const;
    /// Of the part of `this` that lies outside `other`.
    double AreaOutside(const BoostArea& other) const;
};

/// The objects that are `wanted` as areas: tracks, arcs and the strokes of stroke texts with round ends, pads on
/// `layer` (their copper there), vias, fills and regions with their holes, moved by `offset`. Curves are cut into
/// chords of at most 2 degrees.
BoostArea BoardObjectsArea(const standin::PcbBoard& board, TV7_Layer layer, Point offset,
                           const std::function<bool(const standin::PcbObject&)>& wanted);

/// The lists of a shape group as areas: the lists that fIsVudedoPolygonHole marks, or that run clockwise, are holes
/// of the solid that holds them. Arcs are cut as above.
BoostArea ShapesArea(const TShapeList& shapes);

/// A track's area: round ends, chords of at most 2 degrees.
std::vector<Point> Capsule(Point a, Point b, double width);

/// The points of a closed list, arcs cut into chords; throws unless it closes within `tolerance`.
std::vector<Point> RingOfList(const TBoardOutlineObjectList& list, double tolerance = 200.0);

}  // namespace quorvel::test
