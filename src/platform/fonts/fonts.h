// The installed fonts: their metrics, and text as glyph outlines.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

/// No usable font is installed.
struct FontError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The resolution at which point sizes are measured.
inline constexpr int kFontPixelsPerInch = 96;

/// A font as a caller asks for it. An unknown name gives the nearest installed font.
struct Font {
    std::string name;
    /// In any unit, which becomes the unit of all results. Above 0 it is the height of the cell (ascent plus
    /// descent), below 0 that of the em square, and 0 stands for a default size.
    int height = 0;
    bool bold = false;
    bool italic = false;
};

/// Font::height for a size in points: a positive size measures the em square, a negative one the cell.
int FontHeightForPointSize(int points);

struct FontMetrics {
    int height = 0;  ///< Ascent plus descent.
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;  ///< What the cell has more than the em square.
    int externalLeading = 0;  ///< The gap between two lines.
    int averageCharWidth = 0;
    int maxCharWidth = 0;
};

/// Throws FontError, or std::range_error for a height whose metrics do not fit an int.
FontMetrics MeasureFont(const Font& font);

struct GlyphPoint {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const GlyphPoint&) const = default;
};

/// A closed polygon of at least three points; the first is not repeated at the end.
struct GlyphContour {
    std::vector<GlyphPoint> points;
    bool isHole = false;  ///< Holes run clockwise, outer contours counter-clockwise.
};

/// One line of text that starts at x = 0, with its baseline on y = 0 and y up.
struct TextOutline {
    std::vector<GlyphContour> contours;  ///< Glyph by glyph; within a glyph the outer contours come first.
    double width = 0.0;                  ///< The sum of the characters' advances.
    double height = 0.0;                 ///< The height of the cell.
    double descent = 0.0;                ///< How far the cell reaches below the baseline.
};

/// Curves become chords that stray at most a thousandth of the em. Throws FontError.
TextOutline OutlineText(const Font& font, std::string_view text);

}  // namespace quorvel
