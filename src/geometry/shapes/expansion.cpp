/*
 * Grows or shrinks pad and hole shapes. Most expanders use EditInFrame, which lays the shape
 * straight at the origin, lets them shift or rebuild its elements there, and puts it back.
 * CreatePlatingInserts and ExpandHolesByCopperThickness first split a list of holes into shapes
 * and then choose an expander by the number and kind of elements. Angles, radii and lengths that
 * come from the old elements are read before the edit, because several edits clear the shape.
 */
#include "geometry/shapes/expansion.h"

#include <cmath>
#include <numbers>

#include "geometry/assembly/loops.h"
#include "geometry/assembly/shapes.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_checks.h"
#include "geometry/element/element_measures.h"
#include "geometry/element/element_transforms.h"
#include "geometry/list/contents.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/adders.h"
#include "geometry/vector_math.h"

namespace quorvel {

namespace {

/// The elements of a slot, rectangle or castellated slot, and of a castellated round hole.
constexpr int kFourSides = 4;
constexpr int kChordAndArc = 2;

/// Runs `edit` while `origin` is at (0, 0) and the direction `angle` lies along the x axis.
template <typename Edit>
void EditInFrame(TBoardOutlineObjectList& shape, Point origin, double angle, Edit edit) {
    // The pivot is not added back, so `edit` sees coordinates relative to `origin`. The origin and
    // angle are held by value, since `edit` may delete the elements they were read from.
    RotateAroundPointWithToleranceExt(shape, -angle, origin, 0.0, /*addPivotBack=*/false);
    edit();
    // The shift comes before the turn, because the turn pivots about `origin` in the shape's old
    // coordinates. With origin (10, 5) and angle 0, a corner at (12, 5) is edited as (2, 0); grown
    // to (3, 0), it returns to (13, 5).
    AddOffsetToList(shape, origin);
    RotateAroundPoint(shape, angle, origin);
}

double ChordAngle(const TOutlineObject& element) {
    return CalculateAngle(element.Start(), element.End(), 0.0);
}

// The pointer leads into the list, so it must not be used after elements have been added or
// removed.
const TOutlineObject* FirstArc(const TBoardOutlineObjectList& shape) {
    const int index = GetIndexOfFirstElementByType(shape, etArc);
    return index == kNotFound ? nullptr : &shape[index];
}

/// The direction of the first line. Where the arcs meet, the line between them has none, and their tangent serves.
double SideAngle(const TBoardOutlineObjectList& shape) {
    const int line = GetIndexOfFirstLine(shape);
    if (line == kNotFound) {
        return 0.0;
    }
    const TOutlineObject* arc = FirstArc(shape);
    // The tangent is at a right angle to the radius: an arc that starts at 270 degrees, its lowest
    // point, gives 360, which is along x.
    return arc && ZeroLengthCheck(shape[line], 0.0) ? arc->StartAngle + kQuarterTurn : ChordAngle(shape[line]);
}

/// A hole's lines do not record its rotation, so it is read from the first.
void ExpandRectangularHole(TBoardOutlineObjectList& hole, double expansion) {
    // The sides of a rectangle differ by quarter turns, so the remainder gives a usable frame
    // whichever side comes first: a first line at 120 degrees gives 30. Width and height may swap
    // in that frame, but the bounding box follows them.
    ExpandTurnedRectangle(hole, std::fmod(SideAngle(hole), kQuarterTurn), expansion);
}

// An expansion of 0 just turns a hole into a circle. The circle data is calculated last, from the
// new size.
void ExpandRoundHole(TOutlineObject& hole, double expansion) {
    hole.Element = etCircle;
    ExpandCircularHole(hole, expansion);
    CalculateCircleData(hole);
}

/// The other wall of a band along `arc`, whose chord is horizontal. It runs from `startX` back to `endX`.
TOutlineObject OppositeWall(TOutlineObject arc, double expansion, double startX, double endX) {
    // Y1 and Y2 stay, as the chord is horizontal. An arc of radius 1 with expansion 0.5, startX
    // -1.5 and endX 1.5 becomes one of radius 1.5 between those two points. The direction flips
    // because the wall is run the other way; otherwise it would bulge to the opposite side of the
    // chord.
    arc.Rad += expansion;
    arc.X1 = startX;
    arc.X2 = endX;
    arc.IsCW = !arc.IsCW;
    return arc;
}

/// `slot` has its arc's centre at the origin and its arc's chord horizontal.
void AddBandAroundSlot(TBoardOutlineObjectList& slot, double expansion, double tolerance) {
    // The arc's chord is parallel to the board's edge, so in this frame the line on the edge is
    // the horizontal one. It is removed because the band is open there.
    const int edge = slot.IndexWhere([&](const TOutlineObject& element) {
        return element.Element == etLine && SameValue(element.Y1, element.Y2, tolerance);
    });
    if (edge == kNotFound) {
        return;
    }
    slot.Delete(edge);
    // With the arc's centre at x = 0, the sign of X1 tells the two side walls apart.
    const auto sideTowards = [&](double xSign) {
        return slot.IndexWhere([&](const TOutlineObject& element) {
            return element.Element == etLine && element.Y1 != element.Y2 && xSign * element.X1 > 0.0;
        });
    };
    const int leftIndex = sideTowards(-1.0);
    const int rightIndex = sideTowards(1.0);
    if (leftIndex == kNotFound || rightIndex == kNotFound) {
        return;
    }
    // These are copies because the lines added below may move the list's elements in memory.
    const TOutlineObject left = slot[leftIndex];
    const TOutlineObject right = slot[rightIndex];
    const double leftX = left.X1 - expansion;
    const double rightX = right.X1 + expansion;
    // The left wall is taken to run from the arc to the edge and the right wall from the edge to
    // the arc. With left (-1, 0) to (-1, -3), right (1, -3) to (1, 0) and expansion 0.5, the new
    // outline goes from (-1, -3) over (-1.5, -3) to (-1.5, 0), along the arc to (1.5, 0), down to
    // (1.5, -3) and back to (1, -3).
    slot.AddLine({left.X1, left.Y2}, {leftX, left.Y2});
    slot.AddLine({leftX, left.Y2}, {leftX, left.Y1});
    // FirstArc still finds the slot's own arc, as the new one is added behind it.
    slot.Add(OppositeWall(*FirstArc(slot), expansion, leftX, right.X2 + expansion));
    slot.AddLine({rightX, right.Y2}, {rightX, right.Y1});
    slot.AddLine({rightX, right.Y1}, right.Start());
}

/// The stack's holes run clockwise, as holes do; the insert is the hole run counter-clockwise with its inner outline.
void MakePlatingInsert(TBoardOutlineObjectList& shape, double thickness, double tolerance) {
    TraceClosedChainsBackwards(shape, tolerance);
    // The copy is shrunk and appended, so the hole's own outline stays first and the inner one
    // follows.
    const auto addInnerOutline = [&](auto expand) {
        TBoardOutlineObjectList inner = shape;
        expand(inner, -thickness);
        shape.Append(inner.TakeItems());
    };
    if (shape.Count() == 1 && ContainsDrilledHolesOnly(shape)) {
        // The hole becomes a circle before it is copied, so both outlines are of the same kind.
        ExpandRoundHole(shape.First(), 0.0);
        addInnerOutline([](auto& inner, double expansion) { ExpandRoundHole(inner.First(), expansion); });
    } else if (shape.Count() == kFourSides) {
        // The counts have to be brought up to date before they are read. Among four elements, two
        // arcs mean a slot, four lines a rectangle and a single arc a castellated slot.
        CountElements(shape);
        if (shape.FArcCount == 2) {
            addInnerOutline(ExpandOvalShape);
        } else if (shape.FLineCount == kFourSides) {
            addInnerOutline(ExpandRectangularHole);
        } else if (shape.FArcCount == 1) {
            // A castellated hole gets no second outline, as its expander already makes a closed
            // band; the negative thickness puts the new wall inside the hole.
            ExpandCastellatedSlot(shape, -thickness, tolerance);
        }
    } else if (shape.Count() == kChordAndArc && ContainsArcs(shape)) {
        ExpandCastellatedRoundHole(shape, -thickness);
    }
}

}  // namespace

void ExpandTurnedRectangle(TBoardOutlineObjectList& rectangle, double angle, double expansion) {
    // In this frame the sides are parallel to the axes, so the bounding box is the rectangle
    // itself and not a larger box around a tilted one. A 4 by 2 rectangle with expansion 0.5
    // becomes 5 by 3.
    EditInFrame(rectangle, GetCentroid(rectangle), angle, [&] {
        const Box grown = Grown(GetBoundingRectangle(rectangle), expansion);
        rectangle.Clear();
        AddRectangleAsLines(rectangle, grown);
    });
}

void ExpandOvalShape(TBoardOutlineObjectList& oval, double expansion) {
    const TOutlineObject* firstArc = FirstArc(oval);
    // The radius is taken now because the loop below overwrites the arc that `firstArc` points to.
    const double radius = (firstArc ? firstArc->Rad : 0.0) + expansion;
    EditInFrame(oval, GetCentroid(oval), SideAngle(oval), [&] {
        for (TOutlineObject& element : oval) {
            // The oval is centred on the origin with its lines along x, so the sign of Y1 tells
            // which way is out. With expansion 0.5, lines at 1 and -1 move to 1.5 and -1.5. An arc
            // from (2, -1) to (2, 1) has its ends on opposite sides, so Y2 moves against Y1,
            // giving (2, -1.5) to (2, 1.5). X stays, as the larger radius alone lengthens the
            // oval.
            const double outwards = SignOf(element.Y1) * expansion;
            if (element.Element == etLine) {
                element.Y1 += outwards;
                element.Y2 += outwards;
            } else if (element.Element == etArc) {
                element.Y1 += outwards;
                element.Y2 -= outwards;
                element.Rad = radius;
            }
        }
    });
}

void ExpandRectangularShape(TBoardOutlineObjectList& rectangle, double expansion) {
    // First needs an element to read the angle from.
    if (!rectangle.empty()) {
        ExpandTurnedRectangle(rectangle, rectangle.First().StartAngle, expansion);
    }
}

void ExpandSquareShape(TBoardOutlineObjectList& square, double expansion) {
    ExpandRectangularShape(square, expansion);
}

void ExpandEightSidedShape(TBoardOutlineObjectList& octagon, double expansion) {
    const int longest = GetIndexOfLongestLine(octagon, 0.0);
    if (longest == kNotFound) {
        return;
    }
    // Read before the edit clears the lines. A longest side of 2 with expansion 1 gives 1 + 0.707,
    // so the new side is about 3.41 long.
    const double halfSide = CalcLineLength(octagon[longest]) / 2 + expansion / std::numbers::sqrt2;
    EditInFrame(octagon, GetCentroid(octagon), ChordAngle(octagon[longest]), [&] {
        const Box box = Grown(GetBoundingRectangle(octagon), expansion);
        // The upright sides reach a quarter of the height either way from the centre: a grown
        // height of 6 gives sides from -1.5 to 1.5 about it.
        const Box inner{box.Centre().x - halfSide, box.Centre().y - std::abs(box.Height()) / 4,
                        box.Centre().x + halfSide, box.Centre().y + std::abs(box.Height()) / 4};
        // Counter-clockwise from the right end of the top side; the loop below joins each corner
        // to the next and the last to the first.
        const List<Point> corners{{inner.xh, box.yh}, {inner.xl, box.yh}, {box.xl, inner.yh}, {box.xl, inner.yl},
                                  {inner.xl, box.yl}, {inner.xh, box.yl}, {box.xh, inner.yl}, {box.xh, inner.yh}};
        octagon.Clear();
        for (int i = 0; i < corners.Count(); ++i) {
            octagon.AddLine(corners[i], corners[(i + 1) % corners.Count()]);
        }
    });
}

void ExpandOctagonalShape(TBoardOutlineObjectList& octagon, double expansion) {
    ExpandEightSidedShape(octagon, expansion);
}

void ExpandRoundedRectangleShape(TBoardOutlineObjectList& shape, double expansion) {
    const TOutlineObject* corner = FirstArc(shape);
    if (!corner) {
        return;
    }
    // Taken before Clear, after which `corner` no longer points to an element.
    const double radius = corner->Rad + expansion;
    EditInFrame(shape, GetCentroid(shape), SideAngle(shape), [&] {
        const Box box = Grown(GetBoundingRectangle(shape), expansion);
        shape.Clear();
        // Shrunk past its corners, the pad is a plain rectangle, as an arc of no or negative radius is no corner.
        if (radius > 0.0) {
            // The box's width goes in as the length, which AddPadsPadShape lays along x. The
            // radius is positive here, so the corners are rounded and not chamfered.
            AddPadsPadShape(shape, box.Centre(), box.Height(), box.Width(), radius);
        } else {
            AddRectangleAsLines(shape, box);
        }
    });
}

void ExpandCastellatedSlot(TBoardOutlineObjectList& slot, double expansion, double tolerance) {
    if (const TOutlineObject* arc = FirstArc(slot)) {
        // The centre and the chord's angle are worked out before the slot is turned. A slot
        // without an arc stays as it is.
        EditInFrame(slot, arc->Centre(), ChordAngle(*arc), [&] { AddBandAroundSlot(slot, expansion, tolerance); });
    }
}

void ExpandCastellatedRoundHole(TBoardOutlineObjectList& hole, double expansion) {
    const int edge = GetIndexOfFirstLine(hole);
    if (edge == kNotFound) {
        return;
    }
    hole.Delete(edge);
    // Without its edge line the hole must be a single arc, or there is no wall to build the band
    // on.
    if (hole.Count() != 1 || hole.First().Element != etArc) {
        return;
    }
    EditInFrame(hole, hole.First().Centre(), ChordAngle(hole.First()), [&] {
        // A copy, as adding elements may move the arc in memory. The arc, a short line from its
        // end, the opposite wall and a short line back to its start follow each other in chain
        // order.
        const TOutlineObject arc = hole.First();
        hole.AddLine(arc.End(), {arc.X2 - expansion, arc.Y2});
        hole.Add(OppositeWall(arc, expansion, arc.X2 - expansion, arc.X1 + expansion));
        hole.AddLine({arc.X1 + expansion, arc.Y1}, arc.Start());
    });
}

void CreatePlatingInserts(const TBoardOutlineObjectList& holes, double copperThickness, double tolerance,
                          TShapeList& inserts) {
    CreateShapesWithErrorList(holes, tolerance, inserts);
    // The loop covers the whole of `inserts`, so shapes that were in it before the call are
    // processed too.
    for (TBoardOutlineObjectList& shape : inserts) {
        MakePlatingInsert(shape, copperThickness, tolerance);
    }
}

void ExpandHolesByCopperThickness(TBoardOutlineObjectList& holes, double copperThickness) {
    TShapeList shapes;
    // Holes that form no shape are left as they were: a caller that gets nothing back would lose them.
    if (!CreateShapesWithErrorList(holes, 0.0, shapes)) {
        return;
    }
    // Shapes that match none of these cases keep their size but still go back into `holes` with
    // the others.
    for (TBoardOutlineObjectList& shape : shapes) {
        if (shape.Count() == 1 && shape.First().Element == etHole) {
            ExpandRoundHole(shape.First(), copperThickness);
        } else if (shape.Count() == kFourSides && ContainsArcs(shape)) {
            ExpandOvalShape(shape, copperThickness);
        } else if (shape.Count() == kFourSides && ContainsLinesOnly(shape)) {
            ExpandRectangularHole(shape, copperThickness);
        }
    }
    holes.Clear();
    AssignLoopLabels(holes, std::move(shapes));
}

}  // namespace quorvel
