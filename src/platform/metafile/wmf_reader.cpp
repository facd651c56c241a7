/*
 * Turns a 16-bit metafile into decoded records and hands them one by one to a callback.
 * ReadWmfRecords steps over the optional placeable header and the standard one, cuts the rest into
 * records by their stated sizes, and lets Decode read each record's arguments from a reader of its
 * own. One HandleTable lasts for the whole pass, because records refer to drawing tools by numbers
 * that depend on the creations and deletions before them. A damaged record size is thrown when it
 * is reached, so the callback may already have received the records before it.
 */
#include <algorithm>
#include <optional>

#include "platform/metafile/byte_stream.h"
#include "platform/metafile/formats.h"
#include "platform/metafile/handle_table.h"
#include "platform/metafile/reader.h"
#include "platform/metafile/tool_fields.h"

namespace quorvel {
namespace {

constexpr std::uint32_t kRecordPrefixWords = 3;  // size and type
constexpr std::size_t kShortRectSize = 8;
/// The text options "opaque" and "clipped": with either, a rectangle precedes the characters.
constexpr std::uint16_t kOptionsWithRectangle = 0x0006;

// Most records hold their arguments from the last to the first.

CanvasPoint ReadReversedPoint(ByteReader& fields) {
    // The names are swapped on purpose: the first value read is y. Fields 20, 10 give the point
    // {10, 20}.
    const auto [y, x] = fields.ReadPoint<std::int16_t>();
    return {x, y};
}

CanvasRect ReadReversedBox(ByteReader& fields) {
    const auto [bottom, right, top, left] = fields.ReadRect<std::int16_t>();
    return {left, top, right, bottom};
}

RoundRectRecord ReadRoundRect(ByteReader& fields) {
    // The corner precedes the box in the record but follows it in the result, so it has to be read
    // into a local first.
    const CanvasPoint corner = ReadReversedPoint(fields);
    return {ReadReversedBox(fields), corner};
}

ArcRecord ReadArc(ByteReader& fields, bool isPie) {
    // The end point is stored ahead of the start point, and the box comes last.
    const CanvasPoint end = ReadReversedPoint(fields);
    const CanvasPoint start = ReadReversedPoint(fields);
    return {ReadReversedBox(fields), start, end, isPie};
}

TextRecord ReadTextOut(ByteReader& fields) {
    const std::uint16_t length = fields.U16();
    std::u16string text = FromWesternCodePage(fields.Take(length));
    // Characters take one byte each and are padded to a whole word: after 5 characters one byte is
    // skipped, after 4 none. Without this the point behind them would be read one byte off.
    fields.Skip(length % kWmfWordSize);
    return {ReadReversedPoint(fields), std::move(text)};
}

TextRecord ReadExtTextOut(ByteReader& fields) {
    const CanvasPoint reference = ReadReversedPoint(fields);
    const std::uint16_t length = fields.U16();
    if ((fields.U16() & kOptionsWithRectangle) != 0) {
        fields.Skip(kShortRectSize);
    }
    // Anything behind the characters stays unread. That does not disturb the next record, since
    // this reader covers a single record.
    return {reference, FromWesternCodePage(fields.Take(length))};
}

LogicalFont ReadFont(ByteReader& fields) {
    LogicalFont font = ReadFontWithoutName<std::int16_t>(fields);
    // Many programs end the record with the name instead of filling the field.
    font.name = ZeroEndedText(FromWesternCodePage(fields.Take(std::min(fields.Left(), kFaceNameLength))));
    return font;
}

/// What kind a drawing record is that has no type of its own; nothing for the records that draw nothing.
std::optional<MetafileRecord> Unread(WmfType type) {
    using enum WmfType;
    switch (type) {
    case Chord: return UnreadRecord{UnreadKind::Curve};
    case PolyPolygon: return UnreadRecord{UnreadKind::PolyPolygon};
    case BitBlt:
    case DibBitBlt:
    case StretchBlt:
    case DibStretchBlt:
    case SetDibToDevice:
    case StretchDib: return UnreadRecord{UnreadKind::Bitmap};
    case FloodFill:
    case ExtFloodFill:
    case SetPixel:
    case FillRegion:
    case FrameRegion:
    case PaintRegion:
    case InvertRegion:
    case PatBlt: return UnreadRecord{UnreadKind::Other};
    // Type numbers that the enumeration does not name end here too, so an unknown record is passed
    // over instead of stopping the file.
    default: return std::nullopt;
    }
}

// Braced lists are evaluated from left to right, which is the order of the fields.
std::optional<MetafileRecord> Decode(WmfType type, ByteReader fields, HandleTable& handles) {
    switch (type) {
    case WmfType::SetMapMode: return ModeRecord{CanvasMode::Mapping, fields.U16()};
    case WmfType::SetBackgroundMode: return ModeRecord{CanvasMode::Background, fields.U16()};
    case WmfType::SetPolygonFillMode: return ModeRecord{CanvasMode::PolygonFill, fields.U16()};
    case WmfType::SetTextAlign: return ModeRecord{CanvasMode::TextAlignment, fields.U16()};
    case WmfType::SetTextColour: return ModeRecord{CanvasMode::TextColour, fields.U32()};
    case WmfType::SetWindowOrigin: return MappingRecord{MappingPart::WindowOrigin, ReadReversedPoint(fields)};
    case WmfType::SetWindowExtent: return MappingRecord{MappingPart::WindowExtent, ReadReversedPoint(fields)};
    // The record does not state its handle. The number comes from the table, so creations must be
    // decoded in file order.
    case WmfType::CreatePen: return CreateToolRecord{handles.Allocate(), ReadPen<std::int16_t>(fields)};
    case WmfType::CreateBrush: return CreateToolRecord{handles.Allocate(), ReadBrush<std::int16_t>(fields)};
    case WmfType::CreateFont: return CreateToolRecord{handles.Allocate(), ReadFont(fields)};
    case WmfType::CreatePalette:
    case WmfType::CreatePatternBrush:
    case WmfType::CreateDibPatternBrush:
    // These objects are not decoded, but each still takes a number. Otherwise a pen created after
    // a palette would get the palette's number, and later selections would find the wrong tool.
    case WmfType::CreateRegion: handles.Allocate(); return std::nullopt;
    case WmfType::SelectObject: return SelectToolRecord{fields.U16()};
    case WmfType::DeleteObject: {
        const std::uint16_t handle = fields.U16();
        // The table must learn of the deletion, as a later creation can be given the same number.
        handles.Free(handle);
        return DeleteToolRecord{handle};
    }
    case WmfType::MoveTo: return MoveToRecord{ReadReversedPoint(fields)};
    case WmfType::LineTo: return LineToRecord{ReadReversedPoint(fields)};
    // The count is the argument of the call and so is read before the points. Unlike single
    // points, these are stored x first.
    case WmfType::Polyline: return PolylineRecord{fields.ReadPoints<std::int16_t>(fields.U16()), true};
    case WmfType::Polygon: return PolygonRecord{fields.ReadPoints<std::int16_t>(fields.U16())};
    case WmfType::Rectangle: return RectangleRecord{ReadReversedBox(fields)};
    case WmfType::Ellipse: return EllipseRecord{ReadReversedBox(fields)};
    case WmfType::RoundRect: return ReadRoundRect(fields);
    case WmfType::Arc:
    case WmfType::Pie: return ReadArc(fields, type == WmfType::Pie);
    case WmfType::TextOut: return ReadTextOut(fields);
    case WmfType::ExtTextOut: return ReadExtTextOut(fields);
    default: return Unread(type);
    }
}

void SkipHeader(ByteReader& file) {
    if (file.Left() >= kWmfHeaderWords * kWmfWordSize) {
        // Taking the whole header moves `file` to the first record, however few of its fields are
        // looked at here.
        ByteReader header(file.Take(kWmfHeaderWords * kWmfWordSize));
        const std::uint16_t kind = header.U16();
        if ((kind == kWmfInMemory || kind == kWmfOnDisk) && header.U16() == kWmfHeaderWords) {
            return;
        }
    }
    ThrowDamagedMetafile("it does not start with a metafile header");
}

}  // namespace

std::optional<PlaceableHeader> ReadPlaceableHeader(ByteView file) {
    ByteReader reader(file);
    // The length is tested first, so a file too short for this header counts as one without it and
    // its key is not read.
    if (reader.Left() < kPlaceableHeaderSize || reader.U32() != kPlaceableKey) {
        return std::nullopt;
    }
    reader.Skip(kWmfWordSize);  // unused
    return PlaceableHeader{reader.ReadRect<std::int16_t>(), reader.U16()};
}

void ReadWmfRecords(ByteView file, const RecordHandler& handle) {
    ByteReader reader(file);
    reader.Skip(ReadPlaceableHeader(file) ? kPlaceableHeaderSize : 0);
    SkipHeader(reader);

    HandleTable handles;
    while (reader.Left() >= kRecordPrefixWords * kWmfWordSize) {
        const std::uint32_t words = reader.U32();
        const WmfType type{reader.U16()};
        // The end record has nothing but its prefix; a record of type 0 with more is where reading went astray.
        if (type == WmfType::EndOfFile && words == kRecordPrefixWords) {
            return;
        }
        if (type == WmfType::EndOfFile) {
            ThrowDamagedMetafile("its end record has the wrong size");
        }
        // A size counts the prefix too, so less than 3 words is impossible, and the unsigned
        // subtraction below would wrap round.
        if (words < kRecordPrefixWords) {
            ThrowDamagedMetafile("a record has an impossible size");
        }
        // A record of 5 words has 2 words, or 4 bytes, of arguments. The product is formed in 64
        // bits because a size near the 32-bit limit would overflow when doubled.
        const ByteReader fields(reader.Take(std::uint64_t{words - kRecordPrefixWords} * kWmfWordSize));
        if (const std::optional<MetafileRecord> record = Decode(type, fields, handles)) {
            handle(*record);
        }
    }
    ThrowDamagedMetafile("it ends before its last record");
}

}  // namespace quorvel
