/*
 * Runs the copy and paste commands from settings to result. A copy measures the selection, makes a
 * canvas to fit, paints it from back to front and hands it to the clipboard or a file; the outline
 * export to the clipboard needs no canvas. A paste picks its route by clipboard format, and a
 * placed picture by file name. The commands read the settings first and work on the board fetched
 * at construction, unless the paste goes to an open library.
 */
#include "transfer/engine.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/text/text.h"
#include "board/access/current.h"
#include "board/access/processes.h"
#include "board/coordinates.h"
#include "geometry/list/list_transforms.h"
#include "geometry/report/clipboard_export.h"
#include "host/client/session.h"
#include "host/pcb/pcb.h"
#include "shell/messages/boxes.h"
#include "transfer/copy/delivery.h"
#include "transfer/copy/page.h"
#include "transfer/copy/selection.h"
#include "transfer/copy/selection_drawing.h"
#include "transfer/paste/placing.h"
#include "transfer/picture/picture_file.h"
#include "transfer/refusals.h"
#include "transfer/settings.h"

namespace quorvel {
namespace {

constexpr char kNothingSelected[] = "No Objects Selected";
constexpr int kLongestText = 255;

/// Nothing, after a message, when the canvas cannot be made.
std::optional<TMetafileCanvas> SetupCanvas(const Box& extent, bool hiRes) {
    try {
        return hiRes ? SetupHiResMetafileCanvas(extent) : SetupMetafileCanvas(extent);
    } catch (const std::exception&) {
        (hiRes ? ShowError : ShowMessage)("Create Metafile or Metafile Canvas Failed");
        return std::nullopt;
    }
}

// The defaults leave out shape and pours, so a caller that names only hiRes gets just the selected
// objects.
struct PictureOptions {
    bool hiRes = true;
    bool boardShape = false;
    bool polygonPours = false;
};

/// False when nothing is selected. The picture shows the selection, and all of the board shape behind it when that is
/// drawn.
bool CopySelection(const BoardPtr& board, const PictureOptions& options, CopyTarget target) {
    // The selection alone decides whether there is a picture; the board shape can only widen it. A
    // selection from x = 100 to 200 on a shape from 0 to 1000 gives 0 to 1000.
    std::optional<Box> extent = CollectSelectionBounds(board);
    if (!extent) {
        return false;
    }
    const std::vector<CanvasPoint> boardShape =
        options.boardShape ? BoardShapePolygon(board) : std::vector<CanvasPoint>();
    if (const std::optional<Box> shapeExtent = ExtentOf(boardShape)) {
        extent = United(*extent, *shapeExtent);
    }
    std::optional<TMetafileCanvas> canvas = SetupCanvas(*extent, options.hiRes);
    if (!canvas) {
        // True, because SetupCanvas has shown its message; false would make GetSelectedObjects add
        // that nothing is selected.
        return true;
    }
    DrawBoardShape(*canvas, boardShape);
    if (options.polygonPours) {
        // Holes are painted over, not left open, so their colour must match what lies behind: the
        // board area when the shape was filled, otherwise the sheet.
        DrawSolidPolygons(*canvas, board, options.boardShape ? BoardAreaColour() : SheetAreaColour());
    }
    DrawSelectedObjects(*canvas, board);

    // Either branch gives the canvas away, so all drawing must be done by now.
    if (target == CopyTarget::kClipboard) {
        CopyMetafileToClipboard(std::move(*canvas));
    } else {
        SaveMetafileAsEmf(std::move(*canvas), board->GetState_FileName());
    }
    return true;
}

void CheckClipboardText(const Clipboard& clipboard) {
    if (CharacterCount(clipboard.GetText()) > kLongestText) {
        ShowInformation("You can only place < 256 character text strings from the clipboard");
    }
}

}  // namespace

TGetQuorvelData::TGetQuorvelData(const TGetInfoFromRegistry* store, MetafileDrawingState& drawingState)
    : store_(store), drawingState_(drawingState), board_(GetCurrentBoard()) {}

void TGetQuorvelData::GetSelectedObjects(CopyTarget target) const {
    const TransferSettings settings = ReadPluginSettings(store_);
    const PictureOptions options{
        .hiRes = settings.hiRes, .boardShape = settings.includeBoardShape, .polygonPours = true};
    if (!CopySelection(board_, options, target)) {
        ShowInformation(kNothingSelected);
    }
}

void TGetQuorvelData::GetSelectedObjectsFromPcbLibrary(CopyTarget target) const {
    CopySelection(board_, {.hiRes = ReadPluginSettings(store_).hiRes}, target);
}

void TGetQuorvelData::GetSelectedObjectsExt(CopyTarget target) const {
    const TransferSettings settings = ReadPluginSettings(store_);
    TBoardOutlineObjectList list = CollectSelectedObjectsToList(board_);
    // Judged by the outline elements, so a selection that lies wholly on hidden layers counts as
    // nothing selected.
    if (list.empty()) {
        ShowInformation(kNothingSelected);
    } else if (target == CopyTarget::kClipboard) {
        // The list is in board coordinates; with the origin at (1000, 2000), a point at (1500,
        // 2500) is exported as (500, 500).
        AddOffsetToList(list, Point{} - BoardOrigin(board_));
        CopyToClipboard(list);
    } else {
        CopySelection(board_, {.hiRes = settings.hiRes}, target);
    }
}

void TGetQuorvelData::PlaceObjectsFromClipboard(PasteTarget target) const {
    ReadPluginSettings(store_);  // None applies, but every command reports a missing store.
    const LibraryPtr library = target == PasteTarget::kLibrary ? GetCurrentLibrary() : nullptr;
    Clipboard& clipboard = Desktop().GetClipboard();
    // Lasts until the command returns, so that the format tests and the paste share one opening of
    // the clipboard.
    const ClipboardScope open(clipboard);
    // The first match wins: a clipboard that holds both a metafile and a bitmap is pasted as a
    // metafile.
    if (clipboard.HasFormat(ClipboardFormat::kMetafilePicture)) {
        PasteMetafileFromClipboard(library ? library->Board() : board_, kCoordsPerMil, drawingState_);
    } else if (clipboard.HasFormat(ClipboardFormat::kBitmap)) {
        ShowMessage("Place Bitmap");
    } else if (clipboard.HasFormat(ClipboardFormat::kText)) {
        CheckClipboardText(clipboard);
    } else {
        ShowError("Quorvel does not recognise the data on the Clipboard");
    }
}

void TGetQuorvelData::PlaceGraphic() const {
    const TransferSettings settings = ReadPluginSettings(store_);
    // The store is dereferenced below, so a null one must stop the command here.
    if (store_ == nullptr || !RequireBoard(board_)) {
        return;
    }
    const std::optional<std::string> path = ChoosePictureFile(settings, *store_);
    if (!path) {
        return;
    }
    if (IsBitmapFileName(*path)) {
        PlaceBitmapGraphic(board_, *path, settings, *store_);
    } else if (IsMetafileName(*path)) {
        PlaceMetafileFile(board_, *path, kCoordsPerMil, drawingState_);
    } else {
        ShowInformation("Only .bmp, .png, .emf and .wmf files can be placed");
    }
    RunZoomRedraw();
}

}  // namespace quorvel
