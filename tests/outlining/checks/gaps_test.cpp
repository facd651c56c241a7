/*
 * Checks how gaps between the ends of tracks and arcs on a layer are found and closed, and how the
 * round cap of a track outline is replaced by the edge of a hole. The gap tests go from angles and
 * single pairs of primitives up to CloseGapsOnLayer, which works on a whole layer. They place
 * objects on the fixture's board, call the function, then compare coordinates, lists and the
 * journal of editor calls. The hole tests use two boards: pads and vias are read from source, and
 * the outline on board is changed.
 */
#include "geometry/vector_math.h"
#include "outlining/checks/hole_trimming.h"
#include "outlining/checks/layer_gaps.h"
#include "tests/outlining/checks/fixture.h"

namespace quorvel::test {
namespace {

using enum PrimitiveEnd;

struct OutlineGaps : OutlineCheckTest {
    // Both result lists are emptied first, so a test compares what this call alone reported. True
    // means that gaps remain, so a complete repair returns false.
    bool Close(TCoord tolerance, bool fix = true) {
        messages.Clear();
        gapObjects.Clear();
        return CloseGapsOnLayer(board, kLayer, fix, tolerance, messages, gapObjects);
    }

    PrimitiveList gapObjects;
    PrimitiveSet unjoined;
};

TEST(OutlineAngles, RunFromZeroUpToAFullTurn) {
    EXPECT_EQ(AngleOfPointAboutCentre({0, 10}, {}), 90.0);
    EXPECT_DOUBLE_EQ(AngleOfPointAboutCentre({-10, -10}, {}), 225.0);
    EXPECT_DOUBLE_EQ(AngleOfPointAboutCentre({15, -5}, {5, 5}), 315.0);
    // A point on its own centre has no direction; -1 lies outside the range of real angles.
    EXPECT_EQ(AngleOfPointAboutCentre({}, {}), -1.0);
}

// The neighbour moves and the anchor stays; the result names the anchor's end first. With a limit
// of 1000, an end at (600, 800) is exactly 1000 away and is joined, while (800, 800) is about 1131
// away and is not. An end 5 units off counts as meeting already, so nothing moves although the
// other pair is 900 apart. If both pairs are 900 apart, the anchor's end wins over its start.
TEST_F(OutlineGaps, TheNeighboursMatchingEndMovesUnlessSomeEndsMeetAlready) {
    const TCoordPoint a = {0, 0};
    const TCoordPoint b = {kMid, 0};
    const TCoordPoint far = {0, kMid};
    const struct {
        Ring before, after;
        std::optional<EndRelation> relation;
    } cases[] = {
        {{{6, 0}, far}, {a, far}, {{kStart, kStart}}},
        {{far, {600, 800}}, {far, a}, {{kStart, kEnd}}},
        {{{kMid, 900}, far}, {b, far}, {{kEnd, kStart}}},
        {{far, {kMid, 900}}, {far, b}, {{kEnd, kEnd}}},
        {{{kMid, 900}, {0, 900}}, {b, {0, 900}}, {{kEnd, kStart}}},
        {{{900, 0}, {kMid, 5}}, {{900, 0}, {kMid, 5}}, {{kEnd, kEnd}}},
        {{{800, 800}, far}, {{800, 800}, far}, std::nullopt},
    };
    for (const auto& [before, after, relation] : cases) {
        NewBoard();
        const auto anchor = Track(a, b);
        EXPECT_EQ(CloseGapBetweenPrimitives(anchor, Track(before[0], before[1]), 1000), relation);
        EXPECT_THAT(Lines(), ElementsAre(Ring{a, b}, after));
    }
}

// The second arc's radius is changed until its circle meets the first. For "apart" the centres are
// 2 * kRadius + 300 from each other, so that radius grows by 300. The angles at the far ends must
// stay, or the join would open a gap there.
TEST_F(OutlineGaps, ArcsAreJoinedHoweverTheirCirclesLie) {
    // The first arc ends just short of its rightmost point, and the second starts near that point.
    const struct {
        const char* name;
        TCoordPoint offset;
        TCoord radius;
        ArcSpan span;
        TCoord radiusAfter;
        // False for the two nested pairs: their circles are made to touch, but the ends do not
        // come within 2 units.
        bool joined = true;
    } cases[] = {
        {"one circle", {50, 0}, kRadius, {0.01, 90}, kRadius},
        {"one centre", {0, 0}, kRadius + 300, {0.01, 90}, kRadius},
        {"touching", {2 * kRadius, 0}, kRadius, {180.01, 270}, kRadius},
        {"apart", {2 * kRadius + 300, 0}, kRadius, {180.01, 270}, kRadius + 300},
        {"crossing", {kRadius, kRadius}, kRadius, {270.01, 300}, kRadius},
        {"crossing at a flat angle", {2 * kRadius - 25, 0}, kRadius, {180.01, 270}, kRadius},
        {"inside", {kRadius / 2, 0}, kRadius / 2 - 300, {0.01, 90}, kRadius / 2, false},
        {"round it", {-kRadius, 0}, 2 * kRadius + 300, {0.01, 90}, 2 * kRadius, false},
    };
    for (const auto& [name, offset, radius, span, radiusAfter, joined] : cases) {
        SCOPED_TRACE(name);
        const auto first = Arc(270, 359.99);
        const auto second = Arc(span.start, span.end, radius, offset);

        CloseGapToArc(first, second, kEnd, 1000, unjoined);

        EXPECT_EQ(PointsMeet(EndOf(first), StartOf(second), 2), joined);
        EXPECT_EQ(second->GetState_Radius(), radiusAfter);
        EXPECT_EQ(first->GetState_StartAngle(), 270);
        EXPECT_EQ(second->GetState_EndAngle(), span.end);
    }
    EXPECT_THAT(unjoined.Items(), IsEmpty());
}

// One start is 1300 away where 1000 is allowed, one is on the far side of its circle, and one is a
// quarter turn away on the first arc's own circle. The first arc fails three times but is listed
// once.
TEST_F(OutlineGaps, ArcsThatCannotBeJoinedAreListedOnce) {
    const auto first = Arc(270, 359.99);
    const auto tooFar = Arc(180, 270, kRadius, {2 * kRadius + 1300, 0});
    const auto facingAway = Arc(0, 90, kRadius, {2 * kRadius, 0});
    const auto sameCircle = Arc(90, 180);

    for (const auto& second : {tooFar, facingAway, sameCircle}) {
        CloseGapToArc(first, second, kEnd, 1000, unjoined);
    }

    EXPECT_THAT(unjoined.Items(), ElementsAre(first, tooFar, facingAway, sameCircle));
    EXPECT_EQ(tooFar->GetState_Radius(), kRadius);
}

// The centres are 1414214 * sqrt(2), about 2000000.6 units, apart, so rounding to whole units can
// leave touching circles without a common point. The join then uses the direction from centre to
// centre, here 45 degrees.
TEST_F(OutlineGaps, CirclesThatMissByLessThanAUnitAreJoinedWhereTheyAlmostTouch) {
    const auto first = Arc(0, 44.99);
    const auto missing = Arc(225.01, 300, kRadius, {1414214, 1414214});

    EXPECT_TRUE(JoinIntersectingArcs(first, missing, kEnd, 1000));
    EXPECT_NEAR(first->GetState_EndAngle(), 45, 1e-6);
    EXPECT_FALSE(JoinIntersectingArcs(first, Arc(45, 90), kEnd, 1000));
}

TEST_F(OutlineGaps, ANearlyClosedArcIsSnappedShutAndNeverOpened) {
    const auto circle = Arc(0.05, 359.95);
    // IsClosedArc is more than a query: it snaps the arc that it accepts, here from 179.95 and
    // 180.05 to 180 and 180.
    EXPECT_TRUE(IsClosedArc(Arc(179.95, 180.05, kRadius / 2)));
    EXPECT_THAT(Spans(), ElementsAre(ArcSpan{0.05, 359.95}, ArcSpan{180, 180}));
    const auto open = Arc(0.2, 359.9, kRadius / 4);
    // Starts near the point where the full circle closes. Joining the two would open the circle,
    // so this arc is reported instead.
    const auto passing = Arc(180.01, 270, kRadius, {2 * kRadius + 300, 0});

    EXPECT_TRUE(Close(1000));

    EXPECT_EQ(SpanOf(*circle), kFullCircleSpan);
    EXPECT_EQ(circle->GetState_Radius(), kRadius);
    EXPECT_THAT(gapObjects, ElementsAre(open, passing));
}

TEST_F(OutlineGaps, AGapClosesOnceTheToleranceReachesIt) {
    const auto tracks = Square(1500);

    EXPECT_TRUE(Close(2000, /*fix=*/false));
    EXPECT_EQ(journal.Count("PreProcess"), 0);
    EXPECT_TRUE(Close(1000));
    EXPECT_THAT(messages, ElementsAre("Found 2 Track Gaps"));
    EXPECT_THAT(gapObjects, ElementsAre(tracks[0], tracks[3]));

    // Restarting the journal limits the texts below to the successful repair. They show the order
    // of the passes: three repairs, then the checks of tracks and of arcs.
    journal.Start();
    EXPECT_FALSE(Close(2000));
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(EndOf(tracks[3]), (TCoordPoint{kMid, kMid}));
    EXPECT_THAT(journal.Texts("Begin"),
                ElementsAre("BeginProgress Checking Track to Track ends to fix gaps, Tolerance : 2000 4", "BeginModify",
                            "BeginProgress Checking Arc to Track ends to fix gaps, Tolerance : 2000 4",
                            "BeginProgress Checking Arc to Arc ends to fix gaps, Tolerance : 2000 4",
                            "BeginProgress Checking Tracks 4", "BeginProgress Checking Arcs 4"));
}

// Where a track and an arc should meet, the track moves. The lower track is drawn 500 units to the
// arc's start, while its corner with the upright track, 3 units off, counts as closed and stays.
TEST_F(OutlineGaps, TracksGiveWayToArcs) {
    const auto arc = Arc(270, 90);
    Arc(90.02, 180);
    const auto below = Track({kMid - kRadius, kMid - kRadius}, {kMid - 500, kMid - kRadius});
    const auto beside = Track({kMid - kRadius, kMid - 700}, {kMid - kRadius, kMid - kRadius + 3});

    EXPECT_TRUE(Close(1000, /*fix=*/false));
    EXPECT_THAT(messages, ElementsAre("Found 2 Track Gaps", "Found 2 Arc Gaps"));
    EXPECT_THAT(gapObjects, ElementsAre(below, beside, arc, testing::_));

    EXPECT_FALSE(Close(1000));
    EXPECT_THAT(Spans(), ElementsAre(ArcSpan{270, 90}, ArcSpan{90, 180}));
    EXPECT_EQ(EndOf(below), StartOf(arc));
    EXPECT_EQ(EndOf(beside).Y, kMid - kRadius + 3);
}

// The dimension's own tracks touch one end of the free track and pass 500 units from the other. If
// they counted as neighbours, it would be neither a gap nor an orphan.
TEST_F(OutlineGaps, DimensionsAreNeitherCheckedNorMovedNorCountedAsNeighbours) {
    const auto dimension = Add<standin::PcbDimension>(board, kLayer);
    const auto track = Track({0, 0}, {kMid, 0});
    AddTrack(dimension, kLayer, {0, 0}, {0, kMid});
    const auto near = AddTrack(dimension, kLayer, {kMid, 500}, {kMid, kMid});

    EXPECT_TRUE(Close(1000));
    PrimitiveList orphans;
    FindOrphanObjects(board, kLayer, orphans);

    EXPECT_THAT(gapObjects, ElementsAre(track));
    EXPECT_THAT(orphans, ElementsAre(track));
    EXPECT_EQ(StartOf(near).Y, 500);
}

TEST_F(OutlineGaps, AnOrphanHasNoConnectedEnd) {
    const auto alone = Track({0, 0}, {kRadius, 0});
    Track(StartOf(Arc(0, 90)), {kMid, 0});
    PrimitiveList orphans;

    FindOrphanObjects(board, kLayer, orphans);

    EXPECT_THAT(orphans, ElementsAre(alone));
}

// Board order decides, not distance: with a limit of 5000, the track 3000 away is moved and the
// later one 100 away stays. The speck, 50 units long, is passed over although it comes earlier.
TEST_F(OutlineGaps, RepairDrawsTheFirstSuitableNeighbourToTheEndThatHasOne) {
    const auto track = Track({0, 0}, {kMid, 0});
    const auto speck = Track({kMid, 100}, {kMid, 150});
    const auto first = Track({kMid, kMid}, {kMid, 3000});
    const auto second = Track({kMid + 100, 0}, {2 * kMid, 0});

    EXPECT_TRUE(CheckPrimitiveEndPoints(board, track, kLayer, /*fix=*/true, 5000, gapObjects, unjoined));
    EXPECT_THAT(gapObjects, ElementsAre(track));
    EXPECT_EQ(EndOf(first), EndOf(track));
    EXPECT_EQ(StartOf(speck).Y, 100);
    EXPECT_EQ(StartOf(second).X, kMid + 100);

    board->RemovePCBObject(first);
    // A tolerance of 2 does not reach the gap of 100, but 0 does, so 0 is not the strictest
    // setting.
    CheckPrimitiveEndPoints(board, track, kLayer, /*fix=*/true, 2, gapObjects, unjoined);
    EXPECT_EQ(StartOf(second).X, kMid + 100);
    CheckPrimitiveEndPoints(board, track, kLayer, /*fix=*/true, 0, gapObjects, unjoined);
    EXPECT_EQ(StartOf(second), EndOf(track));

    EXPECT_FALSE(CheckPrimitiveEndPoints(nullptr, track, kLayer, /*fix=*/true, 0, gapObjects, unjoined));
}

// What was opened is closed in reverse order when a setter throws during a repair, and the error
// still reaches the caller.
TEST_F(OutlineGaps, AnErrorOfTheEditorClosesMessageProgressAndBracket) {
    Square(1500);
    const Fault fault = Fault::Throw("SetState_Y2");

    EXPECT_THROW(Close(2000), standin::EditorError);

    EXPECT_THAT(journal.Texts(),
                ElementsAre("PreProcess", testing::_, "BeginModify", "EndModify", "EndProgress", "PostProcess"));
}

struct HoleTrimming : OutlineCheckTest {
    static constexpr TCoord kCapRadius = 20000;
    static constexpr Point kCentre = {kMid, kMid};

    struct TrackEnd {
        ArcPtr cap;
        TrackPtr fromStart;  ///< Starts where the cap starts.
        TrackPtr toEnd;      ///< Ends where the cap ends.
    };

    /// The outline of a track that runs in `direction` and ends at the centre.
    TrackEnd AddTrackEnd(double direction) {
        // For direction 0 the half circle runs from 270 through 0 to 90 degrees, beyond the end of
        // the track.
        const auto cap = Arc(NormalisedDegrees(direction - 90), NormalisedDegrees(direction + 90), kCapRadius);
        const auto behind = [&](TCoordPoint end) {
            return ToCoordPoint(PolarPoint(ToPoint(end), -kRadius, direction));
        };
        return {cap, Track(StartOf(cap), behind(StartOf(cap))), Track(behind(EndOf(cap)), EndOf(cap))};
    }

    std::shared_ptr<PcbBoard> source = server.NewBoard();
};

// The hole's radius is 100000 and each side lies 20000 from the axis, so the sides meet the hole's
// edge at the root of 100000 squared less 20000 squared, about 97980, before the centre.
TEST_F(HoleTrimming, ACapBecomesTheEdgeOfThePadsHole) {
    AddPad(source, eV6_MultiLayer, {kMid, kMid}, 300000, 300000, eRounded, 200000);
    const TrackEnd end = AddTrackEnd(0);

    TrimTrackEndsAtViaHoles(source, board, kLayer);
    EXPECT_EQ(end.cap->GetState_Radius(), kCapRadius);
    TrimTrackEndsAtPadHoles(source, board, kLayer);

    EXPECT_EQ(end.cap->GetState_Radius(), 100000);
    // The ends change places: the cap bulged away from the track and the hole's edge bulges into
    // it, so the counterclockwise arc now starts on the upper side.
    EXPECT_EQ(StartOf(end.cap), (TCoordPoint{kMid - 97980, kMid + 20000}));
    EXPECT_EQ(EndOf(end.cap), (TCoordPoint{kMid - 97980, kMid - 20000}));
    EXPECT_THAT(Lines(), ElementsAre(Ring{EndOf(end.cap), {kMid - kRadius, kMid - 20000}},
                                     Ring{{kMid - kRadius, kMid + 20000}, StartOf(end.cap)}));
    EXPECT_EQ(journal.Count("BeginModify"), 3);
}

TEST_F(HoleTrimming, EveryTrackIntoAViaIsTrimmedWhateverItsDirection) {
    // The odd hole size is halved to a whole number, 75000.
    AddVia(source, {kMid, kMid}, 300000, 150001);
    std::vector<std::pair<double, TrackEnd>> ends;
    for (const double direction : {30.0, 90.0, 180.0, 315.0}) {
        ends.emplace_back(direction, AddTrackEnd(direction));
    }

    TrimTrackEndsAtViaHoles(source, board, kLayer);

    for (const auto& [direction, end] : ends) {
        SCOPED_TRACE(direction);
        const ArcSpan span = SpanOf(*end.cap);
        EXPECT_EQ(end.cap->GetState_Radius(), 75000);
        EXPECT_NEAR(span.Sweep(), 2 * RadToDeg(std::asin(20000.0 / 75000)), 0.01);
        // The middle of the arc must face back along the track; the opposite part of the hole's
        // edge would have the same radius and sweep.
        EXPECT_TRUE(PointsMeet(ToCoordPoint(PolarPoint(kCentre, 75000, span.start + span.Sweep() / 2)),
                               ToCoordPoint(PolarPoint(kCentre, -75000, direction)), 5));
        EXPECT_EQ(StartOf(end.fromStart), EndOf(end.cap));
        EXPECT_EQ(EndOf(end.toEnd), StartOf(end.cap));
    }
}

TEST_F(HoleTrimming, WhatIsNoCapInAHoleIsLeftAlone) {
    const struct {
        const char* name;
        TCoord holeRadius;
        void (*spoil)(const TrackEnd&);
    } cases[] = {
        {"wider than the hole", kCapRadius - 1, [](const TrackEnd&) {}},
        {"no hole", 0, [](const TrackEnd&) {}},
        {"side not tangent", 100000, [](const TrackEnd& end) { end.toEnd->SetState_Y1(kMid + kCapRadius + 1001); }},
        {"side too short", 100000, [](const TrackEnd& end) { end.toEnd->SetState_X2(kMid - 1001); }},
        {"no half circle", 100000, [](const TrackEnd& end) { end.cap->SetState_EndAngle(91.5); }},
    };
    for (const auto& [name, holeRadius, spoil] : cases) {
        NewBoard();
        spoil(AddTrackEnd(0));
        TrimTrackEndsAtHole(board, {kMid, kMid}, holeRadius, kLayer);
        // A rejected cap must be recognised before the first edit, since not even a BeginModify is
        // allowed.
        EXPECT_EQ(journal.Count("BeginModify"), 0) << name;
    }
}

}  // namespace
}  // namespace quorvel::test
