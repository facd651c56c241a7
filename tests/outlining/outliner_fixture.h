// A source board with a shape and an origin, and the lists that an outlining run fills.
#pragma once

#include "outlining/outliner/outliner.h"
#include "shell/workspace/documents.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel::test {

/// From mils.
constexpr TCoordPoint At(double x, double y) {
    return {Mils(x), Mils(y)};
}

class OutlinerFixture : public EditorTest {
protected:
    static constexpr TCoordPoint kOrigin = At(50, 70);

    OutlinerFixture() {
        board->Edit().origin = kOrigin;
        SetOutline(board, RectangleRing(0, 0, Mils(2000), Mils(2000)));
    }

    bool Outline() {
        outline.Clear();
        messages.Clear();
        return OutlineUsingAdPolygons(board, options, outline, messages, shapes);
    }

    /// The board of an open document of the home, or of a bare name; the current board stays.
    std::shared_ptr<PcbBoard> OpenBoardAt(const std::string& path) {
        const std::string current = server.CurrentBoard()->GetState_FileName();
        if (!editor.IsDocumentOpen(path)) {
            throw std::runtime_error(path + " is not open");
        }
        ShowDocumentByPath(path);
        auto found = server.CurrentBoard();
        ShowDocumentByPath(current);
        return found;
    }

    OutliningOptions options = {.featureLayer = eV6_TopLayer, .action = olTRACKS};
    TBoardOutlineObjectList outline;
    TStringList messages;
    TShapeList shapes;
};

}  // namespace quorvel::test
