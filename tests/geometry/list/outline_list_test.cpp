/*
 * Exercises the outline list itself: adding elements, moving them between lists, deleting them,
 * turning points into chains and writing lists out as text. Lists are moved and copied by
 * value-like helpers that may empty their source, so many checks look at both sides of a call.
 * Calls given a bad index or a bad line must throw and leave their target as it was, which the
 * statements after each throw rely on. Ring deletion gets the closest look, since removing a short
 * line there must keep its neighbours joined.
 */
#include "geometry/list/outline_list.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

#include "geometry/element/element_transforms.h"
#include "geometry/list/deletion.h"
#include "geometry/list/dumps.h"
#include "geometry/list/list_arc_data.h"
#include "geometry/list/moving.h"
#include "geometry/list/point_lists.h"
#include "tests/support/near.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

TBoardOutlineObjectList PointList(std::initializer_list<Point> points) {
    TBoardOutlineObjectList list;
    for (const Point point : points) {
        list.AddPoint0(point);
    }
    return list;
}

/// A triangle for each name.
TShapeList NamedLists(std::initializer_list<const char*> names) {
    TShapeList lists;
    for (const char* name : names) {
        // Add returns the index of the new list, which is how the stored copy gets its name.
        lists[lists.Add(PolygonOf({{0, 0}, {4, 0}, {0, 3}}))].fListName = name;
    }
    return lists;
}

TEST(OutlineListAdders, AnArcIsCompletedFromItsEndsOrItsAngles) {
    TBoardOutlineObjectList list;
    list.AddArc({}, {}, {10, 5}, 2, 90, 180);
    EXPECT_THAT(list.Last().Start(), NearPoint({10, 7}));
    EXPECT_THAT(list.Last().End(), NearPoint({8, 5}));
    // The angles passed as 0 are replaced by those of the end points seen from the centre: (11, 4)
    // lies at (1, -1) from it, hence 315, and (10, 7) straight above, hence 90.
    list.AddArcExt({11, 4}, {10, 7}, {10, 5}, 2, 0, 0, true);
    EXPECT_DOUBLE_EQ(list.Last().StartAngle, 315);
    EXPECT_EQ(list.Last().EndAngle, 90);
    EXPECT_TRUE(list.Last().IsCW);

    // A sweep within some hundredths of a degree of a full turn becomes a circle: 0.02 short is
    // still an arc, 0.005 short no longer is. A circle made this way keeps the end points it was
    // given, here zeros.
    EXPECT_EQ(list[list.AddArc({}, {}, {10, 5}, 2, 0, 359.98)].Element, etArc);
    EXPECT_EQ(list[list.AddArc({}, {}, {10, 5}, 2, 0, 359.995)].Element, etCircle);
    EXPECT_EQ(list.Last().End(), Point{});
    // A circle without a radius is refused and adds nothing, so the count below stays at the four
    // arcs and circles added before.
    EXPECT_EQ(list.AddCircle({}, 0), kNotFound);
    EXPECT_EQ(list.Count(), 4);
}

TEST(OutlineListAdders, AnAsciiArcThatStartsAtItsEndAngleIsClockwise) {
    TBoardOutlineObjectList list;
    list.AddVudedoAsciiArc({5000, 0}, {}, 5000, 0, 90);
    // The 90 degree point of this circle is (0, 5000). Starting 90 units beside it still counts as
    // starting there, so the arc runs from its end angle back and is marked clockwise.
    list.AddVudedoAsciiArc({90, 5000}, {}, 5000, 0, 90);
    EXPECT_THAT(Project(list, &TOutlineObject::IsCW), ElementsAre(false, true));
    UpdateArcEndPoints(list);
    EXPECT_THAT(list[0].End(), NearPoint({0, 5000}));
}

TEST(OutlineListMoving, ListsBecomeLoops) {
    TShapeList sources = NamedLists({"A", "B"});
    TBoardOutlineObjectList list;
    // Each source list becomes one loop, numbered from 0, and the result takes the name of the
    // first. The sources stay in place but are emptied.
    MoveObjectsFromLists(list, sources);
    EXPECT_THAT(LoopLabelsOf(list), ElementsAre(0, 0, 0, 1, 1, 1));
    EXPECT_EQ(list.fNumLoops, 2);
    EXPECT_EQ(list.fListName, "A");
    EXPECT_THAT(sources, ElementsAre(IsEmpty(), IsEmpty()));

    AddObjectListsToList(list, NamedLists({"C", "D"}));
    EXPECT_EQ(list.Count(), 12);
    // Unlike the move above, adding takes over the name of the last list.
    EXPECT_EQ(list.fListName, "D");
}

TEST(OutlineListMoving, ACopyIsCompletedAndNotMarkedClosed) {
    TShapeList lists = NamedLists({"A", "B"});
    lists[1].fClosed = true;
    lists[1].AddArc({}, {}, {10, 5}, 2, 0, 360);
    // The copy goes to the front, and its source is an element of the very container that grows.
    // An implementation must not read the source through a reference that the insertion has made
    // stale.
    InsertListIntoObjectLists(lists[1], lists);
    EXPECT_FALSE(lists[0].fClosed);
    // The full circle was added with zero end points. The copy has them filled in as centre plus
    // radius on both axes: 10 + 2 and 5 + 2.
    EXPECT_EQ(lists[0].Last().End(), (Point{12, 7}));

    // Source and target are the same object here and in the call below. The work must stop at the
    // original count, or the list would keep feeding itself: 3 lists become 6, and 3 elements
    // become 6.
    CopyObjectsFromListsToLists(lists, lists);
    EXPECT_THAT(ListNamesOf(lists), ElementsAre("B", "A", "B", "B", "A", "B"));
    AddDataFromList(lists[1], lists[1]);
    EXPECT_EQ(lists[1].Count(), 6);
}

TEST(OutlineListMoving, ListsAreSortedOutInOrder) {
    TShapeList lists = NamedLists({"A", "B", "C", "D", "E"});
    TShapeList shapes;
    TShapeList holes;
    // The valid index 3 must not be moved before -1 is rejected; the names checked further down
    // would show a D taken too early.
    EXPECT_THROW(MoveListsByIndex({-1, 3}, lists, shapes), std::out_of_range);
    // The higher index goes first, which keeps the lower one valid while lists are removed: D
    // arrives before B, and A, C and E remain.
    MoveListsByIndex({1, 3}, lists, shapes);
    lists[0].fIsVudedoPolygonHole = lists[2].fIsVudedoPolygonHole = true;
    SeparateShapesAndPolygonHoles(lists, shapes, holes);
    EXPECT_THAT(ListNamesOf(shapes), ElementsAre("D", "B", "C"));
    EXPECT_THAT(ListNamesOf(holes), ElementsAre("A", "E"));
    EXPECT_THAT(lists, IsEmpty());

    // This moves the list as a whole, name included. The call after it makes one unnamed list out
    // of each of the three lines of E.
    MoveSelfToLists(holes[0], lists);
    MoveObjectsToListsExt(holes[1], lists);
    EXPECT_THAT(ListNamesOf(lists), ElementsAre("A", "", "", ""));
    EXPECT_THAT(holes, Each(IsEmpty()));
}

TEST(OutlineListDeletion, ByIndexIsAllOrNothing) {
    TBoardOutlineObjectList list = PointList({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    EXPECT_THROW(DeleteElementsByIndex(list, {0, 5}), std::out_of_range);
    // A repeated index counts once. Deleting 3 a second time would also take the element that had
    // moved into its place.
    DeleteElementsByIndex(list, {3, 1, 3});
    EXPECT_THAT(Project(list, &TOutlineObject::X1), ElementsAre(0, 2, 4));
    DeleteElementsByIndexExt(list, {0});
    EXPECT_THAT(Project(list, &TOutlineObject::X1), ElementsAre(2, 4));

    TShapeList lists{PointList({{0, 0}}), PointList({{1, 0}}), PointList({{2, 0}})};
    DeleteAndFreeElementsByIndexFromLists({2, 0}, lists);
    ASSERT_EQ(lists.Count(), 1);
    EXPECT_EQ(lists[0].First().X1, 1);
    const TShapeList taken = ExtractObjectsFromObjectList(lists);
    EXPECT_EQ(taken.Count(), 1);
    EXPECT_TRUE(lists.empty());
    TShapeList more = taken;
    DeleteObjectsFromObjectList(more);
    EXPECT_TRUE(more.empty());
}

TEST(PointRotation, WithTheOffsetThePivotIsAddedBack) {
    // The offset (1, 0) from the pivot turns into (0, 1); adding the pivot gives (1, 2). The call
    // below passes false and stops at the offset.
    const Point turned = RotatePointWithOffset({2, 1}, {1, 1}, M_PI / 2);
    EXPECT_NEAR(turned.x, 1, 1e-12);
    EXPECT_NEAR(turned.y, 2, 1e-12);
    const Point relative = RotatePoint({2, 1}, {1, 1}, M_PI / 2, false);
    EXPECT_NEAR(relative.x, 0, 1e-12);
    EXPECT_NEAR(relative.y, 1, 1e-12);
}

TEST(OutlineListDeletion, ShortLinesAndShortArcsAreSeparateMatters) {
    TBoardOutlineObjectList list{{etLine, {1, 1}, {1, 1}}, {etArc, {2, 2}, {2, 2}}, {etLine, {3, 3}, {3, 4}}};
    // The limit is inclusive, so the line of length 1 is found too. Finding only marks lines,
    // through IsMountingHole, and passes over the arc although it has no length.
    EXPECT_EQ(FindZeroLengthLines(list, 1.0), 2);
    EXPECT_THAT(Project(list, &TOutlineObject::IsMountingHole), ElementsAre(true, false, true));
    EXPECT_EQ(DeleteZeroLengthLines(list, 0.0), 1);
    // The remaining line is no longer than this limit either, but it survives because the call
    // looks at arcs alone.
    EXPECT_EQ(DeleteZeroLengthArcs(list, 1.0), 1);
    EXPECT_THAT(StartPointsOf(list), ElementsAre(Point{3, 3}));
}

/// True when `list` holds the elements of `ring` in the same order round, from any start.
bool IsRotationOf(const TBoardOutlineObjectList& list, const TBoardOutlineObjectList& ring) {
    for (int first = 0; first < ring.Count(); ++first) {
        if (std::ranges::equal(list, Rotated(ring, first))) {
            return true;
        }
    }
    // An empty ring has no start to try, so the loop cannot answer for it.
    return ring.empty() && list.empty();
}

// Short lines are chosen by their lengths as they were: a joint moved onto the next short line does not save it.
TEST(OutlineListDeletion, ShortLinesOfARingLeaveTheirNeighboursJoined) {
    constexpr double kShortest = 500.0;
    // The arc reaches from x = 3000 to x = 7000. Its neighbours below take their points from it
    // directly, so the expected rings can be compared exactly.
    const TOutlineObject bump = ArcOf({5000, 0}, 2000, 180, 0);
    const struct {
        const char* what;
        TBoardOutlineObjectList ring;
        TBoardOutlineObjectList left;
    } cases[] = {
        {"a corner rounded by four short lines, together longer than a gap that chaining closes",
         PolygonOf(
             {{0, 0}, {10000, 0}, {10000, 10000}, {1200, 10000}, {850, 9950}, {500, 9800}, {200, 9550}, {0, 9200}}),
         PolygonOf({{0, 0}, {10000, 0}, {10000, 10000}, {1200, 10000}})},
        {"a short line before an arc: the line before it reaches on",
         {{etLine, {0, 0}, {2700, 0}},
          {etLine, {2700, 0}, bump.Start()},
          bump,
          {etLine, bump.End(), {9000, 0}},
          {etLine, {9000, 0}, {9000, 5000}},
          {etLine, {9000, 5000}, {0, 0}}},
         {{etLine, {0, 0}, bump.Start()},
          bump,
          {etLine, bump.End(), {9000, 0}},
          {etLine, {9000, 0}, {9000, 5000}},
          {etLine, {9000, 5000}, {0, 0}}}},
        {"loose lines: a short one that met neither moves nothing",
         {{etLine, {0, 0}, {5000, 0}}, {etLine, {100, 100}, {200, 100}}, {etLine, {0, 5000}, {5000, 5000}}},
         {{etLine, {0, 0}, {5000, 0}}, {etLine, {0, 5000}, {5000, 5000}}}},
    };
    for (const auto& test : cases) {
        // Starting at each element in turn makes the short run straddle the end of the list at
        // some point, where a joint has to be mended across the wrap from last to first. In the
        // first ring the four short lines, each about 350 to 400 long, vanish, and the line after
        // them then starts at (1200, 10000).
        for (int first = 0; first < test.ring.Count(); ++first) {
            TBoardOutlineObjectList list = Rotated(test.ring, first);
            EXPECT_EQ(DeleteZeroLengthLinesOfRing(list, kShortest), test.ring.Count() - test.left.Count())
                << test.what << ", from " << first;
            EXPECT_TRUE(IsRotationOf(list, test.left)) << test.what << ", from " << first;
        }
    }
}

TEST(OutlineListDeletion, ARingOfShortLinesGoesWhole) {
    // With sides of 100, 100 and about 141, no line is left that could take over a joint.
    TBoardOutlineObjectList list = PolygonOf({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(DeleteZeroLengthLinesOfRing(list, 500.0), 3);
    EXPECT_THAT(list, IsEmpty());
}

TEST(PointLists, BecomeOpenOrClosedChains) {
    const TBoardOutlineObjectList triangle = PolygonOf({{5, 0}, {10, 0}, {10, 10}});
    TBoardOutlineObjectList open = PointList({{5, 0}, {10, 0}, {10, 10}});
    TBoardOutlineObjectList closed = open;
    // Three points give two lines here; the indexed variant adds the third, from the last point
    // back to the first.
    PointsToLines(open);
    IdxPointsToLines(closed);
    EXPECT_THAT(open, ElementsAre(triangle[0], triangle[1]));
    EXPECT_EQ(closed, triangle);

    // Three inputs lead to one triangle: plain points, points with a repeat and an explicit
    // closing point, and points that go on after the ring has closed at (5, 0). What follows the
    // closing point is dropped. The loop variable is a copy because the conversion works in place.
    for (TBoardOutlineObjectList points :
         {PointList({{5, 0}, {10, 0}, {10, 10}}), PointList({{5, 0}, {10, 0}, {10, 0}, {10, 10}, {5, 0}}),
          PointList({{5, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 0}, {0, 5}})}) {
        ASSERT_TRUE(PolygonPointsToNormalList(points, 0.0));
        EXPECT_EQ(points, triangle);
    }
    TBoardOutlineObjectList single = PointList({{1, 1}});
    EXPECT_FALSE(PolygonPointsToNormalList(single, 0.0));
}

TEST(PointLists, APourArcReplacesThePointBeforeIt) {
    TBoardOutlineObjectList list = PointList({{0, 0}, {10, 0}});
    // The arc begins at the point (10, 0) listed just before it and ends at (10, 10), listed just
    // after. Neither may leave a line without length, so the result is line, arc, line.
    list.AddArc({10, 0}, {}, {10, 5}, 5, 270, 90);
    list.Append(PointList({{10, 10}, {0.4, -0.5}}));
    PadsPourPointsToNormalList(list);
    EXPECT_THAT(Project(list, &TOutlineObject::Element), ElementsAre(etLine, etArc, etLine));
    // The last point misses the first by 0.4 in X and 0.5 in Y, and no fourth element is added to
    // bridge that.
    EXPECT_TRUE(IsClosedChain(list, 0.5));
}

TEST(OutlineListDumps, SeparatedValuesReadBackWholeOrNotAtAll) {
    const TBoardOutlineObjectList shape = RoundedRectangleOf({0, 0, 9, 9}, 2);
    TStringList lines;
    DumpToCsv(shape, lines);
    TBoardOutlineObjectList loaded;
    LoadFromCsv(loaded, lines);
    // Exact equality holds only if the numbers are written with enough digits to read back
    // unchanged.
    EXPECT_EQ(SignedArea(loaded), SignedArea(shape));

    // The good lines still come first, so the failure happens after they have been read. The
    // loaded list must keep its earlier contents regardless.
    lines.Add("Line,1");
    EXPECT_THROW(LoadFromCsv(loaded, lines), std::invalid_argument);
    EXPECT_EQ(loaded.Count(), shape.Count());
}

TEST(OutlineListDumps, NamesCannotBreakOutOfTheTestStatements) {
    RecordingSink sink;
    // The name holds a quote and a line break. Inside the string literal both must be escaped; in
    // the comment line the break becomes a space, or the rest of the name would land on a line of
    // code.
    CreateTestDataFromListsToCreateLists(NamedLists({"a\"b\nc"}), sink);
    ASSERT_EQ(sink.reports.Count(), 1);
    EXPECT_THAT(sink.reports[0],
                testing::IsSupersetOf({R"(List_0.fListName = "a\"b\nc";)", "// Name: a\"b c", "lists.Add(List_0);"}));
}

}  // namespace
}  // namespace quorvel::test
