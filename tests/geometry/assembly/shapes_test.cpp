/*
 * Tests how loose elements are joined end to end into closed shapes, with or without closing the
 * gaps between them, and how the builders label, order and report what they find. The first tests
 * use small hand-made outlines; later ones compare a builder with a reference. For the end-point
 * index of the pool that reference is a plain scan that restarts at the first remaining element
 * after a match, and both must form the same chains. Because a matcher can edit a candidate even
 * when it refuses it, scan and pool work on their own copies of the elements.
 */
#include "geometry/assembly/shapes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <map>
#include <numbers>
#include <random>
#include <vector>

#include "geometry/assembly/element_pool.h"
#include "geometry/assembly/gap_closing.h"
#include "geometry/assembly/loops.h"
#include "geometry/element/element_transforms.h"
#include "geometry/list/list_transforms.h"
#include "geometry/vector_math.h"
#include "tests/support/outlines.h"
#include "tests/support/projections.h"

namespace quorvel::test {
namespace {

using testing::Each;
using testing::ElementsAre;

TBoardOutlineObjectList Loose(std::initializer_list<TBoardOutlineObjectList> shapes) {
    TBoardOutlineObjectList elements;
    for (const TBoardOutlineObjectList& shape : shapes) {
        elements.Append(shape);
    }
    elements.fListName = "Board";
    return elements;
}

TBoardOutlineObjectList StrayLine(double x) {
    return {{etLine, {x, 500}, {x, 600}}};
}

/// Every corner is 0.5 open.
TBoardOutlineObjectList GappedSquare() {
    return {{etLine, {0.5, 0}, {10, 0}},
            {etLine, {10, 0.5}, {10, 10}},
            {etLine, {9.5, 10}, {0, 10}},
            {etLine, {0, 9.5}, {0, 0}}};
}

// About half of the elements are turned round as well as shuffled. The generator comes by
// reference, so a later call continues its sequence and gets a different arrangement.
void Scramble(TBoardOutlineObjectList& elements, std::mt19937& random) {
    std::ranges::shuffle(elements, random);
    for (TOutlineObject& element : elements) {
        if (random() % 2 == 0) {
            ReversePoints(element);
        }
    }
}

TEST(ShapeAssembly, ClosesGapsUpToTheTolerance) {
    TShapeList shapes;
    // The gaps of 0.5 exceed 0.1, so no shape closes, and in that case not even a GapErrors list
    // is given.
    EXPECT_FALSE(CreateShapesWithErrorList(GappedSquare(), 0.1, shapes));
    EXPECT_TRUE(shapes.empty());

    ASSERT_TRUE(CreateShapesWithErrorList(GappedSquare(), 1.0, shapes));
    ASSERT_EQ(shapes.Count(), 1);
    EXPECT_TRUE(shapes[0].fClosed);
    // With a tolerance of 0.0 the ends must coincide, which shows that the gaps were closed and
    // not merely accepted.
    EXPECT_TRUE(IsClosedChain(shapes[0], 0.0));
    EXPECT_FALSE(CreateShapesWithErrorList({}, 1.0, shapes));
}

TEST(ShapeAssembly, OnlyTheLastOpenChainIsReported) {
    // The chains come out in this order: open, closed, open. GapErrors holds only the line at x =
    // 2, while CreateListsOfEndMatchingElements returns all three chains but marks none as closed,
    // not even the rectangle.
    const TBoardOutlineObjectList elements = Loose({StrayLine(1), RectangleOf({0, 0, 9, 9}), StrayLine(2)});
    TShapeList shapes;
    ASSERT_TRUE(CreateShapesWithErrorList(elements, 0.1, shapes));
    ASSERT_THAT(ListNamesOf(shapes), ElementsAre("Board", "GapErrors"));
    EXPECT_EQ(shapes[1].fListComment, "Board");
    EXPECT_FALSE(shapes[1].fClosed);
    EXPECT_THAT(StartPointsOf(shapes[1]), ElementsAre(Point{2, 500}));

    TShapeList chains;
    ASSERT_TRUE(CreateListsOfEndMatchingElements(elements, 0.1, chains));
    EXPECT_THAT(Project(chains, &TBoardOutlineObjectList::Count), ElementsAre(1, 4, 1));
    EXPECT_THAT(Project(chains, &TBoardOutlineObjectList::fClosed), Each(false));
}

TEST(ShapeAssembly, TheEarliestCandidateWinsNotTheNearest) {
    TBoardOutlineObjectList shape{{etLine, {0, 0}, {10, 0}}};
    // The first candidate is 0.5 off and has to be turned round, the second fits exactly. List
    // order decides, so the first is taken and the other is left over.
    TBoardOutlineObjectList candidates{{etLine, {20, 5}, {10.5, 0}}, {etLine, {10, 0}, {20, -5}}};
    EXPECT_FALSE(FindEndMatchedElements(shape, candidates, 1.0));
    EXPECT_EQ(shape.Last().End(), (Point{20, 5}));
    EXPECT_THAT(StartPointsOf(candidates), ElementsAre(Point{10, 0}));
}

TEST(ShapeAssembly, HolesAndTextsDoNotJoinAChainThroughTheOrigin) {
    TBoardOutlineObjectList elements = PolygonOf({{5, 5}, {0, 0}, {5, 0}});
    elements.AddHole({3, 1}, 0.5, false, htIdfPin);
    elements.AddText({4, 1}, 0, 1, "Arial", "R1", true, false, false);
    // Puts the text and the hole right after the triangle's first line, which ends at (0, 0), so
    // that they are candidates before the line that belongs there.
    elements.Move(3, 1);
    elements.Move(4, 1);

    TShapeList shapes;
    ASSERT_TRUE(CreateShapesWithErrorList(elements, 0.1, shapes));
    EXPECT_THAT(Project(shapes, &TBoardOutlineObjectList::Count), ElementsAre(3, 1, 1));
    EXPECT_THAT(Project(shapes, &TBoardOutlineObjectList::fClosed), Each(true));

    TBoardOutlineObjectList text{elements[1]};
    EXPECT_TRUE(CloseGapsSimple(text, 0.1));
    EXPECT_FALSE(MakeListWithTolerance(text, text, 0.1, 0.1));
}

TEST(ShapeAssembly, CreateShapesKeepsGapsAndStopsAtAnOpenChain) {
    TShapeList shapes;
    EXPECT_FALSE(CreateShapes(GappedSquare(), 1.0, 0.1, shapes));
    // The square closes, then the stray line fails and the rectangle after it is not built. The
    // finished square stays in shapes with its gaps of 0.5 intact, even though the call returns
    // false.
    EXPECT_FALSE(CreateShapes(Loose({GappedSquare(), StrayLine(1), RectangleOf({20, 20, 30, 30})}), 1.0, 1.0, shapes));
    EXPECT_THAT(shapes, ElementsAre(Loose({GappedSquare()})));
}

TEST(ShapeAssembly, WrappersKeepDifferentPartsOfTheResult) {
    const TBoardOutlineObjectList elements =
        Loose({PolygonOf({{2, 2}, {4, 2}, {3, 4}}), RectangleOf({0, 0, 9, 9}), StrayLine(1)});
    const struct {
        bool (*make)(TBoardOutlineObjectList&, double);
        std::vector<int> labels;
    } cases[] = {{MakeShapeExt, {0, 0, 0}},
                 {MakeListExt, {0, 0, 0, 1, 1, 1, 1}},
                 {MakeIdfShapes, {0, 0, 0, 1, 1, 1, 1, 2}},
                 {CloseGapsIgnoreShapes, {0, 0, 0, 1, 1, 1, 1, 2}},
                 {MakeLargestShapeLoopZero, {0, 0, 0, 0, 1, 1, 1, 2}}};
    for (const auto& test : cases) {
        TBoardOutlineObjectList list = elements;
        ASSERT_TRUE(test.make(list, 0.1));
        EXPECT_EQ(LoopLabelsOf(list), test.labels);
        EXPECT_EQ(list.fNumLoops, test.labels.back() + 1);
        EXPECT_EQ(list.fListName, "Board");
        list.Clear();
        EXPECT_FALSE(test.make(list, 0.1));
    }

    TShapeList lists{elements, GappedSquare()};
    // A list that cannot be made into one shape turns the result false but is left as it was, and
    // the next list is still processed.
    EXPECT_FALSE(MakeShapeForLists(lists, 1.0));
    EXPECT_EQ(lists[0], elements);
    EXPECT_TRUE(IsClosedChain(lists[1]));
}

// A ring in order, as a union gives it, that passes within the tolerance of its start before it gets back there:
// chaining closed it at that vertex and left the rest over, whichever element it started at.
TEST(ShapeAssembly, ARingInOrderIsOneShapeHoweverNearItsStartItPasses) {
    constexpr double kTolerance = 1000.0;
    // Measured against the tolerance of 1000, the cut from (0, 600) to (700, 0) is about 922 long,
    // the slot is 300 wide with its corner (300, 500) about 583 from the origin, and the bump is
    // 800 wide.
    const TBoardOutlineObjectList rings[] = {
        // A mask opening's cut corner: the line into it is shorter than the tolerance.
        PolygonOf({{700, 0}, {100000, 0}, {100000, 50000}, {0, 50000}, {0, 600}}),
        // A slot narrower than the tolerance, whose end lies within it of the corner.
        PolygonOf({{0, 0}, {10000, 0}, {10000, 10000}, {600, 10000}, {600, 500}, {300, 500}, {300, 10000}, {0, 10000}}),
        // A round bump on an edge, narrower than the tolerance.
        {{etLine, {0, 0}, {10000, 0}},
         {etLine, {10000, 0}, {10000, 10000}},
         {etLine, {10000, 10000}, {5400, 10000}},
         ArcOf({5000, 10000}, 400, 0, 180),
         {etLine, {4600, 10000}, {0, 10000}},
         {etLine, {0, 10000}, {0, 0}}},
    };
    for (const TBoardOutlineObjectList& ring : rings) {
        // Where a chain starts decides where it comes near its start again, so the ring is tried
        // from every element. It must come back with its order and points unchanged.
        for (int first = 0; first < ring.Count(); ++first) {
            TBoardOutlineObjectList list = Rotated(ring, first);
            EXPECT_TRUE(MakeShape(list, kTolerance)) << KindsOf(ring) << " from " << first;
            EXPECT_EQ(list, Rotated(ring, first)) << KindsOf(ring) << " from " << first;
        }
    }
}

// Where chaining makes one shape of a ring in order, MakeShape gives that shape; where it does not, the ring as it
// stands. Rings of random vertices round a centre, each edge from 10 to 3,000 long and some half circles among them.
TEST(ShapeAssembly, ARingInOrderGivesWhatChainingGivesWhereChainingCloses) {
    constexpr double kTolerance = 1000.0;
    std::mt19937 random(39);
    int closedByChaining = 0;
    for (int round = 0; round < 400; ++round) {
        const int corners = 3 + static_cast<int>(random() % 40);
        std::vector<Point> points;
        double angle = 0.0;
        for (int i = 0; i < corners; ++i) {
            const double radius = 2000.0 + static_cast<double>(random() % 3000);
            points.push_back({std::round(radius * std::cos(angle)), std::round(radius * std::sin(angle))});
            // A step is 0.2 to 1.79 times the even share of a turn. Even the largest step among
            // three corners, 1.79 / 3 of a turn, stays below a full one, so there are at least two
            // points to build edges from.
            angle += 2 * std::numbers::pi / corners * (0.2 + static_cast<double>(random() % 160) / 100.0);
            if (angle >= 2 * std::numbers::pi) {
                break;
            }
        }
        TBoardOutlineObjectList ring;
        for (int i = 0; i < std::ssize(points); ++i) {
            const Point start = points[i];
            const Point end = points[(i + 1) % points.size()];
            if (random() % 4 == 0) {
                // A half circle on the edge, outwards, that ends exactly where the edge does.
                const Point middle = (start + end) * 0.5;
                const double from = std::atan2(start.y - middle.y, start.x - middle.x) * 180 / std::numbers::pi;
                TOutlineObject arc = ArcOf(middle, PointDistance(start, end) / 2, from, from - 180);
                arc.SetStart(start);
                arc.SetEnd(end);
                ring.Add(arc);
            } else {
                ring.Add({etLine, start, end});
            }
        }
        TBoardOutlineObjectList list = ring;
        TShapeList chained;
        CreateShapesWithErrorList(ring, kTolerance, chained);
        ASSERT_TRUE(MakeShape(list, kTolerance)) << round;
        if (chained.Count() == 1) {
            ++closedByChaining;
            // Compares the elements alone and leaves out list properties such as the name or
            // fClosed.
            EXPECT_TRUE(std::ranges::equal(list, chained.First())) << round;
        } else {
            EXPECT_TRUE(std::ranges::equal(list, ring)) << round;
        }
    }
    // Both kinds are among them.
    EXPECT_GT(closedByChaining, 100);
    EXPECT_LT(closedByChaining, 300);
}

TEST(ShapeAssembly, RepairedGapErrorsKeepTheirShapes) {
    TBoardOutlineObjectList list = GappedSquare();
    // A closed shape takes the name of the list it came from, here one that reads like a list of
    // gap errors, and must not be dropped as a leftover because of that.
    list.fListName = "GapErrors_Board";
    ASSERT_TRUE(MakeListExt(list, 1.0));
    EXPECT_EQ(list.Count(), 4);
}

TEST(ShapeAssembly, AFailedRebuildInPlaceLosesNothing) {
    const TBoardOutlineObjectList elements =
        Loose({RectangleOf({0, 0, 9, 9}), StrayLine(1), RectangleOf({2, 2, 3, 3})});
    TBoardOutlineObjectList list = elements;
    // Source and destination are the same list, so its content has to outlive the failure that the
    // stray line causes.
    EXPECT_FALSE(MakeListWithTolerance(list, list, 0.0, 0.0));
    EXPECT_EQ(list, elements);
    EXPECT_FALSE(CloseGapsSimple(list, 0.1));
    EXPECT_EQ(list, elements);
}

TEST(ShapeAssembly, LoopBuildersOrderAndOrientTheirLoops) {
    TBoardOutlineObjectList list = Loose({RectangleOf({2, 2, 4, 4}), GappedSquare()});
    ASSERT_TRUE(CloseGapsSimple(list, 1.0));
    EXPECT_EQ(list.fNumLoops, 2);
    EXPECT_THAT(Project(SplitIntoLoops(list), SignedArea), ElementsAre(100, -4));

    TBoardOutlineObjectList loops;
    EXPECT_EQ(
        MakeListForVudedoAscii(loops, Loose({RectangleOf({2, 2, 4, 4}), StrayLine(1), RectangleOf({0, 0, 9, 9})}), 0.0),
        2);
    // The stray line, second in the input, comes last as loop 2. The call returns 2 although three
    // loops are written.
    EXPECT_THAT(LoopLabelsOf(loops), ElementsAre(0, 0, 0, 0, 1, 1, 1, 1, 2));
}

TEST(ShapeAssembly, ShuffledReversedAndRotatedOutlinesKeepTheirArea) {
    constexpr double kMil = kCoordsPerMil;
    constexpr int kShapes = 30;
    TBoardOutlineObjectList outlines;
    for (int i = 0; i < kShapes; ++i) {
        outlines.Append(RoundedRectangleOf({i * 200 * kMil, 0, (i * 200 + 150) * kMil, 80 * kMil}, 20 * kMil));
    }
    // The four corner squares of 20 by 20 lose what lies outside their quarter circles: 12000 -
    // 0.8584 * 400 is about 11657 square mils.
    const double area = (150 * 80 - (4 - std::numbers::pi) * 20 * 20) * kMil * kMil;

    std::mt19937 random(3);
    for (const double degrees : {0.0, 17.0, 90.0, 213.0}) {
        TBoardOutlineObjectList elements = outlines;
        RotateAroundPoint(elements, degrees, {123 * kMil, -45 * kMil});
        Scramble(elements, random);
        TShapeList shapes;
        ASSERT_TRUE(CreateShapesWithErrorList(elements, 1000, shapes));
        ASSERT_TRUE(CreateShapes(elements, 1000, 1000, shapes));
        // Both builders append to the same list, 30 shapes apiece, so a GapErrors list from the
        // first would raise the count.
        ASSERT_EQ(shapes.Count(), 2 * kShapes);
        for (const TBoardOutlineObjectList& shape : shapes) {
            EXPECT_TRUE(IsClosedChain(shape));
            EXPECT_NEAR(std::abs(SignedArea(shape)), area, area * 1e-9);
        }
    }
}

/// Chains as defined: after every match the search starts again at the first remaining element.
template <typename Matcher>
TShapeList ChainsByScanning(TBoardOutlineObjectList elements, Matcher match) {
    TShapeList chains;
    while (!elements.empty()) {
        TBoardOutlineObjectList chain{elements.Extract(0)};
        ChainMatch result = ChainMatch::kNone;
        // A refused candidate keeps any change the matcher made to it and meets the search again
        // in that state after the next match.
        for (int i = 0; i < elements.Count() && result != ChainMatch::kCloses;) {
            result = match(elements[i], chain);
            if (result == ChainMatch::kNone) {
                ++i;
            } else {
                // std::exchange yields the index to extract and sets i back to 0, so candidates
                // refused at the old end of the chain are tried against the new one.
                chain.Add(elements.Extract(std::exchange(i, 0)));
            }
        }
        chains.Add(std::move(chain));
    }
    return chains;
}

/// Crowded ends, arcs that nearly touch, and kinds whose gaps cannot be closed, so that many matches fail half-way.
TBoardOutlineObjectList RandomTangle(std::mt19937& random, double jitter) {
    std::uniform_real_distribution<double> noise(-jitter, jitter);
    // Picks one of 64 points on a grid with a spacing of 40. Quarter arcs of radius 20 about a
    // node, and lines that start 20 to the right of one and end 20 above another, therefore share
    // end positions apart from the noise.
    const auto node = [&] {
        return Point{40.0 * static_cast<double>(random() % 8) + noise(random),
                     40.0 * static_cast<double>(random() % 8) + noise(random)};
    };
    TBoardOutlineObjectList elements;
    for (int i = 0; i < 400; ++i) {
        if (i % 2 == 0) {
            const double angle = 90.0 * static_cast<double>(random() % 4);
            elements.AddArc({}, {}, node(), 20 + noise(random), angle, angle + 90);
        } else {
            elements.Add({i % 10 == 1 ? etCylinder : etLine, node() + Point{20, 0}, node() + Point{0, 20}});
        }
    }
    Scramble(elements, random);
    return elements;
}

TEST(ShapeAssembly, TheEndPointIndexGivesTheResultOfAScan) {
    std::mt19937 random(4);
    const struct { double tolerance, jitter; } cases[] = {{0, 0}, {1, 0.4}, {1, 1}, {1, 4}, {0.2, 2}, {30, 5}};
    for (const auto& test : cases) {
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(testing::Message() << test.tolerance << ", " << test.jitter);
            const TBoardOutlineObjectList elements = RandomTangle(random, test.jitter);

            TShapeList chains;
            CreateListsOfEndMatchingElements(elements, test.tolerance, chains);
            ASSERT_TRUE(chains == ChainsByScanning(elements, [&](TOutlineObject& next, TBoardOutlineObjectList& chain) {
                            // This matcher takes the last element before the first, while
                            // MatchObjectAtEitherEnd below takes the first before the last. Both
                            // have the same type, so a swap would still compile.
                            return MatchObjectAtEitherEndCloseGapAndCheckIfShapeIsClosedExt(
                                next, chain.Last(), chain.First(), test.tolerance);
                        }));

            TBoardOutlineObjectList loops;
            TBoardOutlineObjectList scanned;
            MakeListForVudedoAscii(loops, elements, test.tolerance);
            OrderLoopsIntoList(
                scanned, ChainsByScanning(elements, [&](TOutlineObject& next, TBoardOutlineObjectList& chain) {
                    return MatchObjectAtEitherEnd(next, chain.First(), chain.Last(), test.tolerance, test.tolerance);
                }));
            ASSERT_TRUE(loops == scanned);
        }
    }
}

/// Matches as the gap-keeping builders do, except that an element with pushes left refuses when offered and is moved
/// by the next of them, as a gap closing that fails after moving the candidate would. Like every matcher of the pool,
/// it refuses a candidate out of reach without changing it. Elements are known by their LoopLabel, which is left alone.
struct PushingMatcher {
    ChainRules rules;
    std::map<int, std::deque<Point>> pushes;

    // Measures from the free end of the chain to both ends of the candidate, since a match may
    // turn it round. Two arcs get the wider reach if the rules allow it.
    bool InReach(const TOutlineObject& next, const TOutlineObject& last) const {
        const bool arcs = rules.arcsReachFurther && next.Element == etArc && last.Element == etArc;
        const double reach = arcs ? kTouchingArcsToleranceFactor * rules.tolerance : rules.tolerance;
        return PointsEqualExt(next.Start(), last.End(), reach) || PointsEqualExt(next.End(), last.End(), reach);
    }

    ChainMatch operator()(TOutlineObject& next, TBoardOutlineObjectList& chain) {
        // This check has to come before the pushes: a scan also meets candidates that the pool
        // does not offer, and those must not use up a push.
        if (!InReach(next, chain.Last())) {
            return ChainMatch::kNone;
        }
        if (std::deque<Point>& left = pushes[next.LoopLabel]; !left.empty()) {
            OffsetObject(next, left.front());
            left.pop_front();
            return ChainMatch::kNone;
        }
        return MatchObjectAtEitherEnd(next, chain.First(), chain.Last(), rules.tolerance, rules.tolerance);
    }
};

struct Offered {
    TShapeList chains;
    std::vector<int> candidates;  ///< The LoopLabel of each candidate offered; of a scan, those in reach only.
};

// The matcher comes by value, so the pushes used up here are still there for the pool's run.
Offered OfferedByScanning(const TBoardOutlineObjectList& elements, PushingMatcher match) {
    Offered offered;
    offered.chains = ChainsByScanning(elements, [&](TOutlineObject& next, TBoardOutlineObjectList& chain) {
        if (match.InReach(next, chain.Last())) {
            offered.candidates.push_back(next.LoopLabel);
        }
        return match(next, chain);
    });
    return offered;
}

/// Chains as the builders do. A pool that offers more than `maxOffers` candidates, as one that offers a refused
/// candidate again and again would, is made to close every chain at once, so that it ends.
Offered OfferedByThePool(TBoardOutlineObjectList elements, PushingMatcher match, std::size_t maxOffers) {
    Offered offered;
    ElementPool pool(elements.TakeItems(), match.rules);
    while (!pool.empty()) {
        TBoardOutlineObjectList chain{pool.TakeFirst()};
        pool.Extend(chain, [&](TOutlineObject& next, TBoardOutlineObjectList& grown) {
            if (offered.candidates.size() == maxOffers) {
                return ChainMatch::kCloses;
            }
            offered.candidates.push_back(next.LoopLabel);
            return match(next, grown);
        });
        offered.chains.Add(std::move(chain));
    }
    return offered;
}

/// The scan's result, after checking that the pool offers the same candidates in the same order and chains alike.
Offered ExpectThePoolToOfferAsAScan(const TBoardOutlineObjectList& elements, const PushingMatcher& match) {
    Offered scanned = OfferedByScanning(elements, match);
    // A pool that is cut off has then offered at least one candidate more than the scan, even if
    // the scan had none, so the comparison below fails instead of passing on a truncated run.
    const Offered pooled = OfferedByThePool(elements, match, 2 * scanned.candidates.size() + 1);
    EXPECT_EQ(pooled.candidates, scanned.candidates);
    EXPECT_TRUE(pooled.chains == scanned.chains);
    return scanned;
}

// Replaces the labels by the positions in the list, which gives the unique key that the pushes and
// the recorded candidates rely on.
TBoardOutlineObjectList Numbered(TBoardOutlineObjectList elements) {
    for (int i = 0; i < elements.Count(); ++i) {
        elements[i].LoopLabel = i;
    }
    return elements;
}

TEST(ShapeAssembly, TheEndPointIndexFollowsACandidateThatARefusalMoved) {
    // More loose lines than a search scans before it indexes the ends.
    constexpr int kLoose = 60;
    TBoardOutlineObjectList elements{{etLine, {0, 0}, {100, 0}}};
    for (int i = 0; i < kLoose; ++i) {
        // These lines stand 10 apart and are 5 long, so at a tolerance of 1 none of them joins
        // another.
        elements.Add({etLine, {1000.0 + 10 * i, 1000}, {1000.0 + 10 * i, 1005}});
    }
    constexpr int kPushed = kLoose + 1;
    elements.Append({{etLine, {100, 0}, {200, 0}},    // refuses once and moves to (300, 0) - (400, 0)
                     {etLine, {100, 0}, {200, 0.5}},  // ends next to where the pushed line ended
                     {etLine, {200, 0.5}, {300, 0}},  // ends where it starts now
                     {etLine, {400, 0}, {0, 0}}});
    const PushingMatcher match{{[](TElementType) { return false; }, 1.0}, {{kPushed, {Point{200, 0}}}}};

    const Offered scanned = ExpectThePoolToOfferAsAScan(Numbered(elements), match);
    // The first offer pushes the line away, so its neighbour is taken and the chain ends at (200,
    // 0.5). The pushed line's old end (200, 0) is only 0.5 from there, and an outdated index entry
    // would offer it at that moment. It has to come up again only when the chain reaches (300, 0),
    // where it starts now.
    EXPECT_THAT(scanned.candidates, ElementsAre(kPushed, kPushed + 1, kPushed + 2, kPushed, kPushed + 3));
    ASSERT_FALSE(scanned.chains.empty());
    EXPECT_THAT(LoopLabelsOf(scanned.chains[0]), ElementsAre(0, kPushed + 1, kPushed + 2, kPushed, kPushed + 3));
}

TEST(ShapeAssembly, TheEndPointIndexGivesTheScansResultWhenRefusalsMoveCandidates) {
    std::mt19937 random(5);
    const Point steps[] = {{40, 0}, {-40, 0}, {0, 40}, {0, -40}};
    for (const double tolerance : {0.0, 1.0, 3.0}) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(testing::Message() << tolerance << ", round " << round);
            const TBoardOutlineObjectList elements = Numbered(RandomTangle(random, 0.1 * tolerance));
            PushingMatcher match{{[](TElementType) { return false; }, tolerance, true}, {}};
            for (int i = 0; i < elements.Count(); i += 3) {
                // Every third element, arcs and lines alike, refuses twice, and a refusal shifts
                // it by one grid step of 40, to where ends of other elements are likely to lie.
                match.pushes[i] = {steps[random() % 4], steps[random() % 4]};
            }
            ExpectThePoolToOfferAsAScan(elements, match);
        }
    }
}

}  // namespace
}  // namespace quorvel::test
