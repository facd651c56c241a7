/*
 * Puts whole outline lists on a board by passing their elements one by one to
 * PlaceOutlineObjectOnBoard, or to CreateTextOnBoard for texts. The drawing functions go through
 * Draw, which lets only lines, arcs and circles pass and can mark the result as keepout. PlaceEach
 * gives drawing and text placing their common frame: the optional shift to the origin, the change
 * bracket and the progress display. Lists taken by non-const reference may come back with moved or
 * reversed elements.
 */
#include "board/create/placing.h"

#include <optional>
#include <string>

#include "board/access/board_layers.h"
#include "board/access/changes.h"
#include "board/coordinates.h"
#include "board/create/from_elements.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "host/client/status_bar.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

constexpr char kOutlineCaption[] = "Placing elements : ";
constexpr char kTextsCaption[] = "SPlacingElements1";
constexpr TCoord kOutlineTrackWidth = kCoordsPerMil;
constexpr TCoord kTextStrokeWidth = 10 * kCoordsPerMil;

template <typename Place>
void PlaceEach(const BoardPtr& board, TBoardOutlineObjectList& list, PlacingOptions options, const std::string& caption,
               Place place) {
    // Moves the caller's own list, so this must happen once per list: with the origin at (1000,
    // 1000), a point at (50, 0) goes to (1050, 1000), and a second call would take it to (2050,
    // 2000).
    if (options.addOrigin) {
        AddOffsetToList(list, BoardOrigin(board));
    }
    // Declared first so that it stays up while the editor closes the bracket.
    std::optional<ProgressScope> progress;
    const ChangeBracket bracket;
    if (options.showProgress) {
        progress.emplace(caption, list.Count());
    }
    for (TOutlineObject& element : list) {
        place(element);
        // Counts the elements that `place` ignores as well, so the steps add up to list.Count().
        if (progress) {
            progress->Step();
        }
    }
}

void Draw(const BoardPtr& board, TOutlineObject& element, const OutlinePen& pen) {
    // Holds back rectangles and circular pads, which PlaceOutlineObjectOnBoard would otherwise
    // create.
    if (element.Element != etLine && element.Element != etArc && element.Element != etCircle) {
        return;
    }
    const PrimitivePtr object = PlaceOutlineObjectOnBoard(board, element, pen.layer, pen.width);
    // The object is already on the board by now, so setting the flag is a change of its own and
    // needs a modify scope.
    if (object && pen.keepout) {
        const ModifyScope modifying(object);
        object->SetState_IsKeepout(true);
    }
}

}  // namespace

void PlaceOutlineListInBracket(const BoardPtr& board, TBoardOutlineObjectList& list, TV7_Layer layer, TCoord width,
                               PrimitiveList& placed) {
    const ChangeBracket bracket;
    for (TOutlineObject& element : list) {
        // Kinds that give no object are skipped, so `placed` can grow by fewer entries than the
        // list has.
        if (PrimitivePtr object = PlaceOutlineObjectOnBoard(board, element, layer, width)) {
            placed.Add(std::move(object));
        }
    }
}

void PlaceOutlineListNoProgress(const BoardPtr& board, TBoardOutlineObjectList& list, TV7_Layer layer) {
    const ChangeBracket bracket;
    for (TOutlineObject& element : list) {
        PlaceOutlineObjectOnBoard(board, element, layer, RoundToCoord(element.WidthOrHeight));
    }
}

void PlaceOutlineListOnBoard(const BoardPtr& board, TBoardOutlineObjectList& list, const OutlinePen& pen,
                             PlacingOptions options) {
    PlaceEach(board, list, options, kOutlineCaption + list.fListName.str(),
              [&](TOutlineObject& element) { Draw(board, element, pen); });
}

void PlaceOutlineListsOnBoard(const BoardPtr& board, const TShapeList& lists, const OutlinePen& pen, bool addOrigin) {
    // The lists are merged into a local copy, so the shift to the origin and the reversal of arcs
    // leave the caller's lists alone.
    TBoardOutlineObjectList merged;
    AddObjectListsToList(merged, lists);
    if (!lists.empty()) {
        merged.fListName = lists.First().fListName;
    }
    PlaceOutlineListOnBoard(board, merged, pen, {.addOrigin = addOrigin, .showProgress = true});
}

void PlaceOutlinesAsTracksByLayer(const BoardPtr& board, TBoardOutlineObjectList& list, TV6_Layer layer) {
    const ProgressScope progress(msg::kPlacingTracksAndArcsOn + GetLayerName(board, layer), list.Count());
    for (TOutlineObject& element : list) {
        Draw(board, element, {.layer = layer, .width = kOutlineTrackWidth});
        progress.Step();
    }
}

void PlaceTextElementsOnBoard(const BoardPtr& board, TBoardOutlineObjectList& list, TV7_Layer layer,
                              PlacingOptions options) {
    PlaceEach(board, list, options, kTextsCaption, [&](const TOutlineObject& element) {
        // Here Comment holds the text to be written, not a tag of origin. Centre gives the
        // location and StartAngle the rotation.
        if (element.Element == etText) {
            CreateTextOnBoard(board, {.location = ToCoordPoint(element.Centre()),
                                      .size = RoundToCoord(element.WidthOrHeight),
                                      .width = kTextStrokeWidth,
                                      .rotation = element.StartAngle,
                                      .layer = layer,
                                      .text = element.Comment.str()});
        }
    });
}

}  // namespace quorvel
