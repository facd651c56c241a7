// The state of a placement list build on the editor's board, with a store in which nothing is set.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "board/access/gather.h"
#include "board3d/board_context.h"
#include "board3d/output_names.h"
#include "board3d/reports.h"
#include "board3d/settings.h"
#include "host/pcb/pcb.h"
#include "placement/build/placement_build.h"
#include "standin/file/board_file.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel::test {

/// The ends of the component's tracks and arcs on a layer, in board coordinates.
inline std::vector<Point> EndsOnLayer(const ComponentPtr& component, TV7_Layer layer) {
    std::vector<Point> ends;
    for (const PrimitivePtr& member : GetComponentObjectsByObjectSetAllLayers(component, {eTrackObject, eArcObject})) {
        if (member->GetState_V7Layer() != layer) {
            continue;
        }
        if (const auto track = As<IPCB_Track>(member)) {
            ends.push_back({double(track->GetState_X1()), double(track->GetState_Y1())});
            ends.push_back({double(track->GetState_X2()), double(track->GetState_Y2())});
        } else if (const auto arc = As<IPCB_Arc>(member)) {
            const double radius = arc->GetState_Radius();
            for (const double degrees : {arc->GetState_StartAngle(), arc->GetState_EndAngle()}) {
                const double radians = degrees * std::numbers::pi / 180.0;
                ends.push_back({arc->GetState_CenterX() + radius * std::cos(radians),
                                arc->GetState_CenterY() + radius * std::sin(radians)});
            }
        }
    }
    return ends;
}

/// A point of the part's own frame back on the board: mirrored in y on the bottom, turned, moved to the location.
inline Point OnBoard(Point point, const IPCB_Component& component) {
    const bool bottom = component.GetState_V7Layer() == SignalLayer(kBottomSignalLayer);
    const Point mirrored{point.x, bottom ? -point.y : point.y};
    const double radians = component.GetState_Rotation() * std::numbers::pi / 180.0;
    return {mirrored.x * std::cos(radians) - mirrored.y * std::sin(radians) + component.GetState_XLocation(),
            mirrored.x * std::sin(radians) + mirrored.y * std::cos(radians) + component.GetState_YLocation()};
}

/// True when every end of the outline's lines and arcs, taken back to the board, is within a unit of such an end.
inline bool MeetsEnds(const TBoardOutlineObjectList& outline, const IPCB_Component& component,
                      const std::vector<Point>& ends) {
    const auto near = [&](Point point) {
        return std::ranges::any_of(ends,
                                   [&](Point end) { return std::hypot(end.x - point.x, end.y - point.y) <= 1.0; });
    };
    return std::ranges::all_of(outline, [&](const TOutlineObject& element) {
        return (element.Element != etLine && element.Element != etArc) ||
               (near(OnBoard(element.Start(), component)) && near(OnBoard(element.End(), component)));
    });
}

class PlacementBuildTest : public EditorTest {
protected:
    /// Opens a board file as the current board.
    void Open(const std::string& path) {
        board = editor.OpenBoard(standin::LoadBoard(server, path));
        context.FBoard = board;
    }

    void Store(const std::string& name, const std::string& value) const { store.SetStringInRegistry(name, value); }

    TPartPlacementObjectList& List() { return placement.FPartPlacementList; }

    const TGetInfoFromRegistry store{kAppKey};
    BoardContext context{.FBoard = board, .FReg = &store};
    Board3DSettings settings;
    Board3DReports reports;
    OutputNames names;
    PlacementState placement;
    PlacementBuild build{context, settings, names, reports, placement, 0.0};
};

}  // namespace quorvel::test
