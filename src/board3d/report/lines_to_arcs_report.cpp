/*
 * Turns a failed arc fit into one panel entry: the list's bounding box gives the point to zoom to,
 * and the identifier, layer and index give only the text.
 */
#include "board3d/report/lines_to_arcs_report.h"

#include <string>

#include "board/access/board_layers.h"
#include "board/coordinates.h"
#include "geometry/list/list_measures.h"

namespace quorvel {
namespace {

constexpr int kZoomImage = 12;
constexpr TCoord kZoomSize = 1000000;

}  // namespace

void ReportLinesToArcsFailureWithVuzeze(const BoardContext& context, Board3DReports& reports,
                                        const TBoardOutlineObjectList& list, std::string_view elementId,
                                        TV7_Layer layer, int index, bool offset) {
    const Box box = GetBoundingRectangle(list);
    // Dividing by 2.0 keeps the half for the rounding: edges 1 and 4 give 2.5 and so 2.
    Point centre{RoundHalfEven((box.xl + box.xh) / 2.0), RoundHalfEven((box.yl + box.yh) / 2.0)};
    // Without the origin a relative list would zoom to the wrong place.
    if (offset) {
        centre = centre + BoardOrigin(context.FBoard);
    }
    const std::string text = "Lines to Arcs failure : " + std::string(elementId) + " | " +
                             GetLayerNameOfCurrentBoard(layer) + " | Index " + std::to_string(index);
    reports.fMessagePanelMgr.AddWithPcbZoom("Error", {}, {}, text, kZoomImage, centre, kZoomSize);
}

}  // namespace quorvel
