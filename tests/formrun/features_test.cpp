// The feature pipeline's entries as quorvel-form runs them, and the lists that they leave.
#include <gmock/gmock.h>

#include "base/files.h"
#include "tests/support/host_run.h"

namespace quorvel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A ring of tracks and a pad on the top, a via through both sides.
constexpr char kBoard[] = R"({"kind": "board", "origin": [1000000, 2000000], "objects": [
    {"kind": "track", "layer": 1, "x1": 2000000, "y1": 3000000, "x2": 6000000, "y2": 3000000, "width": 100000},
    {"kind": "track", "layer": 1, "x1": 6000000, "y1": 3000000, "x2": 6000000, "y2": 7000000, "width": 100000},
    {"kind": "track", "layer": 1, "x1": 6000000, "y1": 7000000, "x2": 2000000, "y2": 7000000, "width": 100000},
    {"kind": "track", "layer": 1, "x1": 2000000, "y1": 7000000, "x2": 2000000, "y2": 3000000, "width": 100000},
    {"kind": "pad", "layer": 1, "name": "1", "x": 8000000, "y": 3000000, "shape": "round", "width": 600000,
     "height": 600000},
    {"kind": "via", "x": 9000000, "y": 5000000, "size": 400000, "hole": 200000}]})";

// The four tracks meet end to end in a closed ring, so their copper has an outer edge and an
// opening within it.
TEST(FormFeatures, TheCopperOfASlotComesAsGroupsInTheLists) {
    // This folder is the program's home and also holds the board and both output files.
    TempFolder home;
    const std::string board = home / "board.json";
    const std::string lists = home / "lists.json";
    const std::string view = home / "lists.svg";
    WriteFileText(board, kBoard);
    // The three settings switch on pads, vias and tracks, the kinds of copper that the board has.
    // PrepareFor3dExport comes before the operations that collect features, and the lists and the
    // view are requested in the same run, so both show the same state.
    const ProgramRun run = RunProgram(
        {BinaryPath("quorvel-form"), "--home", home.Path(), "--board", board, "--set", "DoPads=true", "--set",
         "DoVias=true", "--set", "DoTracks=true", "--lists", lists, "--lists-view", view, "PrepareFor3dExport:false",
         "GetCopperPcbFeatureLists:0,true,false", "GetDataFromOutliningAction:olTOPPADS"});
    EXPECT_EQ(run.status, 0) << run;
    // Two shapes for the tracks are the ring's outer contour and its opening, not one shape per
    // track, which would be 4.
    EXPECT_THAT(run.out, AllOf(HasSubstr("GetCopperPcbFeatureLists: 2"), HasSubstr("TopTracks | # Shapes : 2"),
                               HasSubstr("FeatureName=TopPads")));
    const std::string written = ReadFileText(lists);
    // The via is the board's one object that reaches the bottom, so the bottom conductors depend
    // on it. The hole flag shows that an opening is marked as such and not written as more copper.
    EXPECT_THAT(written, AllOf(HasSubstr("\"fListName\":\"TopConductors\""), HasSubstr("\"BottomConductors\""),
                               HasSubstr("\"fIsVudedoPolygonHole\":true")));
    // Only the view's existence is checked here.
    EXPECT_TRUE(FileExists(view));
}

}  // namespace
}  // namespace quorvel::test
