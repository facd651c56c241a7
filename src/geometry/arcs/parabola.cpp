#include "geometry/arcs/parabola.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "geometry/vector_math.h"

namespace quorvel {

void SwParabolaToLines(TBoardOutlineObjectList& list, int index, double step) {
    const TOutlineObject parabola = list[index];
    const Point vertex = parabola.Centre();
    const Point axis = UnitVector(vertex, {parabola.StartAngle, parabola.EndAngle});
    const Point across{axis.y, -axis.x};
    const double startX = DotProduct(parabola.Start() - vertex, across);
    const double endX = DotProduct(parabola.End() - vertex, across);

    // Rounding leaves a start on a slanted axis a little beside it.
    constexpr double kOnAxis = 1e-9;
    if (std::abs(startX) <= kOnAxis * PointDistance(vertex, parabola.Start())) {
        throw std::invalid_argument("A parabola cannot start on its axis");
    }
    if (step == 0.0) {
        throw std::invalid_argument("The chords of a parabola need a step other than 0");
    }
    const double curvature = DotProduct(parabola.Start() - vertex, axis) / (startX * startX);
    const int chordCount = std::max(1, RoundToCoord(std::abs(endX - startX) / step));

    // The chords are made first, so that running out of memory for them leaves the list as it was.
    TBoardOutlineObjectList chords;
    chords.Reserve(chordCount);
    Point from = parabola.Start();
    for (int k = 1; k < chordCount; ++k) {
        const double x = startX + k * (endX - startX) / chordCount;
        const Point to = vertex + across * x + axis * (curvature * x * x);
        chords.AddLine(from, to);
        from = to;
    }
    chords.AddLine(from, parabola.End());
    list.Delete(index);
    list.Append(chords.TakeItems());
}

}  // namespace quorvel
