/*
 * Converts single editor primitives into outline elements: the Bare functions read pure geometry,
 * and the Add functions supply details such as width, colour or text and append to the caller's
 * list. Some of them also write state that belongs to the whole list: a name in fAttributeName,
 * which a later call can replace, and the teardrop flag, which later calls here can set but not
 * clear. Colour comes through AddColoured, except for fills, where GetFillLayerColour colours the
 * element appended last.
 */
#include "board/capture/primitives.h"

#include <array>

#include "board/access/board_layers.h"
#include "board/capture/contours.h"
#include "board/capture/tags.h"
#include "board/coordinates.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/element/element_arc_data.h"
#include "geometry/element/element_transforms.h"
#include "geometry/list/list_transforms.h"
#include "geometry/vector_math.h"

namespace quorvel {
namespace {

constexpr double kGlyphEdgeWidth = 2.0 * kCoordsPerMil;
constexpr char kFontForStrokeTexts[] = "Arial";

int AddColoured(TOutlineObject element, const IPCB_Primitive& source, TBoardOutlineObjectList& list) {
    element.Colour = LayerColourOf(source);
    return list.Add(std::move(element));
}

}  // namespace

bool IsFullCircle(const IPCB_Arc& arc) {
    // An arc from 90 to 450 degrees, or from 0 to 359.9, therefore stays an arc, and callers give
    // it the kind etArc.
    return arc.GetState_StartAngle() == 0.0 && arc.GetState_EndAngle() == kFullTurn;
}

TOutlineObject BareTrackElement(const IPCB_Track& track, Point origin) {
    return {etLine, ToPoint(track.GetState_X1(), track.GetState_Y1()) - origin,
            ToPoint(track.GetState_X2(), track.GetState_Y2()) - origin};
}

TOutlineObject BareArcElement(const IPCB_Arc& arc, Point origin) {
    // The origin is taken off the three points; the radius and the angles do not depend on it.
    return TOutlineObject(etArc, ToPoint(arc.GetState_StartX(), arc.GetState_StartY()) - origin,
                          ToPoint(arc.GetState_EndX(), arc.GetState_EndY()) - origin,
                          ToPoint(arc.GetState_CenterX(), arc.GetState_CenterY()) - origin, arc.GetState_Radius(),
                          arc.GetState_StartAngle(), arc.GetState_EndAngle());
}

int AddTrackToOutlineList(const IPCB_Track& track, TBoardOutlineObjectList& list) {
    TOutlineObject line = BareTrackElement(track);
    line.WidthOrHeight = track.GetState_Width();
    line.Comment = tags::kTrack;
    list.fIsVudedoTearDropElement |= track.GetState_TearDrop();
    return AddColoured(std::move(line), track, list);
}

int AddArcToOutlineList(const IPCB_Arc& arc, TBoardOutlineObjectList& list) {
    const bool isCircle = IsFullCircle(arc);
    TOutlineObject element(isCircle ? etCircle : etArc, {}, {}, ToPoint(arc.GetState_CenterX(), arc.GetState_CenterY()),
                           arc.GetState_Radius(), arc.GetState_StartAngle(), arc.GetState_EndAngle());
    element.WidthOrHeight = arc.GetState_LineWidth();
    element.Comment = isCircle ? tags::kCircle : tags::kArc;
    if (!isCircle) {
        // The element was made with empty end points, so they are worked out here from the centre,
        // radius and angles that it already holds; a circle does without them.
        CalculateArcEndPointsUsingAngles(element);
        element.LayerName = GetLayerNameOfCurrentBoard(arc.GetState_V7Layer());
        list.fIsVudedoTearDropElement |= arc.GetState_TearDrop();
    }
    return AddColoured(std::move(element), arc, list);
}

int AddViaToOutlineList(const IPCB_Via& via, TV7_Layer layer, TBoardOutlineObjectList& list) {
    const TCoord size = via.GetState_SizeOnLayer(layer);
    // Tested before the name is written, or a via without a size on this layer would still rename
    // the list.
    if (size <= 0) {
        return kNotFound;
    }
    list.fAttributeName = tags::kVia;
    return AddColoured({etCircle, {}, {}, LocationOf(via), size / 2.0}, via, list);
}

int AddFillToOutlineList(const IPCB_Fill& fill, bool asRectangle, TBoardOutlineObjectList& list) {
    const Point first = ToPoint(fill.GetState_X1Location(), fill.GetState_Y1Location());
    const Point second = ToPoint(fill.GetState_X2Location(), fill.GetState_Y2Location());
    const Point centre = LocationOf(fill);
    const double rotation = fill.GetState_Rotation();
    list.fAttributeName = asRectangle ? tags::kFillAsRectangle : tags::kFillAsLines;
    if (asRectangle) {
        // The corners go in unturned with the rotation beside them, whereas the lines below carry
        // no rotation and need their corners turned beforehand.
        list.Add({etRectangle, first, second, centre, 0.0, rotation});
        GetFillLayerColour(fill, list);
        return list.Count() - 1;
    }

    // The two stored points are opposite corners: (0, 0) and (40, 20) give (0, 0), (40, 0), (40,
    // 20) and (0, 20), which are then turned about the fill's location.
    std::array corners = {first, Point{second.x, first.y}, second, Point{first.x, second.y}};
    for (Point& corner : corners) {
        corner = RotatePoint(corner, centre, DegToRad(rotation));
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        list.AddLine(corners[i], corners[(i + 1) % corners.size()]);
        // Has to follow each AddLine, since it reaches the last element alone.
        GetFillLayerColour(fill, list);
    }
    return list.Count() - 1;
}

void GetFillLayerColour(const IPCB_Fill& fill, TBoardOutlineObjectList& list) {
    if (!list.empty()) {
        list.Last().Colour = LayerColourOf(fill);
    }
}

void AddStrokeTextToOutlineList(const IPCB_Text& text, TBoardOutlineObjectList& list) {
    const StrokeArrayPtr strokes = text.ConvertToStrokeArray();
    if (!strokes) {
        return;
    }
    // Stroke records are counted from 1, unlike the contours of the glyph polygon below, which
    // start at 0.
    for (int i = 1; i <= strokes->GetState_Count(); ++i) {
        const TStrokeRecord stroke = strokes->GetState_StrokeRecord(i);
        TOutlineObject line(etLine, ToPoint(stroke.X1, stroke.Y1), ToPoint(stroke.X2, stroke.Y2));
        line.WidthOrHeight = text.GetState_Width();
        AddColoured(std::move(line), text, list);
    }
    if (!list.empty()) {
        list.fAttributeName = kStrokeFontShapeId;
    }
}

void AddTrueTypeTextContoursToOutlineList(const IPCB_Text& text, TBoardOutlineObjectList& list) {
    const GeometricPolygonPtr glyphs = text.TTTextOutlineGeometricPolygon();
    // The null test sits in the loop condition, so a text that yields no polygon adds nothing.
    for (int i = 0; glyphs && i < glyphs->GetState_Count(); ++i) {
        TBoardOutlineObjectList edges = ContourEdges(*glyphs->Contour(i));
        // ApplyWidth is given the edges of one contour in a list of their own, so the widths of
        // the caller's earlier elements are not touched.
        ApplyWidth(edges, kGlyphEdgeWidth);
        list.Append(std::move(edges));
    }
}

int AddTextToOutlineList(const IPCB_Text& text, TBoardOutlineObjectList& list) {
    const Point location = LocationOf(text);
    // Start, end and centre are all the text's location, and the rotation goes where an arc has
    // its start angle, as in the rectangle element of a fill.
    TOutlineObject element(etText, location, location, location, 0.0, text.GetState_Rotation());
    element.Comment = text.GetState_Text();
    element.LayerName = GetLayerNameOfCurrentBoard(text.GetState_V7Layer());
    element.TextIsBold = text.GetState_Bold();
    element.TextIsItalic = text.GetState_Italic();
    element.IsTtFont = text.GetState_UseTTFonts();
    if (element.IsTtFont) {
        element.FontName = text.GetState_FontName();
        element.WidthOrHeight = text.GetState_TTFTextWidth();
        element.TextHeight = text.GetState_TTFTextHeight();
    } else {
        element.FontName = kFontForStrokeTexts;
        element.WidthOrHeight = text.GetState_Width();
        element.TextHeight = text.GetState_Size();
    }
    list.fAttributeName = kSketchTextId;
    return list.Add(std::move(element));
}

}  // namespace quorvel
