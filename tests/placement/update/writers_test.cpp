// The writers of 3-D data back into the board, on small boards of the stand-in: what they place, and that they check
// before they remove anything.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>

#include "board/coordinates.h"
#include "geometry/shapes/adders.h"
#include "host/pcb/pcb.h"
#include "placement/update/board/cutout_update.h"
#include "placement/update/board/outline_update.h"
#include "placement/update/board/placers.h"
#include "placement/update/holes/mounting_holes.h"
#include "placement/update/rules/component_heights.h"
#include "placement/update/rules/keepout_update.h"
#include "tests/board3d/board3d_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Draws the ring as four separate lines, because callers open or damage it through a single
// element, as with Delete(2) or list[1].X2.
TBoardOutlineObjectList Square(Point low, double side) {
    TBoardOutlineObjectList square;
    AddRectangleAsLines(square, {low.x, low.y, low.x + side, low.y + side});
    return square;
}

// Puts an outline of 2000 by 1000 mil on the board, with the origin on its lower left corner. The
// tests hand the writers lists measured from that origin and read absolute coordinates back, so a
// list point at 500 mil is expected at 1500. With an origin at zero, a missing or doubled shift
// would go unnoticed.
class BoardWritersTest : public Board3DTest {
protected:
    BoardWritersTest() {
        board->Edit().origin = {Mils(1000), Mils(1000)};
        SetOutline(board, RectangleRing(Mils(1000), Mils(1000), Mils(3000), Mils(2000)));
    }

    // Gives the names in the board's own order. The tests rely on new pads following those already
    // there, both when they compare whole lists and when they index or slice the result.
    std::vector<std::string> PadNames() const {
        std::vector<std::string> found;
        for (const auto& pad : ObjectsOf<IPCB_Pad>(board)) {
            found.push_back(pad->GetState_Name());
        }
        return found;
    }

    /// The journal's brackets are balanced and every change sits between a BeginModify and an EndModify.
    void ExpectBalancedJournal() const {
        // Checked after each entry, because the final sum alone would accept a PostProcess that
        // comes before its PreProcess: the depth would go 0, -1, 0.
        int depth = 0;
        for (const std::string& text : journal.Texts()) {
            depth += text == "PreProcess" ? 1 : text == "PostProcess" ? -1 : 0;
            EXPECT_GE(depth, 0);
        }
        EXPECT_EQ(depth, 0);
        EXPECT_EQ(journal.Count("BeginModify"), journal.Count("EndModify"));
    }

    // Built before a test body runs, while the tests change settings afterwards. They count on the
    // writer seeing those later values.
    BoardWriter writer{context, settings, reports};
};

// Numbers 1, 2, 4 and 6 are taken, so the three holes fill the gaps at 3 and 5 and go on at 7. The
// shape that stays open is counted and reported without costing the others their place.
TEST_F(BoardWritersTest, EachHoleTakesTheNextFreeNumber) {
    settings.FMountingHolePrefix = "MH";
    for (const char* name : {"MH1", "MH2", "MH4", "MH6", "MH02", "MHX"}) {
        AddPad(board, eV6_MultiLayer, {Mils(1100), Mils(1100)}, Mils(100), Mils(100), eRounded, Mils(100), name);
    }
    TBoardOutlineObjectList holes;
    holes.AddHole({Mils(500), Mils(500)}, Mils(50), true, htIdfMounting);
    holes.AddHole({Mils(800), Mils(500)}, Mils(50), true, htIdfMounting);
    holes.AddHole({Mils(900), Mils(500)}, Mils(50), true, htIdfMounting);
    holes.AddLine({0, 0}, {Mils(10), 0});  // Stays open: not placed.
    journal.Start();
    EXPECT_EQ(UpdateMountingHolesInVudedo(writer, holes, true), 3);
    EXPECT_THAT(PadNames(), ElementsAre("MH1", "MH2", "MH4", "MH6", "MH02", "MHX", "MH3", "MH5", "MH7"));
    EXPECT_THAT(reports.FErrorReportList,
                ElementsAre("1 mounting holes not placed: they do not close or are not recognised"));
    const auto pads = ObjectsOf<IPCB_Pad>(board);
    EXPECT_EQ(pads[6]->GetState_XLocation(), Mils(1500));  // Relative to the origin.
    // The list gives a radius of 50 mil, the pad a diameter.
    EXPECT_EQ(pads[6]->GetState_HoleSize(), Mils(100));
    ExpectBalancedJournal();
}

TEST_F(BoardWritersTest, HoleNumbersAreThoseOfAPlainScan) {
    settings.FMountingHolePrefix = "MH";
    // A fixed seed repeats the same draws with one standard library, but uniform_int_distribution
    // may draw differently in another. The expected names are therefore worked out from the
    // numbers drawn instead of being written down.
    std::mt19937 random(20);
    std::set<int> taken;
    for (int i = 0; i < 30; ++i) {
        const int number = std::uniform_int_distribution(1, 40)(random);
        taken.insert(number);
        AddPad(board, eV6_MultiLayer, {0, 0}, Mils(10), Mils(10), eRounded, Mils(10), "MH" + std::to_string(number));
    }
    TBoardOutlineObjectList holes;
    for (int i = 0; i < 20; ++i) {
        holes.AddHole({Mils(100) * i * 1.0, 0}, Mils(5), true, htIdfMounting);
    }
    std::vector<std::string> expected;
    for (int number = 1; expected.size() < 20; ++number) {
        if (!taken.contains(number)) {
            expected.push_back("MH" + std::to_string(number));
        }
    }
    const std::size_t before = PadNames().size();
    ASSERT_EQ(UpdateMountingHolesInVudedo(writer, holes, true), 20);
    const std::vector<std::string> all = PadNames();
    // The old pads come first, so cutting them off leaves the new names in the order of placing.
    EXPECT_EQ(std::vector(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), expected);
}

TEST_F(BoardWritersTest, AFailureNamesTheHolesPlacedBeforeIt) {
    settings.FMountingHolePrefix = "MH";
    TBoardOutlineObjectList holes;
    for (int i = 0; i < 4; ++i) {
        holes.AddHole({Mils(100) * i * 1.0, 0}, Mils(5), true, htIdfMounting);
    }
    journal.Start();
    {
        // Two calls go through and the third throws. The count returned and the message must both
        // tell of the two holes placed by then, and the journal must balance although the work was
        // broken off.
        const Fault fault = Fault::Throw("AddPCBObject", {.after = 2});
        EXPECT_EQ(UpdateMountingHolesInVudedo(writer, holes, true), 2);
    }
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("Placing mounting holes failed after MH1, MH2: Injected fault"));
    ExpectBalancedJournal();
}

TEST_F(BoardWritersTest, HolesOfWhichNoneIsRecognisedLeaveTheOldOnesWithoutAQuestion) {
    settings.FMountingHolePrefix = "MH";
    AddPad(board, eV6_MultiLayer, {Mils(1100), Mils(1100)}, Mils(100), Mils(100), eRounded, Mils(100), "MH1");
    // The triangle closes, so it is not refused as an open shape but because it is not recognised
    // as a hole.
    TBoardOutlineObjectList triangle;
    triangle.AddLine({0, 0}, {Mils(40), 0});
    triangle.AddLine({Mils(40), 0}, {0, Mils(40)});
    triangle.AddLine({0, Mils(40)}, {0, 0});
    // A yes stands ready, so the old hole would go if the question were asked. The writer has to
    // find that there is nothing to place before it offers to delete.
    desktop.answers = {true};
    EXPECT_EQ(SendMountingHolesToAd(writer, triangle, {}), 0);
    EXPECT_THAT(desktop.boxes, IsEmpty());
    EXPECT_THAT(PadNames(), ElementsAre("MH1"));
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(HasSubstr("No mounting hole was recognised")));
}

TEST_F(BoardWritersTest, AnsweringNoKeepsTheOldHolesAndAddsTheNewOnesOfBothPlatings) {
    settings.FMountingHolePrefix = "MH";
    AddPad(board, eV6_MultiLayer, {Mils(1100), Mils(1100)}, Mils(100), Mils(100), eRounded, Mils(100), "MH1");
    TBoardOutlineObjectList plated;
    TBoardOutlineObjectList unplated;
    unplated.AddHole({Mils(500), Mils(500)}, Mils(50), false, htIdfMounting);
    desktop.answers = {false};
    // One question covers both lists, and the count returned is their sum: none plated and one
    // unplated. As MH1 is kept, the new hole has to take number 2.
    EXPECT_EQ(SendMountingHolesToAd(writer, plated, unplated), 1);
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("There are 1 Mounting Holes, do you want to delete them?"));
    EXPECT_THAT(PadNames(), ElementsAre("MH1", "MH2"));
    EXPECT_FALSE(ObjectsOf<IPCB_Pad>(board)[1]->GetState_Plated());
}

// The extent of the shape becomes the size of the pad: the square's side of 40 mil serves for hole
// and pad alike, and the circle's radius of 30 mil gives a pad 60 mil wide. A copper pad keeps a
// hole size of 0.
TEST_F(BoardWritersTest, HolePadsAndCopperPadsHaveTheSizesOfTheirShapes) {
    const PadPtr square = PlaceHolePadsFromSortedList(board, Square({0, 0}, Mils(40)), eV6_MultiLayer, true, "S");
    ASSERT_TRUE(square);
    EXPECT_EQ(square->GetState_HoleType(), eSquareHole);
    EXPECT_EQ(square->GetState_HoleSize(), Mils(40));
    EXPECT_EQ(square->GetState_TopXSize(), Mils(40));

    TBoardOutlineObjectList circle;
    circle.AddCircle({Mils(100), Mils(100)}, Mils(30));
    const PadPtr round = PlaceCopperPadFromSortedList(board, circle, eV6_TopLayer, false, "R");
    ASSERT_TRUE(round);
    EXPECT_EQ(round->GetState_HoleSize(), 0);
    EXPECT_EQ(round->GetState_TopXSize(), Mils(60));
    EXPECT_EQ(round->GetState_XLocation(), Mils(1100));

    TBoardOutlineObjectList slot;
    slot.AddLine({0, 0}, {Mils(60), 0});
    // This arc runs from 270 through 0 to 90 degrees and bulges to x = 70 mil; the other runs
    // through 180 and reaches -10. The slot is thus 80 by 20 mil, although its straight sides are
    // 60 long.
    slot.AddArc({Mils(60), 0}, {Mils(60), Mils(20)}, {Mils(60), Mils(10)}, Mils(10), 270, 90);
    slot.AddLine({Mils(60), Mils(20)}, {0, Mils(20)});
    slot.AddArc({0, Mils(20)}, {0, 0}, {0, Mils(10)}, Mils(10), 90, 270);
    const PadPtr oval = PlaceCopperPadFromSortedList(board, slot, eV6_TopLayer, false, "O");
    ASSERT_TRUE(oval);
    EXPECT_EQ(oval->GetState_HoleSize(), 0);
    EXPECT_EQ(oval->GetState_TopShape(), eRounded);
    EXPECT_NEAR(oval->GetState_TopXSize(), Mils(80), 2);
    EXPECT_NEAR(oval->GetState_TopYSize(), Mils(20), 2);
}

TEST_F(BoardWritersTest, AnOutlineThatDoesNotCloseChangesNothing) {
    AddBoardCutout(board, RectangleRing(Mils(1500), Mils(1200), Mils(1600), Mils(1300)), "Hole");
    TBoardOutlineObjectList open = Square({0, 0}, Mils(1000));
    // Three sides remain and the ring has a gap. The writer must notice this before it touches the
    // old cut-out or the outline.
    open.Delete(2);
    journal.Start();
    EXPECT_FALSE(UpdateBoardOutlineInVudedo(writer, open));
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("Failed to close the board Outline shape"));
    EXPECT_EQ(journal.Count("Remove"), 0);
    EXPECT_EQ(journal.Count("UpdateBoardOutline"), 0);
    EXPECT_EQ(CountOf<IPCB_Region>(board), 1);
}

TEST_F(BoardWritersTest, TheNewOutlineBringsItsOwnCutOuts) {
    AddBoardCutout(board, RectangleRing(Mils(1500), Mils(1200), Mils(1600), Mils(1300)), "Old");
    // One flat list carries both rings. The writer has to sort the sides into closed rings and
    // take the inner one as a cut-out of the outer.
    TBoardOutlineObjectList list = Square({0, 0}, Mils(1000));
    TBoardOutlineObjectList inner = Square({Mils(100), Mils(100)}, Mils(200));
    for (const TOutlineObject& element : inner) {
        list.Add(element);
    }
    journal.Start();
    EXPECT_TRUE(UpdateBoardOutlineInVudedo(writer, list));
    const auto regions = ObjectsOf<IPCB_Region>(board);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_THAT(
        PointsOf(regions[0]->MainContour()),
        testing::UnorderedElementsAre(TCoordPoint{Mils(1100), Mils(1100)}, TCoordPoint{Mils(1300), Mils(1100)},
                                      TCoordPoint{Mils(1300), Mils(1300)}, TCoordPoint{Mils(1100), Mils(1300)}));
    ExpectBalancedJournal();
}

TEST_F(BoardWritersTest, TheOutlineLayerIsRedrawnAsWideAsItWas) {
    settings.FOutlineLayer = MechanicalLayer(1);
    // The new sides get their width from this track, so its 7 mil have to be read before the layer
    // is cleared.
    AddTrack(board, MechanicalLayer(1), {0, 0}, {Mils(10), 0}, Mils(7));
    const TBoardOutlineObjectList square = Square({0, 0}, Mils(1000));
    desktop.answers = {true};  // Stop.
    EXPECT_FALSE(UpdateBoardOutlineInVudedo(writer, square));
    EXPECT_EQ(CountOf<IPCB_Track>(board), 1);

    // No answer is prepared this time, and the update goes ahead. Four tracks at the end, not
    // five, show that the old one was removed.
    EXPECT_TRUE(UpdateBoardOutlineInVudedo(writer, square));
    const auto tracks = ObjectsOf<IPCB_Track>(board);
    ASSERT_EQ(tracks.size(), 4u);
    for (const auto& track : tracks) {
        EXPECT_EQ(track->GetState_V7Layer(), MechanicalLayer(1));
        EXPECT_EQ(track->GetState_Width(), Mils(7));
    }
    EXPECT_EQ(tracks[0]->GetState_X1(), Mils(1000));
}

TEST_F(BoardWritersTest, WithoutAnOutlineLayerTheUpdatedOutlineLayerIsDrawnOn) {
    // With no outline layer set, the writer finds this one by its name. It holds no track to take
    // a width from, so the sides get 5 mil.
    NameMechanicalLayer(5, "Updated3DOutline");
    EXPECT_TRUE(UpdateBoardOutlineInVudedo(writer, Square({0, 0}, Mils(1000))));
    const auto tracks = ObjectsOf<IPCB_Track>(board);
    ASSERT_EQ(tracks.size(), 4u);
    EXPECT_EQ(tracks[0]->GetState_V7Layer(), MechanicalLayer(5));
    EXPECT_EQ(tracks[0]->GetState_Width(), Mils(5));
}

TEST_F(BoardWritersTest, CutOutsOfWhichOneIsOpenAreNotWritten) {
    AddBoardCutout(board, RectangleRing(Mils(1500), Mils(1200), Mils(1600), Mils(1300)), "Kept");
    // The first shape is good and the second is open. Both must be checked before the old cut-out
    // is removed, or the board could end up with part of the new set in place of the old.
    TShapeList shapes{Square({Mils(100), Mils(100)}, Mils(100)), Square({Mils(400), Mils(100)}, Mils(100))};
    shapes[1].fListName = "Broken";
    shapes[1].Delete(1);
    EXPECT_FALSE(UpdateCutOutsInVudedo(writer, shapes));
    EXPECT_THAT(reports.FErrorReportList, ElementsAre("Cut-outs not written: cut-out Broken does not close"));
    EXPECT_EQ(CountOf<IPCB_Region>(board), 1);
}

TEST_F(BoardWritersTest, OutlinesCutOutsAndKeepoutsThatBoundNoAreaAreRefusedBeforeAnyChange) {
    AddBoardCutout(board, RectangleRing(Mils(1500), Mils(1200), Mils(1600), Mils(1300)), "Kept");
    AddRegion(board, eV6_TopLayer, RectangleRing(0, 0, Mils(100), Mils(100)))->EditCommon().keepout = true;
    TBoardOutlineObjectList dot;
    dot.Add(TOutlineObject(etCircle, {}, {}, {Mils(300), Mils(300)}, 0));
    // Each row goes through four calls: as the outline, as a ring inside a good outline, as the
    // second of two cut-outs and as a keep-out. The bow tie's sides cross at (300, 300) mil. Its
    // halves run in opposite directions and their signed areas sum to 0, so such a sum alone would
    // call it empty rather than crossing itself.
    const struct {
        const char* name;
        TBoardOutlineObjectList shape;
        const char* fault;
    } cases[] = {
        {"two vertices", PolygonOf({{Mils(200), Mils(200)}, {Mils(400), Mils(200)}}), "encloses no area"},
        {"three collinear", PolygonOf({{Mils(200), Mils(200)}, {Mils(300), Mils(300)}, {Mils(400), Mils(400)}}),
         "encloses no area"},
        {"circle of no radius", dot, "encloses no area"},
        {"bow tie",
         PolygonOf({{Mils(200), Mils(200)}, {Mils(400), Mils(400)}, {Mils(400), Mils(200)}, {Mils(200), Mils(400)}}),
         "crosses itself"},
    };
    const TBoardOutlineObjectList outer = Square({0, 0}, Mils(1000));
    for (const auto& row : cases) {
        TBoardOutlineObjectList withCutout = outer;
        // Takes the items from a temporary copy, because the row is const and its shape is needed
        // again below.
        withCutout.Append(TBoardOutlineObjectList(row.shape).TakeItems());
        TShapeList cutouts{Square({Mils(600), Mils(600)}, Mils(100)), row.shape};
        cutouts[1].fListName = "Bad";
        reports.FErrorReportList.Clear();
        journal.Start();
        EXPECT_FALSE(UpdateBoardOutlineInVudedo(writer, row.shape)) << row.name;
        EXPECT_FALSE(UpdateBoardOutlineInVudedo(writer, withCutout)) << row.name;
        EXPECT_FALSE(UpdateCutOutsInVudedo(writer, cutouts)) << row.name;
        TBoardOutlineObjectList keepout = row.shape;
        keepout.fListName = "Top";
        KeepoutsToPcbForUpdate(writer, keepout, eV6_TopLayer);
        EXPECT_THAT(
            reports.FErrorReportList,
            ElementsAre(HasSubstr(std::string("The board outline ") + row.fault),
                        HasSubstr(std::string("Cut-out number 1 ") + row.fault),
                        std::string("Cut-out Bad ") + row.fault + ": the cut-outs are not written",
                        std::string("Keepout Top shape 1 ") + row.fault + ": the layer's keep-outs are unchanged"))
            << row.name;
        EXPECT_EQ(journal.Count("Remove"), 0) << row.name;
        EXPECT_EQ(journal.Count("UpdateBoardOutline"), 0) << row.name;
        EXPECT_EQ(CountOf<IPCB_Region>(board), 2) << row.name;
    }
}

TEST_F(BoardWritersTest, AnEmptyCutOutListIsSaidToHoldNoneAndTheBoardKeepsItsCutOuts) {
    AddBoardCutout(board, RectangleRing(Mils(1500), Mils(1200), Mils(1600), Mils(1300)), "Kept");
    // Emptiness comes in two forms: no list at all, and one list without elements. Both must be
    // refused with a message instead of being taken as an order to remove the cut-outs.
    for (const TShapeList& shapes : {TShapeList{}, TShapeList{TBoardOutlineObjectList{}}}) {
        reports.FErrorReportList.Clear();
        EXPECT_FALSE(UpdateCutOutsInVudedo(writer, shapes));
        EXPECT_THAT(reports.FErrorReportList, ElementsAre(HasSubstr("there are none to write")));
        EXPECT_EQ(CountOf<IPCB_Region>(board), 1);
    }
}

TEST_F(BoardWritersTest, AMountingHoleThatCannotBeWrittenCostsTheBoardNoHole) {
    settings.FMountingHolePrefix = "MH";
    AddPad(board, eV6_MultiLayer, {Mils(1100), Mils(1100)}, Mils(100), Mils(100), eRounded, Mils(100), "MH1");
    TBoardOutlineObjectList good;
    good.AddHole({Mils(500), Mils(500)}, Mils(50), true, htIdfMounting);
    TBoardOutlineObjectList atTheLimit;
    // The centre is the largest signed 32-bit value, finite in itself, but adding the origin of
    // 1000 mil takes it out of that range.
    atTheLimit.AddHole({2147483647.0, 2147483647.0}, Mils(50), false, htIdfMounting);
    // The bad hole stands once in the plated list and once in the unplated one. A writer that
    // placed the plated holes before checking the others would already have changed the board in
    // the second round and would not return 0.
    for (const bool platedFails : {true, false}) {
        desktop.answers = {true};
        reports.FErrorReportList.Clear();
        journal.Start();
        EXPECT_EQ(platedFails ? SendMountingHolesToAd(writer, atTheLimit, good)
                              : SendMountingHolesToAd(writer, good, atTheLimit),
                  0);
        EXPECT_THAT(desktop.boxes, IsEmpty()) << "nothing is offered for deletion";
        EXPECT_THAT(reports.FErrorReportList, ElementsAre(HasSubstr("not finite or out of range")));
        EXPECT_EQ(journal.Count("Remove"), 0);
        EXPECT_THAT(PadNames(), ElementsAre("MH1"));
    }
}

TEST_F(BoardWritersTest, ACoordinateThatNoBoardCanHoldIsRefusedBeforeAnyChange) {
    TBoardOutlineObjectList list = Square({0, 0}, Mils(1000));
    // Comparisons such as x > limit are false for NaN and let it through, so it has to be caught
    // explicitly or by asking whether the value lies within the range.
    list[1].X2 = std::numeric_limits<double>::quiet_NaN();
    TBoardOutlineObjectList far = Square({1e12, 0}, Mils(10));
    journal.Start();
    EXPECT_FALSE(UpdateBoardOutlineInVudedo(writer, list));
    EXPECT_EQ(UpdateMountingHolesInVudedo(writer, far, true), 0);
    KeepoutsToPcbForUpdate(writer, far, eV6_TopLayer);
    EXPECT_EQ(reports.FErrorReportList.Count(), 3);
    EXPECT_THAT(reports.FErrorReportList[0], HasSubstr("not finite or out of range"));
    EXPECT_EQ(journal.Count("PreProcess"), 0);
}

TEST_F(BoardWritersTest, AnEmptyKeepoutListLeavesTheLayersKeepouts) {
    AddRegion(board, eV6_TopLayer, RectangleRing(0, 0, Mils(100), Mils(100)))->EditCommon().keepout = true;
    // An empty list means no change here, not a layer without keep-outs, and unlike an empty
    // cut-out list it is passed over without a message.
    KeepoutsToPcbForUpdate(writer, {}, eV6_TopLayer);
    EXPECT_EQ(CountOf<IPCB_Region>(board), 1);
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(BoardWritersTest, AReportWritesNothingAndACallWritesOnceUnshifted) {
    AddRegion(board, eV6_TopLayer, RectangleRing(Mils(1000), Mils(1000), Mils(1100), Mils(1100)))
        ->EditCommon()
        .keepout = true;
    TBoardOutlineObjectList moved = Square({Mils(200), 0}, Mils(100));
    moved.fListName = "Top Layer";
    TBoardOutlineObjectList open;  // No area: it cannot be compared.
    open.fListName = "Top Layer";
    open.AddLine({0, 0}, {Mils(10), 0});
    TShapeList boardLists{Square({0, 0}, Mils(100)), Square({Mils(300), 0}, Mils(100))};
    for (TBoardOutlineObjectList& list : boardLists) {
        list.fListName = "Top Layer";
    }
    journal.Start();
    // The last argument asks for a report. The shape is compared with each board list of its name,
    // so two lists give two lines, whether the shape differs or cannot be compared.
    EXPECT_TRUE(UpdateVudedoKeepout(writer, moved, boardLists, true));
    EXPECT_TRUE(UpdateVudedoKeepout(writer, open, boardLists, true));
    EXPECT_THAT(journal.Texts(), IsEmpty());
    EXPECT_THAT(reports.FStatusReportList,
                ElementsAre("Keepout shape changed : Top Layer", "Keepout shape changed : Top Layer",
                            "Cannot compare : Top Layer", "Cannot compare : Top Layer"));
    // Both board lists differ from the shape, yet it has to be written once. Shifting it by the
    // origin a second time would put its left edge at 2200 mil instead of 1200.
    EXPECT_TRUE(UpdateVudedoKeepout(writer, moved, boardLists, false));
    const auto regions = ObjectsOf<IPCB_Region>(board);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_TRUE(regions[0]->GetState_IsKeepout());
    EXPECT_EQ(regions[0]->BoundingRectangle().Left, Mils(1200));
    EXPECT_EQ(moved[0].X1, Mils(200));  // The caller's list is as it was.
    ExpectBalancedJournal();
}

TEST_F(BoardWritersTest, OnlyHeightsThatDifferAreWritten) {
    const auto flat = AddComponent(board, "U1");
    const auto tall = AddComponent(board, "U2");
    tall->Edit().height = Mils(50);
    const auto same = AddComponent(board, "U3");
    same->Edit().height = Mils(20);
    TPartPlacementObjectList records;
    // Heights are in board units, 10000 to the mil, so 700000 is 70 mil and 200000 is 20. U2 goes
    // from 50 to 70 and is written, while U3 already has its 20. The default height in the record
    // of U1 must not cause a write either, which leaves one change for three records.
    for (const auto& [component, height] :
         {std::pair{flat, kPlacementDefaultHeight}, std::pair{tall, 700000.0}, std::pair{same, 200000.0}}) {
        TPartPlacementObject record;
        record.fComp = component;
        record.Height = height;
        records.Add(std::move(record));
    }
    journal.Start();
    EXPECT_TRUE(UpdateComponentHeightsFromPlaceList(records, reports));
    EXPECT_EQ(flat->GetState_Height(), 0);
    EXPECT_EQ(tall->GetState_Height(), Mils(70));
    EXPECT_EQ(same->GetState_Height(), Mils(20));
    EXPECT_EQ(journal.Count("BeginModify"), 1);
    ExpectBalancedJournal();

    records.GetPartRecord(0).Height = std::numeric_limits<double>::infinity();
    records.GetPartRecord(0).Des = "U1";
    EXPECT_FALSE(UpdateComponentHeightsFromPlaceList(records, reports));
    EXPECT_THAT(reports.FErrorReportList, ElementsAre(HasSubstr("the height of U1 is not finite")));
}

TEST_F(BoardWritersTest, TheTopFacesMountingHolesGoByName) {
    TShapeList face(std::vector<TBoardOutlineObjectList>(5));
    // The lists at 1 and 4 both have an attribute beginning with MH but differ in the case of the
    // list's name. One plated and one unplated hole are expected from the five lists, so list name
    // and attribute both have a say.
    const char* attributes[] = {"", "MH3", "NPTH_MTG1", "FIDUCIAL", "MH4"};
    for (int index = 0; index < 5; ++index) {
        face[index].fListName = index == 4 ? "holes" : "Holes";
        face[index].fAttributeName = attributes[index];
        face[index].AddHole({100.0 * index, 0}, 100.0, true, htIdfMounting);
    }
    TBoardOutlineObjectList plated;
    TBoardOutlineObjectList unplated;
    ExtractMountingHolesFromTopFaceList(face, 1000.0, plated, unplated);
    ASSERT_EQ(plated.Count(), 1);
    ASSERT_EQ(unplated.Count(), 1);
    // The radius of 100 is divided by the scale of 1000. This must happen on a copy, as the source
    // list still has to hold 100 afterwards.
    EXPECT_DOUBLE_EQ(plated[0].Rad, 0.1);
    EXPECT_DOUBLE_EQ(face[1][0].Rad, 100.0);
}

TEST_F(BoardWritersTest, TheWidthOfAnEmptyLayerIsFiveMil) {
    EXPECT_EQ(GetWidthOfFirstTrackOrArcOnLayer(board, MechanicalLayer(1)), Mils(5));
    AddTrack(board, MechanicalLayer(1), {0, 0}, {Mils(100), 0}, Mils(7));
    EXPECT_EQ(GetWidthOfFirstTrackOrArcOnLayer(board, MechanicalLayer(1)), Mils(7));
}

}  // namespace
}  // namespace quorvel::test
