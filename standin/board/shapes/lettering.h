// Texts as strokes and as glyph outlines, where they lie on the board.
#pragma once

#include <functional>
#include <vector>

#include "standin/board/shapes/shapes.h"

namespace quorvel::standin {

/// Visits the strokes of the text in a Hershey font, where they lie on the board, unrounded, until `visit` gives
/// false: font 3 has serifs, all others have none. It has ASCII, micro and ohm; any other character becomes "?".
/// Throws FileError when the font is not installed.
void ForEachStroke(const TextData& text, const std::function<bool(Vec from, Vec to)>& visit);
/// Those strokes in board coordinates. Throws std::range_error for an end beyond them.
std::vector<TStrokeRecord> StrokesOf(const TextData& text);

struct GlyphRing {
    Ring points;
    bool isHole = false;
};

struct TrueTypeText {
    std::vector<GlyphRing> rings;
    TCoord width = 0;
    TCoord height = 0;
    /// The cell that the text takes up; with its border when it is inverted.
    RoundedShape frame;
};

/// The text in its TrueType font, where it lies on the board, unrounded.
struct PlacedGlyphs {
    struct Contour {
        std::vector<Vec> points;
        bool isHole = false;
    };
    std::vector<Contour> contours;
    double width = 0.0;
    double height = 0.0;
    RoundedShape frame;  ///< As that of TrueTypeText.
};

/// Throws FontError.
PlacedGlyphs PlaceGlyphs(const TextData& text);
/// The glyphs in board coordinates. Throws FontError, and std::range_error for a point beyond them.
TrueTypeText GlyphsOf(const TextData& text);

}  // namespace quorvel::standin
