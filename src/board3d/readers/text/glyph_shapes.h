// A line of TrueType text as closed glyph shapes, from the installed fonts, and the counters of glyphs marked as holes.
#pragma once

#include <string>
#include <string_view>

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"
#include "geometry/text/font_metrics.h"
#include "platform/fonts/fonts.h"

namespace quorvel {

/// One closed list of lines per contour, each in the contour's own points, the counters marked as holes; a contour
/// that does not close within 0.1 is dropped. Straight runs are joined into one line.
TShapeList PolygonsToOutlineLists(const TextOutline& outline);
/// False, with `list` unchanged, when the points do not close.
bool PolygonToOutlineList(const GlyphContour& contour, TBoardOutlineObjectList& list);

/// Sets fIsVudedoPolygonHole on each shape of one text that lies wholly inside an odd number of its other shapes, and
/// clears it on the rest: the counters of "O", "A" and "8" become holes and an island in a counter stays solid. The
/// shapes' directions are not asked, as a mirrored text runs the other way; contours that cross are no holes.
void MarkGlyphHoles(TShapeList& shapes);

/// The glyph shapes of `text` for a height of `textHeightInMil`, in editor units, laid out from x = 0 with the
/// baseline near y = 0. The font's size is the one whose ascent first exceeds the height; its cell is measured at
/// 100 times that size and, for a text with a descender (g, j, p, q, y), reduced by the descent. The shapes are then
/// moved by the difference of the two descents, so such a text sits d * d / H below the baseline, and scaled by 100.
/// Font errors go to `sink` and give no shapes.
TShapeList TextToShape(std::string_view text, const std::string& fontName, double textHeightInMil, bool bold,
                       bool italic, const FontMeasurer& fonts, ReportSink& sink);

}  // namespace quorvel
