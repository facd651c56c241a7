/*
 * Collects a library layer's elements for the 3-D model by capturing its objects once and then
 * passing over them for each kind that the stored switches turn on.
 */
#include "board3d/library_layers.h"

#include <fmt/core.h>

#include "base/text/string_list.h"
#include "board/access/board_layers.h"
#include "board/capture/objects.h"
#include "board/capture/tags.h"
#include "geometry/list/moving.h"

namespace quorvel {

void GetDataFromPcbLib(const BoardContext& context, LibraryUse use, TV7_Layer layer,
                       TBoardOutlineObjectList& elements) {
    TShapeList objects;
    if (context.FReg == nullptr || !CaptureLayerObjects(context.FBoard, layer, objects)) {
        return;
    }
    TStringList kinds = {tags::kTracks, tags::kArcs, tags::kCircles, tags::kFills, tags::kRegions};
    if (use == LibraryUse::kExport) {
        kinds.Add(tags::kPads);
    }
    const char* prefix = use == LibraryUse::kExport ? "ExportPcbLib" : "UpdatePcbLib";
    const std::string folder = fmt::format("{}To3dSettings\\{}", prefix, GetLayerNameOfCurrentBoard(layer));
    for (const std::string& kind : kinds) {
        // The default of false leaves out a kind whose switch was never stored. The kind's tag is
        // part of the switch's name, so changing a tag loses the user's stored choice.
        if (!context.FReg->GetBooleanInFolder(folder, prefix + kind + "To3D", false)) {
            continue;
        }
        for (const TBoardOutlineObjectList& object : objects) {
            // The tag on an object's first element decides for all of its elements.
            if (object.First().Comment == kind) {
                AddDataFromList(elements, object);
            }
        }
    }
}

}  // namespace quorvel
