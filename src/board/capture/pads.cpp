/*
 * Builds closed pad outlines from a size along the pad's own axes: a helper draws the upright
 * shape about a centre, the public operations turn it with the pad, and AddPadShape can apply the
 * solder-mask expansion before appending it. CapturePadCopper uses these without expansion for one
 * layer, after sorting out pads of other layers and drilled-away ones, and shifts the result by
 * the turned offset. PadToOutlineList and PadsToOutlineLists rest on it. Shapes are prepared in
 * local lists, because turning, expanding and shifting act on a whole list and would otherwise
 * change what the caller's list already held.
 */
#include "board/capture/pads.h"

#include <algorithm>
#include <functional>
#include <span>

#include "board/access/gather.h"
#include "board/access/queries.h"
#include "board/capture/tags.h"
#include "board/coordinates.h"
#include "geometry/list/list_transforms.h"
#include "geometry/shapes/expansion.h"
#include "geometry/vector_math.h"
#include "host/client/status_bar.h"

namespace quorvel {
namespace {

/// A corner radius up to this counts as none.
constexpr double kSharpCornerRadius = 10.0;

using Expander = std::function<void(TBoardOutlineObjectList&, double)>;

Point HalfOf(PadSize size) {
    return {size.x / 2.0, size.y / 2.0};
}

double RotationOf(const IPCB_Pad& pad, PadOutlineOptions options) {
    return pad.GetState_Rotation() + (options.addHoleRotation ? pad.GetState_HoleRotation() : 0.0);
}

TBoardOutlineObjectList LinesThrough(std::span<const Point> corners) {
    TBoardOutlineObjectList lines;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        lines.AddLine(corners[i], corners[(i + 1) % corners.size()]);
    }
    return lines;
}

// The shapes before they are turned.

TBoardOutlineObjectList Oval(Point centre, PadSize size) {
    const Point half = HalfOf(size);
    const double radius = std::min(half.x, half.y);
    const bool wide = size.x > size.y;
    // For 60 by 20 about (0, 0) the radius is 10, toCap is (-20, 0) and toSide is (0, 10). The
    // first pass adds an arc about (-20, 0) from (-20, 10) to (-20, -10) and a line on to (20,
    // -10). The second, with the signs flipped, starts there, and its line ends at (-20, 10),
    // which closes the oval.
    const Point toCap = wide ? Point{radius - half.x, 0.0} : Point{0.0, half.y - radius};
    const Point toSide = wide ? Point{0.0, radius} : Point{radius, 0.0};

    TBoardOutlineObjectList oval;
    for (const double sign : {1.0, -1.0}) {
        const Point cap = centre + toCap * sign;
        const Point start = cap + toSide * sign;
        const Point end = cap - toSide * sign;
        const double startAngle = LineAngleInDegrees(start, cap);
        oval.Add({etArc, start, end, cap, radius, startAngle, startAngle + kHalfTurn});
        oval.AddLine(end, centre - (toCap + toSide) * sign);
    }
    return oval;
}

TBoardOutlineObjectList Rectangle(Point centre, PadSize size) {
    const Point low = centre - HalfOf(size);
    const Point high = centre + HalfOf(size);
    return LinesThrough(std::array{high, Point{high.x, low.y}, low, Point{low.x, high.y}});
}

std::array<Point, 8> OctagonCorners(Point centre, PadSize size) {
    // A quarter of the shorter side: 80 by 40 about (0, 0) gives a chamfer of 10 and corners from
    // (-30, 20) and (30, 20) clockwise to (-40, 10). OctagonPointsOfPad counts on this order.
    const double chamfer = std::min(size.x, size.y) / 4.0;
    const Point low = centre - HalfOf(size);
    const Point high = centre + HalfOf(size);
    return {{{low.x + chamfer, high.y},
             {high.x - chamfer, high.y},
             {high.x, high.y - chamfer},
             {high.x, low.y + chamfer},
             {high.x - chamfer, low.y},
             {low.x + chamfer, low.y},
             {low.x, low.y + chamfer},
             {low.x, high.y - chamfer}}};
}

/// Counter-clockwise from the upper right corner.
TBoardOutlineObjectList RoundedRectangle(Point centre, PadSize size, double radius) {
    // The arc centres lie one radius inside the edges: 100 by 60 about (0, 0) with radius 10 gives
    // (40, 20) for the first. Its arc runs from (50, 20) to (40, 30), and the line goes on to
    // (-40, 30), where the next corner's arc starts.
    const Point inner = HalfOf(size) - Point{radius, radius};
    const std::array centres = {centre + inner, centre + Point{-inner.x, inner.y}, centre - inner,
                                centre + Point{inner.x, -inner.y}};
    const std::array outwards = {Point{radius, 0.0}, Point{0.0, radius}, Point{-radius, 0.0}, Point{0.0, -radius}};

    TBoardOutlineObjectList shape;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const std::size_t next = (i + 1) % centres.size();
        shape.AddArc(centres[i] + outwards[i], centres[i] + outwards[next], centres[i], radius, 0.0, 0.0);
        shape.AddLine(centres[i] + outwards[next], centres[next] + outwards[next]);
    }
    return shape;
}

void ExpandCircle(TBoardOutlineObjectList& circle, double expansion) {
    circle.First() = {etCircle, {}, {}, circle.First().Centre(), circle.First().Rad + expansion};
}

/// Appends `shape` to `list`; with `expand` as the opening that it makes in the solder mask, if it makes one.
void AddPadShape(const IPCB_Pad& pad, PadSize size, TBoardOutlineObjectList shape, bool expand,
                 const Expander& expander, TBoardOutlineObjectList& list) {
    if (expand) {
        const double expansion = pad.GetState_SolderMaskExpansion();
        // The expansion counts on both sides, so at 60 by 20 a value of -9 still leaves 2 across
        // the short side, while -10 leaves 0 and no opening is added.
        if (expansion < 0.0 && -2.0 * expansion >= std::min(size.x, size.y)) {
            return;
        }
        expander(shape, expansion);
    }
    list.Append(std::move(shape));
}

void AddCopper(const PadPtr& pad, bool topSide, TV7_Layer layer, TBoardOutlineObjectList& copper) {
    const PadSize size = PadSizeOnLayer(*pad, layer);
    switch (pad->GetState_ShapeOnLayer(layer)) {
    case eRounded: PadShapeToOutlineList(*pad, size, {}, copper); break;
    case eRectangular: RectangularPadToOutlineList(*pad, size, {}, copper); break;
    case eOctagonal: OctagonalPadToOutlineList(*pad, size, /*expandBySolderMask=*/false, copper); break;
    case eRoundedRectangular:
        // The outer layer that topSide names decides between sharp and rounded corners, whereas
        // RoundedRectPadToOutlineList takes the radius that it draws from `layer`.
        if (SameValue(pad->GetState_CornerRadiusOnLayer(topSide ? eV6_TopLayer : eV6_BottomLayer), 0.0,
                      kSharpCornerRadius)) {
            RectangularPadToOutlineList(*pad, size, {}, copper);
        } else {
            RoundedRectPadToOutlineList(pad, layer, /*expandBySolderMask=*/false, copper);
        }
        break;
    default: break;
    }
}

}  // namespace

PadSize PadSizeOnLayer(const IPCB_Pad& pad, TV7_Layer layer) {
    return {pad.GetState_XSizeOnLayer(layer), pad.GetState_YSizeOnLayer(layer)};
}

Point PadOffsetOnLayer(const IPCB_Pad& pad, TV7_Layer layer) {
    const TV6_Layer legacy = LegacyLayerOrNone(layer);
    const Point offset = ToPoint(pad.GetState_XPadOffsetOnLayer(legacy), pad.GetState_YPadOffsetOnLayer(legacy));
    // The stored offset runs along the pad's own axes, while the shape is already turned when it
    // is moved, so the offset has to be turned too: at 90 degrees (10, 0) becomes (0, 10).
    return RotatePoint(offset, {}, DegToRad(pad.GetState_Rotation()));
}

int AddOutlineElementToList(Point centre, TCoord diameter, TBoardOutlineObjectList& list) {
    return list.Add({etCircle, {}, {}, centre, diameter / 2.0});
}

void PadShapeToOutlineList(const IPCB_Pad& pad, PadSize size, PadOutlineOptions options,
                           TBoardOutlineObjectList& list) {
    const Point centre = LocationOf(pad);
    const bool round = size.x == size.y;
    TBoardOutlineObjectList shape;
    if (round) {
        AddOutlineElementToList(centre, size.x, shape);
    } else {
        shape = Oval(centre, size);
        RotateAroundPoint(shape, RotationOf(pad, options), centre);
    }
    AddPadShape(pad, size, std::move(shape), options.expandBySolderMask, round ? ExpandCircle : ExpandOvalShape, list);
}

void RectangularPadToOutlineList(const IPCB_Pad& pad, PadSize size, PadOutlineOptions options,
                                 TBoardOutlineObjectList& list) {
    const double rotation = RotationOf(pad, options);
    TBoardOutlineObjectList shape = Rectangle(LocationOf(pad), size);
    RotateAroundPointWithTolerance(shape, rotation, LocationOf(pad), kShapeTolerance);
    // The rectangle is already turned when the expansion reaches it, so the expander is given the
    // same angle, including the hole rotation if that was asked for.
    const auto expandTurned = [rotation](TBoardOutlineObjectList& rectangle, double expansion) {
        ExpandTurnedRectangle(rectangle, rotation, expansion);
    };
    AddPadShape(pad, size, std::move(shape), options.expandBySolderMask, expandTurned, list);
}

void OctagonalPadToOutlineList(const IPCB_Pad& pad, PadSize size, bool expandBySolderMask,
                               TBoardOutlineObjectList& list) {
    TBoardOutlineObjectList shape = LinesThrough(OctagonCorners(LocationOf(pad), size));
    RotateAroundPointWithTolerance(shape, pad.GetState_Rotation(), LocationOf(pad), kShapeTolerance);
    AddPadShape(pad, size, std::move(shape), expandBySolderMask, ExpandOctagonalShape, list);
}

void RoundedRectPadToOutlineList(const PadPtr& pad, TV7_Layer layer, bool expandBySolderMask,
                                 TBoardOutlineObjectList& list) {
    if (!pad) {
        return;
    }
    const PadSize size = PadSizeOnLayer(*pad, layer);
    TBoardOutlineObjectList shape = RoundedRectangle(LocationOf(*pad), size, pad->GetState_CornerRadiusOnLayer(layer));
    RotateAroundPointWithTolerance(shape, pad->GetState_Rotation(), LocationOf(*pad), kShapeTolerance);
    AddPadShape(*pad, size, std::move(shape), expandBySolderMask, ExpandRoundedRectangleShape, list);
}

PadCopperResult CapturePadCopper(const PadPtr& pad, bool topSide, TV7_Layer layer, TBoardOutlineObjectList& list) {
    const TV7_Layer ownLayer = pad->GetState_V7Layer();
    // A multi-layer pad passes for whichever layer is asked for; a pad on a single layer passes
    // for that layer alone.
    if (ownLayer != eV6_MultiLayer && ownLayer != layer) {
        return {PadCopper::kOtherLayer, {}};
    }
    list.fAttributeName = tags::kPad;
    if (pad->GetState_ShapeOnLayer(layer) == eRounded && IsPadDrilledAway(*pad, layer)) {
        return {PadCopper::kDrilledAway,
                "Pad is drilled away : " + pad->GetState_DescriptorString() + " | " + LayerText(ownLayer)};
    }
    // AddOffsetToList moves a whole list, so the copper is gathered apart and the caller's earlier
    // elements keep their place.
    TBoardOutlineObjectList copper;
    AddCopper(pad, topSide, layer, copper);
    AddOffsetToList(copper, PadOffsetOnLayer(*pad, layer));
    list.Append(std::move(copper));
    return {};
}

bool PadToOutlineList(const PadPtr& pad, bool topSide, TV7_Layer layer, TBoardOutlineObjectList& list) {
    PadCopperResult result = CapturePadCopper(pad, topSide, layer, list);
    if (result.outcome == PadCopper::kDrilledAway) {
        list.fLogstr = std::move(result.remark);
    }
    // True says that the pad belongs to the layer, not that elements were added: a shape that
    // AddCopper does not draw also counts as captured. Callers that need elements have to test the
    // list.
    return result.outcome != PadCopper::kOtherLayer;
}

void PadsToOutlineLists(const PrimitiveList& objects, bool topSide, TV7_Layer layer, TShapeList& shapes) {
    const ProgressScope progress("Pads", objects.Count());
    for (const PadPtr& pad : ObjectsAs<IPCB_Pad>(objects)) {
        TBoardOutlineObjectList shape;
        shape.fListName = pad->GetState_Name();
        PadToOutlineList(pad, topSide, layer, shape);
        // The list stays empty for a pad of another layer, a drilled-away pad and a shape that is
        // not drawn, so none of these gives an entry; a remark in fLogstr goes with the discarded
        // list.
        if (!shape.empty()) {
            shapes.Add(std::move(shape));
        }
        progress.Step();
    }
}

std::array<Point, 8> OctagonPointsOfPad(const BoardPtr& board, const IPCB_Pad& pad, bool startAtTop, PadSize size) {
    const Point centre = LocationOf(pad) - BoardOrigin(board);
    std::array<Point, 8> corners = OctagonCorners(centre, size);
    if (!startAtTop && size.x < size.y) {
        // Moves the first two corners to the end and keeps the clockwise order: at 40 by 80 about
        // (0, 0) the corners begin at (20, 30) instead of (-10, 40).
        std::ranges::rotate(corners, corners.begin() + 2);
    }
    for (Point& corner : corners) {
        corner = RotatePoint(corner, centre, DegToRad(pad.GetState_Rotation()));
    }
    return corners;
}

void OctagonalPadToOutlineObjects(const BoardPtr& board, const IPCB_Pad& pad, bool startAtTop, PadSize size,
                                  TBoardOutlineObjectList& list) {
    list.Append(LinesThrough(OctagonPointsOfPad(board, pad, startAtTop, size)));
}

}  // namespace quorvel
