/*
 * Compares outlines with each other and cut-outs by name and shape, first on bare lists and then
 * through a board and its message panel. Shape comparisons answer twice: the return value tells
 * whether a comparison could be made, the output flag whether the shapes differ. Cut-outs are
 * first paired by name, each assembly entry being used once, and only pairs have their shapes
 * compared. At board level the result lines wait until the next flush, whereas errors recorded
 * earlier are shown at once.
 */
#include <stdexcept>

#include "board3d/compare/cutout_compare.h"
#include "board3d/compare/shape_compare.h"
#include "board3d/report/report_flush.h"
#include "geometry/list/list_transforms.h"
#include "tests/board3d/board3d_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes the list by value, so the shared kSquare keeps its own name; Moved works on a copy in the
// same way.
TBoardOutlineObjectList Named(TBoardOutlineObjectList list, const std::string& name) {
    list.fListName = name;
    return list;
}

TBoardOutlineObjectList Moved(TBoardOutlineObjectList list, Point by) {
    AddOffsetToList(list, by);
    return list;
}

const TBoardOutlineObjectList kSquare = RectangleOf({0, 0, 1e6, 1e6});

TEST(ShapeComparisons, EqualShapesAreTheSameAndMovedOrSmallerOnesChangedInEveryUnit) {
    struct Case {
        const char* what;
        TBoardOutlineObjectList other;
        bool changed;
    };
    // A shift of 500 is within the tolerance and 20000 is beyond it. A smaller shape lying wholly
    // inside the square must count as changed too.
    const Case cases[] = {
        {"itself", kSquare, false},
        {"started elsewhere", RectangleOf({0, 0, 1e6, 1e6}), false},
        {"moved by 20000", Moved(kSquare, {20000, 0}), true},
        {"moved by 500", Moved(kSquare, {500, 0}), false},
        {"inside it", RectangleOf({1e5, 1e5, 9e5, 9e5}), true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a comparison that forgets to write the
        // flag is caught.
        bool changed = !c.changed;
        EXPECT_TRUE(CompareListsInPcbUnits(kSquare, c.other, changed)) << c.what;
        EXPECT_EQ(changed, c.changed) << c.what;
    }
    bool changed = false;
    // An empty outline cannot be compared, which is reported as false and not as a change.
    EXPECT_FALSE(CompareListsInPcbUnits(kSquare, TBoardOutlineObjectList{}, changed));

    const TBoardOutlineObjectList metres = RectangleOf({0, 0, 0.01, 0.02});
    EXPECT_TRUE(CompareListsInMeters(metres, metres, changed));
    EXPECT_FALSE(changed);
    // In metres a shift of 1e-4, a tenth of a millimetre, is already a change.
    EXPECT_TRUE(CompareListsInMeters(metres, Moved(metres, {1e-4, 0}), changed));
    EXPECT_TRUE(changed);
}

TEST(ShapeComparisons, TheIntersectionComparisonFindsEqualShapesUnchanged) {
    RecordingSink sink;
    bool changed = true;
    EXPECT_TRUE(CompareListsInPcbUnitsUsingIntersection(kSquare, RectangleOf({0, 0, 1e6, 1e6}), changed, sink));
    EXPECT_FALSE(changed);
    // The intersection must be measured against both shapes. The smaller square of 6.4e11 is its
    // own intersection with kSquare, and the rectangle of 2e12 intersects it in 1e12, which is all
    // of kSquare. Checking only one side would call one of the two unchanged.
    for (const TBoardOutlineObjectList& other : {RectangleOf({1e5, 1e5, 9e5, 9e5}), RectangleOf({0, 0, 2e6, 1e6})}) {
        EXPECT_TRUE(CompareListsInPcbUnitsUsingIntersection(kSquare, other, changed, sink));
        EXPECT_TRUE(changed);
    }
    EXPECT_THAT(sink.errors, IsEmpty());
}

TEST(CutOutMatching, PrefersTheExactNameThenOneThatContainsItWithoutAFollowingDigit) {
    TShapeList cutOuts3d;
    // The expected matches below are positions in this list, so its order matters.
    for (const char* name : {"CUTOUT_10", "CutOut_1", "CUTOUTS_1_EXTRUDE", "Slot", "", "slot_2a"}) {
        cutOuts3d.Add(Named(kSquare, name));
    }
    struct Case {
        const char* name;
        int match;
        // One flag for each of the six cut-outs; a set flag takes that entry out of the search.
        std::vector<bool> taken = std::vector<bool>(6, false);
    };
    // An exact name wins, whatever its case. With CutOut_1 taken, CUTOUT_10 is refused because a
    // digit follows the contained name. Slot_2 does accept slot_2a, where a letter follows. CUTOUT
    // takes position 0, the first of several that contain it. An empty name matches only another
    // empty one, although every string contains it.
    const Case cases[] = {
        {"cutout_1", 1},
        {"CutOuts_1", 2},
        {"CutOut_10", 0},
        {"CutOut_1", kNotFound, {false, true, false, false, false, false}},
        {"CUTOUT", 0},
        {"CutOuts", 2},
        {"slot", 3},
        {"Slot", 5, {false, false, false, true, false, false}},
        {"Slot_2", 5},
        {"Slot_", kNotFound, {false, false, false, false, false, true}},
        {"", 4},
        {"", kNotFound, {false, false, false, false, true, false}},
        {"Hole", kNotFound},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IndexOfCutOutByName(cutOuts3d, c.name, c.taken), c.match) << c.name;
    }
}

TEST(CutOutMatching, ReportsEachBoardCutOutAndTheUnmatchedOnesOfTheAssemblyOnce) {
    // CutOut_1 stands here twice but only once in the assembly, so the second one must come out as
    // unmatched.
    const TShapeList pcb{Named(kSquare, "CutOut_1"), Named(kSquare, "CutOuts_2"), Named(kSquare, "Lonely"),
                         Named(kSquare, "CutOut_1")};
    TShapeList assembly{Named(kSquare, "CUTOUT_10"), Named(kSquare, "cutout_1"),
                        Named(Moved(kSquare, {30000, 0}), "CUTOUTS_2_EXTRUDE"), Named(kSquare, "Extra")};
    TStringList report;
    // True although one shape differs: the result says that there was something to compare, and
    // the details are in the report.
    EXPECT_TRUE(CompareListsOfCutOuts(pcb, assembly, kCompareTolerance, report));
    EXPECT_THAT(report,
                ElementsAre("CutOut_1 : Names match | Shapes match", "CutOuts_2 : Names match | Shapes different",
                            "No cut-out in 3D : Lonely", "No cut-out in 3D : CutOut_1",
                            "Cut outs in 3D with no matching Cut out in the PCB : ", "CUTOUT_10", "Extra"));
    // The assembly's list is used up by the matching and keeps only what found no partner, which
    // is why it is passed as a variable.
    ASSERT_EQ(assembly.Count(), 2);
    EXPECT_EQ(std::string(assembly[1].fListName), "Extra");

    TShapeList none;
    report.Clear();
    // Without cut-outs on either side the result is false and the report stays empty.
    EXPECT_FALSE(CompareListsOfCutOuts({}, none, kCompareTolerance, report));
    EXPECT_THAT(report, IsEmpty());
}

struct Entry {
    std::string Class;
    std::string Text;
    int Image;
    bool operator==(const Entry&) const = default;
};

class CutOutComparison : public Board3DTest {
protected:
    CutOutComparison() {
        // With the origin at (1000, 2000) mils, the board cut-out from (1100, 2100) to (1300,
        // 2200) becomes (100, 100) to (300, 200), the rectangle that FromAssembly returns.
        board->Edit().origin = kOrigin;
        reports.FProductName = "Quorvel";
    }

    std::vector<Entry> Entries() const {
        std::vector<Entry> entries;
        // Reads what the panel shows, not the entries still waiting in reports.
        for (const MessageItem& item : panel.Items()) {
            entries.push_back({item.Class, item.MessageText, item.ImageIndex});
        }
        return entries;
    }

    /// The board cut-out's shape as the assembly gives it back: relative to the origin.
    static TShapeList FromAssembly(const std::string& name, Point offset = {}) {
        return {
            Named(RectangleOf({Mils(100) + offset.x, Mils(100) + offset.y, Mils(300) + offset.x, Mils(200) + offset.y}),
                  name)};
    }

    static constexpr TCoordPoint kOrigin{Mils(1000), Mils(2000)};
};

TEST_F(CutOutComparison, ComparesTheBoardsCutOutsWithTheAssemblysAndTheReportWaitsForTheNextFlush) {
    AddBoardCutout(board, RectangleRing(Mils(1100), Mils(2100), Mils(1300), Mils(2200)), "Window");
    // Status lines present before the comparison are dropped and must not turn up in the panel,
    // unlike the earlier error.
    reports.FStatusReportList.Add("cleared first");
    reports.FErrorReportList.Add("an earlier error");
    EXPECT_TRUE(CompareCutOutShapes(context, reports, FromAssembly("WINDOW_EXTRUDE")));
    EXPECT_THAT(Entries(), ElementsAre(Entry{"Quorvel Error Log", "an earlier error", 4}));
    EXPECT_THAT(reports.fMessagePanelMgr, testing::SizeIs(1));

    // A second comparison shows the first's report, which waited, before its own lines.
    reports.FErrorReportList.Add("a second error");
    EXPECT_TRUE(CompareCutOutShapes(context, reports, FromAssembly("Window", {Mils(5), 0})));
    // Without this last flush the second report line would still be waiting and be absent from the
    // panel.
    DisplayReportsInMessagesPanel(context.FBoard, reports, reports.FProductName);
    EXPECT_THAT(Entries(), ElementsAre(Entry{"Quorvel Error Log", "an earlier error", 4},
                                       Entry{"Report", "Window : Names match | Shapes match", 3},
                                       Entry{"Quorvel Error Log", "a second error", 4},
                                       Entry{"Report", "Window : Names match | Shapes different", 3}));
}

TEST_F(CutOutComparison, ASideWithoutCutOutsIsReported) {
    struct Case {
        bool onBoard;
        bool inAssembly;
        const char* line;
    };
    for (const Case& c :
         {Case{false, false, "There are no Cut-Outs"}, Case{false, true, "There are no Cut-Outs in the PCB"},
          Case{true, false, "There are no Cut-Outs in the Assembly"}}) {
        // The board keeps its cut-out from one pass to the next, so the cases without one have to
        // come first; the count prevents adding a second.
        if (c.onBoard && CountOf<standin::PcbRegion>(board) == 0) {
            AddBoardCutout(board, RectangleRing(Mils(1100), Mils(2100), Mils(1300), Mils(2200)));
        }
        EXPECT_FALSE(CompareCutOutShapes(context, reports, c.inAssembly ? FromAssembly("x") : TShapeList{}));
        ASSERT_THAT(reports.fMessagePanelMgr, testing::SizeIs(1));
        EXPECT_EQ(reports.fMessagePanelMgr[0].MessageText, c.line);
        // Each pass expects exactly one waiting entry, so the list is emptied in between.
        reports.fMessagePanelMgr.Clear();
    }
}

}  // namespace
}  // namespace quorvel::test
