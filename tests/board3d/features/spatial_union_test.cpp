/*
 * Unites outlines of many tracks and compares the result with areas computed independently from
 * capsules. Tracks records each track in both forms, so the two sides always describe the same
 * copper. The checks rest on signed areas, where holes count as negative, and on a sink that
 * counts reports. Random clusters, a chain, a closed ring and unusable input each exercise a
 * different part of the union.
 */
#include <gmock/gmock.h>

#include <random>

#include "board3d/features/clipping/spatial_union.h"
#include "tests/support/boost_copper.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// All three kinds of report raise the same counter, so a count of zero means that nothing at all
// was reported.
struct CountingSink final : ReportSink {
    void ShowMessage(std::string_view) override { ++count; }
    void ShowError(std::string_view) override { ++count; }
    void ShowReport(const TStringList&) override { ++count; }
    int count = 0;
};

TBoardOutlineObjectList Track(Point a, Point b, double width) {
    TBoardOutlineObjectList list;
    // AddLine gives back the index of the new element, which is how the width reaches the line
    // just added.
    list[list.AddLine(a, b)].WidthOrHeight = width;
    return list;
}

struct Tracks {
    TShapeList lists;
    BoostArea area;

    void Add(Point a, Point b, double width) {
        lists.Add(Track(a, b, width));
        area.pieces.push_back({Capsule(a, b, width)});
    }
};

/// The shapes' signed areas add up to the area of their union, so none overlaps another.
void ExpectNoOverlaps(const TShapeList& shapes) {
    // Two squares of 100 that share 10 sum to 200 but unite to 190, a ratio of about 1.05, far
    // outside the tolerance.
    const BoostArea ours = ShapesArea(shapes);
    EXPECT_NEAR(ours.SumOfAreas() / ours.UnitedArea(), 1.0, 1e-6);
}

TEST(SpatialUnion, ClustersOfManyTracksGiveTheUnionOfAllInBatches) {
    // The fixed seed gives the same tracks on each run of a given build.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> along(0.0, 4e7);
    std::uniform_real_distribution<double> step(-3e6, 3e6);
    Tracks tracks;
    // Two clusters far apart, each larger than a batch, and loose tracks.
    for (const double shift : {0.0, 1e8}) {
        // Each cluster holds one and a half batches, so its copper has to be joined across a batch
        // border. The shift of 1e8 leaves a wide gap, since x within a cluster stays between -3e6
        // and 4.3e7.
        for (int i = 0; i < 3 * kUnionBatchSize / 2; ++i) {
            const Point a{shift + along(random), along(random)};
            tracks.Add(a, {a.x + step(random), a.y + step(random)}, 100000);
        }
    }
    const BoostArea expected = tracks.area;
    CountingSink sink;
    const UnitedOutlines united = UniteOutlinesInBatches(tracks.lists, sink);
    EXPECT_EQ(united.failedBatches, 0);
    EXPECT_THAT(united.leftOut, IsEmpty());
    EXPECT_EQ(sink.count, 0);
    const BoostArea ours = ShapesArea(united.shapes);
    EXPECT_NEAR(ours.SumOfAreas() / expected.UnitedArea(), 1.0, 0.005);
    ExpectNoOverlaps(united.shapes);
}

TEST(SpatialUnion, AgreesWithAnIndependentUnionOfRoundEndedTracks) {
    Tracks tracks;
    for (int i = 0; i < 40; ++i) {
        // Each track starts 1e6 further right but spans 3e6, so neighbours share a range of x.
        // Track 5 runs from (5e6, 1e6) to (8e6, 3.3e6).
        tracks.Add({1e6 * i, 5e5 * (i % 3)}, {1e6 * i + 3e6, 4e6 - 7e5 * (i % 4)}, 120000);
    }
    const TShapeList& lists = tracks.lists;
    const BoostArea& expected = tracks.area;
    CountingSink sink;
    const UnitedOutlines united = UniteOutlinesInBatches(lists, sink);
    // Ends are chords within 0.1 mil of the circle.
    EXPECT_NEAR(ShapesArea(united.shapes).SumOfAreas() / expected.UnitedArea(), 1.0, 0.005);
}

TEST(SpatialUnion, ARingOfTracksKeepsItsHole) {
    TShapeList lists;
    const Point corners[] = {{0, 0}, {4e6, 0}, {4e6, 4e6}, {0, 4e6}};
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the ring: the fourth track leads from the last corner back to the
        // first.
        lists.Add(Track(corners[i], corners[(i + 1) % 4], 100000));
    }
    CountingSink sink;
    const UnitedOutlines united = UniteOutlinesInBatches(lists, sink);
    // The outer contour comes first and its hole second.
    ASSERT_THAT(united.shapes, SizeIs(2));
    EXPECT_FALSE(united.shapes[0].fIsVudedoPolygonHole);
    EXPECT_TRUE(united.shapes[1].fIsVudedoPolygonHole);
    const double hole = (4e6 - 1e5) * (4e6 - 1e5);
    // Half the width, 5e4, lies on either side of the centre lines, so the outside measures 4.1e6
    // and the hole 3.9e6. Each rounded corner loses (1 - pi/4) r², which makes (4 - pi) r² for the
    // four.
    EXPECT_NEAR(ShapesArea(united.shapes).SumOfAreas(), (4.1e6 * 4.1e6 - hole) - (4 - M_PI) * 5e4 * 5e4, 2e8);
    ExpectNoOverlaps(united.shapes);
}

TEST(SpatialUnion, ElementsWithoutAnOutlineAndCoordinatesOutOfRangeAreNotLostQuietly) {
    TShapeList lists;
    lists.Add(Track({0, 0}, {1e6, 0}, 100000));
    TBoardOutlineObjectList text;
    // Text has no outline to unite and must turn up in leftOut, while the empty list after it is
    // not counted there.
    text.AddText({0, 0}, 0, 1000, "Arial", "X", false, false, false);
    lists.Add(text);
    lists.Add({});
    CountingSink sink;
    UnitedOutlines united = UniteOutlinesInBatches(lists, sink);
    EXPECT_THAT(united.leftOut, SizeIs(1));
    EXPECT_THAT(united.shapes, SizeIs(1));

    // The far end at 1e19 makes the batch fail. One report is expected, and shapes then holds two
    // entries instead of coming back empty.
    lists.Add(Track({0, 0}, {1e19, 0}, 100000));
    united = UniteOutlinesInBatches(lists, sink);
    EXPECT_EQ(united.failedBatches, 1);
    EXPECT_EQ(sink.count, 1);
    EXPECT_THAT(united.shapes, SizeIs(2));
}

}  // namespace
}  // namespace quorvel::test
