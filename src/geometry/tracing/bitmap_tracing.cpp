#include "geometry/tracing/bitmap_tracing.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "geometry/assembly/loops.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/element_shapes.h"
#include "geometry/list/contents.h"
#include "geometry/list/deletion.h"
#include "geometry/list/moving.h"
#include "geometry/shapes/adders.h"
#include "geometry/shapes/track_polygons.h"

namespace quorvel {
namespace {

constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;

TColor ColourOf(const PixelView& picture, std::size_t pixel) {
    return pixel < picture.palette.size() ? picture.palette[pixel] : kBlack;
}

std::span<const std::uint8_t> RowFromTop(const PixelView& picture, int row) {
    const auto width = static_cast<std::size_t>(picture.width);
    if (row < 0 || row >= picture.height || picture.width < 0 || (row + 1) * width > picture.pixels.size()) {
        ThrowIndexError(row);
    }
    return picture.pixels.subspan(row * width, width);
}

/// Ink from the left edge of one pixel to the left edge of another, over one or more rows.
struct Block {
    int left;
    int right;
    int bottom;
    int top;
};

/// Whether each of the 256 pixel values is ink.
std::array<bool, 256> InkTable(const PixelView& picture) {
    std::array<bool, 256> isInk{};
    for (std::size_t pixel = 0; pixel < isInk.size(); ++pixel) {
        isInk[pixel] = ColourOf(picture, pixel) != kWhite;
    }
    return isInk;
}

/// Calls `take(run)` for each run of ink from the bottom row up, each row from left to right.
template <typename Take>
void ForEachRun(const PixelView& picture, Take take) {
    const std::array<bool, 256> isInk = InkTable(picture);
    const auto ink = [&](std::uint8_t pixel) { return isInk[pixel]; };
    for (int y = 0; y < picture.height; ++y) {
        const auto row = RowFromTop(picture, picture.height - 1 - y);
        auto left = std::find_if(row.begin(), row.end(), ink);
        while (left != row.end()) {
            const auto right = std::find_if_not(left, row.end(), ink);
            take(Block{static_cast<int>(left - row.begin()), static_cast<int>(right - row.begin()), y, y + 1});
            left = std::find_if(right, row.end(), ink);
        }
    }
}

std::vector<Block> FindRuns(const PixelView& picture) {
    std::vector<Block> runs;
    ForEachRun(picture, [&](const Block& run) { runs.push_back(run); });
    return runs;
}

/// A run of ink, and the block that it belongs to: the runs with the same ends in consecutive rows make one block, and
/// the blocks are numbered in the order of their lowest runs.
struct RunOfBlock {
    Block run;
    std::int64_t block = 0;
};

/// Calls `take(run)` for each run, in the order of ForEachRun. Gives the number of blocks. Takes memory for one row.
template <typename Take>
std::int64_t ForEachRunOfBlock(const PixelView& picture, Take take) {
    // The latest run with each left edge; a run continues its block when it lies right on top of it.
    std::vector<RunOfBlock> latestWithLeftEdge(std::max(picture.width, 0), {.run = {}, .block = kNotFound});
    std::int64_t blocks = 0;
    ForEachRun(picture, [&](const Block& run) {
        RunOfBlock& latest = latestWithLeftEdge[run.left];
        const bool continues =
            latest.block != kNotFound && latest.run.top == run.bottom && latest.run.right == run.right;
        latest = {run, continues ? latest.block : blocks++};
        take(latest);
    });
    return blocks;
}

/// The blocks, each as tall as its runs together. The runs of a block are straight edges of one outline, so they are
/// merged as the picture is read: a picture of tall stripes then costs what one of wide stripes does.
std::vector<Block> FindBlocks(const PixelView& picture) {
    std::vector<Block> blocks;
    ForEachRunOfBlock(picture, [&](const RunOfBlock& run) {
        if (run.block == std::ssize(blocks)) {
            blocks.push_back(run.run);
        } else {
            blocks[run.block].top = run.run.top;
        }
    });
    return blocks;
}

/// Calls `pair(below, run)` for each run and each run of the row below that it shares an edge with, and
/// `corner(below, run)` for each that it touches only at a corner. Gives the number of blocks.
template <typename Pair, typename Corner = decltype([](const RunOfBlock&, const RunOfBlock&) {})>
std::int64_t ForEachRunOnRunBelow(const PixelView& picture, Pair pair, Corner corner = {}) {
    std::vector<RunOfBlock> below;
    std::vector<RunOfBlock> current;
    std::size_t next = 0;  // The first run below that can still touch the current run.
    const std::int64_t blocks = ForEachRunOfBlock(picture, [&](const RunOfBlock& run) {
        if (!current.empty() && current.back().run.bottom != run.run.bottom) {
            below = current.back().run.bottom + 1 == run.run.bottom ? std::move(current) : decltype(below){};
            current.clear();
            next = 0;
        }
        while (next < below.size() && below[next].run.right <= run.run.left) {
            if (below[next].run.right == run.run.left) {
                corner(below[next], run);
            }
            ++next;
        }
        std::size_t i = next;
        for (; i < below.size() && below[i].run.left < run.run.right; ++i) {
            pair(below[i], run);
        }
        if (i < below.size() && below[i].run.left == run.run.right) {
            corner(below[i], run);
        }
        // The last run below that reaches past this one can touch the next run too.
        while (next < below.size() && below[next].run.right <= run.run.right) {
            ++next;
        }
        current.push_back(run);
    });
    return blocks;
}

/// The first block of a piece, with paths halved on the way.
std::uint32_t FindPiece(std::vector<std::uint32_t>& parent, std::uint32_t block) {
    while (parent[block] != block) {
        parent[block] = parent[parent[block]];
        block = parent[block];
    }
    return block;
}

Box BoxOf(const Block& block) {
    return {static_cast<double>(block.left), static_cast<double>(block.bottom), static_cast<double>(block.right),
            static_cast<double>(block.top)};
}

std::vector<Box> BoxesOf(const std::vector<Block>& blocks) {
    std::vector<Box> boxes(blocks.size());
    std::ranges::transform(blocks, boxes.begin(), BoxOf);
    return boxes;
}

/// The left edge, right edge and bottom of a rectangle.
using Footing = std::tuple<double, double, double>;

Footing FootingOf(const TOutlineObject& rectangle) {
    return {rectangle.X1, rectangle.X2, rectangle.Y1};
}

Footing FootingOnTopOf(const TOutlineObject& rectangle) {
    return {rectangle.X1, rectangle.X2, rectangle.Y2};
}

/// The boxes, rounded as for clipping; nothing unless every element is an upright rectangle with an area.
std::optional<std::vector<Box>> UprightBoxes(const TBoardOutlineObjectList& elements) {
    constexpr double kExactLimit = 0x1p53;
    constexpr Box kExactRange{-kExactLimit, -kExactLimit, kExactLimit, kExactLimit};
    std::vector<Box> boxes;
    boxes.reserve(elements.size());
    for (const TOutlineObject& element : elements) {
        const Box box{RoundHalfEven(element.X1), RoundHalfEven(element.Y1), RoundHalfEven(element.X2),
                      RoundHalfEven(element.Y2)};
        const bool hasArea = box.Width() > 0.0 && box.Height() > 0.0;
        if (element.Element != etRectangle || element.StartAngle != 0.0 || !hasArea || !Encloses(kExactRange, box)) {
            return std::nullopt;
        }
        boxes.push_back(box);
    }
    return boxes;
}

/// A union takes the properties of its first outline.
OutlineProperties PropertiesOfOutline(const TOutlineObject& rectangle) {
    TShapeList outlines;
    ElementsToPolygons({rectangle}, kClipTolerance, outlines);
    return outlines.First();
}

}  // namespace

bool IsInk(const PixelView& picture, int x, int y) {
    const bool inside = x >= 0 && x < picture.width && y >= 0 && y < picture.height;
    return inside && ColourOf(picture, RowFromTop(picture, picture.height - 1 - y)[x]) != kWhite;
}

bool HasInk(const PixelView& picture) {
    const std::array<bool, 256> isInk = InkTable(picture);
    for (int row = 0; row < picture.height; ++row) {
        if (std::ranges::any_of(RowFromTop(picture, row), [&](std::uint8_t pixel) { return isInk[pixel]; })) {
            return true;
        }
    }
    return false;
}

std::int64_t CountInkRectangles(const PixelView& picture, RowMerging merging) {
    std::int64_t runs = 0;
    const std::int64_t blocks = ForEachRunOfBlock(picture, [&](const RunOfBlock&) { ++runs; });
    return merging == RowMerging::EqualRuns ? blocks : runs;
}

namespace {

/// The pieces of ink, and the corners at which two runs of one piece touch. A boundary passes such a corner twice
/// and is cut in two there.
struct PieceCount {
    std::int64_t pieces = 0;
    std::int64_t cuts = 0;
};

PieceCount CountPieces(const PixelView& picture, bool withCuts) {
    if (std::int64_t{picture.width} * picture.height / 2 + 1 > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("The picture has too many pixels to count its pieces");
    }
    std::vector<std::uint32_t> parent;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> corners;  // At most two for each block.
    const auto addBlock = [&](const RunOfBlock& run) {
        while (std::ssize(parent) <= run.block) {
            parent.push_back(static_cast<std::uint32_t>(parent.size()));
        }
    };
    std::int64_t joins = 0;
    const auto join = [&](const RunOfBlock& below, const RunOfBlock& run) {
        addBlock(run);
        const std::uint32_t a = FindPiece(parent, static_cast<std::uint32_t>(below.block));
        const std::uint32_t b = FindPiece(parent, static_cast<std::uint32_t>(run.block));
        if (a != b) {
            parent[std::max(a, b)] = std::min(a, b);
            ++joins;
        }
    };
    const auto touch = [&](const RunOfBlock& below, const RunOfBlock& run) {
        if (withCuts) {
            addBlock(run);
            corners.emplace_back(static_cast<std::uint32_t>(below.block), static_cast<std::uint32_t>(run.block));
        }
    };
    const std::int64_t blocks = ForEachRunOnRunBelow(picture, join, touch);
    PieceCount count{.pieces = blocks - joins};
    for (const auto& [a, b] : corners) {
        count.cuts += FindPiece(parent, a) == FindPiece(parent, b);
    }
    return count;
}

}  // namespace

std::int64_t CountInkPieces(const PixelView& picture) {
    return CountPieces(picture, false).pieces;
}

std::int64_t CountInkRings(const PixelView& picture) {
    // Each ring turns once round, outer ones one way and holes the other, in quarter turns at its corners. Where four
    // pixels meet, one of ink makes a corner that turns with the outer rings, three one that turns against them, and
    // two across a corner two of the first kind, one for each; so a quarter of their sum is the outer rings less the
    // holes of ink whose pixels join only across edges, and the outer rings are the pieces. A ring that passes such a
    // corner twice is then cut in two there, which adds one.
    const std::array<bool, 256> isInk = InkTable(picture);
    const std::array<bool, 256> none{};
    std::int64_t quarterTurns = 0;
    for (int row = 0; row <= picture.height; ++row) {
        const auto upper = row > 0 ? RowFromTop(picture, row - 1) : std::span<const std::uint8_t>();
        const auto lower = row < picture.height ? RowFromTop(picture, row) : std::span<const std::uint8_t>();
        const std::array<bool, 256>& upperInk = row > 0 ? isInk : none;
        const std::array<bool, 256>& lowerInk = row < picture.height ? isInk : none;
        bool upperLeft = false;
        bool lowerLeft = false;
        for (int x = 0; x <= picture.width; ++x) {
            const bool upperRight = x < picture.width && row > 0 && upperInk[upper[x]];
            const bool lowerRight = x < picture.width && row < picture.height && lowerInk[lower[x]];
            const int inked = upperLeft + upperRight + lowerLeft + lowerRight;
            if (inked == 1) {
                ++quarterTurns;
            } else if (inked == 3) {
                --quarterTurns;
            } else if (inked == 2 && upperLeft == lowerRight) {
                quarterTurns += 2;
            }
            upperLeft = upperRight;
            lowerLeft = lowerRight;
        }
    }
    constexpr int kQuartersPerTurn = 4;
    const PieceCount count = CountPieces(picture, true);
    const std::int64_t holes = count.pieces - quarterTurns / kQuartersPerTurn;
    return count.pieces + holes + count.cuts;
}

bool BitMapToList(const PixelView& picture, RowMerging merging, TBoardOutlineObjectList& list) {
    const std::vector<Block> blocks = merging == RowMerging::EqualRuns ? FindBlocks(picture) : FindRuns(picture);
    AddListProperties(list, {});
    list.Reserve(list.Count() + static_cast<int>(blocks.size()));
    for (const Block& block : blocks) {
        list[AddBoundingRectangle(list, BoxOf(block))].LoopLabel = block.bottom;
    }
    CountLoops(list);
    return !list.empty();
}

bool BitmapRowsToList(const PixelView& picture, TShapeList& rows) {
    TShapeList traced(std::vector<TBoardOutlineObjectList>(std::max(picture.height, 0)));
    for (const Block& run : FindRuns(picture)) {
        for (int x = run.left; x < run.right; ++x) {
            AddBoundingRectangle(traced[run.bottom], BoxOf({x, x + 1, run.bottom, run.top}));
        }
    }
    traced.Append(std::move(rows));
    rows = std::move(traced);
    return !rows.empty();
}

bool BitmapRowToList(const PixelView& picture, int row, Point start, TBoardOutlineObjectList& list) {
    const auto pixels = RowFromTop(picture, row);
    for (int x = 0; x < picture.width; ++x) {
        if (ColourOf(picture, pixels[x]) == kBlack) {
            AddBoundingRectangle(list, {x == 0 ? start.x : x, start.y, x + 1.0, start.y + 1.0});
        }
    }
    return !list.empty();
}

bool OptimiseBitmapRow(TBoardOutlineObjectList& row) {
    if (!ContainsRectanglesOnly(row)) {
        return false;
    }
    for (TOutlineObject& rectangle : row.TakeItems()) {
        if (!row.empty() && PointEqual(rectangle.X1, row.Last().X2, 0.0)) {
            row.Last().SetEnd(rectangle.End());
        } else {
            row.Add(std::move(rectangle));
        }
    }
    return true;
}

void OptimiseBitmapRowLists(TShapeList& rows) {
    for (TBoardOutlineObjectList& row : rows) {
        OptimiseBitmapRow(row);
    }
}

void MergeWithRectanglesAbove(TShapeList& rows, int startRow, int position) {
    TOutlineObject& base = rows[startRow][position];
    for (int row = startRow + 1; row < rows.Count(); ++row) {
        const int match = rows[row].IndexWhere(
            [&](const TOutlineObject& rectangle) { return FootingOf(rectangle) == FootingOnTopOf(base); });
        if (match != kNotFound) {
            base.Y2 = rows[row].Extract(match).Y2;
        }
    }
}

void OptimiseBitmapVertically(TShapeList& rows) {
    // The rectangles of the rows below, by what would continue them: the lowest and leftmost first.
    std::multimap<Footing, TOutlineObject*> bases;
    for (TBoardOutlineObjectList& row : rows) {
        std::vector<TOutlineObject*> reachingThisRow;
        for (TOutlineObject& rectangle : row.TakeItems()) {
            const auto [base, end] = bases.equal_range(FootingOf(rectangle));
            if (base == end) {
                row.Add(std::move(rectangle));
            } else {
                base->second->Y2 = rectangle.Y2;
                reachingThisRow.push_back(bases.extract(base).mapped());
            }
        }
        for (TOutlineObject& rectangle : row) {
            reachingThisRow.push_back(&rectangle);
        }
        for (TOutlineObject* rectangle : reachingThisRow) {
            bases.emplace(FootingOnTopOf(*rectangle), rectangle);
        }
    }
}

bool BitMapListToShapes(TBoardOutlineObjectList rectangles, TShapeList& shapes, ReportSink& sink) {
    std::optional<std::vector<Box>> boxes = UprightBoxes(rectangles);
    if (!boxes || rectangles.empty() || !shapes.empty()) {
        TShapeList lists;
        MoveObjectsToListsExt(rectangles, lists);
        return ElementsToShapesExt(lists, shapes, sink);
    }
    const OutlineProperties properties = PropertiesOfOutline(rectangles.First());
    rectangles.SetItems({});  // Gives the memory back before the shapes take theirs.
    const RectangleUnion united(std::move(*boxes));
    shapes.Reserve(united.RingCount());
    for (int ring = 0; ring < united.RingCount(); ++ring) {
        TBoardOutlineObjectList& shape = shapes[shapes.Add(united.LinesOf(ring))];
        AddListProperties(shape, properties);
        DeleteZeroLengthLines(shape, kShortestUnitedLine);
    }
    return true;
}

bool BitMapListToShapesExt(const TBoardOutlineObjectList& rectangles, TShapeList& shapes, ReportSink& sink) {
    TShapeList outlines;
    const bool united = ElementsToPolygons(rectangles, kClipTolerance, outlines) && UniteOutlineLists(outlines, sink);
    shapes.Append(std::move(outlines));
    return united;
}

TracedRegions::TracedRegions(const PixelView& picture)
    : ink_(BoxesOf(FindBlocks(picture))), nextHole_(ink_.RingCount(), kNotFound) {
    for (int ring = ink_.RingCount() - 1; ring >= 0; --ring) {
        const int outer = ink_.OuterRingOf(ring);
        if (outer == ring) {
            outerRings_.Add(ring);
        } else {
            nextHole_[ring] = std::exchange(nextHole_[outer], ring);
        }
    }
    std::ranges::sort(outerRings_, {}, [this](int ring) { return std::pair(-ink_.AreaOf(ring), ring); });
}

TShapeList TracedRegions::Region(int index) const {
    TShapeList shapes;
    for (int ring = outerRings_[index]; ring != kNotFound; ring = nextHole_[ring]) {
        shapes.Add(ink_.LinesOf(ring));
    }
    return shapes;
}

}  // namespace quorvel
