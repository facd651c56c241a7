// One walk of the board must give every pad and via list exactly as the query that walks the board for that list
// alone: the same objects in the same order, under each prefix and each state of the selection.
#include "board/access/drill_walk.h"

#include <gmock/gmock.h>

#include <array>
#include <random>
#include <string>

#include "board/access/gather.h"
#include "board/access/queries.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"

namespace quorvel::test {
namespace {

struct DrillWalkTest : EditorTest {
    /// Pads with names of and near the prefixes below, in and out of components, plated or not, drilled or not, on
    /// the multi-layer or a signal layer, with vias between them. One object in `1 / selectEvery` is selected, or a
    /// component with its members; now and then a keep-out, which never counts as selected.
    void DrawRandomBoard(std::mt19937& random, int selectEvery) {
        static constexpr std::array kNames = {"MH",   "MH1", "MH12", "mh3", "M", "M4", "H5", "MTG-1",
                                              "MTG2", "MT3", "1",    "22",  "",  "Ø",  "Ø7", "MHØ"};
        std::uniform_int_distribution<int> pick(0, 1000);
        const auto chance = [&](int every) { return pick(random) % every == 0; };
        Container owner = board;
        for (int i = 0; i < 120; ++i) {
            if (chance(15)) {
                const auto component = AddComponent(board, "U" + std::to_string(i));
                component->EditCommon().selected = chance(selectEvery);
                owner = component;
            } else if (chance(6)) {
                owner = board;
            }
            if (chance(4)) {
                const auto via = AddVia(owner, {i * 100, 0}, 40, chance(8) ? 0 : 20);
                via->EditCommon().selected = chance(selectEvery);
                continue;
            }
            const auto pad = AddPad(owner, chance(5) ? eV6_TopLayer : eV6_MultiLayer, {i * 100, 100}, 60, 60, eRounded,
                                    chance(6) ? 0 : 30, kNames[pick(random) % kNames.size()]);
            pad->Edit().plated = !chance(3);
            pad->EditCommon().selected = chance(selectEvery);
            pad->EditCommon().keepout = chance(20);
        }
    }
};

PrimitiveList AsPrimitives(const List<PadPtr>& pads) {
    PrimitiveList primitives;
    for (const PadPtr& pad : pads) {
        primitives.Add(pad);
    }
    return primitives;
}

TEST_F(DrillWalkTest, GivesWhatEachQueryGivesOnItsOwn) {
    std::mt19937 random(20'240'611);
    for (int round = 0; round < 60; ++round) {
        board = server.NewBoard();
        // Rarely selected, so that many boards have nothing selected of one kind or of both.
        DrawRandomBoard(random, round % 3 == 0 ? 1'000 : 40);
        for (const char* prefix : {"MH", "M", "MTG", "Ø", ""}) {
            const DrillWalk walk(board, prefix);
            PrimitiveList mounting;
            GetDrilledPadsByNamePrefix(board, prefix, mounting);
            EXPECT_EQ(AsPrimitives(walk.DrilledPadsByNamePrefix()), mounting) << round << " " << prefix;
            for (const bool plated : {true, false}) {
                PrimitiveList pins;
                GetPadsWithOtherNamePrefixAndPlating(board, prefix, plated, pins);
                EXPECT_EQ(AsPrimitives(walk.PadsWithOtherNamePrefixAndPlating(plated)), pins)
                    << round << " " << prefix << " " << plated;
            }
            EXPECT_EQ(walk.Vias(), GetBoardObjectsByObjectAndLayerSet(board, {eViaObject}, kAllLayers));
        }
    }
}

}  // namespace
}  // namespace quorvel::test
