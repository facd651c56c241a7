// The texts of a layer as shapes or sketch-text elements, and what a layer's TrueType texts say.
#pragma once

#include "board3d/readers/reader.h"
#include "geometry/text/font_metrics.h"

namespace quorvel {

/// True for a text on the top or bottom layer when FIdf and fUseSketchText are both set: such copper is shaped.
bool IdfCopperTextTest(const Board3DSettings& settings, const IPCB_Text& text);

/// Each text as shapes or, with fUseSketchText unless IdfCopperTextTest, as one sketch-text element. Shapes are in
/// board coordinates. No texts add nothing.
void TextElementsToObjectList(const BoardReader& reader, const PrimitiveList& texts, TShapeList& lists,
                              const FontMeasurer& fonts);
/// The same for the texts that show on `layer`, designators and comments included.
void TextElementsToLists(const BoardReader& reader, TV7_Layer layer, TShapeList& textLists, const FontMeasurer& fonts);

/// Appends the layer's polygon shapes, marked kPolygonShapeId, in board coordinates.
void PolygonShapesToLists(const BoardReader& reader, TV7_Layer layer, TShapeList& lists);

/// Builds the layer's text shapes and hands none of them on: `innerShapes` stays as it is.
void GetInnerTextShapesForRigidFlex(const BoardReader& reader, TV7_Layer layer, TShapeList& innerShapes,
                                    const FontMeasurer& fonts);

/// True when a text object on the layer uses a TrueType font.
bool TrueTypeFontTest(const BoardReader& reader, TV7_Layer layer);

/// Appends a text element for each TrueType text object on the layer: its location relative to the origin, its
/// rotation as start angle, its text, font name, and its size as Rad.
void GetTrueTypeFontTextData(const BoardReader& reader, TV7_Layer layer, TBoardOutlineObjectList& textList);

}  // namespace quorvel
