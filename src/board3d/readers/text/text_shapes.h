// Board texts as closed shapes, in board coordinates. The feature pipeline that asks for them moves its result once.
#pragma once

#include <string_view>

#include "board3d/readers/reader.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/text/font_metrics.h"

namespace quorvel {

/// A TrueType text's shapes: from the installed fonts with fOptimiseTTFonts, else from the editor's glyph polygon.
void HandleTTFontShapes(const BoardReader& reader, const IPCB_Text& text, TShapeList& lists, const FontMeasurer& fonts);

/// The text's glyphs from the installed fonts (TextToShape), the counters marked as holes, mirrored when the text
/// is, then turned and moved to the text's place.
void TrueTypeFontToShapeListUsingWinApi(const BoardReader& reader, const IPCB_Text& text, TShapeList& lists,
                                        const FontMeasurer& fonts);
/// The contours of the editor's glyph polygon, the counters marked as holes (MarkGlyphHoles). One that does not close
/// is kept, with a Messages-panel entry; a text without a polygon adds an error line and nothing else.
void TrueTypeFontToShapeList(const BoardReader& reader, const IPCB_Text& text, TShapeList& lists);

/// Unites the loose elements of `lines` into shapes marked `attributeName` and appends them to `textLists`. A shape
/// that does not close is kept, with a Messages-panel entry; a failed union adds an error line.
void TextShapesToObjectLists(const BoardReader& reader, const TBoardOutlineObjectList& lines,
                             std::string_view attributeName, TShapeList& textLists);
/// Marks every element of `lines` kStrokeFontShapeId first.
void StrokeTextToObjectLists(const BoardReader& reader, TBoardOutlineObjectList& lines, TShapeList& textLists);
/// The glyph contours in `lines`, one closed chain after another as AddTrueTypeTextContoursToOutlineList gives them,
/// chained within 1000 into shapes without width, marked kTrueTypeFontShapeId and their counters as holes. A last
/// chain that does not close is kept, with a Messages-panel entry.
void TtTextShapesToObjectLists(const BoardReader& reader, const TBoardOutlineObjectList& lines, TShapeList& textLists);

/// The strokes of a stroke text, as wide as its strokes, united into shapes.
void AddStrokeTextShapes(const BoardReader& reader, const IPCB_Text& text, std::string_view layerName,
                         TShapeList& lists);

}  // namespace quorvel
