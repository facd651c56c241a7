#pragma once

#include "board3d/output_names.h"
#include "board3d/prepare/export_preparation.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel::test {

/// The state of a 3-D operation on the editor's empty board, with a store in which nothing is set.
class Board3DTest : public EditorTest {
protected:
    void NameMechanicalLayer(int number, const std::string& name, bool enabled = true) {
        standin::LayerData& layer = board->Edit().EditLayer(MechanicalLayer(number));
        layer.name = name;
        layer.enabled = enabled;
    }

    void CloseBoard() {
        server.SetCurrentBoard(nullptr);
        context.FBoard = nullptr;
    }

    const TGetInfoFromRegistry store{kAppKey};
    BoardContext context{.FBoard = board, .FReg = &store};
    Board3DSettings settings;
    Board3DReports reports;
    OutputNames names;
    BoardStacks stacks;
    ExtrusionThicknesses thicknesses;
    OutlineColours colours;
    ExportState state{context, settings, names, stacks, thicknesses, colours, reports};
};

}  // namespace quorvel::test
