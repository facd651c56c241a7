// Points and boxes of the plane, y up, in the caller's unit.
#pragma once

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

    bool operator==(const Box&) const = default;
};

}  // namespace quorvel
