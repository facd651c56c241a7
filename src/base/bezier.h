// Bézier curves as runs of equal chords, for any point type with `x` and `y`.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace quorvel {

/// The point at `t` of the Bézier curve with these control points.
template <typename PointType, std::size_t count>
PointType PointOnCurve(std::array<PointType, count> points, double t) {
    for (std::size_t left = count - 1; left > 0; --left) {
        for (std::size_t i = 0; i < left; ++i) {
            points[i] = {std::lerp(points[i].x, points[i + 1].x, t), std::lerp(points[i].y, points[i + 1].y, t)};
        }
    }
    return points[0];
}

/// Gives `add` the points after the first that cut the curve into equal chords, the curve's end last. The chords
/// stray from the curve by at most `chordError`, unless that needs more than `mostChords`, which are then made.
// n equal steps of a curve of degree d stray at most d(d - 1) / 8n² times its largest second difference.
template <typename PointType, std::size_t count, typename Add>
void AddCurveChords(const std::array<PointType, count>& curve, double chordError, double mostChords, Add&& add) {
    static_assert(count >= 3, "a curve has at least one control point between its ends");
    double bend = 0.0;
    for (std::size_t i = 0; i + 2 < count; ++i) {
        bend = std::max(bend, std::hypot(curve[i].x - 2.0 * curve[i + 1].x + curve[i + 2].x,
                                         curve[i].y - 2.0 * curve[i + 1].y + curve[i + 2].y));
    }
    const double steps =
        std::min(std::ceil(std::sqrt((count - 1) * (count - 2) * bend / (8.0 * chordError))), mostChords);
    for (int step = 1; step < steps; ++step) {
        add(PointOnCurve(curve, step / steps));
    }
    add(curve.back());
}

}  // namespace quorvel
