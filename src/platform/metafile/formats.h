// The numbers of the two published metafile formats. Private to this folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/files.h"
#include "platform/metafile/records.h"

namespace quorvel {

// The values are the type numbers as they stand in the file, so none may be renumbered. The gaps
// are numbers without a name here: a cast from any 32-bit number is valid, so a switch must expect
// values that match no enumerator.
enum class EmfType : std::uint32_t {
    Header = 1,
    PolyBezier = 2,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    PolylineTo = 6,
    PolyPolyline = 7,
    PolyPolygon = 8,
    SetWindowExtent = 9,
    SetWindowOrigin = 10,
    SetViewportExtent = 11,
    SetViewportOrigin = 12,
    EndOfFile = 14,
    SetPixel = 15,
    SetMapMode = 17,
    SetBackgroundMode = 18,
    SetPolygonFillMode = 19,
    SetTextAlign = 22,
    SetTextColour = 24,
    MoveTo = 27,
    SaveState = 33,
    RestoreState = 34,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrush = 39,
    DeleteObject = 40,
    AngleArc = 41,
    Ellipse = 42,
    Rectangle = 43,
    RoundRect = 44,
    Arc = 45,
    Chord = 46,
    Pie = 47,
    ExtFloodFill = 53,
    LineTo = 54,
    ArcTo = 55,
    PolyDraw = 56,
    SetArcDirection = 57,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    StrokeAndFillPath = 63,
    StrokePath = 64,
    FlattenPath = 65,
    WidenPath = 66,
    SelectClipPath = 67,
    AbortPath = 68,
    FillRegion = 71,
    FrameRegion = 72,
    InvertRegion = 73,
    PaintRegion = 74,
    SelectClipRegion = 75,
    BitBlt = 76,
    StretchBlt = 77,
    MaskBlt = 78,
    PlgBlt = 79,
    SetDibitsToDevice = 80,
    StretchDibits = 81,
    CreateFont = 82,
    AnsiTextOut = 83,
    TextOut = 84,
    // From here to PolyPolygon16 each number is that of the 32-bit record plus 83, as with
    // Polygon, 3, and Polygon16, 86. PolyDraw16 does not follow this: PolyDraw is 56.
    PolyBezier16 = 85,
    Polygon16 = 86,
    Polyline16 = 87,
    PolyBezierTo16 = 88,
    PolylineTo16 = 89,
    PolyPolyline16 = 90,
    PolyPolygon16 = 91,
    PolyDraw16 = 92,
    AnsiPolyTextOut = 96,
    PolyTextOut = 97,
    SmallTextOut = 108,
    AlphaBlend = 114,
    TransparentBlt = 116,
    GradientFill = 118,
};

enum class WmfType : std::uint16_t {
    EndOfFile = 0x0000,
    // Takes a number in the HandleTable as a pen or brush does, though DrawingTool has no
    // alternative for it. Were it not counted, later numbers would shift: a pen created after a
    // palette in an empty table has number 1, not 0.
    CreatePalette = 0x00F7,
    SetBackgroundMode = 0x0102,
    SetMapMode = 0x0103,
    SetPolygonFillMode = 0x0106,
    InvertRegion = 0x012A,
    PaintRegion = 0x012B,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    CreateDibPatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetTextColour = 0x0209,
    SetWindowOrigin = 0x020B,
    SetWindowExtent = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    FillRegion = 0x0228,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    CreateBrush = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    FloodFill = 0x0419,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    FrameRegion = 0x0429,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    ExtFloodFill = 0x0548,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    BitBlt = 0x0922,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    StretchBlt = 0x0B23,
    DibStretchBlt = 0x0B41,
    SetDibToDevice = 0x0D33,
    StretchDib = 0x0F43,
};

// Stored low byte first, so the file has the bytes 20 45 4D 46.
inline constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
// Record sizes are multiples of this, so a text of three UTF-16 characters, 6 bytes, takes up 8.
inline constexpr std::size_t kEmfRecordAlignment = 4;
inline constexpr std::size_t kEmfRectSize = 16;

inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
// The key, a handle, a box of four 16-bit edges, the units per inch, a reserved field and a
// checksum: 4 + 2 + 8 + 2 + 4 + 2 bytes.
inline constexpr std::size_t kPlaceableHeaderSize = 22;
/// A 16-bit metafile counts its sizes in words.
inline constexpr std::size_t kWmfWordSize = 2;
// 18 bytes, without the placeable header that may stand before it.
inline constexpr std::uint16_t kWmfHeaderWords = 9;
inline constexpr std::uint16_t kWmfInMemory = 1;
inline constexpr std::uint16_t kWmfOnDisk = 2;

/// In both formats: the bytes between a font's italic flag and its name, and the characters of the name.
inline constexpr std::size_t kFontDetailsSize = 7;
// The count includes the closing zero. At full length the name takes 64 bytes in the enhanced
// format and 32 in the 16-bit one.
inline constexpr std::size_t kFaceNameLength = 32;

/// The characters of a 16-bit metafile: code page 1252.
std::u16string FromWesternCodePage(ByteView text);
/// A character that the code page lacks becomes "?".
Bytes ToWesternCodePage(std::u16string_view text);

/// What stands before the first zero character, as UTF-8.
std::string ZeroEndedText(std::u16string_view text);

}  // namespace quorvel
