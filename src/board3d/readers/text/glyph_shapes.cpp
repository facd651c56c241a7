/*
 * Turns a line of TrueType text into closed line lists, one per glyph contour, and decides which
 * of them are holes. TextToShape picks a font size and cell height, has the text outlined, and
 * passes the contours on to be closed, straightened and marked; after that the shapes are shifted
 * and scaled. Hole marking compares the shapes of one text with each other, so it runs once they
 * are all gathered.
 */
#include "board3d/readers/text/glyph_shapes.h"

#include <exception>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "geometry/clipping/hole_grouping.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "geometry/list/point_lists.h"
#include "geometry/repair/joining.h"
#include "geometry/spatial/box_index.h"
#include "shell/messages/report_text.h"

namespace quorvel {
namespace {

/// Within this, in the contour's units, glyph points close and lines count as straight on.
constexpr double kGlyphTolerance = 0.1;
/// Glyphs are outlined at 100 times the font's size and scaled back by as much into editor units.
constexpr int kGlyphScale = 100;

/// True when `inner` lies inside `outer` and meets no edge of it.
bool LiesWhollyInside(const Ring& outer, const Ring& inner) {
    // Equal areas count as not inside, so two copies of one contour cannot make each other holes.
    if (outer.Area() <= inner.Area()) {
        return false;
    }
    const RingRelation relation = outer.RelationOf(inner);
    return relation.inside && !relation.outside && !relation.boundariesMeet;
}

}  // namespace

void MarkGlyphHoles(TShapeList& shapes) {
    std::vector<Ring> rings;
    std::vector<Box> boxes;
    rings.reserve(shapes.size());
    boxes.reserve(shapes.size());
    for (const TBoardOutlineObjectList& shape : shapes) {
        rings.push_back(RingOfLines(shape));
        boxes.push_back(rings.back().Bounds());
    }
    const BoxIndex index(boxes);
    for (int i = 0; i < shapes.Count(); ++i) {
        int depth = 0;
        // A shape without area keeps depth 0 and so is never marked as a hole.
        if (rings[i].Area() > 0.0) {
            for (const int outer : index.Enclosing(boxes[i])) {
                if (outer != i && LiesWhollyInside(rings[outer], rings[i])) {
                    ++depth;
                }
            }
        }
        // For an outer contour, its counter and an island in that counter the depths are 0, 1 and
        // 2, so just the counter becomes a hole.
        shapes[i].fIsVudedoPolygonHole = depth % 2 == 1;
    }
}

bool PolygonToOutlineList(const GlyphContour& contour, TBoardOutlineObjectList& list) {
    TBoardOutlineObjectList points;
    for (const GlyphPoint point : contour.points) {
        points.AddPoint0({point.x, point.y});
    }
    if (points.empty() || !PolygonPointsToNormalList(points, kGlyphTolerance)) {
        return false;
    }
    JoinAdjacentLinesWithSameGradientExt(points, kGlyphTolerance);
    MoveObjectsFromList(list, points);
    return true;
}

TShapeList PolygonsToOutlineLists(const TextOutline& outline) {
    TShapeList shapes;
    for (const GlyphContour& contour : outline.contours) {
        TBoardOutlineObjectList shape;
        if (PolygonToOutlineList(contour, shape)) {
            shapes.Add(std::move(shape));
        }
    }
    MarkGlyphHoles(shapes);
    return shapes;
}

TShapeList TextToShape(std::string_view text, const std::string& fontName, double textHeightInMil, bool bold,
                       bool italic, const FontMeasurer& fonts, ReportSink& sink) {
    try {
        // Halves round to the even number: a height of 62.5 asks for 62, one of 63.5 for 64.
        const int size = FontSizeForHeight(static_cast<int>(RoundHalfEven(textHeightInMil)), fontName, fonts);
        const TTextMetric metric = GetFontTextMetric(size * kGlyphScale, fontName, fonts, sink);
        // With a height of 1000 and a descent of 200, "gap" gets a cell of 800. The outline's
        // descent is then about 160 and the offset below 160 - 200 = -40; without a descender the
        // cell is 1000 and the offset about 0.
        const int cell = HasDescenderLetter(text) ? metric.tmHeight - metric.tmDescent : metric.tmHeight;
        if (cell <= 0) {
            return {};
        }
        const TextOutline outline = OutlineText({fontName, cell, bold, italic}, text);
        TShapeList shapes = PolygonsToOutlineLists(outline);
        for (TBoardOutlineObjectList& shape : shapes) {
            // The offset is in the outline's units, so it has to come before the scaling.
            AddOffsetToList(shape, {0.0, outline.descent - metric.tmDescent});
            ApplyFactor(shape, kGlyphScale);
        }
        return shapes;
    } catch (const std::exception& error) {
        sink.ShowError(std::string("Failed to outline the text \"") + std::string(text) + "\" : " + error.what());
        return {};
    }
}

}  // namespace quorvel
