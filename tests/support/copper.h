// The union of board objects, measured by distances alone, as a check on whatever clips or pours them.
#pragma once

#include <functional>
#include <vector>

#include "geometry/list/outline_list.h"
#include "standin/board/board.h"

namespace quorvel::test {

class Copper {
public:
    /// The board's tracks, arcs, fills, regions, pads and vias that are `wanted`, each grown by `gap`. The corners of
    /// pads and fills are mitred, those of regions round.
    Copper(const standin::PcbBoard& board, double gap, const std::function<bool(const standin::PcbObject&)>& wanted);

    /// From the edge; negative inside.
    double Distance(Point point) const;
    /// To within about a thousandth.
    double Area() const;
    /// The farthest that any of several points along each line, arc and circle is from the edge.
    double Straying(const TBoardOutlineObjectList& outline) const;

private:
    using Shape = std::function<double(Point)>;

    static double AreaIn(Point centre, double size, const std::vector<const Shape*>& near);

    std::vector<Shape> shapes_;
    standin::Extent extent_;
};

/// The area inside loose lines, arcs and circles by the even-odd rule. Throws unless they chain within `tolerance`.
double EnclosedArea(const TBoardOutlineObjectList& elements, double tolerance);

}  // namespace quorvel::test
