#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/metafile/canvas.h"
#include "platform/metafile/conversion.h"
#include "platform/metafile/reader.h"

namespace quorvel {
namespace {

/// Draws the records of a 16-bit metafile on a canvas.
class Player {
public:
    explicit Player(TMetafileCanvas& canvas) : canvas_(canvas) {}

    void operator()(const ModeRecord& record) {
        // The window is always stretched over the frame.
        if (record.mode != CanvasMode::Mapping) {
            canvas_.SetMode(record.mode, record.value);
        }
    }
    void operator()(const MappingRecord& record) { canvas_.SetMapping(record.part, record.value); }
    void operator()(const CreateToolRecord& record) { tools_[record.handle] = record.tool; }
    void operator()(const DeleteToolRecord& record) { tools_.erase(record.handle); }
    void operator()(const SelectToolRecord& record) {
        if (const auto found = tools_.find(record.handle); found != tools_.end()) {
            canvas_.Use(found->second);
        }
    }
    void operator()(const MoveToRecord& record) { canvas_.MoveTo(record.point); }
    void operator()(const LineToRecord& record) { canvas_.LineTo(record.point); }
    void operator()(const PolylineRecord& record) { canvas_.Polyline(record.points); }
    void operator()(const PolygonRecord& record) { canvas_.Polygon(record.points); }
    void operator()(const RectangleRecord& record) { canvas_.Rectangle(record.box); }
    void operator()(const EllipseRecord& record) { canvas_.Ellipse(record.box); }
    void operator()(const RoundRectRecord& record) { canvas_.RoundRect(record.box, record.corner); }
    void operator()(const ArcRecord& record) {
        if (record.isPie) {
            canvas_.Pie(record.box, record.start, record.end);
        } else {
            canvas_.Arc(record.box, record.start, record.end);
        }
    }
    void operator()(const TextRecord& record) { canvas_.TextOut(record.reference, record.text); }
    /// The records that the format has not, and those that are not read.
    template <typename Record>
    void operator()(const Record&) {}

private:
    TMetafileCanvas& canvas_;
    std::map<std::uint32_t, DrawingTool> tools_;
};

std::optional<CanvasPoint> FirstWindowExtent(ByteView wmf) {
    std::optional<CanvasPoint> extent;
    ReadWmfRecords(wmf, [&](const MetafileRecord& record) {
        const auto* mapping = std::get_if<MappingRecord>(&record);
        if (!extent && mapping != nullptr && mapping->part == MappingPart::WindowExtent) {
            extent = mapping->value;
        }
    });
    return extent;
}

CanvasPoint PositiveSize(CanvasPoint extent) {
    return {std::max(std::abs(extent.x), 1), std::max(std::abs(extent.y), 1)};
}

CanvasPoint Extent(const CanvasRect& box) {
    return {box.right - box.left, box.bottom - box.top};
}

/// A device on which `pixels` have the size that the placeable header gives; without one, the screen.
ReferenceDevice DeviceFor(CanvasPoint pixels, const std::optional<PlaceableHeader>& placeable) {
    if (!placeable || placeable->unitsPerInch == 0) {
        return {};
    }
    // A device a hundred times the picture has as many millimetres as the picture has frame units.
    const CanvasPoint size = PositiveSize(Extent(placeable->box));
    const double scale = static_cast<double>(kFrameUnitsPerInch) / placeable->unitsPerInch;
    return {.pixels = {pixels.x * kFrameUnitsPerMillimetre, pixels.y * kFrameUnitsPerMillimetre},
            .millimetres = PositiveSize({RoundToCoord(size.x * scale), RoundToCoord(size.y * scale)})};
}

}  // namespace

Bytes WmfToEmf(ByteView wmf) {
    const std::optional<PlaceableHeader> placeable = ReadPlaceableHeader(wmf);
    const CanvasRect box = placeable ? placeable->box : CanvasRect{0, 0, 1, 1};
    const CanvasPoint window = FirstWindowExtent(wmf).value_or(Extent(box));
    // One pixel to the logical unit, so that storing a box costs it as little as can be.
    const CanvasPoint pixels = PositiveSize(window);
    const ReferenceDevice device = DeviceFor(pixels, placeable);

    TMetafileCanvas canvas({.frame = FrameForPixels(pixels, device), .device = device});
    canvas.SetMode(CanvasMode::Mapping, kAnisotropicMapping);
    canvas.SetMapping(MappingPart::ViewportExtent, pixels);
    canvas.SetMapping(MappingPart::WindowOrigin, {box.left, box.top});
    canvas.SetMapping(MappingPart::WindowExtent, window);

    Player player(canvas);
    ReadWmfRecords(wmf, [&](const MetafileRecord& record) { std::visit(player, record); });
    return std::move(canvas).Finish();
}

}  // namespace quorvel
