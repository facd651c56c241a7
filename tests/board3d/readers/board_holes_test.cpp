/*
 * Gathers the drilled holes of pads and vias from a board and checks their position, kind, plating
 * and names. Pads are split into mounting holes and pins by the prefix of their name, and then by
 * plating; vias have readers of their own. Positions are moved to the board's origin as they are
 * added to the caller's list. Readers that work by stack slot, and the filter for rigid-flex
 * parts, need the stack list, which the StackHoles fixture reads once the board has its layers.
 * The last test makes the editor throw in the middle of a read.
 */
#include "board3d/readers/holes/board_holes.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "board3d/prepare/export_preparation.h"
#include "board3d/readers/holes/rigid_flex_filter.h"
#include "board3d/readers/holes/stack_holes.h"
#include "geometry/list/extents.h"
#include "tests/board3d/readers/reader_fixture.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BoardHoles : public ReaderTest {
protected:
    BoardHoles() {
        // An origin away from zero makes a missing or repeated shift visible. A pad at 1500, 2500
        // mil should come out at 500, 500.
        board->Edit().origin = {Mils(1000), Mils(2000)};
        settings.FMountingHolePrefix = "MH";
    }

    std::shared_ptr<standin::PcbPad> Pad(const std::string& name, TCoordPoint at, TCoord hole = Mils(40)) {
        return AddPad(board, eV6_MultiLayer, at, Mils(80), Mils(80), eRounded, hole, name);
    }

    // The type of the parameter also picks the overload that walks the board itself, as the
    // gatherers have another that takes a finished walk.
    TBoardOutlineObjectList Gathered(void (*gather)(const BoardReader&, bool, TBoardOutlineObjectList&), bool plated) {
        TBoardOutlineObjectList holes;
        gather(reader, plated, holes);
        return holes;
    }
};

// The three pads differ in name and plating, so that a call of a gatherer finds one of them or
// none: pin 1 is plated, pad 2 is not, and MH1 is a mounting hole because of its prefix.
TEST_F(BoardHoles, EachPadHoleIsOneElementRelativeToTheOriginWithTheIdfKindOfItsName) {
    const auto component = AddComponent(board, "J3");
    const auto pin =
        AddPad(component, eV6_MultiLayer, {Mils(1500), Mils(2500)}, Mils(80), Mils(80), eRounded, Mils(40), "1");
    Pad("MH1", {Mils(1100), Mils(2100)}, Mils(125));
    Pad("2", {Mils(1200), Mils(2100)})->Edit().plated = false;

    const TBoardOutlineObjectList pins = Gathered(GetPadHolesFromVudedo, true);
    ASSERT_EQ(pins.Count(), 1);
    const TOutlineObject& hole = pins[0];
    EXPECT_EQ(hole.Element, etHole);
    EXPECT_EQ(hole.Centre(), (Point{Mils(500), Mils(500)}));
    // The radius is half of the 40 mil drill; the pad's own size of 80 does not enter into it.
    EXPECT_EQ(hole.Rad, Mils(20));
    EXPECT_EQ(hole.StartAngle, 0.0);
    EXPECT_EQ(hole.EndAngle, 0.0);
    EXPECT_EQ(hole.IdfHoleType, htIdfPin);
    EXPECT_TRUE(hole.Plated);
    EXPECT_FALSE(hole.IsMountingHole);
    EXPECT_EQ(hole.PadDes, "1");
    EXPECT_EQ(hole.ComponentDes, "J3");
    EXPECT_EQ(hole.Comment, "J3");
    // The list's name and colour follow the kind and plating that were asked for, plated holes
    // taking the copper colour and unplated ones the board's.
    EXPECT_EQ(pins.fListName, "PlatedPinHoles");
    EXPECT_EQ(pins.fColour, colours.fCopperColour);
    (void)pin;

    const TBoardOutlineObjectList unplated = Gathered(GetPadHolesFromVudedo, false);
    ASSERT_EQ(unplated.Count(), 1);
    EXPECT_FALSE(unplated[0].Plated);
    EXPECT_EQ(unplated.fListName, "NonPlatedPinHoles");
    EXPECT_EQ(unplated.fColour, colours.fPcbColour);

    const TBoardOutlineObjectList mounting = Gathered(GetMountingHolesFromVudedo, true);
    ASSERT_EQ(mounting.Count(), 1);
    EXPECT_EQ(mounting[0].Centre(), (Point{Mils(100), Mils(100)}));
    EXPECT_EQ(mounting[0].IdfHoleType, htIdfMounting);
    EXPECT_TRUE(mounting[0].IsMountingHole);
    EXPECT_EQ(mounting.fListName, "PlatedMountingHoles");
    EXPECT_THAT(Gathered(GetMountingHolesFromVudedo, false), IsEmpty());
}

// Four reads share one list, and each must shift only what it adds. If a later read moved the
// whole list again, MH1 would go from 100 to -900 mil in x.
TEST_F(BoardHoles, GatheringTwiceIntoOneListShiftsEachHoleOnce) {
    Pad("MH1", {Mils(1100), Mils(2100)});
    Pad("MH2", {Mils(1300), Mils(2300)})->Edit().plated = false;
    Pad("1", {Mils(1200), Mils(2200)});
    AddVia(board, {Mils(1400), Mils(2400)});

    TBoardOutlineObjectList holes;
    GetMountingHolesFromVudedo(reader, true, holes);
    GetMountingHolesFromVudedo(reader, false, holes);
    GetPadHolesFromVudedo(reader, true, holes);
    GetMultiLayerViaHolesFromVudedo(reader, holes);
    ASSERT_EQ(holes.Count(), 4);
    EXPECT_EQ(holes[0].Centre(), (Point{Mils(100), Mils(100)}));
    EXPECT_EQ(holes[1].Centre(), (Point{Mils(300), Mils(300)}));
    EXPECT_EQ(holes[2].Centre(), (Point{Mils(200), Mils(200)}));
    EXPECT_EQ(holes[3].Centre(), (Point{Mils(400), Mils(400)}));
    // The number is the via's index in the list, and three holes stand before it.
    EXPECT_EQ(holes[3].PadDes, "Via_3");
}

// One walk over the board can serve several gatherers, and must give the same lists as when each
// walks for itself.
TEST_F(BoardHoles, ListsThatShareOneWalkAreThoseThatEachGathersAlone) {
    const auto component = AddComponent(board, "J1");
    // The different remainders mix the properties. Pad 0 is on the component, has the prefix and
    // is unplated, while pad 3 is free, has the prefix and is plated with a slot. Vias 0 and 6
    // have no drill.
    for (int i = 0; i < 12; ++i) {
        // Both arms are converted to Container because a conditional expression needs a common
        // type.
        const auto pad = AddPad(i % 4 == 0 ? Container(component) : Container(board), eV6_MultiLayer,
                                {Mils(1100 + 100 * i), Mils(2100)}, Mils(80), Mils(80), eRounded, Mils(40),
                                (i % 3 == 0 ? "MH" : "") + std::to_string(i));
        pad->Edit().plated = i % 5 != 0;
        pad->Edit().holeType = i % 2 == 0 ? eRoundHole : eSlotHole;
        pad->Edit().holeWidth = Mils(60);
        AddVia(board, {Mils(1100 + 100 * i), Mils(2300)}, Mils(30), i % 6 == 0 ? 0 : Mils(12));
    }
    for (const bool someSelected : {false, true}) {
        component->EditCommon().selected = someSelected;
        // Taken after the selection changes, so that the walk and the separate reads see the same
        // board.
        const DrillWalk walk = WalkDrills(reader);
        for (const bool plated : {true, false}) {
            TBoardOutlineObjectList alone, shared;
            GetMountingHolesFromVudedo(reader, plated, alone);
            GetMountingHolesFromVudedo(reader, walk, plated, shared);
            EXPECT_EQ(shared, alone) << someSelected << plated;
            // Goes on in the list that holds the mounting holes, so the comparison also covers
            // appending to a filled list.
            GetPadHolesFromVudedo(reader, plated, alone);
            GetPadHolesFromVudedo(reader, walk, plated, shared);
            EXPECT_EQ(shared, alone) << someSelected << plated;
        }
        TBoardOutlineObjectList alone, shared;
        GetMultiLayerViaHolesFromVudedo(reader, alone);
        GetMultiLayerViaHolesFromVudedo(reader, walk, shared);
        EXPECT_EQ(shared, alone) << someSelected;
        // Makes sure that the equality above was not between two empty lists.
        EXPECT_FALSE(alone.empty());
    }
}

TEST_F(BoardHoles, AnEmptyOrErrorPrefixIsReadAsMhByEveryGatherer) {
    Pad("MH1", {Mils(1100), Mils(2100)});
    Pad("7", {Mils(1200), Mils(2200)});
    // The word is recognised in lower and upper case alike.
    for (const char* stored : {"", "error", "ERROR"}) {
        settings.FMountingHolePrefix = stored;
        const TBoardOutlineObjectList mounting = Gathered(GetMountingHolesFromVudedo, true);
        // The gatherer writes the replacement back into the shared settings and does not just use
        // it for itself.
        EXPECT_EQ(settings.FMountingHolePrefix, "MH");
        ASSERT_EQ(mounting.Count(), 1) << stored;
        EXPECT_EQ(mounting[0].PadDes, "MH1");
    }
    // Cleared again because the loop left "MH" behind. The pin gatherer has to make the same
    // replacement, or MH1 could not be told from a pin.
    settings.FMountingHolePrefix = "";
    const TBoardOutlineObjectList pins = Gathered(GetPadHolesFromVudedo, true);
    ASSERT_EQ(pins.Count(), 1);
    EXPECT_EQ(pins[0].PadDes, "7");
}

// MH1 drops out because MH2 is selected. Pins are judged separately: pad 1 is not selected, yet it
// is still gathered.
TEST_F(BoardHoles, OnceAMountingHoleIsSelectedOnlySelectedOnesCount) {
    Pad("MH1", {Mils(1100), Mils(2100)});
    Pad("MH2", {Mils(1300), Mils(2300)})->EditCommon().selected = true;
    Pad("1", {Mils(1200), Mils(2200)});
    const TBoardOutlineObjectList mounting = Gathered(GetMountingHolesFromVudedo, true);
    ASSERT_EQ(mounting.Count(), 1);
    EXPECT_EQ(mounting[0].PadDes, "MH2");
    EXPECT_EQ(Gathered(GetPadHolesFromVudedo, true).Count(), 1);
}

// Each of these holes becomes four elements, 0 to 3 for the square and 4 to 7 for the slot. Only
// the first carries the designator, which lets a reader tell where a new hole begins.
TEST_F(BoardHoles, SquareAndSlottedHolesAreOutlinesWhoseFirstElementCarriesTheProperties) {
    const auto square = Pad("1", {Mils(1500), Mils(2500)});
    square->Edit().holeType = eSquareHole;
    square->Edit().holeWidth = Mils(60);
    const auto slot = Pad("2", {Mils(1700), Mils(2500)});
    slot->Edit().holeType = eSlotHole;
    slot->Edit().holeWidth = Mils(100);
    slot->Edit().holeRotation = 90.0;

    const TBoardOutlineObjectList holes = Gathered(GetPadHolesFromVudedo, true);
    ASSERT_EQ(holes.Count(), 8);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(holes[index].Element, etLine);
    }
    EXPECT_EQ(holes[0].PadDes, "1");
    EXPECT_EQ(holes[0].IdfHoleType, htIdfPin);
    EXPECT_TRUE(holes[1].PadDes.empty());
    EXPECT_EQ(holes[4].PadDes, "2");
    EXPECT_TRUE(holes[5].PadDes.empty());
    // Collects the slot's four elements, so that its extents are measured without the square.
    TBoardOutlineObjectList slotOutline;
    for (int index = 4; index < 8; ++index) {
        slotOutline.Add(holes[index]);
    }
    const Box box = GetTrueExtents(slotOutline).value();
    // A slot 100 by 40 mil turned by 90 degrees, relative to the origin.
    EXPECT_NEAR(box.Width(), Mils(40), 1.0);
    // The long side is the hole width of 100, and the turn of 90 degrees stands it upright. The
    // centre is 1700 - 1000 and 2500 - 2000, so 700, 500.
    EXPECT_NEAR(box.Height(), Mils(100), 1.0);
    EXPECT_NEAR(box.Centre().x, Mils(700), 1.0);
    EXPECT_NEAR(box.Centre().y, Mils(500), 1.0);
}

// Of the four vias, the second has no drill and the third stops at an inner layer, so two are
// gathered.
TEST_F(BoardHoles, ThroughViaHolesAreWiderThanTheirDrillAndNumberedInTheList) {
    AddVia(board, {Mils(1100), Mils(2100)}, Mils(30), 100000);
    AddVia(board, {Mils(1200), Mils(2100)}, Mils(30), 0);
    AddVia(board, {Mils(1300), Mils(2100)}, Mils(30), Mils(10), eV6_TopLayer, eV6_MidLayer1);
    AddVia(board, {Mils(1400), Mils(2100)}, Mils(30), Mils(12));

    TBoardOutlineObjectList holes;
    // An element already in the list, so that numbering begins at 1. It also has to stay where it
    // is when the vias are shifted.
    holes.AddLine({}, {1, 1});
    GetMultiLayerViaHolesFromVudedo(reader, holes);
    ASSERT_EQ(holes.Count(), 3);
    EXPECT_EQ(holes[0].Centre(), (Point{0, 0}));
    // Half of the 100000 drill is 50000, and the hole is made 500 wider in radius.
    EXPECT_EQ(holes[1].Rad, 50500.0);
    EXPECT_EQ(holes[1].PadDes, "Via_1");
    EXPECT_EQ(holes[1].IdfHoleType, htIdfVia);
    EXPECT_TRUE(holes[1].Plated);
    EXPECT_EQ(holes[2].PadDes, "Via_2");
    EXPECT_EQ(holes[2].Centre(), (Point{Mils(400), Mils(100)}));
    EXPECT_EQ(holes.fListName, "ViaHoles");
}

// The stack list is never read here. The mode is on and the board has a via that ends at an inner
// layer, so the missing stack is the only reason for finding nothing.
TEST_F(BoardHoles, WithoutAStackTheStackReadersDoNothing) {
    Pad("1", {Mils(1500), Mils(2500)});
    AddVia(board, {Mils(1100), Mils(2100)}, Mils(30), Mils(12), eV6_TopLayer, eV6_MidLayer1);
    settings.FMultiLayerMode = true;
    TBoardOutlineObjectList holes;
    GetBlindAndBuriedViaHoles(reader, 0, holes);
    EXPECT_THAT(holes, IsEmpty());
    AddBlindAndBuriedViaHolesToMultiLayerObjectList(reader, 1.0);
    EXPECT_FALSE(BlindAndBuriedViaTest(reader));
    TShapeList shapes{TBoardOutlineObjectList{}};
    shapes[0].AddCircle({0, 0}, 100);
    // False means that no filtering took place, and the shapes are left as they were.
    EXPECT_FALSE(FilterShapesForRigidFlex(reader, shapes));
    EXPECT_EQ(shapes.Count(), 1);
}

class StackHoles : public BoardHoles {
protected:
    // Call it after SetStack, because the slots are built from the layers the board has at that
    // moment.
    void ReadStack() { PopulateMultiLayerObjectList(context, settings, stacks, reports); }
};

TEST_F(StackHoles, TheRigidFlexFilterKeepsWhatLiesOnTheBoardAndMayLeaveNothing) {
    ReadStack();
    // A reference, so the assignment changes the profile that the filter reads. It is given
    // relative to the origin, like the holes.
    TBoardOutlineObjectList& profile = stacks.fMultiLayerObjectList->fPcbProfile;
    profile = RectangleOf({0, 0, Mils(1000), Mils(1000)});
    const auto holes = [](Point centre) {
        TShapeList shapes{TBoardOutlineObjectList{}};
        shapes[0].AddCircle(centre, Mils(20));
        shapes[0].fListName = "PlatedPinHoles";
        return shapes;
    };
    TShapeList inside = holes({Mils(500), Mils(500)});
    ASSERT_TRUE(FilterShapesForRigidFlex(reader, inside));
    ASSERT_THAT(inside, SizeIs(1));
    EXPECT_EQ(inside[0].fListName, "PlatedPinHoles");
    // The tolerance of 0.01 times the squared radius is about 0.3 percent of the circle's area,
    // which leaves room for an outline that is not an exact circle.
    EXPECT_NEAR(std::abs(SignedArea(inside[0])), std::numbers::pi * Mils(20) * Mils(20), 0.01 * Mils(20) * Mils(20));

    TShapeList outside = holes({Mils(5000), Mils(5000)});
    // True says that the filter ran, not that something is left. A caller must be ready for an
    // empty list.
    EXPECT_TRUE(FilterShapesForRigidFlex(reader, outside));
    EXPECT_THAT(outside, IsEmpty());
}

// Relative to the origin MH1 is at 500, 500 inside the part, MH2 at 5000, 5000 outside it, and MH3
// at 1000, 500 right on the edge. The via is at 200, 100, inside.
TEST_F(StackHoles, OnARigidFlexBoardTheHolesThatThePartHoldsKeepTheirPadPlatingAndKind) {
    Pad("MH1", {Mils(1500), Mils(2500)});
    Pad("MH2", {Mils(6000), Mils(7000)});
    Pad("MH3", {Mils(2000), Mils(2500)});
    AddVia(board, {Mils(1200), Mils(2100)}, Mils(30), Mils(12));
    ReadStack();
    // Set after ReadStack, which works this flag out from the board and would clear it.
    stacks.fIsRigidFlexPcb = true;
    stacks.fMultiLayerObjectList->fPcbProfile = RectangleOf({0, 0, Mils(1000), Mils(1000)});

    TBoardOutlineObjectList holes;
    GetMountingHolesFromVudedo(reader, true, holes);
    GetMultiLayerViaHolesFromVudedo(reader, holes);
    ASSERT_GE(holes.Count(), 3);
    // A hole that lies wholly on the part stays a single hole element with its properties, and is
    // not turned into an outline.
    EXPECT_EQ(holes[0].Element, etHole);
    EXPECT_EQ(holes[0].PadDes, "MH1");
    EXPECT_EQ(holes[0].Centre(), (Point{Mils(500), Mils(500)}));
    EXPECT_EQ(holes[0].Rad, Mils(20));
    EXPECT_TRUE(holes[0].Plated && holes[0].IsMountingHole);
    EXPECT_EQ(holes[0].IdfHoleType, htIdfMounting);
    // MH3 straddles the part's edge, so only its half on the part is left, as the clipper cut it.
    TBoardOutlineObjectList half;
    // The first element is MH1 and the last is the via, so what lies between is the rest of MH3.
    // MH2 must add nothing, or the area would not be half a circle.
    for (int i = 1; i < holes.Count() - 1; ++i) {
        half.Add(holes[i]);
    }
    EXPECT_NEAR(std::abs(SignedArea(half)), std::numbers::pi * Mils(20) * Mils(20) / 2, 0.01 * Mils(20) * Mils(20));
    // The half reaches no further than the part's right edge, where it was cut.
    EXPECT_NEAR(GetTrueExtents(half).value().xh, Mils(1000), 1.0);
    EXPECT_EQ(holes.Last().Element, etHole);
    // The number follows the length of the list, which depends on how many elements the cut hole
    // has, so it is computed here and not written out.
    EXPECT_EQ(holes.Last().PadDes, "Via_" + std::to_string(holes.Count() - 1));
    EXPECT_EQ(holes.Last().IdfHoleType, htIdfVia);
    EXPECT_EQ(holes.fListName, "ViaHoles");
}

// Four copper layers make three slots, one between each pair of neighbours. The via from the top
// layer to the first inner one drills slot 0, and the one between the inner layers drills slot 1.
TEST_F(StackHoles, BlindAndBuriedViasGoToTheSlotsTheyDrill) {
    SetStack(board, {{eV6_TopLayer, eCore, Mils(10)},
                     {eV6_MidLayer1, ePrePreg, Mils(10)},
                     {SignalLayer(3), eCore, Mils(10)},
                     {eV6_BottomLayer}});
    // A via through the whole board must not turn up in a slot.
    AddVia(board, {Mils(1100), Mils(2100)});
    AddVia(board, {Mils(1200), Mils(2100)}, Mils(30), Mils(12), eV6_TopLayer, eV6_MidLayer1);
    AddVia(board, {Mils(1300), Mils(2100)}, Mils(30), Mils(12), eV6_MidLayer1, SignalLayer(3));
    ReadStack();
    settings.FMultiLayerMode = true;
    const TMultiLayerObjectList& stack = *stacks.fMultiLayerObjectList;
    ASSERT_EQ(stack.Count(), 3);

    std::vector<std::vector<Point>> found;
    // Starts one slot too early and ends one too late, to show that indexes outside the stack give
    // nothing. The result for a slot is therefore at slot + 1 in the collected list.
    for (int slot = -1; slot <= stack.Count(); ++slot) {
        TBoardOutlineObjectList holes;
        GetBlindAndBuriedViaHoles(reader, slot, holes);
        std::vector<Point> centres;
        for (const TOutlineObject& hole : holes) {
            centres.push_back(hole.Centre());
            // Numbering starts at 0 because each slot is read into a fresh list.
            EXPECT_EQ(hole.PadDes, "BlindOrBuried0");
        }
        found.push_back(centres);
    }
    const Point blind{Mils(200), Mils(100)};
    const Point buried{Mils(300), Mils(100)};
    EXPECT_THAT(found, ElementsAre(IsEmpty(), ElementsAre(blind), ElementsAre(buried), IsEmpty(), IsEmpty()));
    EXPECT_TRUE(BlindAndBuriedViaTest(reader));
    // The vias are still there, but the test for them answers false when multi-layer mode is off.
    settings.FMultiLayerMode = false;
    EXPECT_FALSE(BlindAndBuriedViaTest(reader));

    // Filling the slots does not depend on that mode, which is still off here. The constant
    // reference above sees the result because it refers to the same list.
    AddBlindAndBuriedViaHolesToMultiLayerObjectList(reader, 1.0);
    EXPECT_EQ(stack[0].fBlindOrBuriedViaHoles.Count(), 1);
    EXPECT_EQ(stack[1].fBlindOrBuriedViaHoles.Count(), 1);
    EXPECT_THAT(stack[2].fBlindOrBuriedViaHoles, IsEmpty());
}

// These readers work from a layer and the board alone, so ReadStack is not needed. They give full
// circles from 0 to 360 degrees, unlike the hole elements above, whose angles are both 0.
TEST_F(StackHoles, HolesThroughOneLayerAreCirclesOfTheDrill) {
    Pad("1", {Mils(1500), Mils(2500)});
    AddPad(board, eV6_TopLayer, {Mils(1600), Mils(2500)}, Mils(80), Mils(80));
    AddVia(board, {Mils(1100), Mils(2100)}, Mils(30), Mils(12), eV6_TopLayer, eV6_MidLayer1);
    SetStack(board, {{eV6_TopLayer, eCore, Mils(10)}, {eV6_MidLayer1, ePrePreg, Mils(10)}, {eV6_BottomLayer}});
    TBoardOutlineObjectList pads;
    AddMultiLayerPadHolesToList(reader, eV6_BottomLayer, pads);
    ASSERT_EQ(pads.Count(), 1);
    EXPECT_EQ(pads[0].Element, etCircle);
    EXPECT_EQ(pads[0].Rad, Mils(20));
    EXPECT_EQ(pads[0].Centre(), (Point{Mils(500), Mils(500)}));

    TBoardOutlineObjectList vias;
    AddMultiLayerViaHolesToList(reader, eV6_MidLayer1, vias);
    ASSERT_EQ(vias.Count(), 1);
    // Half of the 12 mil drill exactly, without the widening that the list of through vias
    // applies.
    EXPECT_EQ(vias[0].Rad, Mils(6));
    EXPECT_EQ(vias[0].EndAngle, 360.0);
    TBoardOutlineObjectList none;
    // The via ends at the inner layer, so the bottom layer has no hole from it.
    AddMultiLayerViaHolesToList(reader, eV6_BottomLayer, none);
    EXPECT_THAT(none, IsEmpty());
}

}  // namespace
}  // namespace quorvel::test

namespace quorvel::test {
namespace {

/// Each reader meets an editor that throws halfway through its objects.
TEST_F(BoardHoles, AReaderThatMeetsAnEditorErrorLeavesNoProgressOpen) {
    // Four pads and four vias, so that a fault after two calls falls in the middle of a read.
    for (int i = 0; i < 4; ++i) {
        Pad(std::to_string(i + 1), {Mils(1100 + 100 * i), Mils(2100)});
        AddVia(board, {Mils(1100 + 100 * i), Mils(2300)});
    }
    // Pairs an editor method with a read that reaches it. The lambdas capture nothing and so
    // convert to a plain function pointer.
    const struct {
        const char* method;
        void (*read)(const BoardReader&);
    } cases[] = {
        {"GetState_HoleType",
         [](const BoardReader& r) {
             TBoardOutlineObjectList holes;
             GetPadHolesFromVudedo(r, true, holes);
             // The third and fourth pads fail to read, but the two before them stay in the list.
             EXPECT_EQ(holes.Count(), 2) << "the two pads that could be read";
         }},
        {"GetState_HoleSize",
         [](const BoardReader& r) {
             TBoardOutlineObjectList holes;
             GetMultiLayerViaHolesFromVudedo(r, holes);
         }},
        {"GetState_XLocation",
         [](const BoardReader& r) {
             TBoardOutlineObjectList holes;
             GetMountingHolesFromVudedo(r, true, holes);
             GetPadHolesFromVudedo(r, true, holes);
         }},
    };
    for (const auto& row : cases) {
        // Starts each row with empty reports, so the check after the loop sees the lines of the
        // last row.
        reports = {};
        // Lets two calls pass and makes the next two throw, after which the method works again.
        const Fault fault = Fault::Throw(row.method, {.after = 2, .times = 2});
        // A reader may handle the error itself or let it through. Both are accepted, because the
        // row is about the progress display: its depth must be back at 0 either way.
        try {
            row.read(reader);
        } catch (const standin::EditorError&) {
        }
        EXPECT_EQ(editor.Status().ProgressDepth(), 0) << row.method;
    }
    EXPECT_THAT(reports.FErrorReportList, testing::Each(testing::HasSubstr("Exception reading Pad data : ")));
}

}  // namespace
}  // namespace quorvel::test
