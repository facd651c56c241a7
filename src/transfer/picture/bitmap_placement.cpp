#include "transfer/picture/bitmap_placement.h"

#include <fmt/core.h>

#include <limits>
#include <utility>

#include "base/date_time.h"
#include "base/scope_exit.h"
#include "board/coordinates.h"
#include "board/create/components.h"
#include "board/create/placing.h"
#include "board/create/regions.h"
#include "geometry/list/list_measures.h"
#include "geometry/list/list_transforms.h"
#include "geometry/tracing/smoothing.h"
#include "geometry/tracing/tidying.h"
#include "host/client/status_bar.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

PixelView PixelsOf(const TBitmap& bitmap) {
    return {bitmap.Width, bitmap.Height, bitmap.Pixels, BitmapPalette()};
}

/// Every kind of object is scaled in these same steps, so that a pixel's edge always rounds to the same unit.
void MoveIntoFrame(TBoardOutlineObjectList& pixels, const PictureFrame& frame) {
    ApplyFactor(pixels, kCoordsPerMil);
    ApplyFactor(pixels, frame.scale);
    AddOffsetToList(pixels, ToPoint(frame.corner));
}

double ScaleToFit(const TBitmap& bitmap, TCoord fromX, TCoord toX) {
    if (fromX == toX) {
        throw PictureError("The rectangle for the picture has no width");
    }
    return std::abs(static_cast<double>(toX) - fromX) / (static_cast<double>(bitmap.Width) * kCoordsPerMil);
}

void CheckFrame(const TBitmap& bitmap, const PictureFrame& frame) {
    if (!(frame.scale > 0.0)) {
        throw PictureError(fmt::format("The scale factor is {}; it must be greater than 0", frame.scale));
    }
    // Where the picture starts below 0, its size must be a coordinate too.
    const auto fits = [&](TCoord start, double pixels) {
        return std::max(start, 0) + pixels * kCoordsPerMil * frame.scale <= std::numeric_limits<TCoord>::max();
    };
    if (!fits(frame.corner.X, bitmap.Width) || !fits(frame.corner.Y, bitmap.Height)) {
        throw PictureError(fmt::format("At {:g} x {:g} mil the picture would leave the board's coordinate range",
                                       bitmap.Width * frame.scale, bitmap.Height * frame.scale));
    }
}

bool MergesFills(const TracingOptions& options) {
    return options.optimise && !options.rectanglesToLines;
}

bool MakesRegions(const TracingOptions& options) {
    return options.useRegions || options.regionsWithVoids;
}

/// What tracing into regions and placing them takes at most for each block of ink (its runs with the same ends in
/// consecutive rows): the shapes' lines, the regions' holes and the board's copy of them, beside the picture's own
/// pixels. Measured on a picture of one piece with a hole at every block, which costs the most.
constexpr std::int64_t kRegionBytesPerBlock = 1'500;

bool FitsTracingMemory(std::int64_t blocks) {
    return blocks <= kMostTracingBytes / kRegionBytesPerBlock;
}

void CheckTracingMemory(const TBitmap& bitmap, std::int64_t blocks) {
    if (!FitsTracingMemory(blocks)) {
        constexpr double kBytesPerGigabyte = 1e9;
        throw PictureError(fmt::format(
            "The {} x {} pixel picture would take about {:.1f} GB of memory to trace into regions, and Quorvel traces "
            "a picture within {:g} GB: use a smaller picture or one with fewer details",
            bitmap.Width, bitmap.Height, static_cast<double>(blocks) * kRegionBytesPerBlock / kBytesPerGigabyte,
            static_cast<double>(kMostTracingBytes) / kBytesPerGigabyte));
    }
}

/// How many objects the options make of the picture: exactly for fills and tracks; for regions, one for each piece of
/// ink, to which plain regions add one for each hole. Each region holds a block of ink at least, so for regions the
/// blocks are given while they are within the limit, and the regions, which take memory to count, only beyond it.
/// Refuses a picture whose regions would not fit in kMostTracingBytes before it counts them.
std::int64_t EstimateObjects(const TBitmap& bitmap, const TracingOptions& options) {
    const PixelView pixels = PixelsOf(bitmap);
    if (!MakesRegions(options)) {
        return CountInkRectangles(pixels, MergesFills(options) ? RowMerging::EqualRuns : RowMerging::None);
    }
    const std::int64_t blocks = CountInkRectangles(pixels, RowMerging::EqualRuns);
    CheckTracingMemory(bitmap, blocks);
    if (blocks <= kMostPictureObjects) {
        return blocks;
    }
    return options.useRegions ? CountInkRings(pixels) : CountInkPieces(pixels);
}

/// The other choices of objects that would stay within the limit, as the end of a sentence. Regions never make more
/// objects than fills, so only fills are offered others.
std::string ChoicesWithinLimit(const PixelView& pixels, const TracingOptions& options) {
    if (MakesRegions(options)) {
        return {};
    }
    std::string choices;
    const std::int64_t merged = CountInkRectangles(pixels, RowMerging::EqualRuns);
    if (FitsTracingMemory(merged)) {
        if (const std::int64_t pieces = CountInkPieces(pixels); pieces <= kMostPictureObjects) {
            choices += fmt::format("; regions with voids would be {}", pieces);
        }
    }
    if (!MergesFills(options) && !options.rectanglesToLines && merged <= kMostPictureObjects) {
        choices += fmt::format("; fills merged by Optimise would be {}", merged);
    }
    return choices;
}

void CheckObjectCount(const TBitmap& bitmap, const TracingOptions& options) {
    const std::int64_t estimate = EstimateObjects(bitmap, options);
    if (estimate <= kMostPictureObjects) {
        return;
    }
    throw PictureError(fmt::format(
        "The {} x {} pixel picture would make about {} {}, and Quorvel places at most {} from one picture: use a "
        "smaller picture or one with fewer details{}",
        bitmap.Width, bitmap.Height, estimate,
        MakesRegions(options) ? "regions" : (options.rectanglesToLines ? "tracks" : "fills"), kMostPictureObjects,
        ChoicesWithinLimit(PixelsOf(bitmap), options)));
}

/// What `trace` gives, with the busy cursor and a line in the status bar while it runs.
template <typename Trace>
auto WhileTracing(Trace trace) {
    const BusyCursorScope busy;
    SetStatusBarState(kStatusBarActivity, "Bitmap to Polygon Clipper");
    const ScopeExit clearStatus([] { SetStatusBarState(kStatusBarActivity, {}); });
    return trace();
}

void MarkAsGraphic(const ComponentPtr& component, const std::string& name, const char* beforeDate,
                   const char* sourceDescription) {
    if (component) {
        SetComponentProperties(*component, {.pattern = name,
                                            .comment = beforeDate + DateToStr(Now()),
                                            .sourceDescription = sourceDescription,
                                            .kind = eComponentKind_Graphical});
    }
}

void PlaceRegions(const GraphicTarget& target, TCoordPoint corner, int count,
                  const std::function<RegionPtr(int index)>& createRegion) {
    if (target.asComponent && count > 0) {
        MarkAsGraphic(CreateComponentOfRegions(target.board, corner, count, createRegion), target.name,
                      "Quorvel Graphic created ", "Regions created from graphic");
        return;
    }
    for (int i = 0; i < count; ++i) {
        createRegion(i);
    }
}

}  // namespace

bool PlaceGraphicFromBitMap(const GraphicTarget& target, const TBitmap& bitmap, const TracingOptions& options,
                            PictureFrame frame, std::optional<TCoord> fitToX) {
    if (fitToX) {
        frame.scale = ScaleToFit(bitmap, frame.corner.X, *fitToX);
    }
    CheckFrame(bitmap, frame);
    if (!HasInk(PixelsOf(bitmap))) {
        return false;
    }
    CheckObjectCount(bitmap, options);
    if (options.useRegions) {
        CreateGraphicUsingRegions(target, bitmap, frame);
    } else if (options.regionsWithVoids) {
        CreateGraphicWithVoidsUsingRegions(target, bitmap, frame, options.optimise);
    } else if (options.rectanglesToLines) {
        CreateGraphicUsingLines(target, bitmap, frame, options.minWidth);
    } else {
        CreateGraphicUsingRectangles(target, bitmap, frame,
                                     options.optimise ? RowMerging::EqualRuns : RowMerging::None);
    }
    return true;
}

void CreateGraphicUsingRectangles(const GraphicTarget& target, const TBitmap& bitmap, const PictureFrame& frame,
                                  RowMerging merging) {
    GraphicToPcb(target, GraphicToRectangles(bitmap, frame, merging));
}

void CreateGraphicUsingLines(const GraphicTarget& target, const TBitmap& bitmap, const PictureFrame& frame,
                             double minWidth) {
    TBoardOutlineObjectList list = GraphicToRectangles(bitmap, frame, RowMerging::None);
    // Decided once for all rows: their own heights differ by rounding, which at the limit would give a mixture.
    if (kCoordsPerMil * frame.scale > minWidth) {
        GraphicRectanglesToLines(list, 0.0);
    }
    GraphicToPcb(target, std::move(list));
}

void CreateGraphicUsingRegions(const GraphicTarget& target, const TBitmap& bitmap, const PictureFrame& frame) {
    TShapeList shapes = BitMapToListsUsingPolygonClipper(bitmap, target.name, frame.scale);
    AddOffsetToListsInObjectList(shapes, ToPoint(frame.corner));
    PlaceRegions(target, frame.corner, shapes.Count(),
                 [&](int i) { return CreateRegionOnBoard(target.board, shapes[i], target.layer); });
}

void CreateGraphicWithVoidsUsingRegions(const GraphicTarget& target, const TBitmap& bitmap, const PictureFrame& frame,
                                        bool smooth) {
    const PixelView pixels = PixelsOf(bitmap);
    const TracedRegions regions = WhileTracing([&] { return TracedRegions(pixels); });
    PlaceRegions(target, frame.corner, regions.Count(), [&](int i) {
        TShapeList shapes = regions.Region(i);
        for (TBoardOutlineObjectList& shape : shapes) {
            if (smooth) {
                SmoothTracedShape(shape, pixels);
            }
            MoveIntoFrame(shape, frame);
        }
        return CreateRegionWithHolesOnBoard(target.board, shapes, target.layer);
    });
}

TBoardOutlineObjectList GraphicToRectangles(const TBitmap& bitmap, const PictureFrame& frame, RowMerging merging) {
    TBoardOutlineObjectList list;
    BitMapToList(PixelsOf(bitmap), merging, list);
    MoveIntoFrame(list, frame);
    return list;
}

void GraphicToPcb(const GraphicTarget& target, TBoardOutlineObjectList list) {
    if (list.empty()) {
        return;
    }
    if (!target.asComponent) {
        PlaceOutlineListNoProgress(target.board, list, target.layer);
        return;
    }
    const TCoordPoint location = ToCoordPoint(GetBoundingRectangle(list).Low());
    MarkAsGraphic(CreateComponentFromOutlineList(target.board, list, location, target.layer), target.name, "Created ",
                  "Automatically created by Quorvel");
}

TShapeList BitMapToListsUsingPolygonClipper(const TBitmap& bitmap, const std::string& name, double scale) {
    TShapeList shapes;
    WhileTracing([&] {
        // The union's tolerances are made for pixels of 1 mil. Blocks have the union of the runs in them.
        if (TBoardOutlineObjectList blocks = GraphicToRectangles(bitmap, {}, RowMerging::EqualRuns); !blocks.empty()) {
            BitMapListToShapes(std::move(blocks), shapes, DesktopSink());
        }
    });
    if (!shapes.empty()) {
        shapes.First().fListName = name;
    }
    ScaleLists(shapes, scale);
    for (TBoardOutlineObjectList& shape : shapes) {
        ApplyWidth(shape, kCoordsPerMil);
    }
    return shapes;
}

}  // namespace quorvel
