/*
 * Writes an enhanced metafile, record by record, into one buffer. BeginRecord leaves the size
 * field empty and EndRecord fills it in; likewise the header's totals wait for Finish. Calls that
 * draw pass their points to Cover, which turns them into device pixels with the current mapping
 * and pen width and widens the picture's bounds. The mapping and the pen must therefore be set
 * before the drawing they apply to. Finish adds the closing record, patches the header and gives
 * the buffer away.
 */
#include "platform/metafile/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text/text.h"

namespace quorvel {
namespace {

constexpr std::uint32_t kUnused = 0;
// Right and bottom lie before left and top, which marks a rectangle without a single pixel.
constexpr CanvasRect kEmptyBounds{0, 0, -1, -1};

// The header.
constexpr std::uint32_t kVersion = 0x10000;
constexpr std::uint32_t kHeaderSize = 108;
// The offsets count from the file's first byte, where the header record begins. Its type and size
// take 8 bytes, the bounds and the frame 16 each, the signature and the version 4 each, which puts
// the file size at 48.
constexpr std::size_t kBoundsOffset = 8;
constexpr std::size_t kFileSizeOffset = 48;
constexpr std::size_t kRecordCountOffset = 52;
constexpr std::size_t kOpenGlFieldsSize = 12;
constexpr double kMicrometresPerMillimetre = 1000.0;

/// Each kind of tool takes turns between two handles. Handle 0 is the metafile's own.
constexpr std::uint32_t kHandlesPerTool = 2;
// Three kinds of tool, for example, make 1 + 2 * 3 = 7 handles.
constexpr std::uint16_t kHandleCount = 1 + kHandlesPerTool * std::variant_size_v<DrawingTool>;

constexpr std::uint32_t kReplaceRegion = 5;
constexpr std::size_t kExtendedFontFieldsSize = 228;
constexpr std::uint32_t kCompatibleGraphicsMode = 1;
constexpr std::uint32_t kTextScaleOfOne = 0x3F800000;  // as a 32-bit real
// The text follows the fixed fields of its record: 8 bytes of type and size, 16 of bounds, 12 of
// mode and scales, 8 of reference point, 12 of count, offset and options, 16 of rectangle and 4
// for the spacing, 76 in all. A change to the fields in TextOut changes this number.
constexpr std::uint32_t kTextOffset = 76;
constexpr std::uint32_t kEndPaletteOffset = 16;
// Type and size take 8 bytes and three more fields 12. The last of them repeats the record's size.
constexpr std::uint32_t kEndRecordSize = 20;

EmfType RecordType(CanvasMode mode) {
    // With no default label, a compiler can warn about a new mode that has no case.
    switch (mode) {
    case CanvasMode::Mapping: return EmfType::SetMapMode;
    case CanvasMode::Background: return EmfType::SetBackgroundMode;
    case CanvasMode::PolygonFill: return EmfType::SetPolygonFillMode;
    case CanvasMode::TextAlignment: return EmfType::SetTextAlign;
    case CanvasMode::TextColour: return EmfType::SetTextColour;
    case CanvasMode::ArcDirection: break;
    }
    return EmfType::SetArcDirection;
}

EmfType RecordType(MappingPart part) {
    switch (part) {
    case MappingPart::WindowOrigin: return EmfType::SetWindowOrigin;
    case MappingPart::WindowExtent: return EmfType::SetWindowExtent;
    case MappingPart::ViewportOrigin: return EmfType::SetViewportOrigin;
    case MappingPart::ViewportExtent: break;
    }
    return EmfType::SetViewportExtent;
}

/// Two zero-ended texts and one more zero.
std::u16string DescriptionTexts(const EmfHeader& header) {
    if (header.creator.empty() && header.description.empty()) {
        return {};
    }
    // Creator "ab" and description "c" give six units: a, b, 0, c, 0, 0.
    return ToUtf16(header.creator) + u'\0' + ToUtf16(header.description) + u'\0' + u'\0';
}

/// The lowest and highest pixel that a line of `penWidth` touches between two logical values.
std::pair<std::int32_t, std::int32_t> PixelRange(const AxisMapping& axis, double from, double to, double penWidth) {
    // The mapping may flip an axis, so the ends are sorted after conversion. Pixels 20 and 40 with
    // a pen 3 units wide at 2 pixels per unit have a reach of 3 and give 17 to 43.
    const auto [low, high] = std::minmax({axis.ToDevice(from), axis.ToDevice(to)});
    const double reach = std::abs(penWidth * axis.PixelsPerUnit()) / 2.0;
    return {ClampedToInt32(low - reach), ClampedToInt32(high + reach)};
}

CanvasRect Union(const CanvasRect& a, const CanvasRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

CanvasRect FrameForPixels(CanvasPoint pixels, const ReferenceDevice& device) {
    const auto length = [](double count, double millimetres, double devicePixels) {
        // 480 of 1920 pixels on a device 400 millimetres wide are 100 millimetres, which are then
        // turned into frame units.
        return ClampedToInt32(count * millimetres * kFrameUnitsPerMillimetre / devicePixels);
    };
    return {.right = length(pixels.x, device.millimetres.x, device.pixels.x),
            .bottom = length(pixels.y, device.millimetres.y, device.pixels.y)};
}

// A record stores all its points in one width, so a single coordinate outside -32768 to 32767
// makes this false.
bool FitShortPoints(std::span<const CanvasPoint> points) {
    return std::ranges::all_of(points, [](CanvasPoint point) {
        return std::in_range<std::int16_t>(point.x) && std::in_range<std::int16_t>(point.y);
    });
}

TMetafileCanvas::TMetafileCanvas(const EmfHeader& header) {
    const std::u16string texts = DescriptionTexts(header);
    const CanvasPoint millimetres = header.device.millimetres;
    BeginRecord(EmfType::Header);
    // Finish fills in the bounds, the file's size and the record count.
    out_.Write(kEmptyBounds, header.frame, kEmfSignature, kVersion, kUnused, kUnused, kHandleCount, std::uint16_t{0});
    // The length counts UTF-16 units, not bytes. Without texts both length and offset are 0.
    out_.Write(static_cast<std::uint32_t>(texts.size()), texts.empty() ? kUnused : kHeaderSize, kUnused);
    out_.Write(header.device.pixels, millimetres);
    out_.WriteZeros(kOpenGlFieldsSize);
    out_.Write(ClampedToInt32(millimetres.x * kMicrometresPerMillimetre),
               ClampedToInt32(millimetres.y * kMicrometresPerMillimetre), texts);
    EndRecord();
}

void TMetafileCanvas::BeginRecord(EmfType type) {
    // Only one start is remembered, so a record must be ended before the next begins.
    recordStart_ = out_.Size();
    out_.Write(static_cast<std::uint32_t>(type), kUnused);
}

void TMetafileCanvas::EndRecord() {
    // The padding comes first because the stored size includes it.
    out_.PadToMultipleOf(kEmfRecordAlignment);
    out_.Patch(recordStart_ + sizeof(EmfType), static_cast<std::uint32_t>(out_.Size() - recordStart_));
    ++recordCount_;
}

template <typename... Fields>
void TMetafileCanvas::AddRecord(EmfType type, const Fields&... fields) {
    BeginRecord(type);
    out_.Write(fields...);
    EndRecord();
}

template <typename... Fields>
void TMetafileCanvas::AddBoxRecord(EmfType type, const CanvasRect& box, const Fields&... fields) {
    Cover(std::array{CanvasPoint{box.left, box.top}, CanvasPoint{box.right, box.bottom}});
    AddRecord(type, StoredBox(box, mapping_.ExtentRatio()), fields...);
}

void TMetafileCanvas::AddPointsRecord(EmfType shortType, EmfType longType, std::span<const CanvasPoint> points) {
    // Cover takes a minimum and a maximum, which need at least one point.
    if (points.empty()) {
        return;
    }
    const bool isShort = FitShortPoints(points);
    BeginRecord(isShort ? shortType : longType);
    out_.Write(Cover(points), static_cast<std::uint32_t>(points.size()));
    for (const CanvasPoint point : points) {
        if (isShort) {
            out_.Write(static_cast<std::int16_t>(point.x), static_cast<std::int16_t>(point.y));
        } else {
            out_.Write(point);
        }
    }
    EndRecord();
}

CanvasRect TMetafileCanvas::Cover(std::span<const CanvasPoint> points) {
    const auto [leftmost, rightmost] = std::ranges::minmax(points, {}, &CanvasPoint::x);
    const auto [lowest, highest] = std::ranges::minmax(points, {}, &CanvasPoint::y);
    const auto [left, right] = PixelRange(mapping_.x, leftmost.x, rightmost.x, penWidth_);
    const auto [top, bottom] = PixelRange(mapping_.y, lowest.y, highest.y, penWidth_);
    const CanvasRect pixels{left, top, right, bottom};
    // The first drawing sets the bounds by itself. Starting from a rectangle at 0 would stretch
    // them to the origin.
    bounds_ = Union(bounds_.value_or(pixels), pixels);
    return pixels;
}

void TMetafileCanvas::SetMode(CanvasMode mode, std::uint32_t value) {
    AddRecord(RecordType(mode), value);
}

void TMetafileCanvas::SetMapping(MappingPart part, CanvasPoint value) {
    // The canvas follows the mapping that its records set up, because Cover needs it for later
    // drawing. Bounds already gathered stay as they are.
    mapping_.Apply({part, value});
    AddRecord(RecordType(part), value);
}

void TMetafileCanvas::RemoveClipRegion() {
    // A region of no bytes that replaces the current one lifts the clipping.
    AddRecord(EmfType::SelectClipRegion, kUnused, kReplaceRegion);
}

void TMetafileCanvas::Use(const DrawingTool& tool) {
    std::optional<ToolInUse>& current = tools_[tool.index()];
    if (current && current->tool == tool) {
        return;
    }
    const std::uint32_t first = 1 + kHandlesPerTool * static_cast<std::uint32_t>(tool.index());
    // The tool at index 1 has handles 3 and 4: its first use takes 3, the next different tool 4,
    // then 3 again.
    const std::uint32_t handle = current && current->handle == first ? first + 1 : first;
    // The new tool is created and selected before the old one is deleted, since an object must not
    // be deleted while it is selected. This is why each kind needs two handles.
    std::visit([&](const auto& described) { Create(handle, described); }, tool);
    AddRecord(EmfType::SelectObject, handle);
    if (current) {
        AddRecord(EmfType::DeleteObject, current->handle);
    }
    current = {tool, handle};
}

void TMetafileCanvas::Create(std::uint32_t handle, const Pen& pen) {
    // Cover reads this width for all later drawing, until another pen is created.
    penWidth_ = pen.width;
    // The format stores the width as a point whose y is ignored, hence the extra field.
    AddRecord(EmfType::CreatePen, handle, pen.style, pen.width, kUnused, pen.colour);
}

void TMetafileCanvas::Create(std::uint32_t handle, const Brush& brush) {
    AddRecord(EmfType::CreateBrush, handle, brush.style, brush.colour, brush.hatch);
}

void TMetafileCanvas::Create(std::uint32_t handle, const LogicalFont& font) {
    // Cutting to one unit less than the field leaves room for a closing zero, which the resize
    // supplies.
    std::u16string name = ToUtf16(font.name).substr(0, kFaceNameLength - 1);
    name.resize(kFaceNameLength);
    BeginRecord(EmfType::CreateFont);
    out_.Write(handle, font.height, kUnused, font.escapement, font.orientation, font.weight, font.italic);
    out_.WriteZeros(kFontDetailsSize);
    out_.Write(name);
    out_.WriteZeros(kExtendedFontFieldsSize);
    EndRecord();
}

void TMetafileCanvas::MoveTo(CanvasPoint point) {
    // Moving draws nothing, so the bounds do not grow; LineTo needs the position as its start.
    position_ = point;
    AddRecord(EmfType::MoveTo, point);
}

void TMetafileCanvas::LineTo(CanvasPoint point) {
    // This must come before position_ changes, since the line starts at the old position.
    Cover(std::array{position_, point});
    position_ = point;
    AddRecord(EmfType::LineTo, point);
}

void TMetafileCanvas::Polyline(std::span<const CanvasPoint> points) {
    AddPointsRecord(EmfType::Polyline16, EmfType::Polyline, points);
}

void TMetafileCanvas::Polygon(std::span<const CanvasPoint> points) {
    AddPointsRecord(EmfType::Polygon16, EmfType::Polygon, points);
}

void TMetafileCanvas::Rectangle(const CanvasRect& box) {
    AddBoxRecord(EmfType::Rectangle, box);
}

void TMetafileCanvas::Ellipse(const CanvasRect& box) {
    AddBoxRecord(EmfType::Ellipse, box);
}

void TMetafileCanvas::RoundRect(const CanvasRect& box, CanvasPoint corner) {
    AddBoxRecord(EmfType::RoundRect, box, corner);
}

void TMetafileCanvas::Arc(const CanvasRect& box, CanvasPoint start, CanvasPoint end) {
    AddBoxRecord(EmfType::Arc, box, start, end);
}

void TMetafileCanvas::Pie(const CanvasRect& box, CanvasPoint start, CanvasPoint end) {
    AddBoxRecord(EmfType::Pie, box, start, end);
}

// The text is not measured: the record leaves the spacing to the font, and its bounds are the reference point.
void TMetafileCanvas::TextOut(CanvasPoint reference, std::u16string_view text) {
    AddRecord(EmfType::TextOut, Cover(std::array{reference}), kCompatibleGraphicsMode, kTextScaleOfOne, kTextScaleOfOne,
              reference, static_cast<std::uint32_t>(text.size()), kTextOffset, kUnused, kEmptyBounds, kUnused, text);
}

Bytes TMetafileCanvas::Finish() && {
    // Added before the header is patched, so that the file size and the record count include it.
    AddRecord(EmfType::EndOfFile, kUnused, kEndPaletteOffset, kEndRecordSize);
    // The header's size field has 32 bits. Sizes and counts narrowed in earlier records need no
    // check of their own, as none can exceed the size of the file.
    if (!std::in_range<std::uint32_t>(out_.Size())) {
        throw MetafileError("The picture is too large for a metafile");
    }
    const CanvasRect bounds = bounds_.value_or(kEmptyBounds);
    std::size_t offset = kBoundsOffset;
    // The order is that of the file: left at offset 8, then top at 12, right at 16 and bottom at
    // 20.
    for (const std::int32_t edge : {bounds.left, bounds.top, bounds.right, bounds.bottom}) {
        out_.Patch(offset, edge);
        offset += sizeof(edge);
    }
    out_.Patch(kFileSizeOffset, static_cast<std::uint32_t>(out_.Size()));
    out_.Patch(kRecordCountOffset, recordCount_);
    return std::move(out_).Take();
}

}  // namespace quorvel
