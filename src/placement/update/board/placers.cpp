/*
 * Turns outline lists into board objects in two steps: the number of elements decides which shape
 * tests are worth trying, and the first test that succeeds decides the object. What no test
 * recognises is mostly drawn element by element as tracks, arcs and circles. The pad functions
 * take lists relative to the board's origin, while the track and loop functions take board
 * coordinates, so a list has to be shifted by the origin before it passes from the first group to
 * the second. Recognition of hole pads is separate from their creation, so that a caller can test
 * a shape without touching the board.
 */
#include "placement/update/board/placers.h"

#include <algorithm>

#include "board/access/gather.h"
#include "board/coordinates.h"
#include "board/create/from_elements.h"
#include "board/create/primitives.h"
#include "board/create/regions.h"
#include "geometry/assembly/loops.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/recognition.h"
#include "host/client/status_bar.h"
#include "host/pcb/pcb.h"
#include "placement/update/writer.h"

namespace quorvel {
namespace {

// Shared by the pad, hole and loop tests, so that they agree on what counts as a rectangle, square
// or slot.
constexpr double kShapeTestTolerance = 1.0;
// For copper shapes that are drawn instead of recognised; their caller passes no pen and so no
// width.
constexpr TCoord kFallbackTrackWidth = 10000;

/// A pad without a hole at `centre`, relative to the board's origin.
PadPtr CopperPad(const BoardPtr& board, Point centre, Point size, double rotation, TShape shape,
                 const PadProperties& base) {
    // Works on a copy: layer, plating, mobility and name come from `base`, while position, size,
    // hole, rotation and shape are overwritten here.
    PadProperties properties = base;
    properties.location = ToCoordPoint(centre + BoardOrigin(board));
    properties.xSize = RoundToCoord(size.x);
    properties.ySize = RoundToCoord(size.y);
    properties.holeSize = 0;
    properties.rotation = rotation;
    properties.shape = shape;
    return CreatePadOnBoard(board, properties);
}

// One element can be a circle, four a square, rectangle or slot, eight a rounded rectangle; any
// other count gives null without a test. Null also comes back when a shape was recognised but no
// pad was made, and the caller treats both cases alike.
PadPtr RecognisedCopperPad(const BoardPtr& board, TBoardOutlineObjectList& shape, const PadProperties& base) {
    if (shape.Count() == 1) {
        const TOutlineObject& circle = shape.First();
        if (!IsCircleElement(circle)) {
            return nullptr;
        }
        // A rounded pad with equal sides is round: a radius of 50 gives a pad of 100 by 100.
        return CopperPad(board, circle.Centre(), {circle.Rad * 2, circle.Rad * 2}, 0.0, eRounded, base);
    }
    if (shape.Count() == 4) {
        // The square goes first, so the rectangle test sees only what is not a square. A side of
        // 200 gives a pad of 200 by 200, turned by the square's angle.
        if (const auto square = SquareTest(shape, kShapeTestTolerance)) {
            return CopperPad(board, square->centre, {square->size, square->size}, square->angle, eRectangular, base);
        }
        if (const auto rectangle = RectangleTest(shape, kShapeTestTolerance)) {
            return CopperPad(board, rectangle->centre, {rectangle->length1, rectangle->length2}, rectangle->angle,
                             eRectangular, base);
        }
        // The length becomes the x size and the width the y size, so that the angle turns the long
        // side. A slot of 300 by 100 gives a rounded pad of 300 by 100 with half-round ends.
        if (const auto slot = SlottedHoleTest(shape, kShapeTestTolerance)) {
            return CopperPad(board, slot->centre, {slot->holeLength, slot->holeSize}, slot->angle, eRounded, base);
        }
    }
    if (shape.Count() == 8) {
        if (const auto rounded = RoundedRectangleTest(shape, kShapeTestTolerance)) {
            PadPtr pad =
                CopperPad(board, rounded->centre, {rounded->xSize, rounded->ySize}, rounded->angle, eRounded, base);
            // The pad is created as eRounded and gets its final shape afterwards, which is
            // possible only when there is a pad.
            if (pad) {
                pad->SetState_TopShape(eRoundedRectangular);
            }
            return pad;
        }
    }
    return nullptr;
}

// Takes the list by value, so the shift to board coordinates stays in this copy.
void DrawInBoardCoordinates(const BoardPtr& board, TBoardOutlineObjectList list, const TrackPen& pen) {
    AddOffsetToList(list, BoardOrigin(board));
    PlaceTracksAndArcsFromList(board, list, pen);
}

// Null for an element kind that has no counterpart here, such as etHole; callers skip it and go on
// with the next element.
PrimitivePtr CreateFromElement(const BoardPtr& board, const TOutlineObject& element, const TrackPen& pen) {
    switch (element.Element) {
    case etLine: return CreateTrackFromOutlineObject(board, element, pen.width, pen.layer);
    case etArc: return CreateArcFromOutlineObject(board, element, pen.width, pen.layer);
    case etCircle: return CreateCircleFromOutlineObject(board, element, pen.width, pen.layer);
    default: return nullptr;
    }
}

// Follows the same choice as CreateFromElement, but the object is made in the component. A kind
// added to one switch needs a case in the other to behave alike in both places.
PrimitivePtr CreateInComponent(const ComponentPtr& component, const TOutlineObject& element, const TrackPen& pen) {
    switch (element.Element) {
    case etLine: return CreateComponentTrackFromOutlineObject(component, element, pen.width, pen.layer);
    case etArc: return CreateComponentArcFromOutlineObject(component, element, pen.width, pen.layer);
    case etCircle: return CreateComponentCircleFromOutlineObject(component, element, pen.width, pen.layer);
    default: return nullptr;
    }
}

/// The circle, fill or region that one loop stands for; null for a loop that is drawn as tracks.
PrimitivePtr LoopAsObject(const BoardPtr& board, const TBoardOutlineObjectList& loop, const TrackPen& pen) {
    if (loop.Count() == 1 && IsCircleElement(loop.First())) {
        // The element is copied and set to etCircle whatever kind it had, since the loop itself is
        // const.
        TOutlineObject circle = loop.First();
        circle.Element = etCircle;
        return CreateCircleFromOutlineObject(board, circle, pen.width, pen.layer);
    }
    // Four elements that form no rectangle are not given up here: four lines can still become a
    // region below.
    if (loop.Count() == 4) {
        if (const auto rectangle = RectangleTest(loop, kShapeTestTolerance)) {
            return CreateFillFromCentreAndSize(board, rectangle->centre, rectangle->length1, rectangle->length2,
                                               rectangle->angle, pen.layer);
        }
    }
    // The test is also true for a loop without elements, so the count is checked as well. A single
    // arc in the loop rules the region out, and the loop is then drawn as tracks and arcs.
    const bool linesOnly = std::ranges::all_of(loop, [](const TOutlineObject& e) { return e.Element == etLine; });
    if (linesOnly && loop.Count() >= kFewestCorners) {
        return CreateRegionOnBoard(board, loop, pen.layer);
    }
    return nullptr;
}

}  // namespace

TCoord GetWidthOfFirstTrackOrArcOnLayer(const BoardPtr& board, TV7_Layer layer) {
    if (!board) {
        return kDefaultOutlineWidth;
    }
    const PrimitiveList objects = GetBoardObjectsOnLayer(board, {eArcObject, eTrackObject}, layer);
    if (objects.empty()) {
        return kDefaultOutlineWidth;
    }
    // Only the first object counts, and it may be of either kind; tracks and arcs keep their width
    // under different getters.
    if (const auto track = As<IPCB_Track>(objects.First())) {
        return track->GetState_Width();
    }
    if (const auto arc = As<IPCB_Arc>(objects.First())) {
        return arc->GetState_LineWidth();
    }
    return kDefaultOutlineWidth;
}

PadPtr PlaceCopperPadFromSortedList(const BoardPtr& board, const TBoardOutlineObjectList& list, TV7_Layer layer,
                                    bool plated, const std::string& name) {
    // The tests get a copy, and the fallback below draws from the caller's list, so nothing done
    // to `shape` can show in the drawn tracks.
    TBoardOutlineObjectList shape = list;
    // Only a rounded rectangle takes the plating; the other copper pads are never plated.
    const PadProperties base{.layer = layer, .plated = plated && list.Count() == 8, .moveable = true, .name = name};
    PadPtr pad = RecognisedCopperPad(board, shape, base);
    if (!pad && list.Count() != 1) {  // A single element that is no circle gives nothing at all.
        DrawInBoardCoordinates(board, list, {.width = kFallbackTrackWidth, .layer = layer});
    }
    return pad;
}

// Creates nothing, so it also serves as a plain test before any pad is placed. Unlike for copper
// pads, there is no test for rectangles or rounded rectangles.
std::optional<HolePadShape> RecogniseHolePad(const TBoardOutlineObjectList& list) {
    if (list.Count() == 1) {
        const TOutlineObject& hole = list.First();
        if (IsCircleElement(hole) || hole.Element == etHole) {
            return HolePadShape{hole, eRoundHole};
        }
        return std::nullopt;
    }
    if (list.Count() != 4) {
        return std::nullopt;
    }
    TBoardOutlineObjectList shape = list;
    if (const auto square = SquareTest(shape, kShapeTestTolerance)) {
        // The element carries half the side: a square with a side of 200 gets X1 = 100. The slot
        // below carries its full length and width instead.
        TOutlineObject element(etSquare, {}, {}, square->centre, square->size / 2);
        element.X1 = square->size / 2;
        element.StartAngle = square->angle;
        return HolePadShape{element, eSquareHole};
    }
    if (const auto slot = SlottedHoleTest(shape, kShapeTestTolerance)) {
        TOutlineObject element(etSlot, {}, {}, slot->centre, slot->holeSize);
        // A slot 300 long and 100 wide gives X1 = 300 and Y1 = 100; StartAngle holds the direction
        // of the length.
        element.X1 = slot->holeLength;
        element.Y1 = slot->holeSize;
        element.StartAngle = slot->angle;
        return HolePadShape{element, eSlotHole};
    }
    return std::nullopt;
}

PadPtr PlaceHolePadsFromSortedList(const BoardPtr& board, const TBoardOutlineObjectList& list, TV7_Layer layer,
                                   bool plated, const std::string& name) {
    const std::optional<HolePadShape> hole = RecogniseHolePad(list);
    if (!hole) {
        return nullptr;
    }
    // Plating is passed on for all three hole shapes, without the restriction that the copper pads
    // have.
    return CreatePadWithHoleFromOutlineObject(board, hole->element, layer,
                                              {.type = hole->type, .plated = plated, .name = name});
}

void PlaceTracksAndArcsFromList(const BoardPtr& board, const TBoardOutlineObjectList& list, const TrackPen& pen,
                                PrimitiveList* placed) {
    for (const TOutlineObject& element : list) {
        // Elements that give no object are left out, so `placed` can grow by fewer entries than
        // the list has.
        if (const PrimitivePtr object = CreateFromElement(board, element, pen)) {
            object->SetState_IsKeepout(pen.keepout);
            if (placed) {
                placed->Add(object);
            }
        }
    }
}

void PlaceComponentTracksAndArcsFromList(const ComponentPtr& component, const TBoardOutlineObjectList& list,
                                         const TrackPen& pen) {
    for (const TOutlineObject& element : list) {
        if (const PrimitivePtr object = CreateInComponent(component, element, pen)) {
            object->SetState_IsKeepout(pen.keepout);
        }
    }
}

void PlaceShapesFromSortedList(const BoardPtr& board, const TBoardOutlineObjectList& list, const TrackPen& pen,
                               const std::string& caption) {
    const int loops = LoopCount(list);
    const ProgressScope progress(caption, loops);
    for (int label = 0; label < loops; ++label) {
        // Starts empty for each label, so that elements of one loop cannot run into the next.
        TBoardOutlineObjectList loop;
        GetLoopByIndex(list, label, loop);
        if (const PrimitivePtr object = LoopAsObject(board, loop, pen)) {
            object->SetState_IsKeepout(pen.keepout);
        } else {
            // Also reached when a recognised loop gave no object. The keepout state is set inside
            // this call, from the same pen.
            PlaceTracksAndArcsFromList(board, loop, pen);
        }
        progress.Step();
    }
}

}  // namespace quorvel
