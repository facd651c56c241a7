/*
 * Builds the closed shapes of TrueType and stroke texts, marks the holes among them and appends
 * them to the caller's lists under an attribute name for their kind. TrueType glyphs come from the
 * installed fonts through TextToShape, from the text's own outline polygon, or from ready contour
 * lines; stroke texts come from lines that are merged into shapes. Holes are found by nesting for
 * TrueType and by the sign of the area for strokes. The work is done in local lists that are moved
 * over at the end. A shape that fails to close is reported and still handed on.
 */
#include "board3d/readers/text/text_shapes.h"

#include <string>
#include <utility>

#include "board/capture/contours.h"
#include "board/capture/primitives.h"
#include "board3d/readers/text/glyph_shapes.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "host/pcb/areas.h"
#include "host/pcb/figures.h"

namespace quorvel {
namespace {

constexpr int kZoomImage = 12;
constexpr TCoord kZoomSize = 1000000;

void ReportOpenShape(const BoardReader& reader, const TBoardOutlineObjectList& shape, const std::string& text) {
    // The message carries the centre of the shape's box, so that the view can zoom to the spot on
    // the board.
    reader.reports.fMessagePanelMgr.AddWithPcbZoom("Vuzeze", {}, {}, text, kZoomImage,
                                                   GetBoundingRectangle(shape).Centre(), kZoomSize);
}

void MarkAll(TShapeList& shapes, std::string_view attributeName) {
    for (TBoardOutlineObjectList& shape : shapes) {
        shape.fAttributeName = attributeName;
    }
}

}  // namespace

void HandleTTFontShapes(const BoardReader& reader, const IPCB_Text& text, TShapeList& lists,
                        const FontMeasurer& fonts) {
    if (reader.settings.fOptimiseTTFonts) {
        TrueTypeFontToShapeListUsingWinApi(reader, text, lists, fonts);
    } else {
        TrueTypeFontToShapeList(reader, text, lists);
    }
}

void TrueTypeFontToShapeListUsingWinApi(const BoardReader& reader, const IPCB_Text& text, TShapeList& lists,
                                        const FontMeasurer& fonts) {
    ErrorLineSink sink(reader.reports, {});
    // The text's size is in editor units while TextToShape wants mils, hence the division. A font
    // error comes back as no shapes, and then nothing is appended.
    TShapeList shapes = TextToShape(text.GetState_Text(), text.GetState_FontName(),
                                    text.GetState_Size() / static_cast<double>(kCoordsPerMil), text.GetState_Bold(),
                                    text.GetState_Italic(), fonts, sink);
    const double rotation = text.GetState_Rotation();
    for (TBoardOutlineObjectList& shape : shapes) {
        shape.fAttributeName = kTrueTypeFontShapeId;
        if (text.GetState_Mirror()) {
            Mirror(shape, {.aroundY = true});
            // Mirroring comes first and the half turn is added to the rotation: a mirrored text at
            // 90 degrees is turned by 270. The hole marks set by TextToShape stay right, as they
            // rest on nesting and not on direction.
            RotateAroundPointWithToleranceExt(shape, rotation + 180.0, {}, kShapeTolerance, false);
        } else {
            RotateAroundPointWithToleranceExt(shape, rotation, {}, kShapeTolerance, false);
        }
        // The shapes are laid out from x = 0 and turned about (0, 0), so they may move to the
        // text's location only after the rotation; moved earlier, they would swing around the
        // origin.
        AddOffsetToList(shape, LocationOf(text));
    }
    MoveObjectsFromListsToLists(shapes, lists);
}

void TrueTypeFontToShapeList(const BoardReader& reader, const IPCB_Text& text, TShapeList& lists) {
    const GeometricPolygonPtr polygon = text.TTTextOutlineGeometricPolygon();
    if (!polygon) {
        reader.reports.FErrorReportList.Add("Failed to process true type text : " + text.GetState_Text());
        return;
    }
    TShapeList shapes;
    GeometricPolygonToShapeLists(*polygon, shapes);
    MarkAll(shapes, kTrueTypeFontShapeId);
    // One result covers all the shapes, so the message points at the first one, which need not be
    // the one left open.
    if (!shapes.empty() && !MakeShapeForLists(shapes, kShapeTolerance)) {
        ReportOpenShape(
            reader, shapes.First(),
            "Failed to close shape for True Type font text : " + text.GetState_Text() + " [Extrusion may fail]");
    }
    // Marked after closing, so that nesting is judged on the joined shapes.
    MarkGlyphHoles(shapes);
    MoveObjectsFromListsToLists(shapes, lists);
}

void TextShapesToObjectLists(const BoardReader& reader, const TBoardOutlineObjectList& lines,
                             std::string_view attributeName, TShapeList& textLists) {
    ErrorLineSink sink(reader.reports, {});
    TShapeList shapes;
    // A failure here does not end the work: the shapes that were made are still closed, marked and
    // appended.
    if (!ElementsToShapes(lines, shapes, sink)) {
        reader.reports.FErrorReportList.Add("Failed to create outlines for Stroke text : " +
                                            std::string(lines.fLayerName));
    }
    for (TBoardOutlineObjectList& shape : shapes) {
        if (!MakeShapeExt(shape, kShapeTolerance)) {
            ReportOpenShape(reader, shape,
                            "Failed to close shape for stroke font text on layer : " + std::string(lines.fLayerName) +
                                " [Extrusion may fail]");
        }
        // The direction tells holes from solids here, so a step that reverses a shape before this
        // line would flip its mark. An area of -4 makes a hole; an area of 0 stays solid.
        shape.fIsVudedoPolygonHole = OutlineListArea(shape) < 0.0;
    }
    MarkAll(shapes, attributeName);
    MoveObjectsFromListsToLists(shapes, textLists);
}

void StrokeTextToObjectLists(const BoardReader& reader, TBoardOutlineObjectList& lines, TShapeList& textLists) {
    // The mark goes on each element of the caller's own list, ahead of the merge; the finished
    // shapes get the same id as their attribute name.
    const SharedText mark(kStrokeFontShapeId);
    for (TOutlineObject& element : lines) {
        element.Comment = mark;
    }
    TextShapesToObjectLists(reader, lines, kStrokeFontShapeId, textLists);
}

void TtTextShapesToObjectLists(const BoardReader& reader, const TBoardOutlineObjectList& lines, TShapeList& textLists) {
    // The contours are the glyphs' boundaries already: a union of their edges would give only a thin outline of
    // each glyph, so they are chained back into the shapes that they bound.
    TShapeList shapes;
    if (!lines.empty()) {
        CreateShapesWithErrorList(lines, kShapeTolerance, shapes);
    }
    for (TBoardOutlineObjectList& shape : shapes) {
        if (!shape.fClosed) {
            ReportOpenShape(reader, shape,
                            "Failed to close shape for True Type font text on layer : " +
                                std::string(lines.fLayerName) + " [Extrusion may fail]");
        }
        // The edges are the glyph's boundary and not strokes, so they must carry no width of their
        // own.
        ApplyWidth(shape, 0.0);
    }
    MarkGlyphHoles(shapes);
    MarkAll(shapes, kTrueTypeFontShapeId);
    MoveObjectsFromListsToLists(shapes, textLists);
}

void AddStrokeTextShapes(const BoardReader& reader, const IPCB_Text& text, std::string_view layerName,
                         TShapeList& lists) {
    TBoardOutlineObjectList strokes;
    // Set before the conversion, because the error lines of TextShapesToObjectLists take the
    // layer's name from this list.
    strokes.fLayerName = layerName;
    AddStrokeTextToOutlineList(text, strokes);
    StrokeTextToObjectLists(reader, strokes, lists);
}

}  // namespace quorvel
