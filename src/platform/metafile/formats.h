// The numbers of the two published metafile formats. Private to this folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/files.h"
#include "platform/metafile/records.h"

namespace quorvel {

enum class EmfType : std::uint32_t {
    Header = 1,
    Polygon = 3,
    Polyline = 4,
    SetWindowExtent = 9,
    SetWindowOrigin = 10,
    SetViewportExtent = 11,
    SetViewportOrigin = 12,
    EndOfFile = 14,
    SetMapMode = 17,
    SetBackgroundMode = 18,
    SetPolygonFillMode = 19,
    SetTextAlign = 22,
    SetTextColour = 24,
    MoveTo = 27,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrush = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    RoundRect = 44,
    Arc = 45,
    Pie = 47,
    LineTo = 54,
    SetArcDirection = 57,
    SelectClipRegion = 75,
    CreateFont = 82,
    TextOut = 84,
    Polygon16 = 86,
    Polyline16 = 87,
};

enum class WmfType : std::uint16_t {
    EndOfFile = 0x0000,
    CreatePalette = 0x00F7,
    SetBackgroundMode = 0x0102,
    SetMapMode = 0x0103,
    SetPolygonFillMode = 0x0106,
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
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    CreateBrush = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    RoundRect = 0x061C,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    ExtTextOut = 0x0A32,
};

inline constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
inline constexpr std::size_t kEmfRecordAlignment = 4;
inline constexpr std::size_t kEmfRectSize = 16;

inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
inline constexpr std::size_t kPlaceableHeaderSize = 22;
/// A 16-bit metafile counts its sizes in words.
inline constexpr std::size_t kWmfWordSize = 2;
inline constexpr std::uint16_t kWmfHeaderWords = 9;
inline constexpr std::uint16_t kWmfInMemory = 1;
inline constexpr std::uint16_t kWmfOnDisk = 2;

/// In both formats: the bytes between a font's italic flag and its name, and the characters of the name.
inline constexpr std::size_t kFontDetailsSize = 7;
inline constexpr std::size_t kFaceNameLength = 32;

/// The characters of a 16-bit metafile: code page 1252.
std::u16string FromWesternCodePage(ByteView text);
/// A character that the code page lacks becomes "?".
Bytes ToWesternCodePage(std::u16string_view text);

/// What stands before the first zero character, as UTF-8.
std::string ZeroEndedText(std::u16string_view text);

}  // namespace quorvel
