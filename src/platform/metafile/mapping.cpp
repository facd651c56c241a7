/*
 * Converts between the box of a figure and the box that an enhanced metafile stores, and keeps the
 * window and viewport of both axes. StoredBox and RestoredBox must be given the same extent ratio,
 * which Mapping::ExtentRatio works out. HasTopAtLowerY tells both which way the bottom edge moves.
 */
#include "platform/metafile/mapping.h"

#include <algorithm>
#include <limits>

namespace quorvel {

std::int64_t ExtentRatio(std::int32_t windowWidth, std::int32_t viewportWidth) {
    return viewportWidth == 0 ? 0 : std::int64_t{windowWidth} / viewportWidth;
}

CanvasRect StoredBox(const CanvasRect& figure, std::int64_t extentRatio) {
    const auto inset = static_cast<double>(extentRatio);
    const auto [left, right] = std::minmax(figure.left, figure.right);
    const CanvasRect topLow{left, figure.top, ClampedToInt32(right - inset), ClampedToInt32(figure.bottom - inset)};
    if (HasTopAtLowerY(topLow)) {
        return topLow;
    }
    const auto [low, high] = std::minmax(figure.top, figure.bottom);
    // At ratio 10, a y-up figure with top 500 and bottom 100 gets a stored bottom of 110, which
    // RestoredBox takes back to 100.
    return {left, high, topLow.right, ClampedToInt32(low + inset)};
}

FigureBox RestoredBox(const CanvasRect& stored, std::int64_t extentRatio) {
    const auto inset = static_cast<double>(extentRatio);
    return {.left = static_cast<double>(stored.left),
            .top = static_cast<double>(stored.top),
            .right = stored.right + inset,
            .bottom = HasTopAtLowerY(stored) ? stored.bottom + inset : stored.bottom - inset};
}

bool HasTopAtLowerY(const CanvasRect& stored) {
    // The width counts too: at ratio 10, a 5 by 5 box at the origin is stored as 0, 5, -5, 10,
    // with its top below its bottom although the edges were exchanged.
    return stored.top < stored.bottom && stored.left < stored.right;
}

double AxisMapping::PixelsPerUnit() const {
    // ToLogical divides by this, so it must not be 0.
    return windowExtent == 0.0 || viewportExtent == 0.0 ? 1.0 : viewportExtent / windowExtent;
}

void Mapping::Apply(const MappingRecord& record) {
    const auto set = [&](double AxisMapping::*part) {
        x.*part = record.value.x;
        y.*part = record.value.y;
    };
    switch (record.part) {
    case MappingPart::WindowOrigin: return set(&AxisMapping::windowOrigin);
    case MappingPart::WindowExtent: return set(&AxisMapping::windowExtent);
    case MappingPart::ViewportOrigin: return set(&AxisMapping::viewportOrigin);
    case MappingPart::ViewportExtent: return set(&AxisMapping::viewportExtent);
    }
}

std::int64_t Mapping::ExtentRatio() const {
    // The member hides the free function, hence the qualified name.
    return quorvel::ExtentRatio(RoundToCoord(x.windowExtent), RoundToCoord(x.viewportExtent));
}

std::int32_t ClampedToInt32(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    return RoundToCoord(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace quorvel
