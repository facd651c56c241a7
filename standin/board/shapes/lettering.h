// Texts as strokes and as glyph outlines, where they lie on the board.
#pragma once

#include <vector>

#include "standin/board/shapes/shapes.h"

namespace quorvel::standin {

/// The text in a Hershey font: font 3 has serifs, all others have none. It has ASCII, micro and ohm; any other
/// character becomes "?". Throws FileError when the font is not installed.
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

/// The text in its TrueType font. Throws FontError.
TrueTypeText GlyphsOf(const TextData& text);

}  // namespace quorvel::standin
