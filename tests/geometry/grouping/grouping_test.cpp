/*
 * Groups lists of outline elements by count or by attribute, and checks the names, sizes and order
 * of the groups that come out. Most tests build squares with the helpers below and compare a short
 * text for each list. Three tests instead feed pseudo-random data to a grouping or comparing
 * function and to a plain scan written out in the test, and require equal results. The last ones
 * cover the comparison of outlines and the count report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "geometry/assembly/loops.h"
#include "geometry/grouping/by_attribute.h"
#include "geometry/grouping/by_count.h"
#include "geometry/grouping/comparison.h"
#include "geometry/grouping/count_reports.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

/// "name:number of elements" for each list.
std::vector<std::string> Summary(const TShapeList& lists) {
    std::vector<std::string> summary;
    for (const TBoardOutlineObjectList& list : lists) {
        summary.push_back(list.fListName.str() + ":" + std::to_string(list.Count()));
    }
    return summary;
}

// Each square adds four lines and lies 9 units from the next, so count squares make 4 * count
// elements in separate shapes. The attribute name and side are set to show which functions carry
// them over.
TBoardOutlineObjectList Squares(SharedText name, int count) {
    TBoardOutlineObjectList squares = EmptyListLike({.fListName = name, .fAttributeName = "Id", .fTop = false});
    for (double x = 0; x < 10 * count; x += 10) {
        squares.Append(RectangleOf({x, 0, x + 1, 1}));
    }
    return squares;
}

// The size is half a side and the centre is the origin, so a square of size 1 lies inside one of
// size 2.
TBoardOutlineObjectList SquareWith(double size, const OutlineProperties& properties) {
    TBoardOutlineObjectList square = RectangleOf({-size, -size, size, size});
    AddListProperties(square, properties);
    return square;
}

TEST(GroupingByCount, Elements) {
    TBoardOutlineObjectList list = Squares("Track", 2);
    TShapeList groups;
    // A group size of 0 puts all 8 elements in one list, still numbered _1.
    CreateMultipleLists(list, 0, groups);
    CreateMultipleLists(list, 4, groups);
    // Groups of 3 out of 8 elements leave a last group of 2. The names get their number without an
    // underscore.
    EXPECT_TRUE(GroupListsSimple(list, 3, groups));
    EXPECT_THAT(Summary(groups),
                ElementsAre("Track_1:8", "Track_1:4", "Track_2:4", "Track1:3", "Track2:3", "Track3:2"));
    // GroupListsSimple empties its source; the calls before it left the elements in place, or
    // there would be none to group here.
    EXPECT_TRUE(list.empty());
    // CreateMultipleLists does not carry the side over, since the source has fTop false;
    // GroupListsSimple does.
    EXPECT_TRUE(groups.First().fTop);
    EXPECT_FALSE(groups.Last().fTop);
}

TEST(GroupingByCount, Shapes) {
    TShapeList groups;
    // An empty list yields false from both functions.
    EXPECT_FALSE(GroupList({}, 0.1, 2, groups));
    EXPECT_FALSE(CreateMultipleListsExt({}, 2, 0.1, groups));
    // The size counts whole shapes here: 5 squares in twos give 8, 8 and 4 elements. Size and
    // tolerance come in the opposite order in the next call.
    EXPECT_TRUE(GroupList(Squares("Pads", 5), 0.1, 2, groups));
    EXPECT_TRUE(CreateMultipleListsExt(Squares("Ext", 3), 2, 0.1, groups));
    EXPECT_THAT(Summary(groups), ElementsAre("Pads_1:8", "Pads_2:8", "Pads_3:4", "Ext_1:8", "Ext_2:4"));
    // GroupList numbers the attribute name like the list name, while CreateMultipleListsExt leaves
    // it alone.
    EXPECT_EQ(groups[2].fAttributeName, "Id_3");
    EXPECT_EQ(groups[3].fAttributeName, "Id");

    TShapeList merged;
    // Three lists at a time join to 8 + 8 + 4 = 20 and 8 + 4 = 12 elements. Both results are named
    // after the first list of all, even though the second begins with Ext_1.
    GroupListsInLists(groups, 3, merged);
    EXPECT_THAT(Summary(merged), ElementsAre("Pads_1_1:20", "Pads_1_2:12"));
    EXPECT_EQ(merged.Last().fParameterValue, "Pads_1");
    // This one replaces the lists it is given: four of them make 28 elements and the fifth stays
    // alone with 4.
    ListsToMultipleListsAlt(groups, 4);
    EXPECT_THAT(Summary(groups), ElementsAre("Pads_1_1:28", "Pads_1_2:4"));
    EXPECT_EQ(CountElementsInListsInLists({groups, merged}), 64);
}

TEST(GroupingByCount, AFeaturesNameChoosesItsGroupSize) {
    TShapeList features{Squares("TopTracks", 3), Squares("BOARD", 3), Squares("VIAS_TOP", 51)};
    // Only the tracks follow the size of 2 passed in. The board stays whole and keeps its name,
    // and the vias are split after 50 shapes, which is 200 elements.
    HandleIdfTraceOrConductorGrouping(features, 0.1, 2);
    EXPECT_THAT(Summary(features),
                ElementsAre("TopTracks_1:8", "TopTracks_2:4", "BOARD:12", "VIAS_TOP_1:200", "VIAS_TOP_2:4"));
}

TEST(GroupingByAttribute, ColoursAndLayers) {
    TShapeList lists{SquareWith(1, {.fListName = "a", .fListComment = "255", .fLayerName = "Top"}),
                     SquareWith(1, {.fListName = "b", .fListComment = "65280", .fLayerName = "Bottom"}),
                     SquareWith(1, {.fListName = "c", .fListComment = "255", .fLayerName = "Top"})};
    // Groups come in the order in which their colours first appear, but within a group the later
    // list stands first.
    EXPECT_EQ(GroupListsByColourStr(lists), (TShapeGroupList{{lists[2], lists[0]}, {lists[1]}}));

    GroupListsByLayerName(lists);
    // Bottom sorts before Top. The second list of the Top layer comes back without its name.
    EXPECT_THAT(Summary(lists), ElementsAre("b:4", "a:4", ":4"));
    EXPECT_EQ(lists[2][0].LoopLabel, 1);
}

TEST(GroupingByAttribute, ANetStartsWithItsOuterShape) {
    TShapeList lists{SquareWith(1, {.fListNetName = "VCC", .fBodyHeight = 7}), SquareWith(1, {.fListNetName = "GND"}),
                     SquareWith(2, {.fListNetName = "GND"})};
    TShapeGroupList groups = GroupListsByNetName(lists);
    ASSERT_EQ(groups.Count(), 2);
    // The larger GND square, 4 by 4, is moved ahead of the smaller one that came first in the
    // input.
    EXPECT_EQ(SignedArea(groups[0].First()), 16);

    RecordingSink sink;
    ShowConductorLists(groups, sink);
    EXPECT_EQ(sink.reports.First(), (TStringList{"GND | 2", "VCC | 1"}));

    // Each net becomes a single list, so the two GND squares give 8 elements in 2 loops.
    ASSERT_TRUE(GroupListsByNetNameForExtrusion(lists));
    EXPECT_THAT(Summary(lists), ElementsAre("GND:8", "VCC:4"));
    EXPECT_EQ(lists[0].fNumLoops, 2);
    // The height of 7 was set only on the VCC list, the first of the input, yet the GND list has
    // it too.
    EXPECT_EQ(lists[0].fBodyHeight, 7);
}

TEST(GroupingByAttribute, ElementsWithoutANetAreLeftOut) {
    TBoardOutlineObjectList list = Squares("Copper", 1);
    // Element 2 keeps no net. The result is then false, although the other three elements are
    // still grouped.
    list[0].NetName = list[3].NetName = "b";
    list[1].NetName = "B";
    TShapeList nets;
    EXPECT_FALSE(GroupByNetName(list, nets));
    // Nets that differ only in case stay apart, and the capital B sorts before b.
    EXPECT_THAT(Summary(nets), ElementsAre("Copper:1", "Copper:2"));
    EXPECT_EQ(nets[0].fListNetName, "B");
}

TEST(GroupingByAttribute, ConductorsBySideAndName) {
    TBoardOutlineObjectList pad = EmptyListLike({.fListName = "TopPads"});
    pad.AddCircle({}, 10);
    TShapeGroupList groups{{pad}, {}, {Squares("BottomPads", 1)}, {SquareWith(1, {.fListName = "TopVias"})}};
    TShapeGroupList top;
    EXPECT_TRUE(GetListsByLayer(groups, true, top));
    // The two top groups are taken out of the source, which leaves the empty group and the bottom
    // one.
    EXPECT_EQ(groups.Count(), 2);

    TShapeList conductors;
    GetConductorElementsByName(top, "pad", 0.001, conductors);
    GetConductorElementsByName(top, "PAD", 0.001, conductors);
    // The vias are left out, the single circle arrives as 24 elements, and the two spellings
    // together add only one list.
    EXPECT_THAT(Summary(conductors), ElementsAre("TopPads:24"));
}

TEST(GroupingByAttribute, HolesOfOneSizeStayApartByPlating) {
    TBoardOutlineObjectList holes;
    for (const auto& [radius, plated] :
         {std::pair{0.5, false}, {0.5, true}, {0.56, true}, {0.54, true}, {0.5, false}}) {
        holes.AddHole({}, radius, plated, htIdfMounting);
    }
    holes.AddHole({}, 0.5, true, htIdfVia);
    TShapeList lists;
    GroupHolesByTypeSizeAndPlating(holes, lists, htIdfMounting, "0.0");
    // Radii are grouped as the format prints them: 0.54 joins 0.5, while 0.56 becomes 0.6. Plated
    // groups come first although the first hole is not plated, and the via is left out by its
    // type.
    EXPECT_THAT(Summary(lists), ElementsAre("PlatedMtg_0.5:2", "PlatedMtg_0.6:1", "NonPlatedMtg_0.5:2"));
}

TEST(GroupingByAttribute, LoopsAreSplitAsByThePlainScan) {
    // A fixed seed gives the same labels in every run, so a failing trial can be repeated.
    std::mt19937 random(5);
    for (int trial = 0; trial < 50; ++trial) {
        // The side and colour are set so that the comparison also covers the properties each
        // loop's list takes over.
        TBoardOutlineObjectList loops = EmptyListLike({.fTop = false, .fColour = 7});
        for (double i = 0; i < 40; ++i) {
            // Mostly ascending labels, with some out of order and some of no loop.
            const int label = random() % 8 == 0 ? static_cast<int>(random() % 6) - 1 : static_cast<int>(i) / 8;
            loops[loops.AddLine({i, 0.0}, {i, 1.0})].LoopLabel = label;
        }
        TShapeList expected;
        // The plain scan asks for one label after another, starting at 0, so elements labelled -1
        // are not asked for.
        for (int label = 0; label < LoopCount(loops); ++label) {
            GetLoopByIndex(loops, label, expected[expected.Add({})]);
        }
        TShapeList actual;
        GroupByLoopLabel(loops, actual);
        EXPECT_EQ(actual, expected);
    }
}

// The rule the fast grouping has to reproduce. It reads the first element of each list, so neither
// may be empty. Spheres match nothing, not even each other. The rule is not transitive: heights 0
// and 100 match, 100 and 200 match, but 0 and 200 do not, so the order of comparison decides the
// groups.
bool BodiesMatch(const TBoardOutlineObjectList& a, const TBoardOutlineObjectList& b) {
    const auto near = [](double x, double y) { return std::abs(x - y) <= 100; };
    const bool extrusions = a[0].Element <= etArc && b[0].Element <= etArc;
    const bool cylinders = a[0].Element == etCylinder && b[0].Element == etCylinder && near(a.fCylRz, b.fCylRz);
    return (extrusions || cylinders) && near(a.fBodyHeight, b.fBodyHeight) && near(a.fOffSet, b.fOffSet) &&
           a.fColour == b.fColour;
}

TEST(GroupingByAttribute, BodiesGroupAsByThePlainScan) {
    std::mt19937 random(3);
    TShapeList bodies;
    for (double i = 0; i < 500; ++i) {
        // Steps of 50 land exactly on the limit of 100, which still matches; for cylinder radii in
        // steps of 90, one step matches and two do not.
        bodies.Add(EmptyListLike({.fColour = static_cast<TColor>(random() % 2),
                                  .fOffSet = random() % 8 * 50.0,
                                  .fBodyHeight = random() % 12 * 50.0,
                                  .fCylRz = random() % 4 * 90.0}));
        // The x of the first point numbers the bodies, so the final comparison also checks their
        // order within each group.
        bodies.Last().Add(TOutlineObject(List{etLine, etArc, etCylinder, etSphere}[random() % 4], {i, 1}, {}, {}, 1));
    }
    TShapeList expected;
    // The first remaining body opens a group and collects its matches in order; the others go back
    // into the list, in order, for the next round.
    for (TShapeList rest = bodies; !rest.empty();) {
        TBoardOutlineObjectList group = rest.Extract(0);
        for (const TBoardOutlineObjectList& body : rest.TakeItems()) {
            if (BodiesMatch(group, body)) {
                group.Append(body);
            } else {
                rest.Add(body);
            }
        }
        expected.Add(group);
    }
    GroupBodies(bodies);
    EXPECT_EQ(bodies, expected);
}

TEST(ListComparison, HolesCompareAsByThePlainScan) {
    std::mt19937 random(4);
    const auto randomHoles = [&](int count) {
        TBoardOutlineObjectList holes;
        while (holes.Count() < count) {
            // Centres lie on a grid of 9 by 9 points with a pitch of 0.5, equal to the tolerance
            // used below, so that distances right at the limit occur.
            holes.AddHole({random() % 9 * 0.5, random() % 9 * 0.5}, 1.0 + random() % 2, true, htIdfPin);
        }
        return holes;
    };
    int equalCount = 0;
    for (int trial = 0; trial < 200; ++trial) {
        const TBoardOutlineObjectList holes = randomHoles(2);
        const TBoardOutlineObjectList others = randomHoles(30);
        // Only the one match that the lookup returns counts: if its radius differs, the lists are
        // unequal even where another hole nearby would fit.
        const bool equal = std::ranges::all_of(holes, [&](const TOutlineObject& hole) {
            const int match = GetIndexOfMatchingHoleCoords(others, hole, 0.5);
            return match != kNotFound && others[match].Rad == hole.Rad;
        });
        EXPECT_EQ(CompareListsOfHoles(holes, others, 0.5), equal);
        equalCount += equal;
    }
    // Guards against a test that passes on unequal lists alone.
    EXPECT_GT(equalCount, 20);
}

TEST(ListComparison, OutlinesCompareByTheirBoxes) {
    // A rectangle equals a triangle here because their boxes differ only at the right side, 4
    // against 4.5, which is just the tolerance. In the next case each side is off by 1.
    EXPECT_TRUE(CompareListsSimple(RectangleOf({0, 0, 4, 4}), PolygonOf({{0, 0}, {4.5, 0}, {0, 4}}), 0.5));
    EXPECT_FALSE(CompareListsSimple(RectangleOf({0, 0, 4, 4}), RectangleOf({1, 1, 3, 3}), 0.5));
}

TEST(CountReports, ShowTheThreeCounts) {
    TBoardOutlineObjectList list = Squares("", 1);
    list.Add(ArcOf({}, 1, 0, 90));
    RecordingSink sink;
    ReportElementCount(list, sink);
    // A kind that does not occur is still reported, with a count of 0.
    EXPECT_EQ(sink.reports.First(), (TStringList{"Lines : 4", "Arcs : 1", "Circles : 0"}));
}

}  // namespace
}  // namespace quorvel::test
