// The lists file, read back by another program.
#include <gmock/gmock.h>

#include "base/files.h"
#include "formrun/lists_file.h"
#include "formrun/lists_view.h"
#include "tests/support/files.h"
#include "tests/support/host_run.h"

namespace quorvel::formrun {
namespace {

using testing::HasSubstr;

TEST(ListsFileTest, WritesEveryKindOfListWithItsMembersByName) {
    // The three properties are set to known values, as the script below compares them with what
    // the file says.
    TBoardOutlineObjectList profile = EmptyListLike({.fListName = "Board", .fTop = false, .fBodyHeight = 0.5});
    profile.AddLine({0, 0}, {100, 0});
    profile.AddArc({100, 0}, {0, 100}, {0, 0}, 100, 0, 90);
    profile.AddHole({50, 50}, 5, true, htIdfPin);
    // JSON has no word for NaN, so the file must hold null. Python's reader would take a bare NaN
    // as a number, which is why the script asks for None and is not content with a file that
    // loads.
    profile.GetRecord(0).X2 = std::numeric_limits<double>::quiet_NaN();
    // The quotes have to be escaped in the file; unescaped, they would end the string early and
    // the whole file would fail to load.
    profile.GetRecord(2).Comment = "a \"quoted\" text";
    // The second group is empty and must still be written, so the script expects group sizes of
    // [2, 0].
    TShapeGroupList groups = {TShapeList{profile, profile}, TShapeList{}};
    TIdfPartPlacementObject record("R1", "0603", "10k", {5, 6}, 90, true);

    KeptLists kept;
    // One list of each sort: shapes, groups, lines of text and placement records. The script
    // compares the names in order, so the file must keep the order of these calls.
    kept.Keep("aProfile", profile);
    kept.Keep("fGroups", groups);
    kept.Keep("aLayers", TStringList{"Top Layer", "Bottom Layer"});
    kept.Keep("FPartPlacementList", PlacementRecords{record});
    const test::TempFolder folder;
    WriteKeptLists(kept, folder / "lists.json");
    DrawKeptLists(kept, folder / "lists.svg");

    // A failed assertion ends Python with a status other than 0, and its message is printed with
    // the run below. With -c the first argument after the script is sys.argv[1], here the lists
    // file.
    const char* check = R"(
import json, sys
lists = json.load(open(sys.argv[1]))["lists"]
assert [l["name"] for l in lists] == ["aProfile", "fGroups", "aLayers", "FPartPlacementList"], lists
profile = lists[0]
assert profile["kind"] == "list" and profile["properties"]["fListName"] == "Board"
assert profile["properties"]["fTop"] is False and profile["properties"]["fBodyHeight"] == 0.5
line, arc, hole = profile["elements"]
assert line["Element"] == "etLine" and line["X2"] is None and line["Y2"] == 0
assert arc["Element"] == "etArc" and arc["Rad"] == 100 and arc["EndAngle"] == 90 and arc["IsCW"] is False
assert hole["IdfHoleType"] == "htIdfPin" and hole["Plated"] is True and hole["Comment"] == 'a "quoted" text'
assert [len(group) for group in lists[1]["groups"]] == [2, 0]
assert lists[2]["lines"] == ["Top Layer", "Bottom Layer"]
assert lists[3]["records"][0]["Des"] == "R1" and lists[3]["records"][0]["Rotation"] == 90
)";
    const test::ProgramRun run = test::RunProgram({"python3", "-c", check, folder / "lists.json"});
    EXPECT_EQ(run.status, 0) << run;

    // Parsing shows that the drawing is well-formed XML, even though a list in it has a coordinate
    // that is NaN; it does not judge what is drawn.
    const test::ProgramRun svg = test::RunProgram(
        {"python3", "-c", "import sys, xml.dom.minidom as m; m.parse(sys.argv[1])", folder / "lists.svg"});
    EXPECT_EQ(svg.status, 0) << svg;
    // A list within groups is labelled with the group's index and its own name, so lists of the
    // same name can be told apart.
    EXPECT_THAT(ReadFileText(folder / "lists.svg"), HasSubstr("fGroups[0] Board"));
}

TEST(ListsFileTest, DrawsEachArcTheWayItTurns) {
    // A quarter circle about the origin from (100, 0) to (0, 100); the other way round it is three quarters.
    struct Case {
        bool clockwise;
        const char* flags;  ///< SVG's large-arc and sweep flags, y up.
    };
    // The texts include the axis rotation before the flags: " 0 0 1 " is rotation 0, small arc,
    // positive sweep, and " 0 1 0 " is rotation 0, large arc, negative sweep. Both flags must
    // change together, or the arc would bend about another centre.
    for (const Case& c : {Case{false, " 0 0 1 "}, Case{true, " 0 1 0 "}}) {
        TBoardOutlineObjectList list;
        list.AddArc({100, 0}, {0, 100}, {0, 0}, 100, 0, 90);
        // Only the direction changes; ends, centre, radius and angles stay the same, so the
        // drawing has to take the difference from this member.
        list.GetRecord(0).IsCW = c.clockwise;
        KeptLists kept;
        kept.Keep("aArc", list);
        const test::TempFolder folder;
        DrawKeptLists(kept, folder / "arc.svg");
        EXPECT_THAT(ReadFileText(folder / "arc.svg"), HasSubstr(c.flags)) << "clockwise " << c.clockwise;
    }
}

}  // namespace
}  // namespace quorvel::formrun
