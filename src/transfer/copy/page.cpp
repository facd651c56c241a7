#include "transfer/copy/page.h"

#include <algorithm>

namespace quorvel {
namespace {

constexpr char kCreator[] = "Brenmoor";

/// The screen that a normal copy names as its reference device. The frame is the picture's pixels at the screen's
/// size per pixel; a screen of 100 pixels to the inch makes a pixel ten mils, so that the frame states the true size
/// of what was copied, margins included, and another program shows it at the board's scale.
constexpr ReferenceDevice kTenMilScreen{.pixels = {2000, 1500}, .millimetres = {508, 381}};

/// An extent in mils, and how it is shown.
struct Page {
    Page(const Box& extent, int pixelSize, int marginMils)
        : low{TruncToMils(extent.xl), TruncToMils(extent.yl)},
          // Less than a pixel would be an extent of 0, which does not map.
          size{std::max(TruncToMils(extent.xh) - low.x, pixelSize),
               std::max(TruncToMils(extent.yh) - low.y, pixelSize)},
          pixels{size.x / pixelSize, size.y / pixelSize},
          margin(marginMils) {}

    CanvasPoint low;
    CanvasPoint size;
    CanvasPoint pixels;
    int margin;
};

TMetafileCanvas MakeCanvas(const Page& page, const EmfHeader& header) {
    TMetafileCanvas canvas(header);
    canvas.SetMode(CanvasMode::Mapping, kAnisotropicMapping);
    canvas.SetMapping(MappingPart::ViewportOrigin, {0, 0});
    canvas.SetMapping(MappingPart::ViewportExtent, page.pixels);
    canvas.SetMapping(MappingPart::WindowOrigin, {page.low.x - page.margin, page.low.y + page.size.y + page.margin});
    canvas.SetMapping(MappingPart::WindowExtent, page.size);
    canvas.SetMapping(MappingPart::WindowExtent, {page.size.x, -page.size.y});
    return canvas;
}

}  // namespace

TMetafileCanvas SetupHiResMetafileCanvas(const Box& extent) {
    constexpr int kMilsPerPixel = 1;
    constexpr int kMarginMils = 10;
    constexpr double kFrameUnitsPerPixel = 26.5;
    constexpr double kSpareFrameUnits = 400.0;

    const Page page(extent, kMilsPerPixel, kMarginMils);
    const auto side = [](int pixels) { return RoundToCoord(pixels * kFrameUnitsPerPixel + kSpareFrameUnits); };
    // The frame is the one given for this resolution; the reference screen stays the default one, of whose pixel
    // size the frame is.
    return MakeCanvas(page, {.frame = {.right = side(page.pixels.x), .bottom = side(page.pixels.y)},
                             .creator = kCreator,
                             .description = "Quorvel"});
}

TMetafileCanvas SetupMetafileCanvas(const Box& extent) {
    constexpr int kMilsPerPixel = 10;
    constexpr int kMarginMils = 25;
    constexpr int kSparePixels = 5;

    const Page page(extent, kMilsPerPixel, kMarginMils);
    return MakeCanvas(
        page, {.frame = FrameForPixels({page.pixels.x + kSparePixels, page.pixels.y + kSparePixels}, kTenMilScreen),
               .device = kTenMilScreen,
               .creator = kCreator,
               .description = "PCB Quorvel"});
}

}  // namespace quorvel
