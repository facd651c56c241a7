/*
 * Tests the way from a bitmap to outlines: ink pixels become rectangles, rectangles become rings,
 * and rings are grouped into regions with holes, smoothed and tidied. Pictures are drawn as text,
 * and one pixel is scaled to one mil, so areas in mils are counts of pixels. Most tracing tests
 * run over HardPictures and compare two independent routes to the same result, such as runs
 * against merged blocks or tracing against the clipper. The smoothing and tidying tests use small
 * shapes with results worked out by hand.
 */
#include <random>

#include "base/text/string_list.h"
#include "geometry/assembly/shapes.h"
#include "geometry/clipping/clipper_bridge.h"
#include "geometry/clipping/hole_grouping.h"
#include "geometry/list/list_transforms.h"
#include "geometry/list/moving.h"
#include "geometry/repair/joining.h"
#include "geometry/tracing/bitmap_tracing.h"
#include "geometry/tracing/smoothing.h"
#include "geometry/tracing/tidying.h"
#include "geometry/vector_math.h"
#include "tests/geometry/clipping/clipping_support.h"
#include "tests/support/sketches.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Entry n is the colour of the n-th character of ".#+", as PictureOf stores that position as the
// pixel.
constexpr TColor kPalette[] = {0xFFFFFF, 0x000000, 0xCCCCCC};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    PixelView View() const { return {width, height, pixels, kPalette}; }
    // Rows are stored from the top while y counts from the bottom: in a picture 3 high, y = 0
    // reads row 2. The result is a palette index, thus 0 or 1 in a picture without grey.
    int At(int x, int yFromBottom) const { return pixels[(height - 1 - yFromBottom) * width + x]; }
};

/// Rows from the top: "." white, "#" black, "+" light grey.
template <typename Rows>
Picture PictureOf(const Rows& sketch) {
    // Rows must be equally long, since the last one sets the width. A character outside the three
    // would be stored as 255, beyond the palette.
    Picture picture;
    for (const std::string& row : sketch) {
        picture.width = static_cast<int>(row.size());
        ++picture.height;
        for (const char pixel : row) {
            picture.pixels.push_back(static_cast<std::uint8_t>(std::string_view(".#+").find(pixel)));
        }
    }
    return picture;
}

/// The rows divided by "/".
Picture Drawn(std::string_view sketch) {
    return PictureOf(Split(sketch, '/'));
}

template <typename IsInk>
Picture Painted(int width, int height, IsInk isInk) {
    return PictureOf(Draw(width, height, isInk));
}

// The fixed shapes hold the awkward cases: ink that meets only at a corner, a checkerboard, nested
// rings one pixel thick, and tall runs. The engine is seeded anew on each call, so every test sees
// the same 159 pictures.
std::vector<Picture> HardPictures() {
    std::vector<Picture> pictures{
        Drawn("#"),
        Drawn("#./.#"),
        Drawn("###/#.#/##."),
        Drawn("#######/#.....#/#.##..#/#.#.#.#/#..##.#/#....##/#######"),
        Painted(9, 8, [](int x, int y) { return (x + y) % 2 == 0; }),
        Painted(21, 21, [](int x, int y) { return std::max(std::abs(x - 10), std::abs(y - 10)) % 2 == 0; }),
        Painted(41, 41, [](int x, int y) { return static_cast<int>(std::hypot(x - 20, y - 20) / 1.5) % 2 == 0; }),
        // Tall runs, which blocks merge: stripes, and a comb whose teeth are cut by rows.
        Painted(12, 30, [](int x, int) { return x % 2 == 0; }),
        Painted(14, 31, [](int x, int y) { return x % 3 != 1 || y % 7 == 0; }),
    };
    std::mt19937 random(1);
    for (unsigned round = 0; round < 150; ++round) {
        const int side = 4 + static_cast<int>(round % 25);
        // Sides run from 4 to 28, and the share of ink from 35 to 89 percent in steps of 9. The
        // picture is taller than it is wide, so that swapping x and y would show.
        pictures.push_back(Painted(side, side + 3, [&](int, int) { return random() % 100 < 35 + round % 7 * 9; }));
    }
    return pictures;
}

TBoardOutlineObjectList RectanglesOf(const Picture& picture, RowMerging merging = RowMerging::None) {
    TBoardOutlineObjectList rectangles;
    BitMapToList(picture.View(), merging, rectangles);
    // BitMapToList works in pixels; this makes each one a mil wide.
    ApplyFactor(rectangles, kMil);
    return rectangles;
}

TShapeList ShapesOf(const Picture& picture, RowMerging merging = RowMerging::None) {
    TShapeList shapes;
    RecordingSink sink;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(BitMapListToShapes(RectanglesOf(picture, merging), shapes, sink));
    return shapes;
}

std::vector<Box> BoxesOf(const TBoardOutlineObjectList& rectangles) {
    std::vector<Box> boxes;
    for (const TOutlineObject& rectangle : rectangles) {
        // The corners are copied unsorted, so for a line the box holds its start and end, and its
        // direction still counts in a comparison.
        boxes.push_back({rectangle.X1, rectangle.Y1, rectangle.X2, rectangle.Y2});
    }
    return boxes;
}

/// How many of the regions, each an outline and its holes, cover the point.
int Coverage(const TShapeGroupList& regions, Point point) {
    const auto surrounds = [point](const auto& ring) { return Surrounds(ring, point); };
    return static_cast<int>(std::ranges::count_if(regions, [&](const TShapeList& rings) {
        return surrounds(rings.First()) && std::none_of(rings.begin() + 1, rings.end(), surrounds);
    }));
}

TEST(BitmapTracing, GivesRunsFromTheBottomRowUp) {
    const Picture picture = Drawn("##.+/##../###./....");
    TBoardOutlineObjectList runs;
    TBoardOutlineObjectList blocks;
    ASSERT_TRUE(BitMapToList(picture.View(), RowMerging::None, runs));
    ASSERT_TRUE(BitMapToList(picture.View(), RowMerging::EqualRuns, blocks));
    // The grey pixel counts as ink, and the empty bottom row gives nothing. Merged below, the two
    // runs of width 2 form one block, while the run of width 3 stays apart.
    EXPECT_THAT(BoxesOf(runs), ElementsAre(Box{0, 1, 3, 2}, Box{0, 2, 2, 3}, Box{0, 3, 2, 4}, Box{3, 3, 4, 4}));
    EXPECT_THAT(BoxesOf(blocks), ElementsAre(Box{0, 1, 3, 2}, Box{0, 2, 2, 4}, Box{3, 3, 4, 4}));

    TBoardOutlineObjectList black;
    // Here row 0 is the top one, each pixel gets its own box from the given corner, and the grey
    // pixel is left out: it would start at x = 2.5.
    ASSERT_TRUE(BitmapRowToList(picture.View(), 0, {-0.5, 7}, black));
    EXPECT_THAT(BoxesOf(black), ElementsAre(Box{-0.5, 7, 1, 8}, Box{1, 7, 2, 8}));
    EXPECT_THROW(BitmapRowToList(picture.View(), 4, {}, black), std::out_of_range);

    TBoardOutlineObjectList nothing;
    EXPECT_FALSE(BitMapToList(Drawn("../..").View(), RowMerging::None, nothing));
    TBoardOutlineObjectList lines = RectangleOf({0, 0, 1, 1});
    EXPECT_FALSE(OptimiseBitmapRow(lines));
    EXPECT_EQ(lines.Count(), 4);
}

TEST(BitmapTracing, AgreesWithMergingPixelByPixel) {
    for (const Picture& picture : HardPictures()) {
        TShapeList rows;
        ASSERT_TRUE(BitmapRowsToList(picture.View(), rows));
        OptimiseBitmapRowLists(rows);
        // Copied after the pixels have been joined into runs, so that both ways of merging rows
        // start from the same lists.
        TShapeList scanned = rows;
        for (int row = 0; row < scanned.Count(); ++row) {
            // Count() is read afresh on each pass, because merging can take rectangles out of the
            // lists being walked.
            for (int position = 0; position < scanned[row].Count(); ++position) {
                MergeWithRectanglesAbove(scanned, row, position);
            }
        }
        OptimiseBitmapVertically(rows);
        ASSERT_EQ(rows, scanned);

        TBoardOutlineObjectList expected;
        MoveObjectsFromLists(expected, rows);
        ApplyFactor(expected, kMil);
        ASSERT_EQ(RectanglesOf(picture, RowMerging::EqualRuns), expected);
    }
}

TEST(BitmapTracing, RingsAreSimpleAndEncloseWhatTheClipperFinds) {
    for (const Picture& picture : HardPictures()) {
        const TShapeList rings = ShapesOf(picture);
        for (const TBoardOutlineObjectList& ring : rings) {
            ASSERT_TRUE(IsSimpleOnGrid(ring, kMil));
            for (int i = 0; i < ring.Count(); ++i) {
                const TOutlineObject& next = ring[(i + 1) % ring.Count()];
                // A zero product would mean that two successive edges lie on one line and should
                // have been a single edge.
                ASSERT_NE(CrossProduct(ring[i].End() - ring[i].Start(), next.End() - next.Start()), 0.0);
            }
        }
        ASSERT_EQ(ShapesOf(picture, RowMerging::EqualRuns), rings);

        TShapeList clipped;
        RecordingSink sink;
        ASSERT_TRUE(BitMapListToShapesExt(RectanglesOf(picture), clipped, sink));
        // The clipper may order or start its rings differently, so only the total area is
        // compared, along with the properties that the first rings carry.
        ASSERT_EQ(TotalAreaInMils(rings), TotalAreaInMils(clipped));
        // The cast cuts the list down to its base, which leaves the lines out of the comparison.
        ASSERT_EQ(static_cast<const OutlineProperties&>(rings[0]), clipped[0]);
        for (const TBoardOutlineObjectList& ring : clipped) {
            ASSERT_TRUE(IsSimpleOnGrid(ring, kMil));
        }
    }
}

TEST(BitmapTracing, UnitesOverlappingAndTurnedRectanglesToo) {
    TBoardOutlineObjectList rectangles{TOutlineObject(etRectangle, Point{1, 1} * kMil, Point{9, 3} * kMil),
                                       TOutlineObject(etRectangle, Point{0, 0} * kMil, Point{4, 4} * kMil)};
    TShapeList upright;
    TShapeList turned;
    RecordingSink sink;
    ASSERT_TRUE(BitMapListToShapes(rectangles, upright, sink));
    // Both rectangles cover 16 square mils and share 3 by 2, so 16 + 16 - 6 = 26. Once the first
    // is turned they share no area, which gives the 32 below.
    EXPECT_THAT(AreasInMils(upright), ElementsAre(26));

    rectangles[0].StartAngle = 90;
    ASSERT_TRUE(BitMapListToShapes(rectangles, turned, sink));
    EXPECT_EQ(TotalAreaInMils(turned), 32);
}

TEST(BitmapTracing, RegionsWithHolesCoverExactlyTheInk) {
    // An uneven scale and a far offset take the corners off the mil grid, so grouping has to work
    // with rounded coordinates.
    constexpr double kScale = 0.137;
    constexpr Point kOffset{123456789, -9876543};
    for (const Picture& picture : HardPictures()) {
        TShapeList rings = ShapesOf(picture);
        ScaleLists(rings, kScale);
        AddOffsetToListsInObjectList(rings, kOffset);
        TShapeList grouped;
        ASSERT_TRUE(GroupShapesWithHoles(std::move(rings), kClipTolerance, grouped));
        TShapeGroupList regions;
        for (const TBoardOutlineObjectList& loops : grouped) {
            // Add returns the index of a new empty group, which is then filled in place. Each loop
            // of the grouped list must come back as a ring of its own, hence the count below.
            ASSERT_TRUE(CreateShapesWithErrorList(loops, kClipTolerance, regions[regions.Add({})]));
            ASSERT_EQ(regions.Last().Count(), loops.fNumLoops);
        }
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // The centre is the point of a pixel farthest from its edges, so rounding cannot
                // decide the answer.
                const Point centre = Point{x + 0.5, y + 0.5} * (kScale * kMil) + kOffset;
                ASSERT_EQ(Coverage(regions, centre), picture.At(x, y)) << x << ", " << y;
            }
        }
    }
}

TEST(BitmapTracing, RegionsMadeOneAtATimeAreThoseOfGrouping) {
    for (const Picture& picture : HardPictures()) {
        TShapeList grouped;
        GroupShapesWithHoles(ShapesOf(picture), kClipTolerance, grouped);
        const TracedRegions regions(picture.View());
        ASSERT_EQ(regions.Count(), grouped.Count());
        for (int i = 0; i < regions.Count(); ++i) {
            TShapeList shapes = regions.Region(i);
            TBoardOutlineObjectList loops;
            // Region gives its rings apart and in pixels, while the grouped list holds all the
            // loops of a region in one list and in mils. Joining and scaling make the two
            // comparable, line by line.
            MoveObjectsFromLists(loops, shapes);
            ApplyFactor(loops, kMil);
            ASSERT_EQ(BoxesOf(loops), BoxesOf(grouped[i]));
        }
    }
    EXPECT_EQ(TracedRegions(Drawn("..").View()).Count(), 0);
}

TEST(BitmapTracing, BlocksAreTracedIntoTheRingsOfTheirRuns) {
    for (const Picture& picture : HardPictures()) {
        const TShapeList fromRuns = ShapesOf(picture, RowMerging::None);
        const TShapeList fromBlocks = ShapesOf(picture, RowMerging::EqualRuns);
        ASSERT_EQ(fromBlocks.Count(), fromRuns.Count());
        for (int i = 0; i < fromRuns.Count(); ++i) {
            // Comparing starts and ends in order also requires each ring to begin at the same
            // corner and run the same way.
            ASSERT_EQ(BoxesOf(fromBlocks[i]), BoxesOf(fromRuns[i]));
            ASSERT_EQ(OutlineProperties(fromBlocks[i]), OutlineProperties(fromRuns[i]));
        }
    }
}

TEST(BitmapTracing, CountsTheObjectsWithoutMakingThem) {
    for (const Picture& picture : HardPictures()) {
        for (const RowMerging merging : {RowMerging::None, RowMerging::EqualRuns}) {
            ASSERT_EQ(CountInkRectangles(picture.View(), merging), RectanglesOf(picture, merging).Count());
        }
        ASSERT_EQ(CountInkPieces(picture.View()), TracedRegions(picture.View()).Count());
        ASSERT_EQ(CountInkRings(picture.View()), ShapesOf(picture).Count());
    }
    // Pixels that touch only at a corner are apart.
    const std::pair<const char*, int> pieces[] = {{"#./.#", 2},       {"###/#.#/###", 1}, {"#.#/###", 1},
                                                  {"###/.../###", 2}, {"..", 0},          {"#.#.#/.#.#.", 5}};
    for (const auto& [sketch, count] : pieces) {
        EXPECT_EQ(CountInkPieces(Drawn(sketch).View()), count) << sketch;
    }
    // A hole pinched where two pixels of ink meet at a corner is two.
    const std::pair<const char*, int> rings[] = {
        {"###/#.#/###", 2}, {"..", 0}, {"####/#..#/#.##/##.#/#..#/####", 3}, {"###/#.#/.#./#.#/###", 3}};
    // In the last sketch two arches and a single pixel meet only at corners, so the 3 are three
    // outlines without any hole.
    for (const auto& [sketch, count] : rings) {
        EXPECT_EQ(CountInkRings(Drawn(sketch).View()), count) << sketch;
    }
}

TEST(Smoothing, TheBandMustBeWiderThanTheChain) {
    TBoardOutlineObjectList chain;
    // The middle corner is (3, 4), halfway along the chord from (0, 0) to (6, 8), moved by (-1.6,
    // 1.2). That shift is at right angles to the chord and 2 long, so the limit lies between 1.99
    // and 2.01.
    chain.AddLine({0, 0}, {3 - 1.6, 4 + 1.2});
    chain.AddLine({3 - 1.6, 4 + 1.2}, {6, 8});
    EXPECT_TRUE(SmoothingTest(chain, 2.01));
    EXPECT_FALSE(SmoothingTest(chain, 1.99));
}

TEST(Smoothing, FlattensStairsInWindowsOfEight) {
    TShapeList triangle = ShapesOf(Painted(40, 40, [](int x, int y) { return x <= y; }));
    // Two long sides and 80 stair edges, two for each of the 40 rows.
    ASSERT_EQ(triangle[0].Count(), 82);
    SmoothQuorvelLists(triangle, kMil);
    // The other 74 edges become 10 lines, one for each started window of eight.
    EXPECT_EQ(triangle[0].Count(), 8 + 10);  // The window that holds the base stays.
    EXPECT_TRUE(IsClosedChain(triangle[0]));
    // The exact area is 40 * 41 / 2 = 820 pixels.
    EXPECT_NEAR(AreaInMils(triangle[0]), 820, 25);
}

TEST(Smoothing, LosesNoDotAndNoThinStroke) {
    std::vector<Picture> pictures = HardPictures();
    for (int rise = 0; rise < 40; ++rise) {
        // One pixel thick, alone and as the tail of a block.
        const auto onStroke = [rise](int x, int y) { return y >= x * rise / 120 && y <= (x + 1) * rise / 120; };
        pictures.push_back(Painted(120, 42, onStroke));
        pictures.push_back(Painted(120, 42, [&](int x, int y) { return x < 10 || onStroke(x, y); }));
    }
    const auto reach = [](const TBoardOutlineObjectList& ring) {
        // The starts alone are enough, because in a closed ring every corner is the start of a
        // line.
        return std::ranges::max(ring, {}, &TOutlineObject::X1).X1;
    };
    for (const Picture& picture : pictures) {
        const TShapeList rings = ShapesOf(picture);
        TShapeList smoothed = rings;
        SmoothQuorvelLists(smoothed, kMil);
        JoinAdjacentLinesWithSameGradientForLists(smoothed);
        for (int i = 0; i < rings.Count(); ++i) {
            ASSERT_TRUE(IsClosedChain(smoothed[i]));
            // A positive ratio also shows that the ring still runs the same way round, for holes
            // as for outlines.
            ASSERT_GT(SignedArea(smoothed[i]) / SignedArea(rings[i]), 0.1) << picture.width;
            // No ring may draw back by three pixels or more at its right end, where a thin stroke
            // would shrink first.
            ASSERT_GT(reach(smoothed[i]), reach(rings[i]) - 3 * kMil) << picture.width;
        }
    }
}

TEST(Smoothing, RemovesStepsOfOnePixel) {
    const TBoardOutlineObjectList stairs = PolygonOf({{0, 0}, {4, 0}, {4, 1}, {8, 1}, {8, 2}, {12, 2}, {12, 9}});
    TShapeList sloped{stairs};
    QuorvelRemoveVerticlePixelLinesForLists(sloped, 1.0, 0.01);
    // Each upright line of length 1 shrinks to its middle, so 0 to 1 at x = 4 becomes 0.5. The
    // upright of length 7 at x = 12 is over the limit and stays.
    EXPECT_EQ(sloped[0], PolygonOf({{0, 0}, {4, 0.5}, {8, 1.5}, {12, 2}, {12, 9}}));

    TShapeList joined{stairs};
    QuorvelRemoveVerticlePixelLinesByStartPointForLists(joined, 1.0, 0.01);
    ASSERT_EQ(joined[0].Count(), 6);
    EXPECT_EQ(joined[0][1].End(), (Point{4, 2}));
    EXPECT_EQ(joined[0][2], stairs[3]);
}

TEST(Tidying, OnlyRectanglesTallerThanTheMinimumBecomeTracks) {
    TBoardOutlineObjectList list{TOutlineObject(etRectangle, {0, 0}, {100, 40}),
                                 TOutlineObject(etRectangle, {0, 50}, {100, 80})};
    GraphicRectanglesToLines(list, 30);
    // The rectangle 40 high turns into a line of width 40, drawn in by 20 at each end and placed
    // at the end of the list. The one exactly 30 high is not above the minimum.
    EXPECT_THAT(BoxesOf(list), ElementsAre(Box{0, 50, 100, 80}, Box{20, 20, 80, 20}));
    EXPECT_EQ(list[1].Element, etLine);
    EXPECT_EQ(list[1].WidthOrHeight, 40);
}

TEST(Tidying, RemovesFloatingLinesButNeverTheLast) {
    TBoardOutlineObjectList list = RectangleOf({0, 0, 10, 10});
    TBoardOutlineObjectList removed;
    EXPECT_FALSE(RemoveFloatingLines(list, 0.1, removed));
    // This line and the next meet within the tolerance, 0.05 apart, but touching each other does
    // not save them, since neither belongs to a closed chain.
    list.Insert(1, TOutlineObject(etLine, {20, 20}, {30, 30}));
    list.AddLine({30, 30.05}, {40, 30});
    list.AddLine({50, 50}, {60, 60});
    EXPECT_TRUE(RemoveFloatingLines(list, 0.1, removed));
    // They are listed in the order of removal, the later one first. The line from (50, 50) touches
    // nothing and yet stays as the last in the list, which makes 4 + 1 = 5.
    EXPECT_THAT(BoxesOf(removed), ElementsAre(Box{30, 30.05, 40, 30}, Box{20, 20, 30, 30}));
    EXPECT_EQ(list.Count(), 5);
}

TEST(Tidying, SplitsAListIntoRunsOfOneKind) {
    const auto split = [](std::initializer_list<TElementType> kinds) {
        TBoardOutlineObjectList list;
        list.fListName = "named";
        for (const TElementType kind : kinds) {
            list[list.Add({})].Element = kind;
        }
        TShapeList runs;
        std::string text = ExtractIdxElements(list, runs) ? "all:" : "not all:";
        // The list is emptied in every case, even when the call returns false and makes no run.
        EXPECT_THAT(list, IsEmpty());
        for (const TBoardOutlineObjectList& run : runs) {
            text += ' ' + std::to_string(run.Count()) + run.fListName.str();
        }
        return text;
    };
    // The name passes to the run only when the whole list forms one run; here the three runs stay
    // unnamed.
    EXPECT_EQ(split({etLine, etLine, etArc, etArc, etLine}), "all: 2 2 1");
    EXPECT_EQ(split({etLine, etLine}), "all: 2named");
    EXPECT_EQ(split({etCircle}), "all: 1named");
    EXPECT_EQ(split({etText}), "not all:");
}

TEST(Tidying, NamesCountInAnyCase) {
    TShapeList lists{BoxInMils(0, 0, 1, 1, "Bottom"), BoxInMils(0, 0, 1, 1, "NonPlated"),
                     BoxInMils(0, 0, 1, 1, "nonplated")};
    // Two lists match the name, and the first of them moves to the front. "Bottom" is then second,
    // so its objects are the ones expected to be plated.
    MoveListToStartofLists(lists, "nonplated");
    EXPECT_EQ(lists[0].fListName, "NonPlated");
    AssignAllObjectsPlatedPropertyFromListName(lists[0]);
    AssignAllObjectsPlatedPropertyFromListName(lists[1]);
    EXPECT_FALSE(lists[0][0].Plated);
    EXPECT_TRUE(lists[1][0].Plated);
}

}  // namespace
}  // namespace quorvel::test
