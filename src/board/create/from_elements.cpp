/*
 * Turns one outline element into the properties of a track, arc, fill or pad, and passes them to
 * the creators for a board or a component. The conversions work in the element's own coordinates
 * and round to whole units. The component variants first shift a copy of the element by the
 * component's location, so that rounding comes after the shift. PlaceOutlineObjectOnBoard picks
 * the creator by the element's kind.
 */
#include "board/create/from_elements.h"

#include "board/coordinates.h"
#include "geometry/element/element_transforms.h"
#include "geometry/vector_math.h"
#include "host/pcb/components.h"

namespace quorvel {
namespace {

/// An arc's end this close to an axis through its centre gets that axis's angle when the arc is reversed.
constexpr double kArcReversalTolerance = 100.0;

// Only the end angle is given; the start angle keeps the default of ArcProperties. ArcFromElement
// takes the rest from here and replaces both angles.
ArcProperties CircleFromElement(const TOutlineObject& circle, TCoord width, TV7_Layer layer) {
    return {.centre = ToCoordPoint(circle.Centre()),
            .radius = RoundToCoord(circle.Rad),
            .width = width,
            .endAngle = kFullTurn,
            .layer = layer};
}

// Takes the element by value, so the caller's stays relative to the component. Without a component
// it comes back unmoved, and the creator then returns null.
TOutlineObject InBoardCoordinates(const ComponentPtr& component, TOutlineObject element) {
    if (component) {
        OffsetObject(element, LocationOf(*component));
    }
    return element;
}

}  // namespace

TrackProperties TrackFromElement(const TOutlineObject& line, TCoord width, TV7_Layer layer) {
    return {.start = ToCoordPoint(line.Start()), .end = ToCoordPoint(line.End()), .width = width, .layer = layer};
}

ArcProperties ArcFromElement(const TOutlineObject& arc, TCoord width, TV7_Layer layer) {
    ArcProperties properties = CircleFromElement(arc, width, layer);
    // A clockwise arc from 90 to 0 covers the same curve as a counter-clockwise one from 0 to 90,
    // so swapping the angles is enough.
    properties.startAngle = arc.IsCW ? arc.EndAngle : arc.StartAngle;
    properties.endAngle = arc.IsCW ? arc.StartAngle : arc.EndAngle;
    return properties;
}

// The corners are passed on unturned and StartAngle goes in separately as the rotation.
FillProperties FillFromElement(const TOutlineObject& rectangle, TV7_Layer layer) {
    return {.corner1 = ToCoordPoint(rectangle.Start()),
            .corner2 = ToCoordPoint(rectangle.End()),
            .rotation = rectangle.StartAngle,
            .layer = layer};
}

TrackPtr CreateTrackFromOutlineObject(const BoardPtr& board, const TOutlineObject& line, TCoord width,
                                      TV7_Layer layer) {
    return CreateTrackOnBoard(board, TrackFromElement(line, width, layer));
}

ArcPtr CreateArcFromOutlineObject(const BoardPtr& board, const TOutlineObject& arc, TCoord width, TV7_Layer layer) {
    return CreateArcOnBoard(board, ArcFromElement(arc, width, layer));
}

ArcPtr CreateCircleFromOutlineObject(const BoardPtr& board, const TOutlineObject& circle, TCoord width,
                                     TV7_Layer layer) {
    return CreateArcOnBoard(board, CircleFromElement(circle, width, layer));
}

FillPtr CreateFillFromCentreAndSize(const BoardPtr& board, Point centre, double width, double height, double rotation,
                                    TV7_Layer layer) {
    // Halved before rounding: a 400 by 200 fill centred on (1000, 1000) gets the corners (800,
    // 900) and (1200, 1100).
    const Point half = {width / 2, height / 2};
    return CreateFillOnBoard(board, {.corner1 = ToCoordPoint(centre - half),
                                     .corner2 = ToCoordPoint(centre + half),
                                     .rotation = rotation,
                                     .layer = layer});
}

TrackPtr CreateComponentTrackFromOutlineObject(const ComponentPtr& component, const TOutlineObject& line, TCoord width,
                                               TV7_Layer layer) {
    return CreateTrackInComponent(component, TrackFromElement(InBoardCoordinates(component, line), width, layer));
}

ArcPtr CreateComponentArcFromOutlineObject(const ComponentPtr& component, const TOutlineObject& arc, TCoord width,
                                           TV7_Layer layer) {
    return CreateArcInComponent(component, ArcFromElement(InBoardCoordinates(component, arc), width, layer));
}

ArcPtr CreateComponentCircleFromOutlineObject(const ComponentPtr& component, const TOutlineObject& circle, TCoord width,
                                              TV7_Layer layer) {
    return CreateArcInComponent(component, CircleFromElement(InBoardCoordinates(component, circle), width, layer));
}

PadPtr CreatePadWithHoleFromOutlineObject(const BoardPtr& board, const TOutlineObject& element, TV7_Layer layer,
                                          const PadHoleOptions& options) {
    // Doubled first and rounded once: a radius of 10.4 gives 21, where rounding the radius first
    // would give 20. Pad and hole share the value, so no ring of copper is left around the hole.
    const TCoord diameter = RoundToCoord(element.Rad * 2);
    PadPtr pad = CreatePadOnBoard(board, {.location = ToCoordPoint(element.Centre() + BoardOrigin(board)),
                                          .xSize = diameter,
                                          .ySize = diameter,
                                          .holeSize = diameter,
                                          .layer = layer,
                                          .plated = options.plated,
                                          .name = options.name});
    if (!pad) {
        return nullptr;
    }
    // CreatePadOnBoard has already put the pad on the board as a round one; the hole's type and
    // shape are changed on it there.
    pad->SetState_HoleType(options.type);
    if (options.type == eSlotHole) {
        // Replaces the diameter as hole size: X1 = 3000 and Y1 = 1000 give a size of 1000 and a
        // width of 3000. The pad's own x and y size keep coming from the radius.
        pad->SetState_HoleSize(RoundToCoord(element.Y1));
        pad->SetState_HoleWidth(RoundToCoord(element.X1));
    }
    if (options.type != eRoundHole) {
        pad->SetState_HoleRotation(element.StartAngle);
    }
    return pad;
}

PrimitivePtr PlaceOutlineObjectOnBoard(const BoardPtr& board, TOutlineObject& element, TV7_Layer layer, TCoord width) {
    switch (element.Element) {
    case etLine: return CreateTrackFromOutlineObject(board, element, width, layer);
    case etArc:
        // ArcFromElement could swap the angles by itself, but reversing here changes the caller's
        // element too, which is why it is taken by reference.
        if (element.IsCW) {
            ReversePointsWithTolerance(element, kArcReversalTolerance);
        }
        return CreateArcFromOutlineObject(board, element, width, layer);
    case etCircle: return CreateCircleFromOutlineObject(board, element, width, layer);
    case etRectangle: return CreateFillOnBoard(board, FillFromElement(element, layer));
    // Unlike the other kinds, this one is moved by the board's origin on the way. `width` is not
    // used, and the default options give an unplated round hole without a name.
    case etCircularPad: return CreatePadWithHoleFromOutlineObject(board, element, layer);
    default: return nullptr;
    }
}

}  // namespace quorvel
