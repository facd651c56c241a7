// Logical units and device pixels, and the way an enhanced metafile stores the box of a figure.
#pragma once

#include <cstdint>

#include "platform/metafile/records.h"

namespace quorvel {

/// Logical units to a device pixel, cut to a whole number; 0 for a viewport without width.
std::int64_t ExtentRatio(std::int32_t windowWidth, std::int32_t viewportWidth);

/// The box as it is stored: the right and bottom edges lie inside the figure by the extent ratio.
CanvasRect StoredBox(const CanvasRect& figure, std::int64_t extentRatio);

/// Edges as reals, since they may not fit 32 bits.
struct FigureBox {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

/// The edges that StoredBox was given, though perhaps in another order.
FigureBox RestoredBox(const CanvasRect& stored, std::int64_t extentRatio);

/// The top edge of this stored box has the lower y. A box smaller than a pixel does not count: storing it
/// exchanges the edges on both axes.
bool HasTopAtLowerY(const CanvasRect& stored);

/// The mapping of one axis.
struct AxisMapping {
    double windowOrigin = 0.0;
    double windowExtent = 1.0;
    double viewportOrigin = 0.0;
    double viewportExtent = 1.0;

    /// 1 while either extent is 0.
    double PixelsPerUnit() const;
    double ToDevice(double logical) const { return (logical - windowOrigin) * PixelsPerUnit() + viewportOrigin; }
    double ToLogical(double device) const { return (device - viewportOrigin) / PixelsPerUnit() + windowOrigin; }
};

/// The mapping that a run of mapping records has set up.
struct Mapping {
    AxisMapping x;
    AxisMapping y;

    void Apply(const MappingRecord& record);
    std::int64_t ExtentRatio() const;
};

/// The nearest 32-bit integer, or the end of that range.
std::int32_t ClampedToInt32(double value);

}  // namespace quorvel
