/*
 * Checks how loose shapes are sorted into outer loops with their holes, and how later lists are
 * folded into earlier ones as voids. The grouping tests run lists through GroupShapesWithHoles and
 * read the result back from loop labels. Two further tests take pseudo-random shapes and compare
 * the answer with a second calculation, by clipping the same polygons or by a plain scan over
 * pairs.
 */
#include "geometry/clipping/hole_grouping.h"

#include <random>

#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/ring.h"
#include "geometry/list/list_transforms.h"
#include "tests/geometry/clipping/clipping_support.h"

namespace quorvel::test {
namespace {

/// Each group as the names of the lists that its loops came from, groups divided by blanks.
std::string Nesting(TShapeList lists, double tolerance = kClipTolerance) {
    for (TBoardOutlineObjectList& list : lists) {
        for (TOutlineObject& element : list) {
            element.Comment = list.fListName;
        }
    }
    TShapeList groups;
    GroupShapesWithHoles(std::move(lists), tolerance, groups);
    std::string text;
    for (const TBoardOutlineObjectList& group : groups) {
        text += text.empty() ? "" : " ";
        int label = kNotFound;
        for (const TOutlineObject& element : group) {
            // std::exchange returns the label of the element before and stores the new one, so a
            // loop adds its name once, at its first element. Labels 0, 0, 0, 0, 1, 1, 1, 1 from A
            // and a give "Aa".
            text += std::exchange(label, element.LoopLabel) != element.LoopLabel ? element.Comment.str() : "";
        }
    }
    return text;
}

TEST(HoleGrouping, FindsTheOwnerOfEachShape) {
    TBoardOutlineObjectList disc = CircleInMils({5, 5}, 20);
    disc.fListName = "O";
    TBoardOutlineObjectList withGap = BoxInMils(1, 1, 2, 2, "a");
    withGap.AddLine({3 * kMil, 3 * kMil}, {4 * kMil, 4 * kMil});
    const TBoardOutlineObjectList outer = BoxInMils(0, 0, 10, 10, "A");

    // Output order is not input order: in the second case A, the largest, leads although it comes
    // last. Sticking out does not stop a shape from being a hole (x from 9 to 12 against an edge
    // at 10), but sharing just an edge or a corner does. Nesting alternates, so island B inside
    // hole a starts a new group, and the stray line of withGap forms a group by itself.
    const std::pair<TShapeList, const char*> cases[] = {
        {{BoxInMils(1, 1, 2, 2, "a"), outer, BoxInMils(5, 5, 8, 8, "b")}, "Aab"},
        {{BoxInMils(20, 0, 21, 1, "B"), BoxInMils(30, 0, 31, 1, "C"), outer}, "A B C"},
        {{outer, BoxInMils(9, 4, 12, 5, "a")}, "Aa"},
        {{outer, BoxInMils(10, 4, 12, 5, "B"), BoxInMils(10, 10, 11, 11, "C")}, "A B C"},
        {{outer, BoxInMils(0, 0, 3, 10, "a")}, "Aa"},
        {{BoxInMils(4, 4, 5, 5, "b"), BoxInMils(3, 3, 7, 7, "B"), BoxInMils(2, 2, 8, 8, "a"), outer}, "Aa Bb"},
        {{outer, BoxInMils(2, 2, 6, 6, "a"), BoxInMils(5, 5, 8, 8, "b"), BoxInMils(2, 2, 6, 6, "c")}, "Aabc"},
        {{BoxInMils(1, 1, 9, 9, "a"), disc}, "Oa"},
        {{outer, withGap}, "Aa a"},
    };
    for (auto [shapes, expected] : cases) {
        EXPECT_EQ(Nesting(shapes), expected);
        // A power of two scales the coordinates without rounding, and the tolerance has to shrink
        // with them to stand for the same distance.
        ApplyFactorToObjectLists(shapes, 0x1p-28);
        EXPECT_EQ(Nesting(shapes, kClipTolerance * 0x1p-28), expected) << "in a unit near the metre";
    }
}

TEST(HoleGrouping, LabelsHolesFromOneAndKeepsTheOuterShapesNameAndHeight) {
    TShapeList lists{BoxInMils(1, 1, 2, 2, "hole"), BoxInMils(0, 0, 10, 10, "outer"), BoxInMils(5, 5, 7, 7)};
    lists[0].fLayerName = "Top";
    lists[1].fBodyHeight = 1.6;
    TShapeList shapes;
    ASSERT_TRUE(GroupShapesWithHoles(lists, kClipTolerance, shapes));

    ASSERT_EQ(shapes.Count(), 1);
    const TBoardOutlineObjectList& shape = shapes[0];
    ASSERT_EQ(shape.Count(), 12);
    for (int i = 0; i < shape.Count(); ++i) {
        EXPECT_EQ(shape[i].LoopLabel, i / 4);
    }
    EXPECT_EQ(shape.fNumLoops, 3);
    EXPECT_EQ(shape.fListName, "outer");
    EXPECT_EQ(shape.fBodyHeight, 1.6);
    // The layer name was set on the first input list, a hole, so it does not follow the outer
    // shape as name and height do.
    EXPECT_EQ(shape.fLayerName, "Top");
}

TEST(HoleGrouping, RingsAgreeWithClippingOnShapesThatOftenTouch) {
    constexpr int kPitch = 720720;  // Crossings fall on whole numbers, or near enough to leave an area.
    std::mt19937 random(1);
    const auto randomStar = [&] {
        static constexpr Point kRays[] = {{1, 0},  {2, 1},   {1, 1},   {0, 1},  {-1, 2}, {-1, 1},
                                          {-1, 0}, {-2, -1}, {-1, -1}, {0, -1}, {1, -2}, {1, -1}};
        const Point centre{static_cast<double>(random() % 9), static_cast<double>(random() % 5)};
        const unsigned least = 1 + random() % 4;
        std::vector<Point> vertices;
        // The rays are sorted by angle, so the outline cannot cross itself. With least at 2, ray
        // (2, 1) ends at (4, 2) or (6, 3) from the centre; such coarse steps make shared corners
        // and edges frequent.
        for (const Point ray : kRays) {
            vertices.push_back((centre + ray * static_cast<double>(least + random() % 2)) * kPitch);
        }
        if (random() % 2 == 0) {
            std::ranges::reverse(vertices);
        }
        return vertices;
    };
    const auto anyLeft = [](const std::vector<Point>& subject, const std::vector<Point>& clip, ClipType type) {
        ClipperPolygons operands(2);
        std::ranges::transform(subject, std::back_inserter(operands[0]), ToClipperPoint);
        std::ranges::transform(clip, std::back_inserter(operands[1]), ToClipperPoint);
        ClipperPolygons pieces;
        TShapeList lists;
        ClipClipperPolygons({operands[0]}, {operands[1]}, type, pieces);
        ClipperPolygonsToOutlineLists(pieces, lists);
        // Crossings rounded to whole coordinates can leave slivers, so a total of one square mil
        // or less counts as nothing.
        return TotalAreaInMils(lists) > 1.0;
    };
    for (int round = 0; round < 3000; ++round) {
        std::vector<Point> large = randomStar();
        std::vector<Point> small = randomStar();
        if (Ring(large).Area() < Ring(small).Area()) {
            std::swap(large, small);
        }
        // Both flags are true when the smaller ring straddles the border of the larger one.
        const RingRelation relation = Ring(large).RelationOf(Ring(small));
        ASSERT_EQ(relation.inside, anyLeft(small, large, ClipType::Intersection)) << round;
        ASSERT_EQ(relation.outside, anyLeft(small, large, ClipType::Difference)) << round;
    }
}

TEST(HoleGrouping, VoidsAreTheLaterListsThatMeetAListInOnePiece) {
    // The prongs enter the first square at y 1 to 2 and 4 to 5 and join beyond x = 10, so the
    // overlap is two pieces and the fork stays a list of its own.
    const TBoardOutlineObjectList fork =
        PolygonOf({{8, 1}, {14, 1}, {14, 5}, {8, 5}, {8, 4}, {12, 4}, {12, 2}, {8, 2}});
    TShapeList lists{RectangleOf({0, 0, 10, 10}), RectangleOf({1, 1, 2, 2}), fork, RectangleOf({4, 8, 6, 12}),
                     RectangleOf({20, 0, 21, 1})};
    lists[1].fListName = "earliest void";
    AddVoidsToShapes(lists, kMil);

    ASSERT_EQ(lists.Count(), 3);
    EXPECT_EQ(lists[0].Count(), 12);
    // Voids are appended from the last list backwards: elements 4 to 7 are the box at (4, 8), and
    // 8 to 11 the one at (1, 1), whose name the shape takes.
    EXPECT_EQ(lists[0][4].Start(), (Point{4, 8}));
    EXPECT_EQ(lists[0].fListName, "earliest void");
    EXPECT_EQ(lists[1], fork);
}

TEST(HoleGrouping, VoidsAreFoundAsByThePlainScan) {
    std::mt19937 random(5);
    std::vector<Box> boxes;
    TShapeList lists;
    while (lists.Count() < 300) {
        const Point corner{random() % 60 * 1.0, random() % 60 * 1.0};
        boxes.push_back(BoxAround(corner, corner + Point{1.0 + random() % 8, 1.0 + random() % 8}));
        lists.Add(RectangleOf(boxes.back()));
    }
    TShapeList expected = lists;
    for (int i = 0; i < expected.Count(); ++i) {
        // Going backwards keeps the indices still to be visited valid after an extraction. boxes
        // must lose the same entry, and boxes[i] stays the first rectangle's box, so an appended
        // void does not widen the search.
        for (int later = expected.Count() - 1; later > i; --later) {
            const Box common = Intersected(boxes[i], boxes[later]);
            if (common.Width() > 0 && common.Height() > 0) {
                expected[i].Append(expected.Extract(later));
                boxes.erase(boxes.begin() + later);
            }
        }
    }
    AddVoidsToShapes(lists, kMil);
    EXPECT_EQ(lists, expected);
}

}  // namespace
}  // namespace quorvel::test
