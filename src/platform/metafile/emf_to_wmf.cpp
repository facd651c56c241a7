/*
 * Rewrites an enhanced metafile as a 16-bit one by passing its decoded records to a WmfWriter,
 * which writes the matching records at once. The writer keeps the source's mapping, arc direction
 * and tool handles as state, since the output expresses them differently: as a window, as swapped
 * arc ends and as renumbered objects. Sizes and counts known only later are left as zeros and
 * patched. EmfToWmf converts at full size first and, when a length went beyond 16 bits, converts
 * again with a divisor taken from the largest one met.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "base/text/text.h"
#include "platform/metafile/byte_stream.h"
#include "platform/metafile/conversion.h"
#include "platform/metafile/formats.h"
#include "platform/metafile/handle_table.h"
#include "platform/metafile/mapping.h"
#include "platform/metafile/polygon_split.h"
#include "platform/metafile/reader.h"

namespace quorvel {
namespace {

// Used for both signs, so the range is -32767 to 32767 and -32768 is not written as a coordinate.
constexpr double kLargestShort = std::numeric_limits<std::int16_t>::max();
/// The points that one record can hold.
constexpr std::size_t kMostPoints = std::numeric_limits<std::int16_t>::max();
constexpr std::uint16_t kVersion = 0x0300;
constexpr std::uint16_t kUnused = 0;

// Fields of the header that are known only at the end.
constexpr std::size_t kFileWordsOffset = kPlaceableHeaderSize + 6;
constexpr std::size_t kObjectCountOffset = kPlaceableHeaderSize + 10;
constexpr std::size_t kMostRecordWordsOffset = kPlaceableHeaderSize + 12;

/// A count or a handle as the format stores it.
std::int16_t ShortCount(std::size_t count) {
    // Counts and handles cannot be scaled or clamped as lengths are: 32768 would turn into a
    // negative number and the record would be misread, so the conversion stops instead.
    if (!std::in_range<std::int16_t>(count)) {
        throw MetafileError("The picture has more points or objects than a 16-bit metafile can hold");
    }
    return static_cast<std::int16_t>(count);
}

/// The pens and brushes that an enhanced metafile selects without creating them.
std::optional<DrawingTool> StockTool(std::uint32_t handle) {
    constexpr std::uint32_t kFirstStockHandle = 0x80000000;
    constexpr TColor kWhite = 0xFFFFFF;
    constexpr TColor kLightGrey = 0xC0C0C0;
    constexpr TColor kGrey = 0x808080;
    constexpr TColor kDarkGrey = 0x404040;
    constexpr TColor kBlack = 0;
    // The position is the handle less 0x80000000, so the order is fixed: 0x80000005 gives the
    // hollow brush and 0x80000007 the black pen. Stock handles past the ninth entry, the fonts
    // among them, give nothing.
    static const std::vector<DrawingTool> tools{
        Brush{.colour = kWhite},    Brush{.colour = kLightGrey}, Brush{.colour = kGrey},
        Brush{.colour = kDarkGrey}, Brush{.colour = kBlack},     Brush{.style = Brush::kHollow},
        Pen{.colour = kWhite},      Pen{.colour = kBlack},       Pen{.style = Pen::kInvisible}};
    if (handle < kFirstStockHandle || handle - kFirstStockHandle >= tools.size()) {
        return std::nullopt;
    }
    return tools[handle - kFirstStockHandle];
}

// Must be the first thing written to `out`, because the checksum runs over all that `out` holds.
void WritePlaceableHeader(ByteWriter& out, const CanvasRect& frame) {
    const double width = std::abs(static_cast<double>(frame.right) - frame.left) / kFrameUnitsPerInch;
    const double height = std::abs(static_cast<double>(frame.bottom) - frame.top) / kFrameUnitsPerInch;
    // At least one inch, so an empty frame does not lead to a division by zero.
    const double longerSide = std::max({width, height, 1.0});
    // Takes the finest unit with which the longer side still fits 16 bits, but none finer than the
    // frame's own. For a side of 20 inches that is floor(32767 / 20) = 1638, and 20 * 1638 = 32760
    // fits.
    const double unitsPerInch = std::clamp<double>(std::floor(kLargestShort / longerSide), 1.0, kFrameUnitsPerInch);
    const auto units = [&](double inches) {
        return static_cast<std::int16_t>(RoundHalfEven(std::min(inches * unitsPerInch, kLargestShort)));
    };
    out.Write(kPlaceableKey, kUnused, std::int16_t{0}, std::int16_t{0}, units(width), units(height),
              static_cast<std::uint16_t>(unitsPerInch), kUnused, kUnused);

    std::uint16_t checksum = 0;
    // XORs the 16-bit words written so far. The sum itself is appended after the loop, so it is
    // not part of what it covers.
    for (ByteReader words(out.View()); words.Left() > 0;) {
        checksum ^= words.U16();
    }
    out.Write(checksum);
}

/// Writes the records of an enhanced metafile as those of a 16-bit one, with every length divided by `shrink`.
class WmfWriter {
public:
    // Keeps a reference to `header`, which must outlive the writer.
    WmfWriter(const EmfHeader& header, double shrink, std::size_t expectedSize) : header_(header), shrink_(shrink) {
        out_.Reserve(expectedSize);
        WritePlaceableHeader(out_, header.frame);
        out_.Write(kWmfInMemory, kWmfHeaderWords, kVersion);
        out_.WriteZeros(kPlaceableHeaderSize + kWmfHeaderWords * kWmfWordSize - out_.Size());  // for Finish
        // The one mapping mode the output ever gets. In it the window's extent sets the scale, so
        // the source's modes and viewports can be folded into the window records that UpdateWindow
        // writes.
        AddRecord(WmfType::SetMapMode, static_cast<std::uint16_t>(kAnisotropicMapping));
    }

    /// The largest coordinate or length met, before it was divided and clamped to 16 bits.
    double Reach() const { return reach_; }

    // Call once, after the last record, since it moves the buffer out. UpdateWindow comes first so
    // that a picture without figures has a window too, and the sizes are patched after the end
    // record so that they include it.
    Bytes Finish() {
        UpdateWindow();
        AddRecord(WmfType::EndOfFile);
        out_.Patch(kFileWordsOffset, static_cast<std::uint32_t>((out_.Size() - kPlaceableHeaderSize) / kWmfWordSize));
        out_.Patch(kObjectCountOffset, ShortCount(table_.Size()));
        out_.Patch(kMostRecordWordsOffset, mostRecordWords_);
        return std::move(out_).Take();
    }

    // Mapping mode and arc direction produce no record here; they change how later figures are
    // written. A colour needs all 32 bits, the other modes are cut to 16.
    void operator()(const ModeRecord& record) {
        const auto value = static_cast<std::uint16_t>(record.value);
        switch (record.mode) {
        case CanvasMode::Mapping:
            usesExtents_ = record.value == kIsotropicMapping || record.value == kAnisotropicMapping;
            windowIsStale_ = true;
            break;
        case CanvasMode::ArcDirection: clockwise_ = record.value == kClockwiseArcs; break;
        case CanvasMode::Background: AddRecord(WmfType::SetBackgroundMode, value); break;
        case CanvasMode::PolygonFill: AddRecord(WmfType::SetPolygonFillMode, value); break;
        case CanvasMode::TextAlignment: AddRecord(WmfType::SetTextAlign, value); break;
        case CanvasMode::TextColour: AddRecord(WmfType::SetTextColour, record.value); break;
        }
    }

    // Only notes the change. Several in a row, such as origin and extent of window and viewport,
    // thus cost one pair of window records at the next figure.
    void operator()(const MappingRecord& record) {
        mapping_.Apply(record);
        windowIsStale_ = true;
    }

    // Deletes a tool that still holds this handle first, so its slot is given back. The creation
    // records written carry no handle: a player puts the new object into the lowest free slot of
    // its table, and table_ has to follow it with one Allocate for each creation.
    void operator()(const CreateToolRecord& record) {
        (*this)(DeleteToolRecord{record.handle});
        std::visit([this](const auto& tool) { Create(tool); }, record.tool);
        handles_[record.handle] = table_.Allocate();
    }

    // A stock tool is created when first selected and then kept in handles_ under its stock
    // handle, so selecting 0x80000005 twice writes one creation and two selections. A handle that
    // is neither stock nor created is ignored.
    void operator()(const SelectToolRecord& record) {
        if (const auto stock = StockTool(record.handle); stock && !handles_.contains(record.handle)) {
            (*this)(CreateToolRecord{record.handle, *stock});
        }
        if (const auto found = handles_.find(record.handle); found != handles_.end()) {
            AddRecord(WmfType::SelectObject, ShortCount(found->second));
        }
    }

    // Extracting an absent handle gives an empty node, so deleting twice, or deleting an unknown
    // tool, writes nothing and frees no slot.
    void operator()(const DeleteToolRecord& record) {
        if (const auto entry = handles_.extract(record.handle)) {
            table_.Free(entry.mapped());
            AddRecord(WmfType::DeleteObject, ShortCount(entry.mapped()));
        }
    }

    void operator()(const MoveToRecord& record) { AddFigure(WmfType::MoveTo, record.point); }
    void operator()(const LineToRecord& record) { AddFigure(WmfType::LineTo, record.point); }
    // Longer figures are drawn in pieces with the same tools.
    void operator()(const PolylineRecord& record) {
        for (const PointRun& run : SplitPolyline(record.points, kMostPoints)) {
            AddFigure(WmfType::Polyline, run);
        }
    }

    void operator()(const PolygonRecord& record) {
        for (const PointRun& piece : SplitPolygon(record.points, kMostPoints)) {
            AddFigure(WmfType::Polygon, piece);
        }
    }
    void operator()(const RectangleRecord& record) { AddFigure(WmfType::Rectangle, record.box); }
    void operator()(const EllipseRecord& record) { AddFigure(WmfType::Ellipse, record.box); }
    void operator()(const RoundRectRecord& record) { AddFigure(WmfType::RoundRect, record.corner, record.box); }

    // The format knows only counter-clockwise arcs.
    void operator()(const ArcRecord& record) {
        // The end is written before the start, as arguments run backwards. A clockwise arc from
        // start to end has the same outline as a counter-clockwise one from end to start, so the
        // two points change places for it.
        AddFigure(record.isPie ? WmfType::Pie : WmfType::Arc, clockwise_ ? record.start : record.end,
                  clockwise_ ? record.end : record.start, record.box);
    }

    void operator()(const TextRecord& record) { AddFigure(WmfType::TextOut, record.text, record.reference); }

    /// Curves, paths, states and the records that are not read are not carried.
    template <typename Record>
    void operator()(const Record&) {}

private:
    // Records the length before dividing and clamping, so a first pass that clamps still learns
    // the true reach. With a shrink of 1, 65534 is written as 32767 but noted as 65534; with a
    // shrink of 2 it becomes 32767 without clamping.
    std::int16_t Short(double length) {
        reach_ = std::max(reach_, std::abs(length));
        return static_cast<std::int16_t>(RoundHalfEven(std::clamp(length / shrink_, -kLargestShort, kLargestShort)));
    }

    // The zero holds the place of the size until EndRecord. There is one recordStart_, so a record
    // must be ended before another begins.
    void BeginRecord(WmfType type) {
        recordStart_ = out_.Size();
        out_.Write(std::uint32_t{0}, static_cast<std::uint16_t>(type));
    }

    void EndRecord() {
        // The size is in 16-bit words and includes itself and the type: a MoveTo has 4 + 2 + 4
        // bytes, so 5 words. The division needs an even number of bytes, which is why text is
        // padded.
        const auto words = static_cast<std::uint32_t>((out_.Size() - recordStart_) / kWmfWordSize);
        out_.Patch(recordStart_, words);
        mostRecordWords_ = std::max(mostRecordWords_, words);
    }

    template <typename... Fields>
    void AddRecord(WmfType type, const Fields&... fields) {
        BeginRecord(type);
        out_.Write(fields...);
        EndRecord();
    }

    /// The format holds a figure's arguments from the last to the first; pass them in that order.
    template <typename... Arguments>
    void AddFigure(WmfType type, const Arguments&... arguments) {
        // Has to precede BeginRecord, as it may write records of its own, and the figure's
        // coordinates count in the window it sets.
        UpdateWindow();
        BeginRecord(type);
        (WriteArgument(arguments), ...);
        EndRecord();
    }

    void WriteArgument(CanvasPoint point) { out_.Write(Short(point.y), Short(point.x)); }

    void WriteArgument(const CanvasRect& stored) {
        // The ratio is that of the mapping in force at this figure, so the same stored box can
        // come out differently after a mapping change.
        const FigureBox box = RestoredBox(stored, CurrentMapping().ExtentRatio());
        out_.Write(Short(box.bottom), Short(box.right), Short(box.top), Short(box.left));
    }

    void WriteArgument(const std::vector<CanvasPoint>& points) {
        // Unlike a single point, the points of a list are stored x first, and in their natural
        // order. The figures were split to at most kMostPoints, which ShortCount accepts.
        out_.Write(ShortCount(points.size()));
        for (const CanvasPoint point : points) {
            out_.Write(Short(point.x), Short(point.y));
        }
    }

    void WriteArgument(const std::u16string& text) {
        // The count is in UTF-16 units, so the conversion must give one byte for each. Five
        // characters take 2 + 5 bytes and one of padding.
        out_.Write(ShortCount(text.size()), ToWesternCodePage(text));
        out_.PadToMultipleOf(kWmfWordSize);
    }

    void Create(const Pen& pen) {
        // The width is a length like any other: it shrinks with the picture and counts towards
        // reach_. A width of 1 at a shrink of 2 rounds to 0, which is drawn as a pen one pixel
        // wide.
        AddRecord(WmfType::CreatePen, static_cast<std::uint16_t>(pen.style), Short(pen.width), kUnused, pen.colour);
    }

    void Create(const Brush& brush) {
        AddRecord(WmfType::CreateBrush, static_cast<std::uint16_t>(brush.style), brush.colour,
                  static_cast<std::uint16_t>(brush.hatch));
    }

    void Create(const LogicalFont& font) {
        // Cut one short of the field, so that the resize leaves a closing zero even after a long
        // name.
        Bytes name = ToWesternCodePage(ToUtf16(font.name).substr(0, kFaceNameLength - 1));
        name.resize(kFaceNameLength);
        // Only the height is scaled; angles and weight are not lengths. The width of 0 leaves the
        // letters their natural proportions.
        AddRecord(WmfType::CreateFont, Short(font.height), kUnused, static_cast<std::int16_t>(font.escapement),
                  static_cast<std::int16_t>(font.orientation), static_cast<std::int16_t>(font.weight), font.italic,
                  Bytes(kFontDetailsSize), name);
    }

    Mapping CurrentMapping() const {
        Mapping mapping = mapping_;
        // Extents take effect only in the two modes that use them. They are overridden in a copy,
        // so extents set before such a mode is chosen are still in mapping_ when it comes.
        if (!usesExtents_) {
            mapping.Apply({MappingPart::WindowExtent, {1, 1}});
            mapping.Apply({MappingPart::ViewportExtent, {1, 1}});
        }
        return mapping;
    }

    /// Sets the window to the logical rectangle that the current mapping puts on the frame.
    void UpdateWindow() {
        if (!std::exchange(windowIsStale_, false)) {
            return;
        }
        // Converts a frame edge to device pixels: 100 mm on a device of 1920 pixels and 480 mm is
        // pixel 400. The lower limit of 1 keeps a device of no size from dividing by zero.
        const auto pixels = [](double frameUnits, double devicePixels, double millimetres) {
            return frameUnits * devicePixels / (std::max(millimetres, 1.0) * kFrameUnitsPerMillimetre);
        };
        const Mapping mapping = CurrentMapping();
        const auto& [frame, device, creator, description] = header_;
        const double left = mapping.x.ToLogical(pixels(frame.left, device.pixels.x, device.millimetres.x));
        const double right = mapping.x.ToLogical(pixels(frame.right, device.pixels.x, device.millimetres.x));
        const double top = mapping.y.ToLogical(pixels(frame.top, device.pixels.y, device.millimetres.y));
        const double bottom = mapping.y.ToLogical(pixels(frame.bottom, device.pixels.y, device.millimetres.y));
        // Both records hold y before x. The extent keeps its sign, so a mapping that runs an axis
        // backwards gives a negative one.
        AddRecord(WmfType::SetWindowOrigin, Short(top), Short(left));
        AddRecord(WmfType::SetWindowExtent, Short(bottom - top), Short(right - left));
    }

    const EmfHeader& header_;
    double shrink_;
    double reach_ = 0.0;

    ByteWriter out_;
    std::size_t recordStart_ = 0;
    std::uint32_t mostRecordWords_ = 0;
    HandleTable table_;
    std::map<std::uint32_t, std::uint32_t> handles_;  // those read to those written

    Mapping mapping_;
    bool usesExtents_ = false;
    // Starts stale so that the first figure, or Finish, writes a window even if the source sets no
    // mapping.
    bool windowIsStale_ = true;
    bool clockwise_ = false;
};

struct Conversion {
    Bytes wmf;
    double reach = 0.0;
};

Conversion Convert(ByteView emf, double shrink) {
    const EmfHeader header = ReadEmfHeader(emf);
    WmfWriter writer(header, shrink, emf.size());
    ReadEmfRecords(emf, [&](const MetafileRecord& record) { std::visit(writer, record); });
    // Braces evaluate left to right, and the order matters: Finish may still write a window, whose
    // lengths count towards the reach.
    return {writer.Finish(), writer.Reach()};
}

}  // namespace

Bytes EmfToWmf(ByteView emf) {
    Conversion full = Convert(emf, 1.0);
    // A reach of 65534 gives a divisor of 2, which brings that length to 32767 and halves all
    // others with it. The second pass meets the same lengths, so its reach needs no look.
    return full.reach <= kLargestShort ? std::move(full.wmf) : Convert(emf, full.reach / kLargestShort).wmf;
}

}  // namespace quorvel
