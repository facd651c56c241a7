#pragma once

#include <string>

#include "board/coordinates.h"
#include "board3d/readers/reader.h"
#include "standin/file/board_file.h"
#include "tests/board3d/board3d_fixture.h"
#include "tests/support/samples.h"

namespace quorvel::test {

/// A reader over the editor's board, with colours and thicknesses that tell the lists apart.
class ReaderTest : public Board3DTest {
protected:
    ReaderTest() {
        thicknesses.fBoardThicknessInPcbUnits = 600000.0;
        thicknesses.fCopperThickessInPcbUnits = 14000.0;
        colours.fPcbColour = 0x000001;
        colours.fCopperColour = 0x000002;
        colours.fKeepoutColour = 0x000003;
    }

    /// Makes the sample, or a board written by a test, the current board of the reader.
    void Open(const std::string& path) {
        board = editor.OpenBoard(standin::LoadBoard(server, path));
        context.FBoard = board;
    }
    void OpenSample(const std::string& name) { Open(SamplePath(name)); }

    Point Origin() const { return BoardOrigin(context.FBoard); }

    OutlineColours colours;
    ExtrusionThicknesses thicknesses;
    BoardReader reader{context, settings, colours, thicknesses, stacks, reports};
};

}  // namespace quorvel::test
