/*
 * Asks for a picture file and its place on the board, then hands the loaded bitmap to
 * PlaceGraphicFromBitMap. Browse writes the folder and extension of each pick to the settings
 * store, and ChoosePictureFile opens at them once they have been read back into TransferSettings.
 * PlaceBitMap picks and places in one go with its own fixed choices. A location is a corner with
 * either a stored scale or a right edge from which the scale is worked out later.
 */
#include "transfer/picture/picture_file.h"

#include <array>
#include <chrono>

#include "base/paths.h"
#include "base/text/text.h"
#include "board/access/current.h"
#include "board/access/processes.h"
#include "form3d/form3d.h"
#include "host/client/session.h"
#include "host/pcb/board.h"
#include "shell/settings/setting_names.h"
#include "transfer/picture/bitmap_placement.h"
#include "transfer/refusals.h"

namespace quorvel {
namespace {

constexpr char kFilter[] =
    "All Files (*.*)|*.*|Bitmap Files (*.bmp)|*.bmp|Windows Meta Files (*.wmf)|*.wmf|"
    "Enhanced Windows Meta Files(*.emf)|*.emf";
// Only ChoosePictureFile appends this. It has to follow kFilter, because FilterIndexFor expects
// PNG as the fifth entry.
constexpr char kPngFilter[] = "|PNG files(*.png)|*.png";
constexpr int kBmpFilterIndex = 2;
constexpr std::chrono::milliseconds kPauseAfterDialog{300};

int FilterIndexFor(std::string_view extension) {
    constexpr std::array kFromBmpFilterOn = {".bmp", ".wmf", ".emf", ".png"};
    for (int index = kBmpFilterIndex; const char* filtered : kFromBmpFilterOn) {
        if (SameText(extension, filtered)) {
            return index;
        }
        ++index;
    }
    return kBmpFilterIndex;
}

bool HasExtension(std::string_view path, std::string_view extension) {
    return SameText(ExtractFileExt(path), extension);
}

std::optional<std::string> Browse(FileDialog dialog, const TGetInfoFromRegistry& store) {
    dialog.title = "Browse for Graphics File";
    std::optional<std::string> path = Desktop().ChooseFile(dialog);
    // A cancelled dialog leaves the stored folder and extension as they were.
    if (path) {
        store.SetStringInRegistry(setting::kGraphicExtension, ExtractFileExt(*path));
        store.SetStringInRegistry(setting::kGraphicPath, ExtractFilePath(*path));
        Desktop().PauseAndDropClicks(kPauseAfterDialog);
    }
    return path;
}

struct PictureLocation {
    PictureFrame frame;
    std::optional<TCoord> fitToX;
};

/// Nothing when the user cancels.
std::optional<PictureLocation> ChooseLocation(IPCB_Board& board, int mode, const TGetInfoFromRegistry& store) {
    const auto scaledAt = [&](TCoordPoint corner) {
        return PictureLocation{{corner, store.GetRealFromRegistryExt(setting::kPcbScaleFactor, 1.0)}};
    };
    if (mode == kPlaceAtOrigin) {
        return scaledAt({board.GetState_XOrigin(), board.GetState_YOrigin()});
    }
    if (mode == kPlaceAtCursor) {
        const auto point = board.ChooseLocation("Choose Location for Graphic");
        return point ? std::optional(scaledAt(*point)) : std::nullopt;
    }
    // Every mode other than origin and cursor ends up here. The frame's scale stays at 1.0 until
    // PlaceGraphicFromBitMap replaces it: 200 pixels across a rectangle 1,000 mil wide give 5 mil
    // to the pixel. The height follows from that same scale, so the rectangle's top edge has no
    // effect.
    const auto area =
        board.ChooseRectangleByCorners("Choose First Corner for Graphic", "Choose Second Corner for Graphic");
    return area ? std::optional(PictureLocation{{.corner = {area->Left, area->Bottom}}, area->Right}) : std::nullopt;
}

bool PlaceBitmapWith3DForm(const GraphicTarget& target, const TBitmap& bitmap, const PictureLocation& location,
                           const TransferSettings& settings) {
    const TCommonPcb3DFormAdV8 form;  // Keeps the online rule check off meanwhile.
    const TracingOptions options{.useRegions = settings.useRegion,
                                 .regionsWithVoids = settings.useRegionsWithVoids,
                                 .rectanglesToLines = settings.replaceFillsWithTracks,
                                 .optimise = settings.optimise,
                                 .minWidth = settings.minFillHeight};
    return PlaceGraphicFromBitMap(target, bitmap, options, location.frame, location.fitToX);
}

}  // namespace

std::optional<std::string> ChoosePictureFile(const TransferSettings& settings, const TGetInfoFromRegistry& store) {
    return Browse({.filter = std::string(kFilter) + kPngFilter,
                   .filterIndex = FilterIndexFor(settings.graphicExtension),
                   .initialFolder = settings.graphicPath},
                  store);
}

bool IsBitmapFileName(std::string_view path) {
    return HasExtension(path, ".bmp") || HasExtension(path, ".png");
}

bool IsMetafileName(std::string_view path) {
    return HasExtension(path, ".wmf") || HasExtension(path, ".emf");
}

void PlaceBitmapGraphic(const BoardPtr& board, const std::string& path, const TransferSettings& settings,
                        const TGetInfoFromRegistry& store) {
    // The board is dereferenced at once, so the caller must have ruled out null, as PlaceBitMap
    // does with RequireBoard.
    const std::optional<PictureLocation> location = ChooseLocation(*board, settings.graphicPlaceMode, store);
    if (!location || !FileExists(path)) {
        return;
    }
    const GraphicTarget target{.board = board,
                               .layer = board->GetState_CurrentLayerV7(),
                               .asComponent = settings.createGraphicAsComponent,
                               .name = ValidUtf8(ExtractFileName(path))};
    // A PictureError from loading or placing ends in the error box; other exceptions pass on to
    // the caller. False means a picture without ink, which gets an information box instead.
    try {
        if (!PlaceBitmapWith3DForm(target, LoadPicture(path), *location, settings)) {
            ShowNothingToPlace(kNoInk);
        }
    } catch (const PictureError& error) {
        ShowNothingPlaced(error);
    }
}

void PlaceBitMap(BoardContext& context, Board3DSettings& settings, Board3DReports& reports) {
    GetRegSettings(context, settings, reports);
    context.FBoard = GetCurrentBoard();
    // The store is tested first, so that a missing one does not bring up the box about the board
    // as well.
    if (context.FReg == nullptr || !RequireBoard(context.FBoard)) {
        return;
    }
    const TGetInfoFromRegistry& store = *context.FReg;
    if (const auto path = Browse({.filter = kFilter, .filterIndex = kBmpFilterIndex}, store)) {
        // The dialog also lets other kinds of file through. They place nothing, yet Browse has
        // stored their folder and extension, and the redraw still runs.
        if (HasExtension(*path, ".bmp")) {
            PlaceBitmapGraphic(context.FBoard, *path, {.graphicPlaceMode = kPlaceInRectangle}, store);
        }
        RunZoomRedraw();
    }
}

}  // namespace quorvel
