/*
 * Splits an enhanced metafile into records and turns those it can interpret into MetafileRecord
 * values for a handler. TakeRecord cuts one record off the file and leaves the file reader at the
 * next, so the header has to be taken before the other records. Decode reads the fields of the
 * types it names and passes the rest to DecodePath, which passes its own rest to Unread; a type
 * that none of them names is skipped. Fields are located from the record's start, which is why a
 * record's reader covers its prefix too.
 */
#include <bit>
#include <cmath>
#include <optional>

#include "platform/metafile/byte_stream.h"
#include "platform/metafile/formats.h"
#include "platform/metafile/reader.h"
#include "platform/metafile/tool_fields.h"

namespace quorvel {
namespace {

constexpr std::size_t kRecordPrefixSize = 8;  // type and size

// Offsets from the start of a record.
constexpr std::size_t kFrameOffset = 24;
// IsEmf wants the file to reach the end of this four-byte field, so 44 bytes, before it reads
// anything.
constexpr std::size_t kSignatureOffset = 40;
constexpr std::size_t kDescriptionLengthOffset = 60;
// Two pairs of 32-bit numbers start here: the pixels at 72 and the millimetres at 80.
constexpr std::size_t kDeviceOffset = 72;
constexpr std::size_t kTextReferenceOffset = 36;

// A record cut out of the file but not yet interpreted. The type is the number as found, so it may
// match no enumerator; the switches below send such a value to their default.
struct RawRecord {
    EmfType type;
    ByteReader fields;  ///< Over the whole record, and standing after its prefix.
};

// Reads type and size through a copy, so that `file` still stands at the record's first byte when
// the whole record, prefix included, is taken from it.
RawRecord TakeRecord(ByteReader& file) {
    if (file.Left() < kRecordPrefixSize) {
        ThrowDamagedMetafile("it ends before its last record");
    }
    ByteReader prefix = file;
    const auto type = static_cast<EmfType>(prefix.U32());
    const std::uint32_t size = prefix.U32();
    // The size counts the prefix, so 8 is the smallest and means a record without fields. Anything
    // less could not cover the two numbers just read, and the Skip below relies on them being
    // there.
    if (size < kRecordPrefixSize || size % kEmfRecordAlignment != 0) {
        ThrowDamagedMetafile("a record has an impossible size");
    }
    ByteReader fields(file.Take(size));
    fields.Skip(kRecordPrefixSize);
    return {type, fields};
}

// The length comes from the file, so Require stands before the allocation: a length of 0xFFFFFFFF
// would otherwise ask for about 8 GB.
std::u16string ReadUtf16(ByteReader& fields, std::uint32_t length) {
    fields.Require(length, sizeof(char16_t));
    std::u16string text(length, u'\0');
    for (char16_t& unit : text) {
        unit = fields.U16();
    }
    return text;
}

/// A text that a record gives as its length followed by its offset.
std::u16string ReadReferencedText(ByteReader& fields) {
    // The offset counts from the start of the record. With a length of 0 it is not looked at, so
    // it may hold anything. Otherwise the reader ends up behind the text, and a field elsewhere in
    // the record needs a Seek of its own.
    const std::uint32_t length = fields.U32();
    const std::uint32_t offset = fields.U32();
    if (length == 0) {
        return {};
    }
    fields.Seek(offset);
    return ReadUtf16(fields, length);
}

template <std::integral Coordinate>
std::vector<CanvasPoint> ReadFigurePoints(ByteReader& fields) {
    // The bounds are 32-bit numbers even where the points are 16-bit, so the amount skipped does
    // not depend on Coordinate. The point count follows them.
    fields.Skip(kEmfRectSize);  // bounds
    return fields.ReadPoints<Coordinate>(fields.U32());
}

LogicalFont ReadFont(ByteReader& fields) {
    // The name comes last, as a field of fixed length, so all of it is read before it is cut at
    // its zero.
    LogicalFont font = ReadFontWithoutName<std::int32_t>(fields);
    font.name = ZeroEndedText(ReadUtf16(fields, kFaceNameLength));
    return font;
}

TextRecord ReadText(ByteReader& fields) {
    // The reference point fills bytes 36 to 43, which leaves the reader at the text's length (44)
    // and offset (48), just where ReadReferencedText expects to start.
    fields.Seek(kTextReferenceOffset);
    return {fields.ReadPoint<std::int32_t>(), ReadReferencedText(fields)};
}

AngleArcRecord ReadAngleArc(ByteReader& fields) {
    const CanvasPoint centre = fields.ReadPoint<std::int32_t>();
    const std::uint32_t radius = fields.U32();
    // The angles are stored as the bits of a 32-bit float. Such bits can also spell infinity or
    // NaN, which would spread through later arithmetic, so both are refused.
    const auto start = std::bit_cast<float>(fields.U32());
    const auto sweep = std::bit_cast<float>(fields.U32());
    if (!std::isfinite(start) || !std::isfinite(sweep)) {
        ThrowDamagedMetafile("an arc's angle is not a number");
    }
    return {centre, radius, start, sweep};
}

/// What kind a drawing record is that has no type of its own; nothing for the records that draw nothing.
std::optional<MetafileRecord> Unread(EmfType type) {
    using enum EmfType;
    // An UnreadRecord tells the handler that something was drawn here which it does not get in
    // detail. No fields are needed for that, so the contents of these records are not examined.
    switch (type) {
    case PolyBezier:
    case PolyBezier16:
    case Chord: return UnreadRecord{UnreadKind::Curve};
    case PolyPolyline:
    case PolyPolygon:
    case PolyPolyline16:
    case PolyPolygon16: return UnreadRecord{UnreadKind::PolyPolygon};
    case BitBlt:
    case StretchBlt:
    case MaskBlt:
    case PlgBlt:
    case SetDibitsToDevice:
    case StretchDibits:
    case AlphaBlend:
    case TransparentBlt: return UnreadRecord{UnreadKind::Bitmap};
    case AnsiTextOut:
    case AnsiPolyTextOut: return UnreadRecord{UnreadKind::AnsiText};
    case SetPixel:
    case ExtFloodFill:
    case FillRegion:
    case FrameRegion:
    case InvertRegion:
    case PaintRegion:
    case PolyTextOut:
    case SmallTextOut:
    case GradientFill: return UnreadRecord{UnreadKind::Other};
    default: return std::nullopt;
    }
}

std::optional<MetafileRecord> DecodePath(EmfType type) {
    using enum EmfType;
    // These records consist of their type alone as far as a handler is concerned, hence no reader
    // is passed in.
    switch (type) {
    case BeginPath: return PathRecord{PathStep::Begin};
    case EndPath: return PathRecord{PathStep::End};
    case CloseFigure: return PathRecord{PathStep::CloseFigure};
    case FillPath: return PathRecord{PathStep::Fill};
    case StrokeAndFillPath: return PathRecord{PathStep::StrokeAndFill};
    case StrokePath: return PathRecord{PathStep::Stroke};
    case FlattenPath: return PathRecord{PathStep::Flatten};
    case WidenPath: return PathRecord{PathStep::Widen};
    case SelectClipPath: return PathRecord{PathStep::Clip};
    case AbortPath: return PathRecord{PathStep::Abort};
    default: return Unread(type);
    }
}

// Braced lists are evaluated from left to right, which is the order of the fields.
std::optional<MetafileRecord> Decode(EmfType type, ByteReader& fields) {
    // Each call consumes the next 8 bytes, or 16 for a box, so the calls below must stay in the
    // order of the record's fields.
    const auto point = [&] { return fields.ReadPoint<std::int32_t>(); };
    const auto box = [&] { return fields.ReadRect<std::int32_t>(); };
    switch (type) {
    case EmfType::SetMapMode: return ModeRecord{CanvasMode::Mapping, fields.U32()};
    case EmfType::SetBackgroundMode: return ModeRecord{CanvasMode::Background, fields.U32()};
    case EmfType::SetPolygonFillMode: return ModeRecord{CanvasMode::PolygonFill, fields.U32()};
    case EmfType::SetTextAlign: return ModeRecord{CanvasMode::TextAlignment, fields.U32()};
    case EmfType::SetTextColour: return ModeRecord{CanvasMode::TextColour, fields.U32()};
    case EmfType::SetArcDirection: return ModeRecord{CanvasMode::ArcDirection, fields.U32()};
    case EmfType::SetWindowOrigin: return MappingRecord{MappingPart::WindowOrigin, point()};
    case EmfType::SetWindowExtent: return MappingRecord{MappingPart::WindowExtent, point()};
    case EmfType::SetViewportOrigin: return MappingRecord{MappingPart::ViewportOrigin, point()};
    case EmfType::SetViewportExtent: return MappingRecord{MappingPart::ViewportExtent, point()};
    case EmfType::CreatePen: return CreateToolRecord{fields.U32(), ReadPen<std::int32_t>(fields)};
    case EmfType::CreateBrush: return CreateToolRecord{fields.U32(), ReadBrush<std::int32_t>(fields)};
    case EmfType::CreateFont: return CreateToolRecord{fields.U32(), ReadFont(fields)};
    case EmfType::SelectObject: return SelectToolRecord{fields.U32()};
    case EmfType::DeleteObject: return DeleteToolRecord{fields.U32()};
    case EmfType::MoveTo: return MoveToRecord{point()};
    case EmfType::LineTo: return LineToRecord{point()};
    case EmfType::Polyline: return PolylineRecord{ReadFigurePoints<std::int32_t>(fields), false};
    case EmfType::Polyline16: return PolylineRecord{ReadFigurePoints<std::int16_t>(fields), true};
    case EmfType::Polygon: return PolygonRecord{ReadFigurePoints<std::int32_t>(fields)};
    case EmfType::Polygon16: return PolygonRecord{ReadFigurePoints<std::int16_t>(fields)};
    case EmfType::Rectangle: return RectangleRecord{box()};
    case EmfType::Ellipse: return EllipseRecord{box()};
    case EmfType::RoundRect: return RoundRectRecord{box(), point()};
    // Both have the same layout: the box at 8, the start point at 24 and the end point at 32. Only
    // the flag tells them apart.
    case EmfType::Arc:
    case EmfType::Pie: return ArcRecord{box(), point(), point(), type == EmfType::Pie};
    case EmfType::TextOut: return ReadText(fields);
    case EmfType::PolylineTo: return PenRunRecord{PenRun::Lines, ReadFigurePoints<std::int32_t>(fields)};
    case EmfType::PolylineTo16: return PenRunRecord{PenRun::Lines, ReadFigurePoints<std::int16_t>(fields)};
    case EmfType::PolyBezierTo: return PenRunRecord{PenRun::Curves, ReadFigurePoints<std::int32_t>(fields)};
    case EmfType::PolyBezierTo16: return PenRunRecord{PenRun::Curves, ReadFigurePoints<std::int16_t>(fields)};
    case EmfType::PolyDraw: return PenRunRecord{PenRun::Mixed, ReadFigurePoints<std::int32_t>(fields)};
    case EmfType::PolyDraw16: return PenRunRecord{PenRun::Mixed, ReadFigurePoints<std::int16_t>(fields)};
    case EmfType::ArcTo: return ArcToRecord{box(), point(), point()};
    case EmfType::AngleArc: return ReadAngleArc(fields);
    case EmfType::SaveState: return SaveStateRecord{};
    // Signed, unlike the other single numbers here, because a negative value counts saved states
    // back from the latest.
    case EmfType::RestoreState: return RestoreStateRecord{fields.I32()};
    default: return DecodePath(type);
    }
}

// Also moves `file` past the header record, which ReadEmfRecords depends on.
EmfHeader TakeHeader(ByteReader& file) {
    ByteReader fields = TakeRecord(file).fields;
    EmfHeader header;
    fields.Seek(kFrameOffset);
    header.frame = fields.ReadRect<std::int32_t>();
    fields.Seek(kDeviceOffset);
    header.device = {fields.ReadPoint<std::int32_t>(), fields.ReadPoint<std::int32_t>()};

    // One text holds both names, separated by a zero. In "Draw\0Plan\0" the first zero is at 4, so
    // the creator is "Draw" and the description starts at 5. Without a zero the whole text is the
    // creator and the description keeps its default.
    fields.Seek(kDescriptionLengthOffset);
    const std::u16string texts = ReadReferencedText(fields);
    header.creator = ZeroEndedText(texts);
    if (const std::size_t creatorEnd = texts.find(u'\0'); creatorEnd != texts.npos) {
        header.description = ZeroEndedText(texts.substr(creatorEnd + 1));
    }
    return header;
}

// Turns IsEmf's answer into an exception, for callers that cannot go on without a metafile.
ByteReader OpenEmf(ByteView file) {
    if (!IsEmf(file)) {
        ThrowDamagedMetafile("it does not start with a metafile header");
    }
    return ByteReader(file);
}

}  // namespace

// Answers false for a file too short to hold the signature. The length is tested first, and the
// short-circuit keeps U32 from running on a shorter file.
bool IsEmf(ByteView file) {
    ByteReader reader(file);
    if (reader.Left() < kSignatureOffset + sizeof(kEmfSignature) || EmfType{reader.U32()} != EmfType::Header) {
        return false;
    }
    reader.Seek(kSignatureOffset);
    return reader.U32() == kEmfSignature;
}

EmfHeader ReadEmfHeader(ByteView file) {
    ByteReader reader = OpenEmf(file);
    return TakeHeader(reader);
}

// Calls `handle` in file order while still reading. Damage further on throws after earlier records
// were handed over, so a handler must be prepared to have seen just part of the picture.
void ReadEmfRecords(ByteView file, const RecordHandler& handle) {
    ByteReader reader = OpenEmf(file);
    TakeHeader(reader);
    // The end record is what stops the loop, not the end of the bytes: a file without one makes
    // TakeRecord throw, and bytes after it are not read.
    for (RawRecord raw = TakeRecord(reader); raw.type != EmfType::EndOfFile; raw = TakeRecord(reader)) {
        if (const std::optional<MetafileRecord> record = Decode(raw.type, raw.fields)) {
            handle(*record);
        }
    }
}

}  // namespace quorvel
