/*
 * Lays out a text either as strokes from Hershey font files or as contours from a TrueType font.
 * Both ways go through Place, where mirroring, rotation and location are applied, and yield
 * unrounded points. StrokesOf and GlyphsOf round these to coordinates afterwards, so callers that
 * must handle a text beyond the range use ForEachStroke or PlaceGlyphs directly.
 */
#include "standin/board/shapes/lettering.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "base/text/number_text.h"
#include "base/text/text.h"
#include "platform/fonts/fonts.h"

namespace quorvel::standin {
namespace {

constexpr int kSerifFontId = 3;
// In the units of the Hershey fonts, whose y runs down.
constexpr double kCapitalHeight = 21.0;
// The font row that lands on y = 0 of the text: row 9 gives 0, and row -12 gives 21, the capital
// height.
constexpr int kBaseline = 9;
constexpr double kLinePitch = 32.0;

/// The printable ASCII characters, in order from the blank.
class HersheyFont {
public:
    explicit HersheyFont(const std::string& name) {
        // A glyph is its number, a count of character pairs, and the pairs, which may run over several lines.
        constexpr std::size_t kNumberWidth = 5;
        constexpr std::size_t kCountWidth = 3;
        const std::string path = QUORVEL_HERSHEY_FOLDER "/" + name + ".jhf";
        std::string file = ReadFileText(path);
        // Line breaks go first, as they may fall within a glyph and would upset the counting of
        // characters.
        std::erase_if(file, [](char character) { return character == '\n' || character == '\r'; });
        for (std::string_view rest = file; rest.size() > kNumberWidth + kCountWidth;) {
            // The count is in pairs, so 9 stands for 18 characters. A count that is no number
            // becomes 0 and ends the reading.
            const std::size_t length = 2 * TryStrToInt(rest.substr(kNumberWidth, kCountWidth)).value_or(0);
            rest.remove_prefix(kNumberWidth + kCountWidth);
            // Since an empty glyph is refused, a stored one has at least the two margin characters
            // that ForEachStroke reads unchecked.
            if (length == 0 || length > rest.size()) {
                break;
            }
            glyphs_.emplace_back(rest.substr(0, length));
            rest.remove_prefix(length);
        }
        // The blank to the tilde makes 95 glyphs, and fewer are refused. Glyph relies on this for
        // its index.
        if (glyphs_.size() <= '~' - ' ') {
            throw FileError("The stroke font \"" + path + "\" is damaged");
        }
    }

    /// The left and right margin, then points; the pair " R" lifts the pen.
    const std::string& Glyph(char32_t character) const {
        return glyphs_[(character >= ' ' && character <= '~' ? character : U'?') - ' '];
    }

private:
    std::vector<std::string> glyphs_;
};

const std::string& GlyphOf(char32_t character, int fontId) {
    // The signs of units; the Greek font has its alphabet in place of the Latin one.
    const bool micro = character == U'\u00b5' || character == U'\u03bc';
    const bool ohm = character == U'\u2126' || character == U'\u03a9';
    if (micro || ohm) {
        // A font is read when first needed and then kept. If reading throws, the next call tries
        // again.
        static const HersheyFont greek("greeks");
        // The Greek letters sit on the Latin keys in alphabetical order: mu is the twelfth, as is
        // l, and omega the twenty-fourth, as is X.
        return greek.Glyph(micro ? 'l' : 'X');
    }
    if (fontId == kSerifFontId) {
        static const HersheyFont serif("timesr");
        return serif.Glyph(character);
    }
    static const HersheyFont sans("futural");
    return sans.Glyph(character);
}

int HersheyNumber(char character) {
    // The letter R stands for zero, so P is -2 and T is 2.
    return character - 'R';
}

/// From the text's own frame to the board.
Vec Place(const TextData& text, Vec point) {
    // The mirroring is done in the text's own frame, before the turn; the other way round, a
    // turned text would lean to the wrong side.
    return ToVec({text.x, text.y}) + Turned({text.mirror ? -point.x : point.x, point.y}, text.rotation);
}

}  // namespace

void ForEachStroke(const TextData& text, const std::function<bool(Vec from, Vec to)>& visit) {
    const double scale = text.size / kCapitalHeight;
    Vec pen;
    for (const char32_t character : ToUtf32(text.text)) {
        // Handled before control characters are skipped, since a line feed is one of them.
        if (character == '\n') {
            pen = {0.0, pen.y - kLinePitch};
        }
        if (character < ' ') {
            continue;
        }
        const std::string& glyph = GlyphOf(character, text.fontId);
        const auto pointAt = [&](std::size_t i) {
            return Place(text, {(pen.x + HersheyNumber(glyph[i])) * scale,
                                (pen.y + kBaseline - HersheyNumber(glyph[i + 1])) * scale});
        };
        // Puts the glyph's left margin at the pen; pointAt sees the moved pen. With margins "JZ"
        // (-8 and 8) the pen goes to 8 and ends at 16. At size 42 the scale is 2, so the pair "RF"
        // (0 and -12) lands at x = 8 * 2 = 16 and y = (9 + 12) * 2 = 42.
        pen.x -= HersheyNumber(glyph[0]);
        // Each point is placed once; a stroke runs from the point before, unless the pen was lifted between them.
        std::optional<Vec> from;
        // The first pair holds the margins and is no point.
        for (std::size_t i = 2; i + 1 < glyph.size(); i += 2) {
            if (glyph[i] == ' ') {
                from.reset();
                continue;
            }
            const Vec to = pointAt(i);
            if (from && !visit(*from, to)) {
                return;
            }
            from = to;
        }
        pen.x += HersheyNumber(glyph[1]);
    }
}

std::vector<TStrokeRecord> StrokesOf(const TextData& text) {
    std::vector<TStrokeRecord> strokes;
    ForEachStroke(text, [&](Vec from, Vec to) {
        const TCoordPoint start = Rounded(from);
        const TCoordPoint end = Rounded(to);
        strokes.push_back({start.X, start.Y, end.X, end.Y});
        return true;
    });
    return strokes;
}

PlacedGlyphs PlaceGlyphs(const TextData& text) {
    // Without a size there is not even a frame, so the bounds of such a text fall back to its
    // location.
    if (text.size <= 0) {
        return {};
    }
    const TextOutline outline = OutlineText({text.fontName, text.size, text.bold, text.italic}, text.text);
    PlacedGlyphs glyphs{.width = outline.width, .height = outline.height};
    for (const GlyphContour& contour : outline.contours) {
        PlacedGlyphs::Contour& placed = glyphs.contours.emplace_back(PlacedGlyphs::Contour{.isHole = contour.isHole});
        for (const GlyphPoint point : contour.points) {
            // Adding the descent lifts the glyphs so that the bottom of their cell is at y = 0,
            // where the frame starts.
            placed.points.push_back(Place(text, {point.x, point.y + outline.descent}));
        }
    }
    // The border widens the frame but not the reported width and height. A cell of 100 by 40 with
    // a border of 5 gets a frame from (-5, -5) to (105, 45).
    const double border = text.inverted ? text.invertedBorder : 0.0;
    const double right = outline.width + border;
    const double top = outline.height + border;
    for (const Vec corner : {Vec{-border, -border}, Vec{right, -border}, Vec{right, top}, Vec{-border, top}}) {
        glyphs.frame.corners.push_back(Place(text, corner));
    }
    // Mirroring makes the counter-clockwise corners run clockwise, and the reversal restores their
    // order.
    if (text.mirror) {
        std::ranges::reverse(glyphs.frame.corners);
    }
    return glyphs;
}

TrueTypeText GlyphsOf(const TextData& text) {
    PlacedGlyphs placed = PlaceGlyphs(text);
    // Only the frame is moved out of `placed`, and it stays unrounded; the contours are still
    // needed below.
    TrueTypeText glyphs{
        .width = RoundToCoord(placed.width), .height = RoundToCoord(placed.height), .frame = std::move(placed.frame)};
    for (const PlacedGlyphs::Contour& contour : placed.contours) {
        GlyphRing& ring = glyphs.rings.emplace_back(GlyphRing{.isHole = contour.isHole});
        for (const Vec point : contour.points) {
            ring.points.push_back(Rounded(point));
        }
    }
    return glyphs;
}

}  // namespace quorvel::standin
