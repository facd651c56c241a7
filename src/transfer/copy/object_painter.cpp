/*
 * Draws board objects on a metafile canvas, in whole mils measured from the board's origin and in
 * the colours of their layers. Draw picks a routine by object kind, and that routine either
 * converts the object to a simple canvas figure or builds an outline list and hands it on. Pads
 * and vias are painted in layers, so the hole must follow the shape. The canvas is held by
 * reference and has to outlive the painter.
 */
#include "transfer/copy/object_painter.h"

#include <cmath>
#include <utility>

#include "board/capture/contours.h"
#include "board/capture/pads.h"
#include "board/capture/primitives.h"
#include "board/coordinates.h"
#include "geometry/list/moving.h"
#include "geometry/vector_math.h"
#include "transfer/copy/canvas_drawing.h"
#include "transfer/copy/outline_drawing.h"
#include "transfer/copy/page.h"
#include "transfer/copy/slot_outline.h"

namespace quorvel {
namespace {

/// From 0 to 360; only equal angles give 0.
double SweepOf(const IPCB_Arc& arc) {
    // From 350 to 10 degrees the difference is -340, which becomes 20. From 0 to 360 it becomes 0
    // although the angles differ, so that case is given as a full turn.
    const double difference = arc.GetState_EndAngle() - arc.GetState_StartAngle();
    const double sweep = NormalisedDegrees(difference);
    return sweep > 0.0 || difference == 0.0 ? sweep : kFullTurn;
}

/// From 0, for ends on one ray, to below 360.
double SweepOf(const CanvasArc& arc) {
    const Point centre = ToPoint(arc.centre.x, arc.centre.y);
    const Point from = ToPoint(arc.start.x, arc.start.y) - centre;
    const Point to = ToPoint(arc.end.x, arc.end.y) - centre;
    // The cross and dot products give a signed angle from -180 to 180 degrees, and negative ones
    // are moved up by a turn. From (10, 0) to (0, -10) about the centre it is -90, hence 270.
    const double sweep = RadToDeg(std::atan2(CrossProduct(from, to), DotProduct(from, to)));
    return sweep < 0.0 ? sweep + kFullTurn : sweep;
}

// Applies only to a component's designator and comment, each with its own switch. Free text and a
// component's other texts are not hidden here.
bool IsHiddenByComponent(const IPCB_Text& text) {
    const ComponentPtr component = text.Component();
    return component && ((text.IsDesignator() && !component->GetState_NameOn()) ||
                         (text.IsComment() && !component->GetState_CommentOn()));
}

TBoardOutlineObjectList SlotOutlineOf(const IPCB_Pad& pad) {
    TBoardOutlineObjectList outline;
    BuildSlotOutline(pad, /*addHoleRotation=*/true, pad.GetState_HoleWidth(), pad.GetState_HoleSize(), outline);
    return outline;
}

}  // namespace

// The origin is read through board_ because the parameter has been moved from by then. This needs
// board_ to stay declared before origin_, as members are initialised in the order of declaration.
ObjectPainter::ObjectPainter(TMetafileCanvas& canvas, BoardPtr board)
    : canvas_(canvas), board_(std::move(board)), origin_(BoardOrigin(board_)) {}

// Kinds without a case are passed over silently.
void ObjectPainter::Draw(const PrimitivePtr& object) {
    switch (object->GetState_ObjectID()) {
    case eTrackObject: return DrawTrackObject(*As<IPCB_Track>(object));
    case eArcObject: return DrawArcObject(*As<IPCB_Arc>(object));
    case ePadObject: return DrawPadObject(As<IPCB_Pad>(object));
    case eViaObject: return DrawViaObject(*As<IPCB_Via>(object));
    case eTextObject: return DrawTextObject(*As<IPCB_Text>(object));
    case eFillObject: return DrawFillObject(*As<IPCB_Fill>(object));
    case eRegionObject: return DrawRegionObject(*As<IPCB_Region>(object));
    default: return;
    }
}

// Fills the outer boundary first and then paints each hole over it in the background colour.
// Whatever was drawn earlier inside a hole is covered too, so objects that should show there have
// to be drawn afterwards.
void ObjectPainter::DrawPourRegion(IPCB_Region& region, TColor background) {
    TBoardOutlineObjectList boundary;
    AddRegionToOutlineList(region, boundary);
    DrawOutlineList(canvas_, std::move(boundary), origin_, ColourOf(region));
    for (int hole = 0; hole < region.GetHoleCount(); ++hole) {
        DrawOutlineList(canvas_, ContourEdges(*region.HoleContour(hole)), origin_, background);
    }
}

// A track narrower than one mil gets width 0, which the canvas draws as a hairline, so it does not
// vanish.
void ObjectPainter::DrawTrackObject(const IPCB_Track& track) {
    DrawLineOnCanvas(canvas_, ToCanvas(ToPoint(track.GetState_X1(), track.GetState_Y1())),
                     ToCanvas(ToPoint(track.GetState_X2(), track.GetState_Y2())), TruncToMils(track.GetState_Width()),
                     ColourOf(track));
}

void ObjectPainter::DrawArcObject(const IPCB_Arc& arc) {
    CanvasArc drawn{.centre = ToCanvas(ToPoint(arc.GetState_CenterX(), arc.GetState_CenterY())),
                    .start = ToCanvas(ToPoint(arc.GetState_StartX(), arc.GetState_StartY())),
                    .end = ToCanvas(ToPoint(arc.GetState_EndX(), arc.GetState_EndY())),
                    .radius = TruncToMils(arc.GetState_Radius())};
    const int width = TruncToMils(arc.GetState_LineWidth());

    // Ends that nearly meet may come to lie on one ray, or pass each other, when they are cut to whole mils.
    // A short arc would then be drawn as a whole circle, and a nearly whole circle as a short arc.
    const double sweep = SweepOf(arc);
    // With centre (0, 0) and radius 10 mils, an arc from 0 to 0.5 degrees ends near (9.9996,
    // 0.087), which is cut to (9, 0). That lies on the ray of the start (10, 0), so the drawn
    // sweep is 0.
    const double drawnSweep = SweepOf(drawn);
    // Cutting normally shifts a sweep by far less than half a turn. A larger gap, such as 1 degree
    // becoming 359, means that the ends have changed places.
    if (drawnSweep == 0.0 || std::abs(drawnSweep - sweep) > kHalfTurn) {
        // The true sweep tells the two cases apart: a short arc is replaced by the straight line
        // between its cut ends.
        if (sweep < kHalfTurn) {
            DrawLineOnCanvas(canvas_, drawn.start, drawn.end, width, ColourOf(arc));
            return;
        }
        // One common ray stands for a whole circle, which replaces the nearly closed arc. A true
        // full circle also comes this way.
        drawn.end = drawn.start;
    }
    DrawArcOnCanvas(canvas_, drawn, width, ColourOf(arc));
}

void ObjectPainter::DrawFillObject(const IPCB_Fill& fill) {
    DrawRotatedRectangle(canvas_, ToCanvas(ToPoint(fill.GetState_X1Location(), fill.GetState_Y1Location())),
                         ToCanvas(ToPoint(fill.GetState_X2Location(), fill.GetState_Y2Location())),
                         fill.GetState_Rotation(), ColourOf(fill));
}

// Hands all loops of the region over in a single call and, unlike DrawPourRegion, needs no
// background colour.
void ObjectPainter::DrawRegionObject(IPCB_Region& region) {
    TShapeList contours;
    RegionToShapeLists(region, contours);
    TBoardOutlineObjectList loops;
    MoveObjectsFromLists(loops, contours);
    DrawOutlineList(canvas_, std::move(loops), origin_, ColourOf(region));
}

void ObjectPainter::DrawTextObject(const IPCB_Text& text) {
    if (IsHiddenByComponent(text)) {
        return;
    }
    TBoardOutlineObjectList strokes;
    AddStrokeTextToOutlineList(text, strokes);
    // Text is drawn as lines along its strokes, not as a filled outline.
    DrawOutlineListAsLines(canvas_, strokes, origin_, ColourOf(text));
}

void ObjectPainter::DrawViaObject(const IPCB_Via& via) {
    DrawDisc(via, via.GetState_SizeOnLayer(via.GetState_V7Layer()), ColourOf(via));
    // The hole is a second disc on top of the first, drawn only while the layer for via holes is
    // displayed.
    if (board_->GetState_LayerIsDisplayed(eV6_ViaHoleLayer)) {
        DrawDisc(via, via.GetState_HoleSize(), board_->GetState_LayerColor(eV6_ViaHoleLayer));
    }
}

void ObjectPainter::DrawPadObject(const PadPtr& pad) {
    DrawPadShape(pad);
    // Separate from the shape, so a pad with no shape on its layer can still show its hole.
    if (pad->GetState_HoleSize() > 0 && board_->GetState_LayerIsDisplayed(eV6_PadHoleLayer)) {
        DrawPadHole(*pad);
    }
}

void ObjectPainter::DrawPadShape(const PadPtr& pad) {
    const TV7_Layer layer = pad->GetState_V7Layer();
    const PadSize size = PadSizeOnLayer(*pad, layer);
    switch (pad->GetState_ShapeOnLayer(layer)) {
    // Equal sizes make a true circle, for which the canvas has a figure of its own; unequal ones
    // need an outline.
    case eRounded: return size.x == size.y ? DrawDisc(*pad, size.x, ColourOf(*pad)) : DrawRoundPadShape(*pad);
    case eOctagonal: return DrawOctagonalPadShape(*pad);
    case eRoundedRectangular:
        // A rounding too small for any chord leaves a plain rectangle.
        if (pad->GetState_CornerRadiusOnLayer(layer) > kShapeTolerance) {
            return DrawRoundedRectPadShape(pad);
        }
        [[fallthrough]];
    case eRectangular: return DrawBlock(*pad, size.x, size.y, pad->GetState_Rotation(), ColourOf(*pad));
    case eNoShape: return;
    }
}

void ObjectPainter::DrawPadHole(const IPCB_Pad& pad) {
    const TColor colour = board_->GetState_LayerColor(eV6_PadHoleLayer);
    const TCoord size = pad.GetState_HoleSize();
    switch (pad.GetState_HoleType()) {
    case eRoundHole: return DrawDisc(pad, size, colour);
    // The hole's rotation is relative to the pad: a pad at 90 degrees with a hole at 45 gives 135.
    case eSquareHole: return DrawBlock(pad, size, size, pad.GetState_Rotation() + pad.GetState_HoleRotation(), colour);
    case eSlotHole: return DrawOutlineList(canvas_, SlotOutlineOf(pad), origin_, colour);
    }
}

void ObjectPainter::DrawRoundPadShape(const IPCB_Pad& pad) {
    TBoardOutlineObjectList outline;
    PadShapeToOutlineList(pad, PadSizeOnLayer(pad, pad.GetState_V7Layer()), {}, outline);
    DrawOutlineList(canvas_, std::move(outline), origin_, ColourOf(pad));
}

void ObjectPainter::DrawOctagonalPadShape(const IPCB_Pad& pad) {
    TBoardOutlineObjectList edgesFromOrigin;
    OctagonalPadToOutlineObjects(board_, pad, /*startAtTop=*/true, PadSizeOnLayer(pad, pad.GetState_V7Layer()),
                                 edgesFromOrigin);
    // These edges are already relative to the board's origin, so a zero origin is passed; origin_
    // would shift them a second time.
    DrawOutlineList(canvas_, std::move(edgesFromOrigin), Point{}, ColourOf(pad));
}

void ObjectPainter::DrawRoundedRectPadShape(const PadPtr& pad) {
    TBoardOutlineObjectList outline;
    RoundedRectPadToOutlineList(pad, pad->GetState_V7Layer(), /*expandBySolderMask=*/false, outline);
    DrawOutlineList(canvas_, std::move(outline), origin_, ColourOf(*pad));
}

void ObjectPainter::DrawDisc(const IPCB_DrilledPrimitive& object, TCoord diameter, TColor colour) {
    DrawFilledCircle(canvas_, ToCanvas(LocationOf(object)), TruncToMils(diameter / 2.0), colour);
}

// Takes the corners of the unturned block about the pad's location. They are cut to whole mils
// before the turn, which therefore goes about the middle of the cut corners.
void ObjectPainter::DrawBlock(const IPCB_Pad& pad, TCoord xSize, TCoord ySize, double degrees, TColor colour) {
    const Point half = ToPoint(xSize / 2, ySize / 2);
    DrawRotatedRectangle(canvas_, ToCanvas(LocationOf(pad) - half), ToCanvas(LocationOf(pad) + half), degrees, colour);
}

// The colour table is asked by legacy layer, so the object's layer is translated first.
TColor ObjectPainter::ColourOf(const IPCB_Primitive& object) const {
    return board_->GetState_LayerColor(LegacyLayerOrNone(object.GetState_V7Layer()));
}

CanvasPoint ObjectPainter::ToCanvas(Point onBoard) const {
    // The origin is subtracted before cutting. With the origin at 1000.5 mils, a point at 1003.2
    // comes to 2.7 and is cut to 2; cutting both first would give 3.
    return {TruncToMils(onBoard.x - origin_.x), TruncToMils(onBoard.y - origin_.y)};
}

}  // namespace quorvel
