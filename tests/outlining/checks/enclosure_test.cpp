#include "outlining/checks/enclosure.h"

#include <functional>
#include <random>

#include "tests/outlining/checks/fixture.h"

namespace quorvel::test {
namespace {

struct OutlineEnclosure : OutlineCheckTest {
    static auto Loop(const Container& to, TV7_Layer layer) {
        return AddTrackLoop(to, layer, RectangleRing(kMid, kMid, 2 * kMid, 2 * kMid));
    }
};

TEST_F(OutlineEnclosure, AnOpenCornerIsSelectedAndReported) {
    const auto tracks = Square(150);
    EXPECT_FALSE(CheckOutlineOnLayer(board, kLayer, {.showMessage = true}));
    EXPECT_THAT(Selected(), IsEmpty());

    tracks[3]->SetState_Y2(kMid + 300);
    EXPECT_TRUE(CheckOutlineOnLayer(board, kLayer));
    EXPECT_THAT(Selected(), ElementsAre(tracks[0], tracks[3]));
    EXPECT_THAT(desktop.boxes, IsEmpty());

    EXPECT_TRUE(CheckOutlineOnLayer(board, kLayer, {.showMessage = true}));
    EXPECT_THAT(desktop.Errors(), ElementsAre("The Outline must be an enclosed shape using tracks and arcs.\n\r"
                                              "There are 2 gap error objects in the Outline on Mechanical 1\n\r"
                                              "There are 0 non intersecting arcs in the Outline on Mechanical 1"));
}

TEST_F(OutlineEnclosure, FixingJoinsWhatItCanAndCountsTheArcsItCannot) {
    const auto track = Track({0, 0}, {kRadius, 0});
    const auto drawn = Track({kRadius, 3000}, {kRadius, kRadius});
    // The ends are near, but the circles touch too far from them.
    const auto first = Arc(270, 2.5);
    const auto second = Arc(90, 177.5, kRadius, {2 * kRadius, 0});
    PrimitiveList errors = {nullptr};

    EXPECT_TRUE(CheckOutlineOnLayerWithTolerance(board, kLayer, {.fix = true, .showMessage = true}, 5000, errors));

    EXPECT_EQ(StartOf(drawn), EndOf(track));
    EXPECT_THAT(errors, ElementsAre(nullptr, track, drawn, first, second));
    EXPECT_THAT(desktop.Errors(), ElementsAre(testing::HasSubstr("There are 2 non intersecting arcs")));
    EXPECT_THAT(
        journal.Texts("BeginProgress"),
        ElementsAre("BeginProgress Fixing Arcs 2", "BeginProgress Fixing Tracks 2", "BeginProgress Checking  4"));
}

TEST_F(OutlineEnclosure, ALayerWithoutALegacyNumberIsCheckedToo) {
    const TV7_Layer layer = MechanicalLayer(20);
    AddTrack(board, layer, {0, 0}, {kMid, 0});
    AddText(board, kLayer, {}, "A");

    EXPECT_TRUE(CheckOutlineOnLayer(board, layer));
    EXPECT_FALSE(CheckOutlineOnLayer(board, MechanicalLayer(21)));
    EXPECT_TRUE(LayerHasPrimitives(board, layer));
    EXPECT_TRUE(LayerHasPrimitives(board, kLayer));
    EXPECT_FALSE(LayerHasPrimitives(board, MechanicalLayer(21)));
}

TEST_F(OutlineEnclosure, WhichComponentOutlinesAreClosed) {
    const auto arc = [](const Container& to, double start, double end) {
        AddArc(to, kLayer, {kMid, kMid}, kRadius, start, end);
    };
    const auto chord = [](const Container& to) {
        AddTrack(to, kLayer, {kMid - kRadius, kMid}, {kMid + kRadius, kMid});
    };
    const auto fill = [](const Container& to) { AddFill(to, kLayer, {0, 0, 90, 90}); };
    const struct {
        const char* name;
        std::function<void(const Container&)> draw;
        bool closed;
    } cases[] = {
        {"nothing on the layer", [&](auto to) { Loop(to, eV6_TopOverlay); }, false},
        {"loop", [&](auto to) { Loop(to, kLayer)[0]->Edit().x1 += 200; }, true},
        {"open loop", [&](auto to) { Loop(to, kLayer)[0]->Edit().x1 += 201; }, false},
        {"circle", [&](auto to) { arc(to, 0, 360); }, true},
        {"nearly a circle", [&](auto to) { arc(to, 0.001, 360); }, false},
        {"fill", fill, true},
        {"region", [&](auto to) { AddRegion(to, kLayer, RectangleRing(0, 0, 90, 90)); }, true},
        {"fill and loop", [&](auto to) { fill(to), Loop(to, kLayer); }, false},
        {"arc and chord", [&](auto to) { arc(to, 0, 180), chord(to); }, true},
        {"two arcs", [&](auto to) { arc(to, 0, 180), arc(to, 180, 360); }, true},
        {"doubled track", [&](auto to) { chord(to), chord(to); }, false},
    };
    for (const auto& [name, draw, closed] : cases) {
        const auto component = AddComponent(board, name);
        draw(component);
        EXPECT_EQ(IsComponentOutlineClosed(component, kLayer), closed) << name;
    }
}

TEST_F(OutlineEnclosure, TheIndexedSearchForOpenEndsAgreesWithThePlainScan) {
    std::mt19937 random(11);
    const auto coordinate = [&] { return std::uniform_int_distribution(-30, 30)(random) * 100; };
    const auto quarter = [&] { return 90.0 * static_cast<int>(random() % 4); };
    for (int round = 0; round < 100; ++round) {
        NewBoard();
        PrimitiveList objects = {nullptr};
        for (int i = 0; i < 40; ++i) {
            const TV7_Layer layer = i % 8 == 0 ? eV6_TopLayer : kLayer;
            const TCoordPoint at = {coordinate(), coordinate()};
            objects.Add(i % 3 == 0 ? PrimitivePtr(AddArc(board, layer, at, 300, quarter(), quarter()))
                                   : AddTrack(board, layer, at, {coordinate(), coordinate()}));
        }
        PrimitiveList expected = objects;
        expected.DeleteIf([&](const PrimitivePtr& object) {
            return !object || object->GetState_V7Layer() != kLayer || AreBothEndsConnected(objects, object);
        });

        PrimitiveList open;
        EXPECT_TRUE(FindOpenFootprintObjects(objects, kLayer, open));
        ASSERT_EQ(open, expected) << "round " << round;
    }
}

TEST_F(OutlineEnclosure, ComponentsFallBackOnTheOverlayOfTheirSide) {
    const auto drawnOn = [&](TV7_Layer side, TV7_Layer layer) {
        const auto component = AddComponent(board, "U", {}, side);
        Loop(component, layer);
        return component;
    };
    const auto onLayer = drawnOn(eV6_TopLayer, kLayer);
    drawnOn(eV6_TopLayer, eV6_TopOverlay)->SetState_Selected(true);
    drawnOn(eV6_BottomLayer, eV6_BottomOverlay);
    const auto wrongSide = drawnOn(eV6_BottomLayer, eV6_TopOverlay);
    AddComponent(board, "LOGO")->SetState_ComponentKind(eComponentKind_Graphical);
    const auto jumper = AddComponent(board, "J1");
    jumper->SetState_ComponentKind(eComponentKind_Jumper);

    CheckComponentOutlines(board, kLayer, /*select=*/true);
    EXPECT_THAT(Selected(), ElementsAre(wrongSide, jumper));
    CheckComponentOutlines(board, std::nullopt, /*select=*/true);
    EXPECT_THAT(Selected(), ElementsAre(onLayer, wrongSide, jumper));
    CheckComponentOutlines(board, kLayer, /*select=*/false);
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(OutlineEnclosure, TheCurrentFootprintsOpenObjectsAreSelected) {
    board = OpenLibrary();
    const LibraryPtr library = board->Library();
    CheckLibraryComponentOutline(library, kLayer);
    AddTrack(AddFootprint(board, "OTHER"), kLayer, {0, 0}, {kMid, 0});
    const auto footprint = AddFootprint(board, "SOT23");
    Loop(footprint, eV6_TopOverlay);
    CheckLibraryComponentOutline(library, kLayer);
    EXPECT_THAT(Selected(), IsEmpty());

    AddTrack(footprint, eV6_TopOverlay, {0, 0}, {kMid, 0});
    const auto fill = AddFill(footprint, eV6_TopOverlay, {0, 0, 90, 90});
    EXPECT_EQ(CheckLibraryComponentOutline(library, kLayer), eV6_TopOverlay);
    EXPECT_THAT(Selected(), ElementsAre(fill));

    const auto tracks = Loop(footprint, kLayer);
    tracks[0]->SetState_X1(kMid + 300);
    EXPECT_EQ(CheckLibraryComponentOutline(library, kLayer), kLayer);
    EXPECT_THAT(Selected(), ElementsAre(tracks[0], tracks[3]));
    CheckLibraryComponentOutline(library, std::nullopt);
    EXPECT_THAT(Selected(), ElementsAre(fill));
}

}  // namespace
}  // namespace quorvel::test
