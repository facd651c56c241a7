#include <algorithm>
#include <limits>
#include <numeric>
#include <random>

#include "outlining/checks/arc_cleanup.h"
#include "outlining/checks/duplicates.h"
#include "outlining/checks/gradients.h"
#include "outlining/checks/zero_length.h"
#include "tests/outlining/checks/fixture.h"

namespace quorvel::test {
namespace {

struct OutlineCleanup : OutlineCheckTest {
    struct MergeCase {
        const char* name;
        std::vector<ArcSpan> before;
        std::vector<ArcSpan> after;
    };

    void ExpectMerges(void (*merge)(const BoardPtr&, TV7_Layer, TStringList&), const std::vector<MergeCase>& cases) {
        for (const auto& [name, before, after] : cases) {
            SCOPED_TRACE(name);
            NewBoard();
            for (const ArcSpan span : before) {
                Arc(span.start, span.end);
            }
            merge(board, kLayer, messages);
            EXPECT_EQ(Spans(), after);
            const std::string line =
                "Deleted " + std::to_string(before.size() - after.size()) + " same orgin, same radius touching arcs";
            EXPECT_EQ(messages, before == after ? TStringList{} : TStringList{line});
        }
    }
};

TEST(OutlineTolerances, AreInclusiveAndCompareMagnitudes) {
    EXPECT_TRUE(WithinTolerance(-1000, 1000, 0));
    EXPECT_TRUE(WithinTolerance(1000, 1002, 2));
    EXPECT_FALSE(WithinTolerance(1000, 1003, 2));
    EXPECT_FALSE(WithinTolerance(std::numeric_limits<TCoord>::min(), 0, 2));
    EXPECT_TRUE(PointsMeet({0, 0}, {3, 4}, 5));
    EXPECT_FALSE(PointsMeet({0, 0}, {3, 4}, 4));
}

TEST_F(OutlineCleanup, EachKindHasItsOwnRuleForDuplicates) {
    const auto fill = [&](TCoord right, double rotation) {
        return AddFill(board, kLayer, {0, 0, right, 90}, rotation);
    };
    const auto text = [&](TCoord x, const char* value) { return AddText(board, kLayer, {x, 0}, value); };
    const auto region = [&](Ring contour) { return AddRegion(board, kLayer, std::move(contour)); };
    const struct {
        const char* name;
        PrimitivePtr first, second;
        bool duplicate;
    } cases[] = {
        {"track", Track({0, 0}, {900, 0}), Track({10, 10}, {910, 0}), true},
        {"longer track", Track({0, 0}, {900, 0}), Track({0, 0}, {911, 0}), false},
        {"reversed track", Track({0, 0}, {900, 0}), Track({900, 0}, {0, 0}), false},
        {"arc", Arc(10, 90), Arc(11.9, 91, kRadius + 10), true},
        {"arc 2 degrees on", Arc(10, 90), Arc(12, 90), false},
        {"arc across 0", Arc(359.5, 90), Arc(0.5, 90), false},
        {"wider arc", Arc(10, 90), Arc(10, 90, kRadius + 11), false},
        {"fill", fill(500, 30), fill(510, 30.5), true},
        {"turned fill", fill(500, 30), fill(500, 30.6), false},
        {"wider fill", fill(500, 30), fill(512, 30), false},
        {"pads of two sizes", AddPad(board, kLayer, {}, 50, 50), AddPad(board, kLayer, {10, 0}, 900, 900), true},
        {"moved via", AddVia(board, {}), AddVia(board, {0, 11}), false},
        {"text", text(0, "R1"), text(10, "R1"), true},
        {"text in another case", text(0, "R1"), text(0, "r1"), false},
        {"region", region({{0, 0}, {90, 0}, {0, 90}}), region({{0, 0}, {90, 0}, {0, 100}}), true},
        {"moved vertex", region({{0, 0}, {90, 0}, {0, 90}}), region({{0, 0}, {90, 0}, {0, 101}}), false},
        {"extra vertex", region({{0, 0}, {90, 0}, {90, 90}}), region(RectangleRing(0, 0, 90, 90)), false},
        {"component", AddComponent(board, "U1"), AddComponent(board, "U1"), false},
        {"two kinds", Track({0, 0}, {900, 0}), Arc(0, 90), false},
    };
    for (const auto& [name, first, second, duplicate] : cases) {
        EXPECT_EQ(AreDuplicateObjects(first, second, 10, 0.5), duplicate) << name;
    }
}

TEST_F(OutlineCleanup, TheEarlierDuplicateStaysAndAListedOneMatchesNothing) {
    const auto at = [&](TCoord y) { return Track({0, y}, {kMid, y}); };
    const PrimitiveList tracks = {at(0), at(0), at(10), at(20), at(0)};
    AddTrack(board, eV6_TopLayer, {0, 0}, {kMid, 0});
    PrimitiveList found = {tracks[4]};

    FindDuplicateObjects(board, eTrackObject, kLayer, found, 10, 0.0);

    EXPECT_THAT(found, ElementsAre(tracks[4], tracks[1], tracks[2]));
    EXPECT_THAT(journal.Texts("BeginProgress"),
                ElementsAre("BeginProgress Finding duplicate Tracks on Mechanical 1 5"));
}

TEST_F(OutlineCleanup, DuplicateTracksAndArcsAreRemovedAndCounted) {
    const auto track = Track({0, 0}, {kMid, 0});
    Track({0, 1000}, {kMid, 0});
    const auto apart = Track({0, 1001}, {kMid, 0});
    const auto arc = Arc(0, 90);
    Arc(0, 90, kRadius + 2000);
    Arc(1, 91);

    DeleteDuplicateTracksAndArcs(board, kLayer, messages);
    DeleteDuplicateTracksAndArcs(board, kLayer, messages);

    EXPECT_THAT(ObjectsOf(board), ElementsAre(track, apart, arc));
    EXPECT_THAT(messages, ElementsAre("Deleted 1 duplicate Tracks", "Deleted 2 duplicate Arcs"));
}

TEST_F(OutlineCleanup, OverlappingArcsMergeAndNoneGetsShorter) {
    ExpectMerges(DeleteOverlappingArcs,
                 {
                     {"reaches on", {{0, 90}, {45, 135}}, {{0, 135}}},
                     {"reaches back", {{30, 90}, {0, 60}}, {{0, 90}}},
                     {"both sides", {{30, 90}, {0, 60}, {80, 120}}, {{0, 120}}},
                     {"across 0", {{300, 30}, {320, 60}}, {{300, 60}}},
                     {"bridges a gap", {{0, 40}, {42, 80}}, {{0, 80}}},
                     {"a merged arc is not used again", {{0, 50}, {40, 90}, {80, 130}}, {{0, 130}}},
                     {"inside", {{0, 90}, {20, 60}}, {{0, 90}, {20, 60}}},
                     {"inside one that ends at 360", {{270, 360}, {300, 330}}, {{270, 360}, {300, 330}}},
                     {"inside one across 0", {{300, 60}, {320, 350}}, {{300, 60}, {320, 350}}},
                     {"on a circle", {{30, 90}, {0, 360}}, {{30, 90}, {0, 360}}},
                 });
}

TEST_F(OutlineCleanup, TouchingArcsMergeBetweenTheirFarEnds) {
    ExpectMerges(MergeSameRadiusSameOriginArcs,
                 {
                     {"follows", {{0, 90}, {90.1, 180}}, {{0, 180}}},
                     {"precedes at 360", {{0, 90}, {270, 360}}, {{270, 90}}},
                     {"too far", {{0, 90}, {90.3, 180}}, {{0, 90}, {90.3, 180}}},
                     {"two halves", {{0, 180}, {180, 360}}, {{0, 360}}},
                     {"two upright halves", {{90, 270}, {270, 90}}, {{0, 360}}},
                     {"more than a turn", {{0, 270}, {180, 360}}, {{0, 360}}},
                     {"four quarters", {{0, 90}, {90, 180}, {180, 270}, {270, 360}}, {{0, 360}}},
                     {"a merged arc is not used again", {{10, 50}, {50, 90}, {90, 130}}, {{10, 130}}},
                     {"a merged arc is not used twice", {{10, 50}, {50, 90}, {50, 70}}, {{10, 90}, {50, 70}}},
                     {"same start, shorter", {{10, 90}, {10, 40}}, {{40, 90}}},
                     {"same start, longer", {{10, 40}, {10, 90}}, {{40, 90}}},
                     {"same end, shorter", {{300, 90}, {40, 90}}, {{300, 40}}},
                     {"same end, longer", {{40, 90}, {300, 90}}, {{300, 40}}},
                     {"the same", {{10, 90}, {10, 90}}, {{10, 90}}},
                     {"both below the tolerance", {{10, 10.05}, {10.1, 10.15}}, {{10, 10.15}}},
                 });
}

TEST_F(OutlineCleanup, OnlyArcsOfOneCircleMerge) {
    Arc(0, 90);
    Arc(90, 180, kRadius, {100, 0});
    Arc(270, 360, kRadius, {101, 101});
    Arc(45, 135, kRadius + 1);

    DeleteOverlappingArcs(board, kLayer, messages);
    EXPECT_EQ(CountOf(board), 4);
    journal.Start();
    MergeSameRadiusSameOriginArcs(board, kLayer, messages);

    EXPECT_THAT(Spans(), ElementsAre(ArcSpan{0, 180}, ArcSpan{270, 360}, ArcSpan{45, 135}));
    EXPECT_THAT(journal.Texts(),
                ElementsAre("PreProcess", "BeginProgress Same Radius, Same Origin Arcs 4", "BeginModify", "EndModify",
                            "ProgressStep", "ProgressStep", "ProgressStep", "ProgressStep", "EndProgress",
                            "PostProcess", "PreProcess", "BeginModify", "Remove", "EndModify", "PostProcess"));
}

TEST_F(OutlineCleanup, SmallArcsAreSmallInChordAndSweep) {
    Arc(0, 30, 5790);  // A chord of 2997.
    Arc(0, 30, 5796);  // 3000.
    Arc(10, 55, 100);
    Arc(350, 10, 100);
    Arc(10, 9.99);

    DeleteSmallArcs(board, kLayer, 3000, 45.0, messages);

    EXPECT_THAT(Spans(), ElementsAre(ArcSpan{0, 30}, ArcSpan{10, 55}, ArcSpan{350, 10}, ArcSpan{10, 9.99}));
    EXPECT_THAT(messages, ElementsAre("Deleted 1 small arcs"));
}

TEST_F(OutlineCleanup, WhatHasNoLength) {
    const struct {
        const char* name;
        PrimitivePtr object;
        bool found;
    } cases[] = {
        {"track at the tolerance", Track({0, 0}, {30, 40}), true},
        {"track within it on each axis only", Track({0, 0}, {40, 40}), false},
        {"track across the origin", Track({-900, 0}, {900, 0}), false},
        {"equal angles", Arc(180, 180), true},
        {"sliver across 0", Arc(359.999, 0.001), true},
        {"speck", Arc(90, 91.4, Mils(1)), true},
        {"wider speck", Arc(90, 91.4, Mils(1) + 1), false},
        {"circle", Arc(0, 360, 10), false},
        {"nearly a circle", Arc(0.001, 359.999), false},
        {"nearly a small circle", Arc(90.4, 90, Mils(1)), false},
        {"fill", AddFill(board, kLayer, {}), false},
    };
    for (const auto& [name, object, expected] : cases) {
        PrimitiveList found;
        FindZeroLengthObjects({nullptr, object}, found, 50);
        EXPECT_EQ(!found.empty(), expected) << name;
    }
}

TEST_F(OutlineCleanup, ZeroLengthObjectsAreSelectedOrRemoved) {
    const auto kept = Track({0, 0}, {kMid, 0});
    const auto dot = Track({0, 0}, {0, 0});
    const auto elsewhere = AddTrack(board, MechanicalLayer(20), {0, 0}, {0, 0});

    EXPECT_FALSE(CheckZeroLengthObjects(board, eV6_TopLayer, /*remove=*/false, 200));
    EXPECT_FALSE(CheckZeroLengthObjects(board, kLayer, /*remove=*/false, 200));
    EXPECT_THAT(Selected(), ElementsAre(dot));
    EXPECT_EQ(DeleteZeroLengthObjects(board, eV6_NoLayer, /*remove=*/false, 200), 2);
    EXPECT_THAT(Selected(), ElementsAre(dot, elsewhere));

    EXPECT_TRUE(CheckZeroLengthObjects(board, eV6_NoLayer, /*remove=*/true, 200));
    EXPECT_THAT(ObjectsOf(board), ElementsAre(kept));
    EXPECT_THAT(desktop.Errors(), ElementsAre("There are 1 zero length tracks or arcs on Mechanical 1\n\r"
                                              "Use Jump to Selection to locate them."));
}

TEST_F(OutlineCleanup, CollinearTracksMergeOrDropTheCoveredOne) {
    using Drawing = std::vector<Ring>;
    const Ring base = {{0, 0}, {100000, 0}};
    const struct {
        const char* name;
        Drawing before, merged, uncovered;  // Empty for no change.
    } cases[] = {
        {"end to end", {base, {{100001, 1}, {250000, 0}}}, {{{0, 0}, {250000, 0}}}, {}},
        {"2 apart", {base, {{100002, 0}, {250000, 0}}}, {}, {}},
        {"bent", {base, {{100000, 0}, {250000, 1000}}}, {}, {}},
        {"vertical", {{{0, 500}, {0, 900}}, {{0, 0}, {0, 500}}}, {{{0, 0}, {0, 900}}}, {}},
        {"short first", {{{0, 0}, {50000, 0}}, base}, {{{100000, 0}, {50000, 0}}}, {base}},
        {"short reversed", {base, {{50000, 0}, {0, 0}}}, {{{50000, 0}, {100000, 0}}}, {base}},
        {"equal", {base, base}, {{{100000, 0}, {100000, 0}}}, {}},
    };
    for (const auto& [name, before, merged, uncovered] : cases) {
        for (const auto& [check, after] : {std::pair{&GradientCheck, merged}, {&GradientCheckOnLayer, uncovered}}) {
            NewBoard();
            for (const Ring& line : before) {
                Track(line[0], line[1]);
            }
            check(board, kLayer);
            EXPECT_EQ(Lines(), after.empty() ? before : after) << name;
        }
    }
}

TEST_F(OutlineCleanup, MergingALineInAnyOrderLeavesNoOverlapAndNoHole) {
    constexpr int kPieces = 12;
    constexpr TCoord kLength = Mils(50);
    std::mt19937 random(7);
    std::vector<int> order(kPieces);
    std::iota(order.begin(), order.end(), 0);
    for (int round = 0; round < 50; ++round, std::ranges::shuffle(order, random)) {
        NewBoard();
        for (const int piece : order) {
            const int reversed = static_cast<int>(random() % 2);
            Track({(piece + reversed) * kLength, 0}, {(piece + 1 - reversed) * kLength, 0});
        }
        GradientCheck(board, kLayer);

        std::vector<int> cover(kPieces);
        for (const Ring& line : Lines()) {
            for (TCoord x = std::min(line[0].X, line[1].X); x < std::max(line[0].X, line[1].X); x += kLength) {
                ++cover.at(x / kLength);
            }
        }
        ASSERT_THAT(cover, testing::Each(1)) << "round " << round;
        ASSERT_LE(CountOf(board), kPieces / 2);
    }
}

}  // namespace
}  // namespace quorvel::test
