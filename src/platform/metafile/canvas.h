// A canvas that records what is drawn on it as an enhanced metafile.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "base/files.h"
#include "platform/metafile/byte_stream.h"
#include "platform/metafile/formats.h"
#include "platform/metafile/mapping.h"
#include "platform/metafile/records.h"

namespace quorvel {

/// The frame of a picture of so many pixels of `device`.
CanvasRect FrameForPixels(CanvasPoint pixels, const ReferenceDevice& device = {});

/// Whether a record with 16-bit coordinates can hold these points.
bool FitShortPoints(std::span<const CanvasPoint> points);

/// Coordinates are logical units. A box is given by the figure's own edges, in any order.
class TMetafileCanvas {
public:
    explicit TMetafileCanvas(const EmfHeader& header);

    void SetMode(CanvasMode mode, std::uint32_t value);
    void SetMapping(MappingPart part, CanvasPoint value);
    void RemoveClipRegion();

    /// Makes `tool` the current pen, brush or font. Each change creates it anew, so a reader that follows
    /// creations and not selections sees the right one.
    void Use(const DrawingTool& tool);

    void MoveTo(CanvasPoint point);
    void LineTo(CanvasPoint point);
    void Polyline(std::span<const CanvasPoint> points);
    void Polygon(std::span<const CanvasPoint> points);
    void Rectangle(const CanvasRect& box);
    void Ellipse(const CanvasRect& box);
    void RoundRect(const CanvasRect& box, CanvasPoint corner);
    void Arc(const CanvasRect& box, CanvasPoint start, CanvasPoint end);
    void Pie(const CanvasRect& box, CanvasPoint start, CanvasPoint end);
    void TextOut(CanvasPoint reference, std::u16string_view text);

    /// Ends the recording and gives the metafile. Throws MetafileError when it is too large for the format.
    Bytes Finish() &&;

private:
    struct ToolInUse {
        DrawingTool tool;
        std::uint32_t handle = 0;
    };

    void BeginRecord(EmfType type);
    void EndRecord();
    template <typename... Fields>
    void AddRecord(EmfType type, const Fields&... fields);
    template <typename... Fields>
    void AddBoxRecord(EmfType type, const CanvasRect& box, const Fields&... fields);
    void AddPointsRecord(EmfType shortType, EmfType longType, std::span<const CanvasPoint> points);

    void Create(std::uint32_t handle, const Pen& pen);
    void Create(std::uint32_t handle, const Brush& brush);
    void Create(std::uint32_t handle, const LogicalFont& font);

    /// The pixels that the current pen may touch within the points' extent, which are added to the picture's bounds.
    CanvasRect Cover(std::span<const CanvasPoint> points);

    ByteWriter out_;
    std::size_t recordStart_ = 0;
    std::uint32_t recordCount_ = 0;
    Mapping mapping_;
    std::optional<CanvasRect> bounds_;
    CanvasPoint position_;
    std::int32_t penWidth_ = 0;
    std::array<std::optional<ToolInUse>, std::variant_size_v<DrawingTool>> tools_;
};

}  // namespace quorvel
