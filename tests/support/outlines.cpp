/*
 * Prints geometry for failure messages, builds sample outlines, and measures outlines with
 * formulas of its own. The builders return chains in which each element starts where the one
 * before it ends, which is what IsClosedChain tests and SignedArea needs. Angles are in degrees in
 * the elements, while the area of an arc is worked out in radians from its end points.
 */
#include "tests/support/outlines.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace quorvel {

void PrintTo(Point point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(const Box& box, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", box.xl, box.yl, box.xh, box.yh);
}

void PrintTo(const SharedText& text, std::ostream* out) {
    *out << '"' << text.str() << '"';
}

void PrintTo(const TOutlineObject& e, std::ostream* out) {
    *out << fmt::format("kind {} ({}, {}) to ({}, {}) about ({}, {}) radius {} angles {} to {} {} loop {}",
                        static_cast<int>(e.Element), e.X1, e.Y1, e.X2, e.Y2, e.xc, e.yc, e.Rad, e.StartAngle,
                        e.EndAngle, e.IsCW ? "cw" : "ccw", e.LoopLabel);
}

}  // namespace quorvel

namespace quorvel::test {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

/// The area between an arc and its chord.
double SegmentArea(const TOutlineObject& arc) {
    // Taken from the end points and not from the stored angles, so the difference may lie anywhere
    // between minus and plus a full turn.
    const double turn = std::atan2(arc.Y2 - arc.yc, arc.X2 - arc.xc) - std::atan2(arc.Y1 - arc.yc, arc.X1 - arc.xc);
    // Brings the sweep into the range from 0 up to a full turn: a counter-clockwise arc from 270
    // to 0 degrees has a turn of -90 + 0 = 90, and one from 90 to -90 has -180, which becomes 180.
    // An arc whose ends coincide counts as no sweep.
    const double sweep = std::fmod(arc.SwArcDir() * turn + kTwoPi, kTwoPi);
    return arc.SwArcDir() * arc.Rad * arc.Rad * (sweep - std::sin(sweep)) / 2;
}

}  // namespace

TBoardOutlineObjectList PolygonOf(std::initializer_list<Point> corners) {
    TBoardOutlineObjectList shape;
    for (auto corner = corners.begin(); corner != corners.end(); ++corner) {
        // The last corner is joined to the first, so three corners give three lines and an empty
        // list gives none.
        shape.AddLine(*corner, corner + 1 == corners.end() ? *corners.begin() : corner[1]);
    }
    return shape;
}

TBoardOutlineObjectList RectangleOf(Box box) {
    return PolygonOf({{box.xl, box.yl}, {box.xh, box.yl}, {box.xh, box.yh}, {box.xl, box.yh}});
}

TBoardOutlineObjectList RoundedRectangleOf(Box box, double radius) {
    const Point centres[] = {{box.xh - radius, box.yh - radius},
                             {box.xl + radius, box.yh - radius},
                             {box.xl + radius, box.yl + radius},
                             {box.xh - radius, box.yl + radius}};
    const Point spokes[] = {{radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}};
    TBoardOutlineObjectList shape;
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        // For a box from (0, 0) to (10, 6) with radius 1, the first arc runs about (9, 5) from
        // (10, 5) to (9, 6), and the line after it goes on to (1, 6). The radius must not exceed
        // half the shorter side, or the lines would run backwards.
        shape.AddArc(centres[i] + spokes[i], centres[i] + spokes[next], centres[i], radius, 90.0 * i, 90.0 * next);
        shape.AddLine(centres[i] + spokes[next], centres[next] + spokes[next]);
    }
    return shape;
}

TOutlineObject ArcOf(Point centre, double radius, double from, double to) {
    // The direction follows from the angles alone: from 270 to 0 is clockwise, so the
    // counter-clockwise quarter must be given as 270 to 360.
    return {etArc, {}, {}, centre, radius, from, to, to < from};
}

TBoardOutlineObjectList Concatenated(const TShapeList& lists) {
    TBoardOutlineObjectList all;
    for (const TBoardOutlineObjectList& list : lists) {
        all.Append(list);
    }
    return all;
}

std::string KindsOf(const TBoardOutlineObjectList& list) {
    std::string kinds;
    for (const TOutlineObject& element : list) {
        // The letters stand in the order of the enumeration's values, and the comparison keeps
        // later kinds from reading past them.
        kinds += element.Element <= etCircle ? "LAC"[static_cast<int>(element.Element)] : '?';
    }
    return kinds;
}

double SignedArea(const TBoardOutlineObjectList& loops) {
    double area = 0.0;
    for (const TOutlineObject& element : loops) {
        if (element.Element == etCircle) {
            // A circle has no direction here and adds to the area even where it is meant as a
            // hole.
            area += std::numbers::pi * element.Rad * element.Rad;
        } else {
            // Each edge adds the signed triangle it forms with the origin. For a rectangle of 2 by
            // 3 at the origin, the right and top edges add 3 each and the other two nothing, which
            // makes 6.
            area += (element.X1 * element.Y2 - element.X2 * element.Y1) / 2;
            area += element.Element == etArc ? SegmentArea(element) : 0.0;
        }
    }
    return area;
}

TBoardOutlineObjectList Rotated(const TBoardOutlineObjectList& list, int first) {
    TBoardOutlineObjectList rotated;
    AddListProperties(rotated, list);
    for (int i = 0; i < list.Count(); ++i) {
        // With four elements and `first` 3 the order is 3, 0, 1, 2. An empty list never gets here,
        // so the remainder is not taken by zero.
        rotated.Add(list[(first + i) % list.Count()]);
    }
    return rotated;
}

bool IsClosedChain(const TBoardOutlineObjectList& shape, double tolerance) {
    for (int i = 0; i < shape.Count(); ++i) {
        const Point gap = shape[(i + 1) % shape.Count()].Start() - shape[i].End();
        if (std::abs(gap.x) > tolerance || std::abs(gap.y) > tolerance) {
            return false;
        }
    }
    // No elements make no chain; a single element must end at its own start.
    return !shape.empty();
}

}  // namespace quorvel::test
