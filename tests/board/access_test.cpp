/*
 * Runs the board access functions against a simulated editor and checks what they gather, change
 * and send to it. A test usually builds tracks, pads, vias or components on the fixture's board,
 * calls one group of functions, then compares the lists in order or looks at the board's state.
 * Where messages matter, journal.Start() comes after the setup, so the expected texts list just
 * what follows it. A Fault makes a named editor call throw, which shows how brackets, modify
 * messages and the online check are put back after a failure.
 */
#include <gmock/gmock.h>

#include "board/access/board_layers.h"
#include "board/access/changes.h"
#include "board/access/current.h"
#include "board/access/gather.h"
#include "board/access/names.h"
#include "board/access/processes.h"
#include "board/access/queries.h"
#include "board/access/selection.h"
#include "board/coordinates.h"
#include "host/client/session.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Track gives a horizontal track 100 long that starts at x, and Pad a 60 by 60 pad at the origin.
// By default the pad is on the multi-layer with a hole of 20, so it counts as drilled.
struct BoardAccess : EditorTest {
    auto Track(TV7_Layer layer, TCoord x = 0) { return AddTrack(board, layer, {x, 0}, {x + 100, 0}, 10); }
    auto Pad(const std::string& name, TV7_Layer layer = eV6_MultiLayer, TCoord hole = 20) {
        return AddPad(board, layer, {}, 60, 60, eRounded, hole, name);
    }
};

/// What a gathering operation appends to an empty list.
template <typename Gather, typename... Arguments>
PrimitiveList Gathered(Gather gather, const Arguments&... arguments) {
    PrimitiveList found;
    // The list is the last parameter of these functions, which lets one helper serve them all
    // whatever comes before it.
    gather(arguments..., found);
    return found;
}

TEST_F(BoardAccess, RemovalFramesEachObjectInsideOneBracket) {
    const auto kept = Track(eV6_TopLayer);
    const PrimitiveList doomed = {Track(eV6_TopLayer), nullptr, Track(eV6_BottomLayer)};
    // The null entries must be skipped. The variant without a bracket also leaves out the modify
    // messages, so it adds a single "Remove" to the journal.
    const PrimitiveList quietlyDoomed = {nullptr, Track(eV6_TopLayer)};
    journal.Start();

    RemoveObjectsFromBoard(board, doomed);
    RemoveObjectsFromBoardNoBracket(board, quietlyDoomed);

    EXPECT_THAT(journal.Texts(), ElementsAre("PreProcess", "BeginModify", "Remove", "EndModify", "BeginModify",
                                             "Remove", "EndModify", "PostProcess", "Remove"));
    // Entry 4 is the second "BeginModify", and its object is doomed[2] because doomed[1] is null.
    EXPECT_EQ(journal.Entries()[4].object, doomed[2]);
    EXPECT_THAT(ObjectsOf(board), ElementsAre(kept));
}

TEST_F(BoardAccess, AFailedRemovalStillClosesMessageAndBracket) {
    const PrimitiveList doomed = {Track(eV6_TopLayer), Track(eV6_TopLayer), Track(eV6_TopLayer)};
    journal.Start();
    // The first removal passes and the second one throws. The second object therefore gets its
    // "EndModify" without a "Remove", the third is never begun, and two tracks stay on the board.
    const Fault fault = Fault::Throw("RemovePCBObject", {.after = 1});

    EXPECT_THROW(RemoveObjectsFromBoard(board, doomed), standin::EditorError);

    EXPECT_THAT(journal.Texts(), ElementsAre("PreProcess", "BeginModify", "Remove", "EndModify", "BeginModify",
                                             "EndModify", "PostProcess"));
    EXPECT_EQ(CountOf(board), 2);
}

TEST_F(BoardAccess, AnErrorWhileClosingIsReportedUnlessAnotherCameFirst) {
    const auto track = Track(eV6_TopLayer);
    const auto change = [&](bool fail) {
        // The guards are destroyed in reverse order: the modify message closes first, then the
        // bracket, and the online check comes back last. That last step must happen even though
        // closing the bracket throws.
        const OnlineDrcPause pause;
        const ChangeBracket bracket;
        const ModifyScope modifying(track);
        EXPECT_FALSE(IsOnlineDrcOn());
        if (fail) {
            throw std::domain_error("first");
        }
    };
    // Closing fails once in each call. In the second call the scope is already unwinding, and an
    // exception that left a destructor then would end the program, so the first error has to win.
    const Fault closingBracket = Fault::Throw("PostProcess", {.times = 2});

    EXPECT_THROW(change(false), standin::EditorError);
    EXPECT_THROW(change(true), std::domain_error);
    EXPECT_TRUE(IsOnlineDrcOn());
    // The fault is used up after two throws, so these calls can close the two brackets that were
    // left open.
    server.PostProcess();
    server.PostProcess();
}

TEST_F(BoardAccess, WhatCouldNotBeOpenedIsNotClosed) {
    const auto track = Track(eV6_TopLayer);
    journal.Start();
    const Fault bracket = Fault::Throw("PreProcess");
    // Only one message fails. If the scope wrongly sent its closing message after that, it would
    // get through and show up in the journal.
    const Fault message = Fault::Throw("DispatchMessage", {.times = 1});

    EXPECT_THROW(const ChangeBracket opened, standin::EditorError);
    EXPECT_THROW(const ModifyScope opened(track), standin::EditorError);
    EXPECT_THAT(journal.Texts(), IsEmpty());
}

TEST_F(BoardAccess, AnOnlineCheckThatWasOffStaysOff) {
    // The pause must restore the state it found; simply switching the check on at the end would
    // fail here.
    SetOnlineDrc(false);
    { const OnlineDrcPause pause; }
    EXPECT_FALSE(IsOnlineDrcOn());
}

TEST_F(BoardAccess, WithoutAServerNothingHappens) {
    const PrimitiveList doomed = {Track(eV6_TopLayer)};
    const ClientBinding noEditor(nullptr);

    // Both guards are destroyed before noEditor, so their closing steps also run without an editor
    // and must do nothing.
    const ChangeBracket bracket;
    const OnlineDrcPause pause;
    RemoveObjectsFromBoard(board, doomed);

    EXPECT_EQ(CountOf(board), 1);
    EXPECT_FALSE(GetCurrentBoard() || GetCurrentLibrary() || CreateLibComponent() || NewBoardObject(eTrackObject));
    EXPECT_EQ(GetLayerNameOfCurrentBoard(eV6_TopLayer), "");
}

TEST_F(BoardAccess, GathersByKindLayerOwnerAndArea) {
    // This mechanical layer is outside kAllLayers: the queries that take a layer set miss its
    // track, while those for all layers or for one given layer find it.
    const TV7_Layer extended = MechanicalLayer(20);
    const auto near = Track(eV6_TopLayer);
    const auto bottom = Track(eV6_BottomLayer);
    const auto far = Track(eV6_TopLayer, 5000);
    const auto onExtended = Track(extended);
    const auto component = AddComponent(board, "R1");
    const auto member = AddTrack(component, eV6_TopLayer, {9000, 0}, {9100, 0}, 10);
    const auto overlay = AddTrack(component, eV6_TopOverlay, {9000, 0}, {9100, 0}, 10);
    AddFill(board, eV6_TopLayer, {0, 0, 50, 50});
    const TObjectSet tracks = {eTrackObject};

    EXPECT_THAT(GetBoardObjectsByObjectAndLayerSet(board, tracks, {eV6_TopLayer}), ElementsAre(near, far, member));
    EXPECT_THAT(GetFreeBoardObjectsByObjectAndLayerSet(board, tracks, kAllLayers), ElementsAre(near, bottom, far));
    // The six are the four tracks placed directly on the board, the extended layer's among them,
    // and the component's two.
    EXPECT_EQ(GetBoardObjectsByObjectSetAllLayers(board, tracks).Count(), 6);
    EXPECT_THAT(GetBoardObjectsInArea(board, tracks, kAllLayers, {0, 0, 200, 200}), ElementsAre(near, bottom));
    EXPECT_THAT(GetBoardObjectsInAreaOnLayer(board, tracks, extended, {0, 0, 200, 200}), ElementsAre(onExtended));
    EXPECT_THAT(GetComponentObjectsByObjectAndLayerSet(component, tracks, {eV6_TopOverlay}), ElementsAre(overlay));
    EXPECT_THAT(GetComponentObjectsByObjectSetAllLayers(component, tracks), ElementsAre(member, overlay));
    EXPECT_EQ(CountBoardObjectsOnLayer(board, tracks, eV6_TopLayer), 3);

    // The function appends, so the entry already there stays in front, and a null board adds
    // nothing.
    PrimitiveList found = {bottom};
    GetBoardObjectsOnLayer(board, tracks, extended, found);
    GetBoardObjectsOnLayer(nullptr, tracks, extended, found);
    EXPECT_THAT(found, ElementsAre(bottom, onExtended));

    EXPECT_TRUE(BoardHasObjectsOfSet(board, {eFillObject}, eV6_TopLayer));
    EXPECT_FALSE(BoardHasObjectsOfSet(board, {eFillObject}, eV6_BottomLayer));
    far->EditCommon().teardrop = true;
    EXPECT_TRUE(BoardHasTeardrops(board, {eV6_TopLayer}));
    EXPECT_FALSE(BoardHasTeardrops(board, {eV6_BottomLayer}));
}

TEST_F(BoardAccess, GathersFromLibraries) {
    const auto library = server.NewLibrary();
    const auto plain = AddFootprint(library, "0603");
    const auto top = AddTrack(plain, eV6_TopLayer, {}, {100, 0});
    const auto overlay = AddTrack(plain, eV6_TopOverlay, {}, {100, 0});
    // An extruded body is not enough for LibComponentHasGenericBody; the second footprint has the
    // generic type it looks for.
    AddBody(plain, eV6_Mechanical1, RectangleRing(0, 0, 9, 9), {.type = e3DModelType_Extruded});
    const auto modelled = AddFootprint(library, "SOT23");
    AddBody(modelled, eV6_Mechanical1, RectangleRing(0, 0, 9, 9), {.type = e3DModelType_Generic});
    overlay->EditCommon().selected = true;

    EXPECT_THAT(GetLibraryObjects(library->Library()), ElementsAre(plain, modelled));
    EXPECT_THAT(GetLibComponentObjectsOnLayer(plain, kTracksAndArcs, eV6_TopLayer), ElementsAre(top));
    EXPECT_THAT(Gathered(GetSelectedLibComponentObjectsOnLayer, plain, kTracksAndArcs, eV6_TopLayer), IsEmpty());
    EXPECT_THAT(Gathered(GetSelectedLibComponentObjectsOnLayer, plain, kTracksAndArcs, eV6_TopOverlay),
                ElementsAre(overlay));
    EXPECT_FALSE(LibComponentHasGenericBody(plain));
    EXPECT_TRUE(LibComponentHasGenericBody(modelled));
    EXPECT_THAT(GetLibraryObjects(nullptr), IsEmpty());
}

TEST_F(BoardAccess, GathersViasBySpanAndPlaneRegions) {
    const auto through = AddVia(board, {});
    const auto buried = AddVia(board, {}, 40, 20, SignalLayer(2), SignalLayer(5));
    const auto blind = AddVia(board, {}, 40, 20, SignalLayer(3), eV6_BottomLayer);
    // The blind via starts at signal layer 3, below the layer asked for, while the span of the
    // buried one includes it.
    EXPECT_THAT(Gathered(GetViasThroughLayer, board, eV6_MidLayer1), ElementsAre(through, buried));
    EXPECT_THAT(Gathered(GetViasOptionallySelected, board), ElementsAre(through, buried, blind));

    // Once a via is selected, only selected ones are returned; with no selection, all of them are.
    blind->EditCommon().selected = true;
    EXPECT_THAT(Gathered(GetViasOptionallySelected, board), ElementsAre(blind));
    EXPECT_TRUE(BoardHasSelectedViasOnLayer(board, eV6_BottomLayer));
    // The through via does cross this layer, but it is not selected, and the selected blind via
    // does not reach it.
    EXPECT_FALSE(BoardHasSelectedViasOnLayer(board, eV6_MidLayer1));

    const auto plane = AddSplitPlane(board, eV6_InternalPlane1, RectangleRing(0, 0, 90, 90));
    // This region lies on the same layer but is not part of the split plane, so it must not be
    // gathered.
    AddRegion(board, eV6_InternalPlane1, RectangleRing(0, 0, 9, 9));
    PrimitiveList regions;
    GetSplitPlaneRegions(board, *plane, regions);
    EXPECT_THAT(regions, ElementsAre(ObjectsOf(plane)[0]));
}

TEST_F(BoardAccess, MovingByLayerAlsoDropsWhatTheTargetHeld) {
    const PrimitivePtr a = Track(eV6_TopLayer), b = Track(eV6_BottomLayer), c = Track(eV6_TopLayer);
    const PrimitivePtr held = Track(eV6_BottomLayer);
    PrimitiveList source = {a, held, b, c, held};
    PrimitiveList target = {held};

    MoveObjectsOnLayerToList(eV6_TopLayer, source, target);

    // Each entry of the filled target takes one occurrence out of the source. That removes a, c
    // and the first "held", though "held" is not on the top layer; the second "held" stays.
    EXPECT_THAT(source, ElementsAre(b, held));
    EXPECT_THAT(target, ElementsAre(held, a, c));
}

TEST_F(BoardAccess, SelectionIncludesComponentMembersButNeverKeepoutsOrPours) {
    const auto chosen = AddComponent(board, "R1");
    const auto other = AddComponent(board, "R2");
    const auto polygon = AddPolygon(board, eV6_TopLayer, RectangleRing(0, 0, 90, 90));
    const auto add = [](const Container& to, bool selected) {
        auto track = AddTrack(to, eV6_TopLayer, {}, {100, 0});
        track->EditCommon().selected = selected;
        return track;
    };
    // Selecting a component is enough for its members: "carried" is found without being selected
    // itself.
    chosen->EditCommon().selected = true;
    const auto carried = add(chosen, false);
    const auto ownRight = add(other, true);
    const auto unselected = add(other, false);
    // Both of these tracks are selected and on the right layer, and are still left out: one
    // belongs to a polygon, the other is a keepout.
    add(polygon, true);
    add(board, true)->EditCommon().keepout = true;

    EXPECT_THAT(Gathered(GetSelectedBoardObjectsOnLayer, board, kTracksAndArcs, eV6_TopLayer),
                ElementsAre(carried, ownRight));
    EXPECT_TRUE(LayerHasSelectedObjects(board, kTracksAndArcs, eV6_TopLayer));
    EXPECT_FALSE(BoardHasSelectedObjects(board, kTracksAndArcs, {eV6_BottomLayer}));

    // The entry placed here first stays in the list, even though it is not selected.
    PrimitiveList found = {unselected};
    GetBoardObjectsOptionallySelected(board, kTracksAndArcs, kAllLayers, true, found);
    EXPECT_THAT(found, ElementsAre(unselected, carried, ownRight));
    GetBoardObjectsOptionallySelected(board, kTracksAndArcs, kAllLayers, false, found);
    EXPECT_EQ(found.Count(), 5);
}

TEST_F(BoardAccess, SelectedPadsCountOnTheirSignalLayerOrThroughTheMultiLayer) {
    const auto layersWithPads = [&] {
        std::vector<TV6_Layer> layers = {eV6_TopLayer, eV6_BottomLayer, eV6_TopOverlay, eV6_MultiLayer};
        // The lambda keeps just those layers for which the query says yes.
        std::erase_if(layers, [&](TV6_Layer layer) { return !BoardHasSelectedPadsOnLayer(board, layer); });
        return layers;
    };
    const auto through = Pad("1");
    EXPECT_THAT(layersWithPads(), IsEmpty());
    Pad("2", eV6_TopLayer)->EditCommon().selected = true;
    Pad("3", eV6_TopOverlay)->EditCommon().selected = true;
    // The selected overlay pad does not count on its own layer, because that is not a signal
    // layer.
    EXPECT_THAT(layersWithPads(), ElementsAre(eV6_TopLayer, eV6_MultiLayer));
    through->EditCommon().selected = true;
    // A selected multi-layer pad counts on each of the four layers, the overlay included.
    EXPECT_EQ(layersWithPads().size(), 4U);
}

TEST_F(BoardAccess, PadsByPrefixNarrowToTheSelectionOfTheirOwnKind) {
    const auto mh1 = Pad("MH1"), mh2 = Pad("MH2"), pin1 = Pad("1"), pin2 = Pad("M2"), unplated = Pad("3");
    unplated->Edit().plated = false;
    // This pad has no hole, so it is missing from the drilled pads below despite its prefix.
    Pad("MH3", eV6_TopLayer, 0);
    const auto inComponent = AddPad(AddComponent(board, "J1"), eV6_MultiLayer, {}, 60, 60, eRounded, 20, "MH4");

    mh2->EditCommon().selected = true;
    EXPECT_THAT(Gathered(GetDrilledPadsByNamePrefix, board, "MH"), ElementsAre(mh2));
    // The selected MH2 does not narrow this result, because its prefix puts it in the other group;
    // with no selection among the remaining plated pads, both are returned.
    EXPECT_THAT(Gathered(GetPadsWithOtherNamePrefixAndPlating, board, "MH", true), ElementsAre(pin1, pin2));
    EXPECT_THAT(Gathered(GetPadsWithOtherNamePrefixAndPlating, board, "MH", false), ElementsAre(unplated));

    mh2->EditCommon().selected = false;
    pin1->EditCommon().selected = true;
    EXPECT_THAT(Gathered(GetDrilledPadsByNamePrefix, board, "MH"), ElementsAre(mh1, mh2, inComponent));
    EXPECT_THAT(Gathered(GetPadsWithOtherNamePrefixAndPlating, board, "MH", true), ElementsAre(pin1));

    TStringList names;
    GetFreePadNamesByPrefix(board, "M", names);
    // MH4 is missing because it belongs to a component and is therefore not a free pad.
    EXPECT_THAT(names, ElementsAre("MH1", "MH2", "M2"));
    EXPECT_EQ(GetPadNamePrefix(*pin1, "MH"), "");
    // The prefix is one character but two bytes, so the cut has to count characters.
    EXPECT_EQ(GetPadNamePrefix(*Pad("Ø12"), "Ø"), "Ø");
}

TEST_F(BoardAccess, APrefixOfThreeOrMoreCharactersComparesThatMany) {
    // The cut is as long as the prefix, or two characters if the prefix is empty: "HOLE1" then
    // gives "HO". A name shorter than the cut, such as "7" or "HO" against "HOLE", gives an empty
    // text.
    const struct {
        const char* name;
        const char* prefix;
        const char* cut;
    } cases[] = {{"HOLE1", "", "HO"},     {"HOLE1", "H", "H"},       {"HOLE1", "HO", "HO"},
                 {"HOLE1", "HOL", "HOL"}, {"HOLE1", "HOLE", "HOLE"}, {"HO", "HOLE", ""},
                 {"7", "", ""},           {"MTG-1", "MTG", "MTG"},   {"ØØØ9", "ØØØ", "ØØØ"}};
    for (const auto& row : cases) {
        EXPECT_EQ(GetPadNamePrefix(*Pad(row.name), row.prefix), row.cut) << row.name << " / " << row.prefix;
    }
    AddPad(board, eV6_MultiLayer, {}, 60, 60, eRounded, 20, "MTG1");
    AddPad(board, eV6_MultiLayer, {}, 60, 60, eRounded, 20, "MT2");
    EXPECT_EQ(Gathered(GetDrilledPadsByNamePrefix, board, "MTG").size(), 2U);  // "MTG-1" and "MTG1", not "MT2"
}

TEST_F(BoardAccess, APadIsDrilledAwayOnlyWhenTheHoleCoversBothSizes) {
    // A round hole must reach both sizes, and equality counts: 40 covers 40 by 40, but 39 does
    // not. For a slot, the hole size and the slot width may cover the sides either way round, so
    // 40 and 100 remove both 100 by 40 and 40 by 100.
    const struct {
        TCoord x, y, hole, slotWidth;
        bool gone;
    } cases[] = {{40, 40, 40, 0, true},    {40, 40, 39, 0, false},   {40, 100, 40, 0, false},
                 {100, 40, 40, 0, false},  {40, 100, 100, 0, true},  {100, 40, 40, 100, true},
                 {40, 100, 40, 100, true}, {100, 40, 40, 99, false}, {100, 40, 39, 100, false},
                 {0, 0, 0, 0, false}};
    for (const auto& c : cases) {
        const auto pad = AddPad(board, eV6_MultiLayer, {}, c.x, c.y, eRounded, c.hole);
        pad->Edit().holeType = c.slotWidth > 0 ? eSlotHole : eRoundHole;
        pad->Edit().holeWidth = c.slotWidth;
        EXPECT_EQ(IsPadDrilledAway(*pad, eV6_TopLayer), c.gone) << c.x << " " << c.y << " " << c.hole;
    }
    // A pad on a single layer is not drilled away even when its hole is as large as the pad.
    EXPECT_FALSE(IsPadDrilledAway(*Pad("1", eV6_TopLayer, 60), eV6_TopLayer));
    EXPECT_TRUE(IsViaDrilledAway(*AddVia(board, {}, 40, 40), eV6_TopLayer));
    EXPECT_FALSE(IsViaDrilledAway(*AddVia(board, {}, 41, 40), eV6_TopLayer));
}

TEST_F(BoardAccess, TheBoundingRectangleIsThatOfTheSelectionOrOfAll) {
    // With nothing to measure, the result is an inverted rectangle whose first corner lies far
    // beyond its second, so a caller must not take it for a real area.
    EXPECT_EQ(GetObjectsBoundingRectangle(board, {eV6_TopLayer}), (TCoordRect{999990000, 999990000, 0, 0}));

    const auto fill = AddFill(board, eV6_TopLayer, {100, 200, 300, 400});
    AddFill(board, eV6_TopLayer, {-50, 250, 150, 900});
    AddFill(board, eV6_TopLayer, {-900, -900, 5000, 5000});
    AddFill(AddComponent(board, "R1"), eV6_BottomLayer, {0, 0, 7000, 7000});
    EXPECT_EQ(GetObjectsBoundingRectangle(board, {eV6_TopLayer}), (TCoordRect{-50, 200, 300, 900}));

    fill->EditCommon().selected = true;
    EXPECT_EQ(GetObjectsBoundingRectangle(board, {eV6_TopLayer}), (TCoordRect{100, 200, 300, 400}));
}

TEST_F(BoardAccess, OnlyTheFirstPolygonDecidesTheHatchStyle) {
    const auto first = AddPolygon(board, eV6_TopLayer, RectangleRing(0, 0, 9, 9), ePolyHatch45);
    AddPolygon(board, eV6_TopLayer, RectangleRing(0, 0, 9, 9), ePolySolid);
    // The two answers are not opposites: both are false when the first polygon has no hatch, or
    // when the layer has no polygon.
    const auto solidAndHatched = [&](TV6_Layer layer) {
        return std::pair(FirstPolygonHasHatchStyle(board, layer, true), FirstPolygonHasHatchStyle(board, layer, false));
    };
    EXPECT_EQ(solidAndHatched(eV6_TopLayer), std::pair(false, true));
    first->Edit().hatch = ePolySolid;
    EXPECT_EQ(solidAndHatched(eV6_TopLayer), std::pair(true, false));
    first->Edit().hatch = ePolyNoHatch;
    EXPECT_EQ(solidAndHatched(eV6_TopLayer), std::pair(false, false));
    EXPECT_EQ(solidAndHatched(eV6_BottomLayer), std::pair(false, false));
}

TEST_F(BoardAccess, AComponentWhoseKindCannotBeReadCountsAndIsReported) {
    const auto component = AddComponent(board, "R1");
    EXPECT_TRUE(IsComponentKindNotInSet(*component));
    component->Edit().kind = eComponentKind_NetTie_BOM;
    EXPECT_FALSE(IsComponentKindNotInSet(*component));

    // When the kind cannot be read, the error does not reach the caller: the component counts as
    // outside the set, and a message box shows the reason.
    const Fault fault = Fault::Throw("GetState_ComponentKind");
    EXPECT_TRUE(IsComponentKindNotInSet(*component));
    EXPECT_THAT(desktop.BoxTexts(), ElementsAre("Exception on place check : Injected fault"));
}

TEST_F(BoardAccess, FindsLayersByName) {
    const auto name = [&](TV7_Layer layer, const std::string& text, bool enabled) {
        board->Edit().EditLayer(layer) = {.name = text, .displayed = false, .enabled = enabled};
    };
    name(MechanicalLayer(2), "Assembly", false);
    name(MechanicalLayer(3), "ASSEMBLY", true);
    name(MechanicalLayer(20), "Glue", true);

    EXPECT_EQ(GetLayerNameOfCurrentBoard(MechanicalLayer(20)), "Glue");
    EXPECT_EQ(GetLayerName(board, eV6_NoLayer), "");
    // This search ignores case and accepts disabled layers, so it stops at layer 2. It does not
    // reach mechanical layer 20, which is why "Glue" is not found.
    EXPECT_EQ(FindLayerByName(board, "assembly"), MechanicalLayer(2));
    EXPECT_EQ(FindLayerByName(board, "Glue"), eV6_NoLayer);
    EXPECT_EQ(FindMechanicalLayerIdByName(board, "assembly"), MechanicalLayer(2));
    EXPECT_EQ(FindMechanicalLayerIdByName(board, "Top Layer"), eV6_NoLayer);
    EXPECT_EQ(FindMechanicalLayerByName(board, "ASSEMBLY"), MechanicalLayer(3));
    // This search compares case and wants an enabled layer: "Assembly" is the exact name of layer
    // 2, which is disabled, and differs in case from layer 3.
    EXPECT_EQ(FindMechanicalLayerByName(board, "Assembly"), std::nullopt);
    // Layers 3 and 20 are enabled above, and the third comes with the board as the fixture built
    // it. The V6 list drops layer 20.
    EXPECT_EQ(GetEnabledMechanicalLayers(board).Count(), 3);
    EXPECT_EQ(GetEnabledMechanicalLayersV6(board).Count(), 2);

    EXPECT_EQ(ShowMechanicalLayerByName(board, "assembly"), LegacyLayerNumber(MechanicalLayer(3)));
    // Layer 20 has no legacy number to return, so the result is eV6_NoLayer although the layer is
    // switched on, as the last check shows. Only a null board gives an empty optional.
    EXPECT_EQ(ShowMechanicalLayerByName(board, "glue"), eV6_NoLayer);
    EXPECT_EQ(ShowMechanicalLayerByName(nullptr, "glue"), std::nullopt);
    EXPECT_TRUE(board->GetState_LayerIsDisplayed(MechanicalLayer(3)));
    EXPECT_TRUE(board->GetState_LayerIsDisplayed(MechanicalLayer(20)));
}

TEST_F(BoardAccess, DerivesNames) {
    // The folder name also contains the extension, so replacing every occurrence in the path would
    // damage the folder.
    board->SetFileName("/boards.PcbDoc/Main.PcbDoc");
    EXPECT_EQ(GetBoardFolderWithSuffix(board, ".STEP_MODELS"), "/boards.PcbDoc/Main.STEP_MODELS/");
    EXPECT_EQ(GetBoardFileBaseName(nullptr), "");
    EXPECT_EQ(MakeLegalName("a b/c"), "a_b_c");
    EXPECT_EQ(StripDoubleQuotes(R"(""a"")"), R"("a")");
    // A quote at one end only is kept, since a pair is needed; a lone quote counts as both ends
    // and vanishes.
    EXPECT_EQ(StripDoubleQuotes(R"("a)"), R"("a)");
    EXPECT_EQ(StripDoubleQuotes(R"(")"), "");
}

TEST_F(BoardAccess, Measures) {
    // The angle runs from the second point to the first. Straight down gives 270, but down to the
    // right gives -45, so results are not confined to 0 to 360. Coinciding points give 0.
    const std::pair<Point, double> angles[] = {{{10, 0}, 0},    {{0, 10}, 90},    {{-10, 10}, 135}, {{-10, 0}, 180},
                                               {{0, -10}, 270}, {{10, -10}, -45}, {{0, 0}, 0}};
    for (const auto& [point, angle] : angles) {
        EXPECT_NEAR(LineAngleInDegrees(point + Point{3, 4}, {3, 4}), angle, 1e-12);
    }
    // The squares, 9e10 and 16e10, exceed 32 bits, so the sum needs a wider type.
    EXPECT_EQ(IntegerDistance({0, 0}, {300000, 400000}), 500000);
    const CoordEnds ends = ArcEndPoints(*AddArc(board, eV6_TopLayer, {10, 20}, 100, 30, 270));
    // The start is 10 + 100 cos 30° = 96.6, rounded to 97, and 20 + 100 sin 30° = 70.
    EXPECT_EQ(ends.start, (TCoordPoint{97, 70}));
    EXPECT_EQ(ends.end, (TCoordPoint{10, -80}));
    // The x difference is 4000000000, more than a 32-bit integer holds; 2000000000 divided by it
    // is 0.5.
    EXPECT_EQ(TrackGradient(*AddTrack(board, eV6_TopLayer, {-2000000000, 0}, {2000000000, 2000000000})), 0.5);
    // A vertical track has no x difference to divide by, so a fixed large value stands for its
    // gradient.
    EXPECT_EQ(TrackGradient(*AddTrack(board, eV6_TopLayer, {5, 9}, {5, 0})), 1000000.0);
}

TEST_F(BoardAccess, TheEditorUnderstandsTheProcesses) {
    // The outline is made from the selected tracks, so the whole loop must be selected first; its
    // four sides become four outline points.
    for (const auto& track : AddTrackLoop(board, eV6_Mechanical1, RectangleRing(0, 0, Mils(90), Mils(50)))) {
        track->EditCommon().selected = true;
    }
    RunPlaceBoardOutlineFromSelection();
    EXPECT_EQ(board->GetBoardOutline()->GetState_PointCount(), 4);
    RunDeselectAll();
    EXPECT_FALSE(BoardHasSelectedObjects(board, kAllObjects, kAllLayers));
    RunSetCurrentLayerNext();
    EXPECT_NE(board->GetState_CurrentLayerV7(), eV6_TopLayer);
    RunSetViewModeEditOutline();
    EXPECT_TRUE(board->Data().editingOutline);
    RunSwitchTo3D();
    EXPECT_TRUE(board->GetState_ViewConfigIs3D());
    RunSwitchTo2D();
    EXPECT_FALSE(board->GetState_ViewConfigIs3D());

    // Recording starts only here, so the journal holds the two zoom commands and none of the
    // processes run before.
    journal.Start();
    RunZoomRedraw();
    RunZoomBoard();
    EXPECT_THAT(journal.Texts(), ElementsAre("PCB:Zoom Action=Redraw", "PCB:Zoom Action=Board"));
}

}  // namespace
}  // namespace quorvel::test
