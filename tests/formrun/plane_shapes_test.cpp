// The board-shape and plane operations as quorvel-form runs them.
#include <gmock/gmock.h>

#include "base/files.h"
#include "standin/file/board_file.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/host_run.h"

namespace quorvel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

using FormPlaneShapes = EditorTest;

// The plane ring and the board outline are the same 500 by 400 mil rectangle, and the via centre
// at (200, 200) mil lies inside both, so its hole must appear as a hole in the plane's shape.
TEST_F(FormPlaneShapes, ASplitPlaneComesAsAGroupWithTheHoleOfAViaThatPasses) {
    SetStack(board, {{eV6_TopLayer, eCore, Mils(10)}, {eV6_InternalPlane1, eCore, Mils(10)}, {eV6_BottomLayer}});
    AddSplitPlane(board, eV6_InternalPlane1, RectangleRing(0, 0, Mils(500), Mils(400)));
    AddVia(board, {Mils(200), Mils(200)}, Mils(40), Mils(20));
    SetOutline(board, RectangleRing(0, 0, Mils(500), Mils(400)));
    TempFolder folder;
    const std::string path = folder / "board.json";
    const std::string lists = folder / "lists.json";
    // The program under test reads the board from this file, so the save has to follow the last
    // change to the board.
    standin::SaveBoard(*Concrete<standin::PcbBoard>(board), path);

    const ProgramRun run = RunProgram({BinaryPath("quorvel-form"), "--home", folder.Path(), "--board", path, "--lists",
                                       lists, "PrepareFor3dExport:false", "BuildInternalPlaneLists:1,true,false",
                                       "GetSplitPlaneOutlineLists:39,true,true,false,1"});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, AllOf(HasSubstr("BuildInternalPlaneLists: 0"), HasSubstr("GetSplitPlaneOutlineLists: True")));
    const std::string written = ReadFileText(lists);
    // Standard output gives just the results of the operations; the shapes themselves are looked
    // up in the lists file, where a true flag marks the hole.
    EXPECT_THAT(written, AllOf(HasSubstr("\"fListName\":\"TopPlane\""), HasSubstr("\"fIsVudedoPolygonHole\":true")));
}

}  // namespace
}  // namespace quorvel::test
