/*
 * Computes metrics and outlines from unscaled FreeType faces. SizedFace turns the requested height
 * into one factor; the work is done in design units and multiplied by that factor last. For text,
 * each glyph goes through a GlyphFlattener, which cuts curves into chords, orients the contours
 * and marks the holes, and is then moved to the pen position. A face holds one loaded glyph at a
 * time, so each is used up before the next is loaded.
 */
#include "platform/fonts/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "base/bezier.h"
#include "base/numbers.h"
#include "base/text/text.h"
#include "platform/fonts/font_library.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

namespace quorvel {
namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kDefaultEm = 16.0;
constexpr double kChordErrorPerEm = 0.001;

/// A face at the size asked for. Lengths are in the face's design units.
struct SizedFace {
    explicit SizedFace(const Font& font)
        : face(FindFace(font)), os2(static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        const bool hasClippingCell = os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0;
        ascent = hasClippingCell ? os2->usWinAscent : face->ascender;
        // FreeType gives the descender as a negative number when it lies below the baseline, while
        // usWinDescent counts downwards.
        descent = hasClippingCell ? os2->usWinDescent : -face->descender;
        // With ascent 1800, descent 400 and 2000 units per em, a height of 22 gives 22 / 2200 =
        // 0.01, and a height of -20 gives 20 / 2000 = 0.01.
        if (font.height > 0) {
            scale = font.height / (ascent + descent);
        } else {
            scale = (font.height == 0 ? kDefaultEm : -static_cast<double>(font.height)) / face->units_per_EM;
        }
    }

    int Scaled(double designUnits) const { return RoundToCoord(designUnits * scale); }

    // Declared before os2, whose initialiser reads it.
    FT_Face face;
    const TT_OS2* os2;
    double ascent = 0.0;
    double descent = 0.0;
    double scale = 0.0;  ///< Result units per design unit.
};

GlyphPoint ToPoint(const FT_Vector* vector) {
    return {static_cast<double>(vector->x), static_cast<double>(vector->y)};
}

// Half the sum of the edges' cross products, beginning with the edge from the last point to the
// first. It is positive for a counter-clockwise contour with y up. There must be at least one
// point.
double SignedArea(std::span<const GlyphPoint> points) {
    double twice = 0.0;
    GlyphPoint previous = points.back();
    for (const GlyphPoint point : points) {
        twice += previous.x * point.y - point.x * previous.y;
        previous = point;
    }
    return twice / 2.0;
}

/// Turns the curves of one glyph into polygons, in design units.
class GlyphFlattener {
public:
    explicit GlyphFlattener(double chordError) : chordError_(chordError) {}

    std::vector<GlyphContour> Flatten(FT_Outline& outline) && {
        const FT_Outline_Funcs steps{.move_to = MoveTo, .line_to = LineTo, .conic_to = ConicTo, .cubic_to = CubicTo};
        if (FT_Outline_Decompose(&outline, &steps, this) != 0) {
            throw FontError("A glyph of the font is damaged");
        }
        // This drops points and lines, which leaves at least three points in each contour. It must
        // precede the loop: a contour of one point would lose it there as its own closing point
        // and leave SignedArea nothing to read.
        std::erase_if(contours_, [](const GlyphContour& contour) { return SignedArea(contour.points) == 0.0; });
        // TrueType outlines fill clockwise contours and PostScript ones the opposite. Reversing
        // the first kind lets the sign of the area tell holes apart in both.
        const bool fillsClockwise = FT_Outline_Get_Orientation(&outline) == FT_ORIENTATION_TRUETYPE;
        for (GlyphContour& contour : contours_) {
            if (contour.points.back() == contour.points.front()) {
                contour.points.pop_back();
            }
            if (fillsClockwise) {
                std::ranges::reverse(contour.points);
            }
            contour.isHole = SignedArea(contour.points) < 0.0;
        }
        // A stable partition keeps the font's order within the outer contours and within the
        // holes.
        std::ranges::stable_partition(contours_, [](const GlyphContour& contour) { return !contour.isHole; });
        return std::move(contours_);
    }

private:
    static GlyphFlattener& Self(void* user) { return *static_cast<GlyphFlattener*>(user); }

    static int MoveTo(const FT_Vector* to, void* user) {
        Self(user).contours_.push_back({.points = {ToPoint(to)}});
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* user) {
        Self(user).Add(ToPoint(to));
        return 0;
    }

    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        Self(user).AddCurve(std::array{Self(user).Last(), ToPoint(control), ToPoint(to)});
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        Self(user).AddCurve(std::array{Self(user).Last(), ToPoint(first), ToPoint(second), ToPoint(to)});
        return 0;
    }

    GlyphPoint Last() const { return contours_.back().points.back(); }

    void Add(GlyphPoint point) {
        // Equal neighbours would make an edge without length. A last point equal to the first can
        // still get in, and Flatten removes it.
        if (point != Last()) {
            contours_.back().points.push_back(point);
        }
    }

    template <std::size_t count>
    void AddCurve(const std::array<GlyphPoint, count>& curve) {
        AddCurveChords(curve, chordError_, std::numeric_limits<double>::infinity(),
                       [this](GlyphPoint point) { Add(point); });
    }

    double chordError_;
    std::vector<GlyphContour> contours_;
};

}  // namespace

int FontHeightForPointSize(int points) {
    // 12 points give -12 * 96 / 72 = -16, an em square of 16 pixels.
    return RoundToCoord(-static_cast<double>(points) * kFontPixelsPerInch / kPointsPerInch);
}

FontMetrics MeasureFont(const Font& font) {
    const SizedFace sized(font);
    const FT_FaceRec& face = *sized.face;
    const double cell = sized.ascent + sized.descent;
    const bool hasAverage = sized.os2 != nullptr && sized.os2->xAvgCharWidth > 0;

    FontMetrics metrics;
    metrics.height = sized.Scaled(cell);
    metrics.ascent = sized.Scaled(sized.ascent);
    // Taken as the difference, since rounding it separately could make ascent and descent miss the
    // height by one.
    metrics.descent = metrics.height - metrics.ascent;
    metrics.internalLeading = metrics.height - sized.Scaled(face.units_per_EM);
    metrics.externalLeading = sized.Scaled(std::max(face.height - cell, 0.0));
    metrics.averageCharWidth = sized.Scaled(hasAverage ? sized.os2->xAvgCharWidth : face.units_per_EM / 2.0);
    metrics.maxCharWidth = sized.Scaled(static_cast<double>(face.bbox.xMax - face.bbox.xMin));
    return metrics;
}

TextOutline OutlineText(const Font& font, std::string_view text) {
    const SizedFace sized(font);
    const double chordError = kChordErrorPerEm * sized.face->units_per_EM;

    TextOutline outline{.height = (sized.ascent + sized.descent) * sized.scale, .descent = sized.descent * sized.scale};
    double penX = 0.0;
    for (const char32_t character : ToUtf32(text)) {
        // Without scaling, the outline and the advance arrive in design units, so one shared face
        // serves every size. A character that the font lacks loads its glyph 0 and is no error.
        if (FT_Load_Char(sized.face, character, FT_LOAD_NO_SCALE) != 0) {
            throw FontError("A glyph of the font \"" + font.name + "\" cannot be read");
        }
        FT_GlyphSlotRec& glyph = *sized.face->glyph;
        for (GlyphContour& contour : GlyphFlattener(chordError).Flatten(glyph.outline)) {
            for (GlyphPoint& point : contour.points) {
                point = {(penX + point.x) * sized.scale, point.y * sized.scale};
            }
            outline.contours.push_back(std::move(contour));
        }
        // The pen moves in unrounded design units, so no rounding error builds up along the line.
        penX += static_cast<double>(glyph.metrics.horiAdvance);
    }
    outline.width = penX * sized.scale;
    return outline;
}

}  // namespace quorvel
