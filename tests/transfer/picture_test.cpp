// Placing picture files through the command, judged by the pixels that the new objects cover.
#include <cmath>
#include <map>
#include <random>

#include "board/coordinates.h"
#include "form3d/form3d.h"
#include "geometry/vector_math.h"
#include "standin/file/board_file.h"
#include "tests/support/sketches.h"
#include "tests/transfer/transfer_fixture.h"
#include "transfer/picture/bitmap_placement.h"
#include "transfer/picture/picture_file.h"

namespace quorvel::test {
namespace {

using namespace setting;
using standin::PcbComponent;
using standin::PcbFill;
using standin::PcbRegion;
using standin::PcbTrack;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Compared with whole journals: a command that was cancelled leaves this entry and no other.
constexpr char kRedraw[] = "PCB:Zoom Action=Redraw";

// Four pixels by five, with a hole of one pixel. The empty column on the left and the empty rows
// above and below keep the ink apart from the picture's own corner, so a test can tell which of
// the two a position was taken from.
const Sketch kRing = {"....", ".###", ".#.#", ".###", "...."};

// The seed is fixed, so a density gives the same picture on each run.
Sketch Noise(double density) {
    std::mt19937 random(7);
    return Draw(37, 29, [&](int, int) { return std::bernoulli_distribution(density)(random); });
}

/// Uncompressed, with 32 bits a pixel and the top row first.
Bytes ToBmp(const Sketch& sketch) {
    Bytes file{'B', 'M'};
    const int width = static_cast<int>(sketch[0].size());
    // Thirteen fields of four bytes after the two letters make the 54 bytes given as the start of
    // the pixels. The negative height puts the top row first, and the size of the file is left at
    // 0. Each row must be as long as the first, and with four bytes a pixel none needs padding.
    for (const int field : {0, 0, 54, 40, width, -static_cast<int>(sketch.size()), Shorts(1, 32), 0, 0, 0, 0, 0, 0}) {
        for (int shift = 0; shift < 32; shift += 8) {
            file.push_back(static_cast<std::uint8_t>(field >> shift));
        }
    }
    for (const std::string& row : sketch) {
        for (const char pixel : row) {
            // Four equal bytes make a pixel black or white.
            file.insert(file.end(), 4, pixel == '#' ? 0x00 : 0xFF);
        }
    }
    return file;
}

bool Surrounds(const Ring& ring, Point point) {
    std::vector<Point> corners;
    for (const TCoordPoint corner : ring) {
        corners.push_back(ToPoint(corner));
    }
    // The qualified name reaches the helper that takes points instead of this overload.
    return test::Surrounds(corners, point);
}

class PictureTest : public TransferTest {
protected:
    // Sets all five switches, so those not named are turned off and nothing is left from an
    // earlier call. A name that is no switch, such as "plain fills" or "free", matches none of
    // them and serves only as a label in the loops of the tests.
    void Switch(std::initializer_list<const char*> on) {
        for (const char* name :
             {kUseRegion, kUseRegionsWithVoids, kReplaceFillsWithTracks, kOptimise, kCreateGraphicAsComponent}) {
            settings.SetBooleanInRegistry(name, std::ranges::count(on, std::string_view(name)) > 0);
        }
    }

    /// On a new, empty board.
    void PlaceFile(const std::string& name, ByteView contents) {
        // The board is opened and made ready before the journal starts, so the journal holds only
        // what the command does. One file is queued for the dialog; a further command without a
        // new one counts as cancelled.
        board = editor.OpenBoard(server.NewBoard());
        board->Edit().origin = kOrigin;
        board->Edit().currentLayer = layer;
        WriteFileBytes(home / name, contents);
        desktop.files = {home / name};
        journal.Start();
        Engine().PlaceGraphic();
    }

    void Place(const Sketch& sketch) { PlaceFile("logo.bmp", ToBmp(sketch)); }

    /// Fills and regions alike, as a contour and its holes.
    std::vector<standin::RegionData> Areas() const {
        // Fills come first, then regions. Tracks are left out, so Render and ExpectExactly cannot
        // judge a picture that was placed as tracks.
        std::vector<standin::RegionData> areas;
        for (const auto& fill : ObjectsOf<PcbFill>(board)) {
            const standin::FillData& data = fill->Data();
            areas.push_back({RectangleRing(data.x1, data.y1, data.x2, data.y2)});
        }
        for (const auto& region : ObjectsOf<PcbRegion>(board)) {
            areas.push_back(region->Data());
        }
        return areas;
    }

    /// The board sampled at the centres of a picture's pixels and of a border around it; "2" where objects overlap.
    Sketch Render(const Sketch& picture, TCoordPoint corner, double pixel) const {
        // Expects the corner at the lower left of the picture. The rows of a sketch count
        // downwards and the board upwards, so the row is taken from the height: of five rows, row
        // 0 has its centre 4.5 pixels above the corner and row 4 half a pixel.
        const auto areas = Areas();
        const int height = static_cast<int>(picture.size());
        Sketch sketch(height + 2);
        for (int row = -1; row <= height; ++row) {
            for (int x = -1; x <= std::ssize(picture[0]); ++x) {
                const Point centre = ToPoint(corner) + Point{x + 0.5, height - row - 0.5} * pixel;
                const auto around = [&](const Ring& ring) { return Surrounds(ring, centre); };
                const auto count = std::ranges::count_if(areas, [&](const standin::RegionData& area) {
                    // A point in a hole does not count as covered by the area around it.
                    return around(area.contour) && std::ranges::none_of(area.holes, around);
                });
                sketch[row + 1] += count == 0 ? '.' : count == 1 ? '#' : '2';
            }
        }
        return sketch;
    }

    // Brings the expected picture to the size that Render gives, one blank pixel wider on each
    // side, so that ink outside the picture fails the comparison.
    static Sketch WithBorder(Sketch sketch) {
        for (std::string& row : sketch) {
            row = '.' + row + '.';
        }
        const std::string blank(sketch[0].size(), '.');
        sketch.insert(sketch.begin(), blank);
        sketch.push_back(blank);
        return sketch;
    }

    /// Every edge runs along the pixel grid, to the nearest unit, so the centres tell the whole truth.
    void ExpectExactly(const Sketch& picture, TCoordPoint corner, double pixel) const {
        // Gives the distance to the nearest multiple of the pixel size. Half a unit is what
        // rounding to whole coordinates may cost, and the small extra covers the error of doubles.
        const auto offGrid = [&](TCoord offset) { return std::abs(std::remainder(offset, pixel)) > 0.5 + 1e-6; };
        for (standin::RegionData& area : Areas()) {
            // Adds the contour to the copy's holes so that one loop checks them together.
            area.holes.push_back(area.contour);
            for (const Ring& ring : area.holes) {
                for (std::size_t i = 0; i < ring.size(); ++i) {
                    const TCoordPoint next = ring[(i + 1) % ring.size()];
                    // Each edge is upright or level; the remainder of the index joins the last
                    // corner to the first.
                    ASSERT_TRUE(ring[i].X == next.X || ring[i].Y == next.Y);
                    ASSERT_FALSE(offGrid(next.X - corner.X) || offGrid(next.Y - corner.Y));
                }
            }
        }
        EXPECT_EQ(Render(picture, corner, pixel), WithBorder(picture));
    }

    void ExpectRefusal(const std::string& reason) {
        // Takes the boxes out while checking them, so the next refusal in the same test again
        // finds exactly one.
        EXPECT_THAT(std::exchange(desktop.boxes, {}),
                    ElementsAre(testing::FieldsAre(BoxKind::kError, HasSubstr(reason), BoxButtons::kOk)));
        EXPECT_EQ(CountOf(board), 0) << reason;
        // A refusal must also leave the online rule check on and, where the cursor was changed,
        // end with it changed back.
        EXPECT_TRUE(server.Options().onlineDrc);
        EXPECT_TRUE(desktop.cursorChanges.empty() || !desktop.cursorChanges.back());
    }

    // PlaceFile makes it the current layer, so a test has to change it before placing.
    TV7_Layer layer = eV6_TopOverlay;
};

TEST_F(PictureTest, FillsAndRegionsWithHolesCoverTheInkAndNothingElse) {
    const std::map<std::string, Sketch> pictures = {
        {"a single pixel", {"#"}},
        {"islands in holes",
         Draw(13, 13, [](int x, int y) { return std::max(std::abs(x - 6), std::abs(y - 6)) % 2 == 0; })},
        {"touching at corners", {".###..#.", "#..#.#.#", "#.#.#.#.", "##.##...", ".####..#"}},
        {"checkerboard", Draw(9, 8, [](int x, int y) { return (x + y) % 2 == 0; })},
        {"framed checkerboard", Draw(9, 9, [](int x, int y) { return x % 8 == 0 || y % 8 == 0 || (x + y) % 2 == 0; })},
        {"sparse noise", Noise(0.4)},
        {"dense noise", Noise(0.7)},
    };
    // One negative and one positive coordinate, neither of them round, so that a corner rounded to
    // some coarser step would show.
    const TCoordPoint corner{-1234567, 7654321};
    for (const auto& [name, picture] : pictures) {
        for (const char* mode : {"plain fills", kOptimise, kUseRegionsWithVoids}) {
            for (const char* grouping : {"free", kCreateGraphicAsComponent}) {
                SCOPED_TRACE(name + ", " + mode + ", " + grouping);
                Switch({mode, grouping});
                settings.SetIntegerInRegistry(kPlaceGraphicMode, kPlaceAtCursor);
                // The last two scales are no round numbers. Each edge must still lie within half a
                // unit of its place, so rounding may not add up from pixel to pixel.
                for (const double scale : {1.0, 0.10003, 7.77775}) {
                    settings.SetRealInRegistry(kPcbScaleFactor, scale);
                    picks = {corner};
                    Place(picture);
                    ExpectExactly(picture, corner, scale * kCoordsPerMil);
                }
                settings.SetIntegerInRegistry(kPlaceGraphicMode, kPlaceInRectangle);
                // The first corner is the right one, so the command has to sort them. The height
                // of 5 units has no effect: the pixel size comes from the width alone, 1000003 / 8
                // = 125000.375 units for a picture of eight columns.
                picks = {{corner.X + 1000003, corner.Y}, {corner.X, corner.Y + 5}};
                Place(picture);
                ExpectExactly(picture, corner, 1000003.0 / std::ssize(picture[0]));
            }
        }
    }
    EXPECT_THAT(desktop.boxes, IsEmpty());
}

TEST_F(PictureTest, TheFirstSwitchThatIsSetChoosesTheObjects) {
    // Returns the numbers of fills, tracks and regions, in this order.
    const auto placed = [&](std::initializer_list<const char*> switches) {
        Switch(switches);
        Place(kRing);
        return std::tuple(CountOf<PcbFill>(board), CountOf<PcbTrack>(board), CountOf<PcbRegion>(board));
    };
    settings.SetRealInRegistry(kPcbScaleFactor, 4.0);
    // One fill for each run of ink in a row: the ring has 1 + 2 + 1 = 4.
    EXPECT_EQ(placed({}), std::tuple(4, 0, 0));
    EXPECT_EQ(journal.Count("PreProcess"), 1);
    // Tracks are asked for too, but regions with voids come first; below, plain regions come
    // before both.
    EXPECT_EQ(placed({kReplaceFillsWithTracks, kUseRegionsWithVoids}), std::tuple(0, 0, 1));

    EXPECT_EQ(placed({kReplaceFillsWithTracks, kUseRegionsWithVoids, kUseRegion}), std::tuple(0, 0, 2));
    EXPECT_THAT(Render(kRing, kOrigin, Mils(4)), Contains("..#2#.")) << "the hole is a region of its own";
    EXPECT_THAT(journal.Texts("StatusBar"), ElementsAre("StatusBar 1 Bitmap to Polygon Clipper", "StatusBar 1 "));
    // Three pictures were placed but the cursor changed for two, those made of regions. The list
    // of changes runs through the test, unlike the journal, which starts again with each picture.
    EXPECT_THAT(desktop.cursorChanges, ElementsAre(true, false, true, false));

    Switch({kOptimise});
    Place({"##", "##", "##"});
    // Three equal rows merge into one fill.
    EXPECT_EQ(CountOf<PcbFill>(board), 1);
}

TEST_F(PictureTest, RowsTallerThanTheMinimumBecomeTracksThatEndWithTheirRuns) {
    Switch({kReplaceFillsWithTracks, kOptimise});
    settings.SetRealInRegistry(kPcbScaleFactor, 4.0);
    Place({".###", ".###"});
    ASSERT_EQ(CountOf(board), 2) << "rows are not merged for tracks";
    const standin::TrackData track = ObjectsOf<PcbTrack>(board).at(1)->Data();
    // The lower row is placed first, so this is the upper one, from 4 to 8 mils with its centre at
    // 6. Its run goes from 4 to 16 mils, and each end is drawn in by half the width of 4, to 6 and
    // 14, so that the round ends stop where the run does.
    EXPECT_EQ(Ring({{track.x1, track.y1}, {track.x2, track.y2}}), Ring({At(6, 6), At(14, 6)}));
    EXPECT_EQ(track.width, Mils(4));

    // Exactly at the limit, and at a scale that doubles cannot hold.
    settings.SetRealInRegistry(kPcbScaleFactor, 3.3);
    settings.SetIntegerInRegistry(kMinFillHeight, Mils(3.3));
    Place(Sketch(2000, "#"));
    // Rows as tall as the minimum are not taller, so they stay fills. Optimise is on but does not
    // merge them, as tracks were asked for.
    EXPECT_EQ(CountOf<PcbFill>(board), 2000);
}

TEST_F(PictureTest, OptimiseSmoothsStairsButKeepsDotsAndThinStrokesAndGaps) {
    Switch({kUseRegionsWithVoids, kOptimise});
    const auto distance = [](int x, int y) { return std::hypot(x - 30, y - 30); };
    // A stroke that moves one row for ten columns and is one pixel high apart from the steps: row
    // 25 covers columns 50 to 60 and row 26 columns 60 to 70. The two share just one column, the
    // place where smoothing could cut it.
    const auto onSlope = [](int x, int y) { return x >= 10 * (y - 20) && x <= 10 * (y - 19); };
    const std::map<std::string, Sketch> thin = {
        {"dots", {"#..##..#", "...##..#", "#......."}},
        {"a shallow stroke", Draw(120, 40, onSlope)},
        {"a shallow gap", Draw(120, 40, std::not_fn(onSlope))},
        {"a ring", Draw(61, 61, [&](int x, int y) { return std::abs(distance(x, y) - 25) < 0.7; })},
        {"a stroke from a block", Draw(120, 40, [&](int x, int y) { return x < 30 || onSlope(x, y); })},
    };
    for (const auto& [name, picture] : thin) {
        Place(picture);
        // Compared by pixel centres only, as smoothed edges may leave the grid that ExpectExactly
        // asks for.
        EXPECT_EQ(Render(picture, kOrigin, Mils(1)), WithBorder(picture)) << name;
    }

    const Sketch disc = Draw(61, 61, [&](int x, int y) { return distance(x, y) < 28.5; });
    Place(disc);
    // Copied now, because the next Place puts a new board in place of this one.
    const Ring smoothed = Areas().at(0).contour;
    for (const TCoordPoint vertex : smoothed) {
        // The disc is drawn around pixel 30, whose centre lies at 30.5 mils. One mil, or one
        // pixel, is as far as a smoothed corner may stray from the circle.
        EXPECT_NEAR(PointDistance(ToPoint(vertex), ToPoint(At(30.5, 30.5))), Mils(28.5), Mils(1));
    }
    Switch({kUseRegionsWithVoids});
    Place(disc);
    // The same disc without Optimise keeps its stairs and needs more than twice the corners.
    EXPECT_LT(2 * smoothed.size(), Areas().at(0).contour.size());
}

TEST_F(PictureTest, AComponentHoldsAllObjectsAndSaysWhereItCameFrom) {
    layer = MechanicalLayer(20);
    // The location differs with the mode: with fills it is the lower left of the ink, one pixel in
    // from the empty column and row of the ring, and with regions it is the corner of the picture
    // itself.
    struct Case {
        const char* mode;
        TCoordPoint location;
        int members;
        std::string comment;
        std::string description;
    };
    for (const Case& expected : {
             Case{"plain fills", At(1, 1), 4, "Created ", "Automatically created by Quorvel"},
             Case{kUseRegion, At(0, 0), 2, "Quorvel Graphic created ", "Regions created from graphic"},
             Case{kUseRegionsWithVoids, At(0, 0), 1, "Quorvel Graphic created ", "Regions created from graphic"},
         }) {
        SCOPED_TRACE(expected.mode);
        Switch({expected.mode, kCreateGraphicAsComponent});
        Place(kRing);
        ASSERT_EQ(CountOf<PcbComponent>(board), 1);
        const auto component = ObjectsOf<PcbComponent>(board)[0];
        const standin::ComponentData& data = component->Data();
        EXPECT_EQ(TCoordPoint(data.x, data.y), expected.location);
        EXPECT_EQ(data.pattern, "logo.bmp");
        EXPECT_EQ(data.description, expected.description);
        EXPECT_EQ(data.kind, eComponentKind_Graphical);
        EXPECT_FALSE(data.nameOn || data.commentOn);
        // Ten digits or dashes must follow the text, and nothing after them.
        EXPECT_THAT(component->Comment()->GetState_Text(), testing::MatchesRegex(expected.comment + "[-0-9]{10}"));
        EXPECT_EQ(std::ranges::count_if(ObjectsOf<standin::PcbObject>(component),
                                        [&](const auto& member) { return member->Common().layer == layer; }),
                  expected.members);

        Place({"..", ".."});
        // Not even an empty component may be left behind.
        EXPECT_EQ(CountOf(board), 0) << "a picture without ink";
    }
    const MessageBox nothing{BoxKind::kInformation,
                             "The picture holds nothing that Quorvel can place: every pixel is white or nearly white"};
    // One for each of the three modes.
    EXPECT_THAT(desktop.boxes, ElementsAre(nothing, nothing, nothing));
}

TEST_F(PictureTest, APictureThatWouldMakeTooManyObjectsIsRefusedWithItsCount) {
    constexpr int kSide = 640;  // Half of its pixels are apart from all others: 204,800 of them.
    const Sketch checkerboard = Draw(kSide, kSide, [](int x, int y) { return (x + y) % 2 == 0; });
    // 320 columns of 640 rows give 204,800 runs, but only 320 connected pieces.
    const Sketch stripes = Draw(kSide, kSide, [](int x, int) { return x % 2 == 0; });
    // 320 columns, each cut into ten bars by the rows 0, 64, 128 and so on: 201,600 runs.
    const Sketch bars = Draw(kSide, kSide, [](int x, int y) { return x % 2 == 0 && y % 64 != 0; });
    constexpr char kLimit[] =
        "and Quorvel places at most 200000 from one picture: use a smaller picture or one with "
        "fewer details";
    const struct {
        std::initializer_list<const char*> switches;
        const Sketch& picture;
        std::string refusal;  ///< Empty where it is placed.
    } cases[] = {
        {{}, checkerboard, std::string("would make about 204800 fills, ") + kLimit + ". Nothing was placed."},
        {{kUseRegion}, checkerboard, std::string("about 204800 regions, ") + kLimit + ". Nothing"},
        {{kUseRegionsWithVoids}, checkerboard, "about 204800 regions"},
        {{kReplaceFillsWithTracks},
         stripes,
         std::string("about 204800 tracks, ") + kLimit + "; regions with voids would be 320. Nothing"},
        {{},
         stripes,
         std::string(kLimit) + "; regions with voids would be 320; fills merged by Optimise would be 320."},
        {{}, bars, std::string(kLimit) + "; regions with voids would be 3200; fills merged by Optimise would be 3200."},
        {{kOptimise}, checkerboard, std::string("about 204800 fills, ") + kLimit + ". Nothing"},
        {{kOptimise}, stripes, ""},
        {{kUseRegion}, stripes, ""},
    };
    for (const auto& [switches, picture, refusal] : cases) {
        SCOPED_TRACE(refusal);
        Switch(switches);
        desktop.boxes.Clear();
        Place(picture);
        if (refusal.empty()) {
            // Both stripe pictures that pass give one object to a column: merged fills in one
            // case, regions without holes in the other.
            EXPECT_EQ(CountOf(board), kSide / 2);
            EXPECT_THAT(desktop.boxes, IsEmpty());
        } else {
            EXPECT_EQ(CountOf(board), 0);
            ASSERT_EQ(desktop.boxes.size(), 1u);
            EXPECT_EQ(desktop.boxes[0].kind, BoxKind::kError);
            EXPECT_THAT(desktop.boxes[0].text, HasSubstr(refusal));
        }
    }
}

TEST_F(PictureTest, PlainRegionsCountTheHolesOfThePiecesAgainstTheLimit) {
    // One piece with a hole at each pixel of odd row and column but those on the picture's edge: 511 x 511 holes.
    const Sketch mesh = Draw(1024, 1024, [](int x, int y) { return y % 2 == 0 || x % 2 == 0; });
    Switch({kUseRegion});
    Place(mesh);
    EXPECT_EQ(CountOf(board), 0);
    // The piece itself counts too: 511 x 511 + 1 = 261,122. A gap on the edge is open to the
    // outside and makes no hole.
    EXPECT_THAT(desktop.Errors(),
                ElementsAre(HasSubstr("would make about 261122 regions, and Quorvel places at most")));
}

TEST_F(PictureTest, APictureWhoseRegionsWouldPassTheTracingMemoryIsRefusedBeforeTracing) {
    // One piece: solid rows with every other pixel between them, a block and a hole at each. 700 solid rows and
    // 700 x 2048 pixels make 1,434,300 blocks, which regions would take about 2.2 GB for.
    const Sketch mesh = Draw(4096, 1400, [](int x, int y) { return y % 2 == 0 || x % 2 == 0; });
    const std::string tooLarge =
        "The 4096 x 1400 pixel picture would take about 2.2 GB of memory to trace into regions, and Quorvel traces a "
        "picture within 2 GB: use a smaller picture or one with fewer details. Nothing was placed.";
    // Both kinds of region meet the same refusal, and Optimise does not change it. Fills have as
    // many runs as the picture has blocks, 1,434,300, and are stopped by the limit on objects
    // instead.
    const struct {
        std::initializer_list<const char*> switches;
        std::string refusal;
    } cases[] = {
        {{kUseRegionsWithVoids}, tooLarge},
        {{kUseRegion, kOptimise}, tooLarge},
        // Fills are bounded by their count, and regions with voids are not offered.
        {{},
         "would make about 1434300 fills, and Quorvel places at most 200000 from one picture: use a smaller "
         "picture or one with fewer details. Nothing was placed."},
    };
    for (const auto& [switches, refusal] : cases) {
        SCOPED_TRACE(refusal);
        Switch(switches);
        desktop.boxes.Clear();
        Place(mesh);
        EXPECT_EQ(CountOf(board), 0);
        // Only the end is compared, which leaves room for text in front of the sentence.
        EXPECT_THAT(desktop.Errors(), ElementsAre(EndsWith(refusal)));
    }
}

TEST_F(PictureTest, AFileNameThatIsNotUtf8BecomesValidTextOnTheBoard) {
    Switch({kCreateGraphicAsComponent});
    PlaceFile("logo\xff\xc3.bmp", ToBmp({"#"}));
    const auto components = ObjectsOf<PcbComponent>(board);
    ASSERT_EQ(components.size(), 1u);
    // Neither byte is valid here: 0xFF never occurs in UTF-8, and 0xC3 needs a second byte that
    // the dot is not. Each becomes one replacement character.
    EXPECT_EQ(components[0]->Data().pattern, "logo\uFFFD\uFFFD.bmp");
    standin::PcbServer other;
    // A board holding such a name must still be readable after it has been written out.
    EXPECT_NO_THROW(ParseBoard(other, BoardToText(*board)));
}

TEST_F(PictureTest, TheDialogRemembersTheFolderAndTheKindOfFile) {
    const Bytes png = ReadFileBytes(SourcePath("tests/data/pictures/1-bit-grey.png"));
    // Name, contents, the filter that the next dialog should start with, and whether the picture
    // is placed. The .jpg holds the bytes of a PNG and is still not placed.
    const std::vector<std::tuple<std::string, Bytes, int, bool>> files = {
        {"a.PNG", png, 5, true},
        {"a.Wmf", SampleMetafile("shapes.wmf"), 3, true},
        {"a.emf", SampleMetafile("shapes.emf"), 4, true},
        {"a.jpg", png, 2, false},
    };
    for (const auto& [name, contents, filterIndex, isPlaced] : files) {
        SCOPED_TRACE(name);
        PlaceFile(name, contents);
        EXPECT_EQ(CountOf(board) > 0, isPlaced);
        EXPECT_EQ(desktop.boxes.empty(), isPlaced);
        EXPECT_EQ(settings.GetStringFromRegistry(kGraphicExtension), name.substr(1));
        // Opens a second dialog, which is where the remembered filter and folder can be seen.
        Engine().PlaceGraphic();  // Cancelled.
        EXPECT_EQ(journal.Count(kRedraw), 1);
        EXPECT_EQ(desktop.fileDialogs.Last().filterIndex, filterIndex);
        EXPECT_EQ(desktop.fileDialogs.Last().initialFolder, home / "");
    }
    // Opened before anything was remembered, so it shows the defaults.
    const FileDialog& first = desktop.fileDialogs.First();
    EXPECT_EQ(std::tuple(first.title, first.filterIndex, first.initialFolder),
              std::tuple("Browse for Graphics File", 2, ""));
    EXPECT_THAT(first.filter, EndsWith("|*.emf|PNG files(*.png)|*.png"));
    // Eight commands but four pauses: only those for which a file was chosen wait.
    EXPECT_THAT(desktop.pauses, testing::AllOf(testing::SizeIs(4), testing::Each(std::chrono::milliseconds(300))));
    EXPECT_THAT(pickPrompts, IsEmpty());
    EXPECT_THAT(desktop.boxes, testing::SizeIs(1));  // For the .jpg alone.
}

TEST_F(PictureTest, ACancelledPickOrAMissingFileOnlyRedraws) {
    desktop.files = {home / "missing.png"};
    Engine().PlaceGraphic();
    EXPECT_THAT(journal.Texts(), ElementsAre(kRedraw));

    for (const int mode : {kPlaceAtCursor, 99}) {
        settings.SetIntegerInRegistry(kPlaceGraphicMode, mode);
        // No pick cancels the first prompt. For mode 99 there is one pick, so the second prompt is
        // the one cancelled. The unknown mode asks for two corners, as a rectangle does.
        picks.assign(mode == kPlaceAtCursor ? 0 : 1, kOrigin);
        Place(kRing);
        EXPECT_THAT(journal.Texts(), ElementsAre(kRedraw));
    }
    EXPECT_THAT(pickPrompts, ElementsAre("Choose Location for Graphic", "Choose First Corner for Graphic",
                                         "Choose Second Corner for Graphic"));
    EXPECT_THAT(desktop.boxes, IsEmpty());
}

TEST_F(PictureTest, WhatCannotBePlacedGetsAnErrorBoxAndChangesNothing) {
    // With a component asked for as well, the empty board after each refusal also shows that no
    // component was left.
    Switch({kUseRegionsWithVoids, kCreateGraphicAsComponent});
    Bytes cut = ToBmp(kRing);
    cut.pop_back();
    PlaceFile("cut.bmp", cut);
    ExpectRefusal("cut.bmp: The picture is damaged");
    Place({std::string(kMaxPictureSide + 1, '#')});
    ExpectRefusal("too large");

    for (const double scale : {0.0, -1.0}) {
        settings.SetRealInRegistry(kPcbScaleFactor, scale);
        Place(kRing);
        ExpectRefusal("greater than 0");
    }
    settings.SetRealInRegistry(kPcbScaleFactor, 100.0);
    // 2140 pixels at 100 mils are 214,000 mils wide.
    Place({std::string(2140, '#')});
    ExpectRefusal("coordinate range");

    settings.SetIntegerInRegistry(kPlaceGraphicMode, kPlaceInRectangle);
    // Both corners have the same x, so no pixel size can be derived from them.
    picks = {At(5, 0), At(5, 100)};
    Place(kRing);
    ExpectRefusal("no width");
    // The rectangle itself fits, but its one column makes a pixel 100,000 mils wide and three rows
    // would need 300,000 mils of height.
    picks = {At(0, 0), At(100000, 1)};
    Place({"#", "#", "#"});
    ExpectRefusal("coordinate range");
    // Each corner fits in 32 bits, but the distance between them, 4,000,000,000 units, does not.
    picks = {{-2'000'000'000, 0}, {2'000'000'000, 1}};
    Place({"######"});
    ExpectRefusal("coordinate range");

    server.SetCurrentBoard(nullptr);
    Engine().PlaceGraphic();
    ExpectRefusal("No board is open");
}

TEST_F(PictureTest, APictureMayReachTheLastCoordinate) {
    constexpr TCoord kLast = std::numeric_limits<TCoord>::max();
    // Four pixels by five at one mil each, so the right edge of the ink falls exactly on the
    // largest coordinate. One unit more in any sum held in 32 bits would overflow.
    const TCoordPoint corner{kLast - Mils(4), kLast - Mils(5)};
    settings.SetIntegerInRegistry(kPlaceGraphicMode, kPlaceAtCursor);
    for (const char* mode : {"plain fills", kUseRegionsWithVoids}) {
        Switch({mode, kCreateGraphicAsComponent});
        picks = {corner};
        Place(kRing);
        ExpectExactly(kRing, corner, Mils(1));
    }
}

TEST_F(PictureTest, TheRuleCheckIsPausedAndComesBackAfterAnEditorsError) {
    Switch({kUseRegionsWithVoids});
    {
        const Fault fault = Fault::Throw("PCBObjectFactory");
        EXPECT_THROW(Place(kRing), standin::EditorError);
        // The exception comes while the check is off and the cursor changed, and both must be back
        // when it reaches the caller.
        EXPECT_TRUE(server.Options().onlineDrc);
        EXPECT_THAT(desktop.cursorChanges, ElementsAre(true, false));
    }
    // Only a check that was switched off stays off when switching it on again fails.
    const Fault fault = Fault::Throw("SetState_DoOnlineDRC", {.after = 1});
    EXPECT_THROW(Place(kRing), standin::EditorError);
    EXPECT_FALSE(server.Options().onlineDrc);
}

TEST_F(PictureTest, PlaceBitMapFitsABmpIntoARectangleAsFills) {
    Switch({kUseRegion});
    WriteFileBytes(home / "ring.bmp", ToBmp(kRing));
    // The first call below opens no dialog and so uses up neither file; the two after it take the
    // PNG and then the BMP.
    desktop.files = {home / "ring.png", home / "ring.bmp"};
    // 40 mils for the four columns of the ring make pixels of 10 mils; the height of one mil is
    // ignored.
    picks = {At(10, 20), At(50, 21)};
    TCommonPcb3DFormAdV8 form;
    PlaceBitMap(form.context, form.settings, form.reports);
    EXPECT_THAT(desktop.fileDialogs, IsEmpty()) << "without a store";

    form.context.FReg = &settings;
    PlaceBitMap(form.context, form.settings, form.reports);
    EXPECT_THAT(pickPrompts, IsEmpty()) << "for a PNG";
    PlaceBitMap(form.context, form.settings, form.reports);
    // The switch for plain regions is on but not followed here: they would cover the hole twice,
    // and the comparison would fail.
    ExpectExactly(kRing, At(10, 20), Mils(10));
    EXPECT_EQ(journal.Count(kRedraw), 2);
}

}  // namespace
}  // namespace quorvel::test
