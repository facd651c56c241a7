// Tracing a bitmap into fills, tracks or regions on a board. A picture without ink places nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "geometry/tracing/bitmap_tracing.h"
#include "host/pcb/primitive.h"
#include "platform/picture/bitmap.h"
#include "transfer/refusals.h"

namespace quorvel {

/// Where the pixels go: each is a square of `scale` mils.
struct PictureFrame {
    TCoordPoint corner;  ///< The picture's lower left corner.
    double scale = 1.0;
};

/// What the objects are added to.
struct GraphicTarget {
    BoardPtr board;
    TV7_Layer layer;
    bool asComponent = false;
    std::string name;  ///< The component's pattern.
};

/// The first of the three switches that is set chooses the objects; without any they are fills.
struct TracingOptions {
    bool useRegions = false;
    bool regionsWithVoids = false;
    bool rectanglesToLines = false;
    /// Merges fills upwards and smooths regions with holes. It has no effect on the other two.
    bool optimise = false;
    TCoord minWidth = 0;  ///< Rows no taller than this stay fills when tracks are asked for.
};

/// The most memory that tracing one picture into regions may take, beside its pixels. A picture of a few pieces can
/// still hold millions of corners and holes, such as a fine mesh, and its regions would hold them all.
inline constexpr std::int64_t kMostTracingBytes = 2'000'000'000;

/// Places the picture in `frame`, or with `fitToX` scaled to the width from its corner to there. Throws PictureError,
/// with nothing placed, when that leaves it no size or takes it beyond the board's coordinates, and when it would make
/// more than kMostPictureObjects objects or take more than kMostTracingBytes to trace. False, with nothing placed, for
/// a picture without ink.
bool PlaceGraphicFromBitMap(const GraphicTarget& target, const TBitmap& bitmap, const TracingOptions& options,
                            PictureFrame frame, std::optional<TCoord> fitToX = std::nullopt);

// The four kinds of objects. A component of regions is located at the frame's corner, any other at the lower left
// corner of its objects.

void CreateGraphicUsingRectangles(const GraphicTarget& target, const TBitmap& bitmap, const PictureFrame& frame,
                                  RowMerging merging);
/// A track for each run of ink in a row, or a fill when the rows are no taller than `minWidth`.
void CreateGraphicUsingLines(const GraphicTarget& target, const TBitmap& bitmap, const PictureFrame& frame,
                             double minWidth);
/// A solid region for each boundary of the ink, those of its holes included.
void CreateGraphicUsingRegions(const GraphicTarget& target, const TBitmap& bitmap, const PictureFrame& frame);
/// A region with its holes for each connected piece of ink.
void CreateGraphicWithVoidsUsingRegions(const GraphicTarget& target, const TBitmap& bitmap, const PictureFrame& frame,
                                        bool smooth);

// Their steps.

/// Rectangles that cover the ink, in board coordinates.
TBoardOutlineObjectList GraphicToRectangles(const TBitmap& bitmap, const PictureFrame& frame, RowMerging merging);
/// Places rectangles as fills and lines as tracks.
void GraphicToPcb(const GraphicTarget& target, TBoardOutlineObjectList list);

/// The boundaries of the ink in editor units from the picture's corner, as lines of 1 mil. The first is given `name`.
TShapeList BitMapToListsUsingPolygonClipper(const TBitmap& bitmap, const std::string& name, double scale);
/// Tracing into a single list is not offered: this does nothing and says so.
constexpr bool BitMapToListUsingPolygonClipper() {
    return false;
}

}  // namespace quorvel
