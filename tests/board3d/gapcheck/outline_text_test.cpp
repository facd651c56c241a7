/*
 * Checks how the label on a temporary outline board is taken apart and how the board is read with
 * its help. A label joins a file name and a value with an equals sign; the value gives the side
 * and kind, and in multi-layer mode a core name after a bar. The first tests call the parsers
 * directly. The fixture then draws an outline board with a known origin, and Label must add
 * exactly one text before Read can accept it.
 */
#include "board3d/gapcheck/outline_text.h"

#include "board/access/current.h"
#include "board3d/gapcheck/temp_outline.h"
#include "geometry/list/extents.h"
#include "tests/board3d/board3d_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(OutlineLabel, TheValuePartNamesTheFeatureItsSideAndKind) {
    struct Case {
        const char* text;
        const char* value;
        bool top;
        bool silkScreen;
    };
    // The first equals sign splits the label, so "a=b top" stays whole as the value. Side and kind
    // come from words inside the value, whatever their case.
    for (const Case& c : {Case{"/b/Board.PcbDoc=TopOverlay", "TopOverlay", true, true},
                          Case{"/b/Board.PcbDoc=Bottom Layer Traces", "Bottom Layer Traces", false, false},
                          Case{"/b/Board.PcbDoc=a=b top", "a=b top", true, false}, Case{"no separator", "", true, true},
                          Case{"/b/Board.PcbDoc=", "", true, true}}) {
        // Both flags start as true, so the last two cases show that they keep their values when
        // the label has no value part.
        bool top = true;
        bool silkScreen = true;
        EXPECT_EQ(GetNormalDataFromOutlineText(c.text, top, silkScreen), c.value) << c.text;
        EXPECT_EQ(top, c.top) << c.text;
        EXPECT_EQ(silkScreen, c.silkScreen) << c.text;
    }
}

TEST(OutlineLabel, InMultiLayerModeOnlyTheFeatureBeforeTheCoreNameCounts) {
    struct Case {
        const char* text;
        bool top;
        bool silkScreen;
        const char* core;
    };
    // In the first case TOP and OVERLAY stand after the bar, in the core name, and must not turn a
    // bottom copper layer into top silkscreen.
    for (const Case& c :
         {Case{"/b/B.PcbDoc=BottomLayer|Core TOP OVERLAY", false, false, "Core TOP OVERLAY"},
          Case{"/b/B.PcbDoc=TopOverlay|Core 1", true, true, "Core 1"}, Case{"/b/B.PcbDoc=TopLayer", true, false, ""}}) {
        bool top = false;
        bool silkScreen = false;
        // The old content must go even when there is no bar, where an empty core name is expected.
        std::string core = "before";
        // The returned value is everything after the equals sign, including the bar and the core
        // name.
        EXPECT_EQ(GetMlDataFromOutlineText(c.text, top, silkScreen, core),
                  std::string(c.text).substr(std::string(c.text).find('=') + 1));
        EXPECT_EQ(top, c.top) << c.text;
        EXPECT_EQ(silkScreen, c.silkScreen) << c.text;
        EXPECT_EQ(core, c.core) << c.text;
    }
    bool top = true;
    std::string core = "before";
    // One variable serves for both flags because this call is about the empty results, not the
    // side or kind.
    EXPECT_EQ(GetMlDataFromOutlineText("none", top, top, core), "");
    EXPECT_EQ(core, "");
}

TEST(OutlineLabel, OnlyASafeAbsoluteFileNameBecomesTheBoardPart) {
    struct Case {
        const char* name;
        bool safe;
    };
    // The name must be absolute, without dot segments, control characters or a colon, and must end
    // in a file name. In the sixth case the hex escape stops before the "r", which isn't a hex
    // digit.
    for (const Case& c : {Case{"/home/user/Board.PcbDoc", true}, Case{"/Board Part.PcbDoc", true},
                          Case{"home/user/Board.PcbDoc", false}, Case{"/home/../etc/Board.PcbDoc", false},
                          Case{"/home/./Board.PcbDoc", false}, Case{"/home/user/Bo\x01rd.PcbDoc", false},
                          Case{"/home/user/Board:1.PcbDoc", false}, Case{"/home/user/", false}, Case{"", false},
                          Case{"/home/user/..", false}}) {
        EXPECT_EQ(IsSafeBoardPartFileName(c.name), c.safe) << c.name;
    }
}

class TempOutlineBoard : public Board3DTest {
protected:
    TempOutlineBoard() {
        settings.FCopperThickness = 14000;
        temporary = editor.OpenBoard(server.NewBoard(home / "Test_TopLayer_Outline.PcbDoc"));
        temporary->Edit().origin = kOrigin;
        // The loop gives four tracks and the arc a fifth element, the count expected from Read.
        // The arc lies inside the loop and doesn't widen the box.
        AddTrackLoop(temporary, eV6_Mechanical1,
                     RectangleRing(kOrigin.X, kOrigin.Y, kOrigin.X + Mils(500), kOrigin.Y + Mils(300)));
        AddArc(temporary, eV6_Mechanical1, {kOrigin.X + Mils(250), kOrigin.Y + Mils(150)}, Mils(50));
        // This track is on another layer and serves as a decoy: if it were read, the count and the
        // extents would both change.
        AddTrack(temporary, eV6_TopLayer, {0, 0}, {Mils(900), 0});
    }

    void Label(const std::string& text) { AddText(temporary, eV6_TopLayer, {0, Mils(-200)}, text); }

    TBoardOutlineObjectList Read() {
        TBoardOutlineObjectList list;
        GetDataFromTempOutlinePcb(settings, names, reports, list);
        return list;
    }

    static constexpr TCoordPoint kOrigin{Mils(2000), Mils(1000)};
    const std::string partFile = home / "Assembly/Test.SLDPRT";
    std::shared_ptr<PcbBoard> temporary;
};

TEST_F(TempOutlineBoard, ReadsTheOutlineLayerOfTheCurrentBoardRelativeToItsOrigin) {
    Label(partFile + "=TopOverlay");
    // Read names no board, so the test first makes sure that the temporary one is current.
    ASSERT_EQ(GetCurrentBoard(), BoardPtr(temporary));
    const TBoardOutlineObjectList list = Read();
    ASSERT_EQ(list.Count(), 5);
    const Box box = GetTrueExtents(list).value();
    // The loop starts at the origin, so after the offset is removed it runs from zero to 500 by
    // 300 mil.
    EXPECT_EQ(box, (Box{0, 0, double(Mils(500)), double(Mils(300))}));
    EXPECT_EQ(std::string(list.fListName), "TopOverlay");
    EXPECT_TRUE(list.fTop);
    // Silkscreen stands 5000 higher than the copper thickness, so 14000 becomes 19000. The copper
    // label in the next test stays at 14000.
    EXPECT_EQ(list.fBodyHeight, 14000 + 5000);
    EXPECT_EQ(std::string(list.fAttributeName), "SilkScreenColour");
    // Outside multi-layer mode there is no core name to put in front, which leaves the bare
    // suffix. With "Core 1" it becomes "Core 1_Attribute".
    EXPECT_EQ(std::string(list.fMlBaseFeatureAttributeName), "_Attribute");
    EXPECT_FALSE(list.fExtrudeSingleDir);
    EXPECT_EQ(names.FBoardPartFileName, partFile);
    EXPECT_EQ(names.FOutlinePartPath, home / "Assembly/");
    EXPECT_EQ(names.FPcbAssemblyPath, home / "Assembly/");
    EXPECT_EQ(names.FOutlinePartName, "Test");
    EXPECT_EQ(settings.FOutlineLayer, MechanicalLayer(1));
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(TempOutlineBoard, InMultiLayerModeTheCoreNamesTheAttribute) {
    settings.FMultiLayerMode = true;
    Label(partFile + "=Bottom Layer|Core 1");
    const TBoardOutlineObjectList list = Read();
    EXPECT_EQ(std::string(list.fListName), "Bottom Layer|Core 1");
    EXPECT_FALSE(list.fTop);
    EXPECT_EQ(list.fBodyHeight, 14000);
    EXPECT_EQ(std::string(list.fAttributeName), "CopperColour");
    EXPECT_EQ(std::string(list.fMlBaseFeatureAttributeName), "Core 1_Attribute");
}

TEST_F(TempOutlineBoard, AnyOtherBoardOrAnUnsafeLabelChangesNothing) {
    // Recognisable values make it visible if a rejected label still writes to the names.
    const OutputNames before{.FOutlinePartPath = "kept/", .FBoardPartFileName = "kept"};
    for (const std::string& label : {std::string("no separator"), std::string("relative/Part.SLDPRT=Top"),
                                     std::string("/a/../Part.SLDPRT=Top"), std::string("/a/Pa\nrt.SLDPRT=Top")}) {
        // The previous label is removed first, because a second text is itself a reason for
        // refusal and would hide the one under test.
        for (const auto& text : ObjectsOf<standin::PcbText>(temporary)) {
            temporary->Remove(text);
        }
        Label(label);
        names = before;
        reports.FErrorReportList.Clear();
        EXPECT_THAT(Read(), IsEmpty()) << label;
        EXPECT_THAT(reports.FErrorReportList, ElementsAre("the Current PCB is not an Outline PCB")) << label;
        EXPECT_EQ(names.FBoardPartFileName, "kept");
        EXPECT_EQ(names.FOutlinePartPath, "kept/");
    }
    // The label itself is valid, but the last text from the loop is still on the board, so there
    // are two.
    Label(partFile + "=Top");
    reports.FErrorReportList.Clear();
    EXPECT_THAT(Read(), IsEmpty()) << "two texts";
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("the Current PCB is not an Outline PCB"));

    // With no current board the result is empty as well, but this time without an error line.
    server.SetCurrentBoard(nullptr);
    reports.FErrorReportList.Clear();
    EXPECT_THAT(Read(), IsEmpty());
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

}  // namespace
}  // namespace quorvel::test
