// Pictures into rectangles, and rectangles into shapes. One pixel is one unit; y grows upwards from the bottom edge.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geometry/list/outline_list.h"
#include "geometry/report_sink.h"
#include "geometry/tracing/rectangle_union.h"

namespace quorvel {

/// A picture of one byte a pixel, held by someone else. A pixel is ink unless its colour is exactly white.
struct PixelView {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> pixels;  ///< Indexes into `palette`: the top row first, rows not padded.
    std::span<const TColor> palette;       ///< An index beyond it counts as black.
};

/// Whether the pixel with its lower left corner at (x, y) is ink. Outside the picture there is none.
bool IsInk(const PixelView& picture, int x, int y);
/// Whether any pixel is ink.
bool HasInk(const PixelView& picture);

enum class RowMerging {
    None,      ///< One rectangle for each run of ink in a row.
    EqualRuns  ///< Runs with the same ends in consecutive rows become one taller rectangle.
};

/// How many rectangles BitMapToList makes, counted row by row without making them.
std::int64_t CountInkRectangles(const PixelView& picture, RowMerging merging);
/// How many pieces of ink the picture holds, pixels that share an edge being one piece: the regions that TracedRegions
/// makes, and the outer boundaries that BitMapListToShapes finds. Takes four bytes for each run of ink in a
/// row that touches one below it.
std::int64_t CountInkPieces(const PixelView& picture);
/// How many boundaries the ink has, those of its holes included: the shapes that BitMapListToShapes makes of the
/// rectangles of BitMapToList. Takes what CountInkPieces does.
std::int64_t CountInkRings(const PixelView& picture);

/// Appends rectangles that cover the ink, from the bottom row up, each labelled with its lowest row. `list` gets the
/// properties of a new list. True when it is not empty afterwards.
bool BitMapToList(const PixelView& picture, RowMerging merging, TBoardOutlineObjectList& list);

/// Puts one list per row in front of `rows`, the bottom row first, with one rectangle per ink pixel. True when `rows`
/// is not empty afterwards.
bool BitmapRowsToList(const PixelView& picture, TShapeList& rows);

/// Appends a rectangle from `start.y` up for each pure black pixel of `row`, counted from the top. That of pixel 0
/// has its left edge at `start.x`. True when `list` is not empty afterwards.
bool BitmapRowToList(const PixelView& picture, int row, Point start, TBoardOutlineObjectList& list);

/// Merges each rectangle that starts where the one before it ends. False, with nothing changed, for an empty row
/// and one that holds anything but rectangles.
bool OptimiseBitmapRow(TBoardOutlineObjectList& row);
void OptimiseBitmapRowLists(TShapeList& rows);

/// Grows one rectangle upwards over those with the same left and right edge in the rows above, and removes them.
void MergeWithRectanglesAbove(TShapeList& rows, int startRow, int position);
/// MergeWithRectanglesAbove for every rectangle, from the bottom row up.
void OptimiseBitmapVertically(TShapeList& rows);

/// Unites the elements into `shapes`, as ElementsToShapesExt does. Its tolerances are editor units, so scale a traced
/// picture first. Upright rectangles are traced directly, in near-linear time: each boundary is a simple ring without
/// collinear vertices, and pixels that touch only at a corner are not joined there.
bool BitMapListToShapes(TBoardOutlineObjectList rectangles, TShapeList& shapes, ReportSink& sink);

/// Appends the union of the elements' outlines in their own directions, or on failure the outlines themselves.
bool BitMapListToShapesExt(const TBoardOutlineObjectList& rectangles, TShapeList& shapes, ReportSink& sink);

/// The regions that BitMapToList, BitMapListToShapes and GroupShapesWithHoles find, in the same order, but in pixels
/// and made one at a time: a large picture then never exists as elements all at once. It also knows each region's
/// holes before any smoothing, which can push two neighbours into each other so that one would pass for a hole.
class TracedRegions {
public:
    explicit TracedRegions(const PixelView& picture);

    int Count() const { return outerRings_.Count(); }

    /// The outer shape, then its holes.
    TShapeList Region(int index) const;

private:
    RectangleUnion ink_;
    List<int> outerRings_;
    std::vector<int> nextHole_;  ///< For each ring, the one that follows it in its region.
};

}  // namespace quorvel
