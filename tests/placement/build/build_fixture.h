// The state of a placement list build on the editor's board, with a store in which nothing is set.
#pragma once

#include "board3d/board_context.h"
#include "board3d/output_names.h"
#include "board3d/reports.h"
#include "board3d/settings.h"
#include "placement/build/placement_build.h"
#include "standin/file/board_file.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel::test {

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
