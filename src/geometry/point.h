// Points and boxes of the plane, y up, in the caller's unit.
#pragma once

#include <algorithm>

namespace quorvel {

/// A point or a vector.
struct Point {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

constexpr Point operator*(Point a, double factor) {
    return {a.x * factor, a.y * factor};
}

/// An upright rectangle from its low corner to its high corner.
struct Box {
    double xl = 0.0;
    double yl = 0.0;
    double xh = 0.0;
    double yh = 0.0;

    constexpr double Width() const { return xh - xl; }
    constexpr double Height() const { return yh - yl; }
    constexpr Point Low() const { return {xl, yl}; }
    constexpr Point High() const { return {xh, yh}; }
    constexpr Point Centre() const { return (Low() + High()) * 0.5; }

    bool operator==(const Box&) const = default;
};

/// The box with `a` and `b` at opposite corners.
constexpr Box BoxAround(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

constexpr Box Grown(const Box& box, double margin) {
    return {box.xl - margin, box.yl - margin, box.xh + margin, box.yh + margin};
}

constexpr Box United(const Box& a, const Box& b) {
    return {std::min(a.xl, b.xl), std::min(a.yl, b.yl), std::max(a.xh, b.xh), std::max(a.yh, b.yh)};
}

/// Has a negative width or height when the two do not overlap.
constexpr Box Intersected(const Box& a, const Box& b) {
    return {std::max(a.xl, b.xl), std::max(a.yl, b.yl), std::min(a.xh, b.xh), std::min(a.yh, b.yh)};
}

/// Touching counts.
constexpr bool Overlaps(const Box& a, const Box& b) {
    return a.xl <= b.xh && b.xl <= a.xh && a.yl <= b.yh && b.yl <= a.yh;
}

constexpr bool Encloses(const Box& outer, const Box& inner) {
    return outer.xl <= inner.xl && inner.xh <= outer.xh && outer.yl <= inner.yl && inner.yh <= outer.yh;
}

}  // namespace quorvel
