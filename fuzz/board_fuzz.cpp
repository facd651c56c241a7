// A board file may be refused with FileError. One that opens must save, and open again as the same board; drawing
// it and reading its objects may only fail for a point beyond the range of coordinates, and what they change must
// save and open again too.
#include <stdexcept>

#include "board/access/gather.h"
#include "board/bodies/body_outlines.h"
#include "board/capture/footprints.h"
#include "board/capture/objects.h"
#include "board/outline/keepouts.h"
#include "board/outline/profile.h"
#include "board/planes/polygon_shapes.h"
#include "board/planes/split_planes.h"
#include "standin/file/board_file.h"
#include "standin/view/svg_view.h"

namespace quorvel::fuzz {
namespace {

void Require(bool holds, const char* otherwise) {
    if (!holds) {
        throw std::logic_error(otherwise);
    }
}

void ReadObjects(const BoardPtr& board) {
    TShapeList shapes;
    TBoardOutlineObjectList list;
    GetBoardProfileLists(board, /*linesToArcs=*/true, shapes);
    GetTopAndBottomKeepouts(board, kProfileOutlineTolerance, shapes);
    for (const TV6_Layer layer : {eV6_TopLayer, eV6_BottomLayer, eV6_Mechanical1, eV6_MultiLayer}) {
        CaptureLayerObjects(board, layer, shapes);
        ComponentBodiesToOutlineLists(board, layer, shapes);
        MergePolygonShapeLists(board, layer, shapes);
    }
    const PrimitiveList objects = GetBoardObjectsInArea(board, kAllObjects, kAllLayers, {-1000, -1000, 1000, 1000});
    for (const PadPtr& pad : ObjectsAs<IPCB_Pad>(objects)) {
        PadPlaneReliefToOutline(*pad, eV6_InternalPlane1, shapes);
    }
    for (const ComponentPtr& component : ObjectsAs<IPCB_Component>(objects)) {
        GetComponentOutline(component, list);
        component->SetState_V7Layer(eV6_TopLayer);
    }
}

/// The board that a saved text opens as, which it must.
std::shared_ptr<standin::PcbBoard> Reopened(standin::PcbServer& server, const std::string& saved) {
    try {
        return ParseBoard(server, saved);
    } catch (const FileError& error) {
        throw std::logic_error(std::string("The saved board does not open: ") + error.what());
    }
}

void CheckBoard(std::string_view file) {
    standin::PcbServer server;
    std::shared_ptr<standin::PcbBoard> board;
    try {
        board = ParseBoard(server, file);
    } catch (const FileError&) {
        return;
    }
    const std::string saved = BoardToText(*board);
    Require(BoardToText(*Reopened(server, saved)) == saved, "The saved board opens as another");
    try {
        Require(BoardToSvg(*board).find("nan") == std::string::npos, "The view has a point that is no number");
        ReadObjects(board);
    } catch (const std::range_error&) {
    }
    // What the readers changed is saved as any change is: the writer refuses what its reader would.
    try {
        Reopened(server, BoardToText(*board));
    } catch (const std::range_error&) {
    }
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    quorvel::fuzz::CheckBoard({data, size});
    return 0;
}
