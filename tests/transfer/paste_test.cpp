/*
 * Pastes metafile pictures into a test board and checks what reaches the editor: its journal of
 * calls, the message boxes, the status lines and the placed objects. A picture comes either from
 * the clipboard through the engine or from a file handed straight to the placing function, and
 * several tests send the same bytes both ways to compare the answers. The file route carries a
 * drawing state from call to call, so the order of calls matters within a test. A second fixture
 * copies a board, removes one metafile format and pastes the other into an empty board.
 */
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <numbers>
#include <random>

#include "board/coordinates.h"
#include "geometry/vector_math.h"
#include "platform/metafile/reader.h"
#include "tests/support/boost_geometry.h"
#include "tests/transfer/transfer_fixture.h"
#include "transfer/paste/placing.h"

namespace quorvel::test {
namespace {

using enum ClipboardFormat;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Both shapes.wmf and shapes.emf must give this many objects, as the tests compare whole journals
// and object counts with it. A change to either sample has to keep the two in step.
constexpr int kSampleObjects = 22;

class Paste : public TransferTest {
protected:
    // The clipboard has to be filled before the call; nothing here does it.
    void PasteInto(PasteTarget target = PasteTarget::kBoard) { Engine().PlaceObjectsFromClipboard(target); }

    // Goes round the engine, so no editor bracket is expected in the journal. The fixture's
    // drawing state is passed in and keeps its changes for the next call in the same test.
    void PlaceSample(const std::string& name) {
        PlaceMetafileFile(board, SourcePath("tests/data/metafiles/" + name), kCoordsPerMil, drawingState);
    }
};

TEST_F(Paste, PutsSelectedObjectsOnTheCurrentLayerInOneBracket) {
    // The track is selected and on the overlay before the paste, so the loop below can hold for it
    // as well as for the new objects, and shows that a paste leaves an earlier selection alone.
    AddTrack(board, eV6_TopOverlay, At(0, 0), At(1, 1))->SetState_Selected(true);
    board->Edit().currentLayer = eV6_TopOverlay;
    // The text is longer than a paste of text accepts and would bring up a message. That no box
    // appears shows that the picture is taken ahead of it.
    clipboard = {{kMetafilePicture, SampleMetafile("shapes.wmf")}, {kText, Bytes(300, 'x')}};
    PasteInto();

    // The whole sequence is compared, 25 entries: PreProcess, 22 times Add, FullUpdate,
    // PostProcess. An object added outside the bracket or a second update would break the match.
    std::vector<std::string> expected(kSampleObjects, "Add");
    expected.insert(expected.begin(), "PreProcess");
    expected.insert(expected.end(), {"FullUpdate", "PostProcess"});
    EXPECT_EQ(journal.Texts(), expected);
    EXPECT_THAT(desktop.boxes, IsEmpty());
    for (const PrimitivePtr& object : ObjectsOf(board)) {
        EXPECT_TRUE(object->GetState_Selected());
        EXPECT_EQ(object->GetState_V7Layer(), eV6_TopOverlay);
    }
    EXPECT_THAT(PointsOf(ObjectsOf<IPCB_Region>(board).at(0)->MainContour()),
                ElementsAre(At(1000, 100), At(1300, 100), At(1150, 350)));
    EXPECT_EQ(ObjectsOf<IPCB_Text>(board).at(0)->GetState_Text(), "Rev µ7");
}

TEST_F(Paste, AFileIsPlacedWithoutBracketOrSelection) {
    PlaceSample("shapes.emf");
    EXPECT_EQ(journal.Texts(), std::vector<std::string>(kSampleObjects, "Add"));
    EXPECT_FALSE(ObjectsOf(board).front()->GetState_Selected());

    // Of these samples only the absence of a message box is checked, not what they place.
    for (const char* name : {"shapes.wmf", "inkscape.emf", "inkscape.wmf", "libreoffice.emf"}) {
        PlaceSample(name);
    }
    EXPECT_THAT(desktop.boxes, IsEmpty());
}

TEST_F(Paste, GoesIntoTheOpenLibraryOrElseTheBoard) {
    clipboard = {{kEnhancedMetafile, SampleMetafile("shapes.emf")}};
    PasteInto(PasteTarget::kLibrary);
    // No library is open yet, so the paste meant for one lands on the board.
    EXPECT_EQ(CountOf(board), kSampleObjects);

    const auto footprint = AddFootprint(OpenLibrary(), "Logo");
    PasteInto(PasteTarget::kLibrary);
    EXPECT_EQ(CountOf(footprint), kSampleObjects);
    // The count is still that of the first paste, so the second went to the footprint alone.
    EXPECT_EQ(CountOf(board), kSampleObjects);

    clipboard.clear();
    // The clipboard was emptied just before, so the metafile found in it afterwards can only come
    // from this copy.
    Engine().GetSelectedObjectsFromPcbLibrary(CopyTarget::kClipboard);
    EXPECT_TRUE(clipboard.contains(kEnhancedMetafile));
}

TEST_F(Paste, ABadMetafileOrAMissingBoardChangesNothing) {
    // A valid pen, 7 units wide, and a valid line come before the bad record. Were records applied
    // while they are read, a track would be in the journal and the width in the drawing state,
    // which the two checks at the end of the test would show.
    const Emr pen{kEmrPen, {1, 0, 7, 0, 0}};
    const Emr line{kEmrLineTo, {5, 5}};
    Bytes shortWmf = SampleMetafile("shapes.wmf");
    shortWmf.pop_back();
    // In order: an arc record with one field, too short to describe an arc; a line to an x that
    // the board cannot hold; no bytes at all; and a WMF that lacks its last byte.
    const std::vector<std::tuple<ClipboardFormat, Bytes, std::string>> cases{
        {kEnhancedMetafile, MakeEmf({pen, line, {kEmrArc, {1}}}), "damaged"},
        {kEnhancedMetafile, MakeEmf({pen, line, {kEmrLineTo, {500'000, 0}}}), "coordinate range"},
        {kEnhancedMetafile, {}, "damaged"},
        {kMetafilePicture, shortWmf, "damaged"}};
    for (const auto& [format, bytes, reason] : cases) {
        desktop.boxes.Clear();
        clipboard = {{format, bytes}};
        PasteInto();
        WriteFileBytes(home / "bad", bytes);
        PlaceMetafileFile(board, home / "bad", kCoordsPerMil, drawingState);
        // One error from the clipboard and one from the file, with the same reason. The boxes are
        // cleared for each case so that exactly these two remain.
        EXPECT_THAT(desktop.Errors(), ElementsAre(HasSubstr(reason), HasSubstr(reason)));
    }

    server.SetCurrentBoard(nullptr);
    // The picture is a good one this time, so the missing board is the only reason left to refuse
    // it.
    clipboard = {{kEnhancedMetafile, MakeEmf({pen, line})}};
    PasteInto();
    EXPECT_THAT(desktop.Errors().Last(), HasSubstr("No board"));

    // The journal has run through all the cases above, so one stray call in any of them would show
    // here.
    EXPECT_THAT(journal.Texts(), IsEmpty());
    EXPECT_EQ(drawingState, MetafileDrawingState());
}

TEST_F(Paste, APictureOfMoreObjectsThanTheLimitIsRefusedWithItsCountBeforeAnyIsPlaced) {
    std::vector<Emr> records{{kEmrBrush, {2, 0, 0, 0}}, {kEmrPen, {1, 0, 7, 0, 0}}, {kEmrLineTo, {5, 5}}};
    // Squares of 2 by 2 units, 1000 to a row at a pitch of 3, so that a gap of one unit keeps each
    // apart from its neighbours. Number 1001, for example, starts at (3, 3). With the line before
    // them they make 200,001 objects, one more than the limit.
    for (std::int32_t i = 0; i < 200'000; ++i) {
        const std::int32_t x = i % 1000 * 3;
        const std::int32_t y = i / 1000 * 3;
        records.push_back({kEmrRectangle, {x, y + 2, x + 2, y}});
    }
    const Bytes emf = MakeEmf(records);
    clipboard = {{kEnhancedMetafile, emf}};
    PasteInto();
    WriteFileBytes(home / "many.emf", emf);
    PlaceMetafileFile(board, home / "many.emf", kCoordsPerMil, drawingState);
    const std::string refusal =
        "The picture would make 200001 objects or more (1 track, 200000 fills), and Quorvel places at most 200000 "
        "from one picture: use a picture with fewer details. Nothing was placed.";
    // The full text is compared, so the total, the counts by kind and the limit must agree on both
    // routes.
    EXPECT_THAT(desktop.Errors(), ElementsAre(refusal, refusal));
    EXPECT_THAT(journal.Texts(), IsEmpty());
    EXPECT_EQ(drawingState, MetafileDrawingState());
}

TEST_F(Paste, AMetafileFileLargerThanTheLimitIsRefusedWithItsSizeBeforeItIsRead) {
    const std::string file = home / "large.emf";
    WriteFileBytes(file, MakeEmf({{kEmrLineTo, {5, 5}}}));
    std::filesystem::resize_file(file, 150'000'000);  // the rest is zeros, and takes no room on the disk
    // An oversized file ends in an exception to the caller, unlike a damaged one, which ends in a
    // message box. 150,000,000 bytes are shown as 150.0 MB, so a megabyte is a million bytes here.
    EXPECT_THAT(
        [&] { PlaceMetafileFile(board, file, kCoordsPerMil, drawingState); },
        testing::ThrowsMessage<FileError>(HasSubstr("it holds 150.0 MB, more than the 100.0 MB that are read")));
    EXPECT_THAT(journal.Texts(), IsEmpty());
}

// Compared as a whole by two tests, so a change to the wording has to be made here too.
constexpr char kNothingToPlace[] =
    "The picture holds nothing that Quorvel can place: it has no lines, shapes or text that it reads";

TEST_F(Paste, APictureOfRecordsThatAreNotReadSaysSoAndChangesNothing) {
    const Emr pen{kEmrPen, {1, 0, 7, 0, 0}};
    // The second picture creates a pen and draws nothing with it. None of the pictures after it
    // sets another, which is why the last check of the test still finds a width of 7.
    const std::vector<std::vector<Emr>> pictures{
        {},
        {pen, {kEmrMoveTo, {5, 5}}},
        {{EmrType{2}, {0, 0, 9, 9, 4, 0, 0, 3, 3, 6, 6, 9, 9}}},  // a curve
        {{EmrType{8}, {0, 0, 9, 9, 1, 3, 3, 0, 0, 9, 0, 0, 9}}},  // a poly-polygon
        {{EmrType{59}, {}}, {EmrType{2}, {0, 0, 9, 9, 1, 3, 3}}, {EmrType{60}, {}}, {EmrType{62}, {0, 0, 9, 9}}},
        {{EmrType{81}, std::vector<std::int32_t>(20)}},                                         // a bitmap
        {{EmrType{83}, {0, 0, 9, 9, 1, 0, 0, 5, 5, 1, 76, 0, 0, 0, 0, 0, 0, Shorts('A', 0)}}},  // ANSI text
        {{EmrType{122}, {0, 0}}},  // newer than the readers
    };
    for (const std::vector<Emr>& records : pictures) {
        const Bytes emf = MakeEmf(records);
        desktop.boxes.Clear();
        clipboard = {{kEnhancedMetafile, emf}};
        PasteInto();
        WriteFileBytes(home / "empty.emf", emf);
        PlaceMetafileFile(board, home / "empty.emf", kCoordsPerMil, drawingState);
        // Expected twice, once from the clipboard and once from the file. The printed records tell
        // which picture failed.
        const MessageBox nothing{BoxKind::kInformation, kNothingToPlace};
        EXPECT_THAT(desktop.boxes, ElementsAre(nothing, nothing)) << testing::PrintToString(records);
    }
    // Only the status lines of what was not read reach the editor.
    EXPECT_THAT(journal.Texts(), Each(AnyOf("BeginUpdate", "EndUpdate", "ShowMessageView")));
    EXPECT_EQ(CountOf(board), 0);
    EXPECT_EQ(drawingState.penWidth, 7) << "the tools of a picture that placed nothing still serve the next";
}

TEST_F(Paste, OneStatusLineCountsTheDrawingRecordsThatWereNotRead) {
    // Shorts packs two 16-bit values into one field, the form in which this kind of record keeps
    // its points.
    const Emr curve{EmrType{85}, {0, 0, 9, 9, 4, 0, 0, Shorts(3, 3), Shorts(6, 6)}};
    const Emr bitmap{EmrType{81}, std::vector<std::int32_t>(20)};
    const Emr line{kEmrLineTo, {5, 5}};
    // The line between the unread records is still placed, so this picture gives a status line but
    // no message box. The two curves are counted together although the bitmap stands between them.
    clipboard = {{kEnhancedMetafile, MakeEmf({curve, line, bitmap, curve})}};
    PasteInto();
    WriteFileBytes(home / "curves.emf", MakeEmf({curve}));
    // Holds a curve and nothing else, so it gives both a status line and the one message box
    // expected at the end.
    PlaceMetafileFile(board, home / "curves.emf", kCoordsPerMil, drawingState);
    PlaceSample("inkscape.wmf");  // three poly-polygons
    // Read completely, so it must add no status line: five pictures, four lines.
    PlaceSample("shapes.emf");
    clipboard = {{kMetafilePicture, SampleMetafile("inkscape.wmf")}};
    PasteInto();

    std::vector<std::string> lines;
    for (const MessageItem& item : panel.Items()) {
        lines.push_back(fmt::format("{} | {} | {}", item.Class, item.Source, item.MessageText));
    }
    EXPECT_THAT(lines, ElementsAre("Status | Clipboard | Not read from the picture: 2 curves, 1 bitmap",
                                   "Status | curves.emf | Not read from the picture: 1 curve",
                                   "Status | inkscape.wmf | Not read from the picture: 3 poly-polygons",
                                   "Status | Clipboard | Not read from the picture: 3 poly-polygons"));
    EXPECT_THAT(desktop.boxes, ElementsAre(MessageBox{BoxKind::kInformation, kNothingToPlace}));
}

namespace bg = boost::geometry;
using Spot = bg::model::d2::point_xy<double>;

/// A line that a metafile draws with a round pen, in its own units.
struct PenLine {
    bg::model::segment<Spot> centre;
    double width = 0.0;
};

/// What the records of a metafile say of its size, read without the code under test.
struct Drawing {
    double pixelsPerUnit = 0.0;  ///< Of the screen whose pixels its viewport counts.
    bool yUp = false;
    std::vector<PenLine> lines;  ///< Of its 16-bit polylines.
};

// Goes through the records once and in order. A polyline takes the width of the pen created last
// before it, whether or not that pen was selected, and the last window and viewport extents count,
// which is enough for the samples read here. A record without the fields used below would be read
// past its end.
Drawing ReadDrawing(ByteView emf) {
    Drawing drawing;
    CanvasPoint window;
    CanvasPoint viewport;
    int penWidth = 0;
    // Two signed 16-bit coordinates share a field, x in the low half and y in the high half. The
    // cast brings back the sign of x, and the shift keeps that of y: 0xFFFE0003 gives x = 3 and y
    // = -2.
    const auto point = [](std::int32_t field) { return Spot(static_cast<std::int16_t>(field), field >> 16); };
    for (const Emr& record : SplitEmf(emf)) {
        const std::vector<std::int32_t>& f = record.fields;
        switch (record.type) {
        case kEmrWindowExtent: window = {f[0], f[1]}; break;
        case kEmrViewportExtent: viewport = {f[0], f[1]}; break;
        case kEmrPen: penWidth = f[2]; break;
        case kEmrPolyline16:
            // Four fields of bounds come first, then the number of points in f[4], then the points
            // from f[5] on. The loop starts at 1 because n points make n - 1 lines: with two
            // points it runs once and joins f[5] to f[6].
            for (int i = 1; i < f[4]; ++i) {
                drawing.lines.push_back({{point(f[4 + i]), point(f[5 + i])}, static_cast<double>(penWidth)});
            }
            break;
        default: break;
        }
    }
    // The cast comes before the division, as whole numbers would turn 96 / 2540 into 0.
    drawing.pixelsPerUnit = std::abs(static_cast<double>(viewport.x) / window.x);
    // A negative window height turns the y axis upwards.
    drawing.yUp = window.y < 0;
    return drawing;
}

TEST_F(Paste, ADrawingThatLibreOfficeDrawSavedFromOurCopyComesBackOnTheLinesOfTheCopyAtItsScale) {
    // Eight tracks of examples/blinker.json as copied, and that copy opened in LibreOffice Draw and saved again,
    // where each line became a filled path of two half circles and two lines.
    const Drawing copy = ReadDrawing(SampleMetafile("blinker-tracks.emf"));
    const Bytes saved = SampleMetafile("blinker-tracks-libreoffice.emf");
    const Drawing back = ReadDrawing(saved);
    // These are assertions because the rest builds on them: the mapping below mirrors y, which is
    // right only while the copy has y up and the saved file y down.
    ASSERT_THAT(copy.lines, SizeIs(8));
    ASSERT_TRUE(copy.yUp);
    ASSERT_FALSE(back.yUp);
    // Both put their window on the same screen: the copy one pixel to a mil, the saved file 2540 units to 96
    // pixels, an inch, so that its unit is 0.01 mm.
    const double scale = copy.pixelsPerUnit / back.pixelsPerUnit;  // units of the saved file to a copy's
    EXPECT_NEAR(scale, 2540.0 / 96.0, 1e-9);

    PlaceSample("blinker-tracks-libreoffice.emf");
    EXPECT_EQ(CountOf<IPCB_Track>(board), 0) << "no open track from a filled outline";
    const auto regions = ObjectsOf<IPCB_Region>(board);
    ASSERT_THAT(regions, SizeIs(copy.lines.size()));

    // The saved file puts the drawing somewhere on its page: its bounds give where.
    bg::model::box<Spot> drawn = bg::make_inverse<bg::model::box<Spot>>();
    for (const PenLine& line : copy.lines) {
        for (const Spot end : {line.centre.first, line.centre.second}) {
            // A round pen reaches half its width past an end in each direction, so the two corners
            // of a square around the end give the same bounds as the circle: an end at (100, 50)
            // with a width of 10 covers 95 to 105 and 45 to 55.
            bg::expand(drawn, Spot(end.x() - line.width / 2, end.y() - line.width / 2));
            bg::expand(drawn, Spot(end.x() + line.width / 2, end.y() + line.width / 2));
        }
    }
    bg::model::box<Spot> pasted = bg::make_inverse<bg::model::box<Spot>>();
    for (const auto& region : regions) {
        for (const TCoordPoint corner : PointsOf(region->MainContour())) {
            bg::expand(pasted, Spot(CoordToMils(corner.X), CoordToMils(corner.Y)));
        }
    }
    // Mirrored, as the saved file has y down.
    const Spot offset(pasted.min_corner().x() - scale * drawn.min_corner().x(),
                      pasted.max_corner().y() + scale * drawn.min_corner().y());
    // Takes a point on the board back to the units of the copy, undoing shift, mirroring and
    // scale. If the drawing starts at y = 10, the scale is 2 and the pasted top is 100, offset.y
    // is 120, and the top maps to (120 - 100) / 2 = 10, the bottom of the copy.
    const auto inCopy = [&](Spot onBoard) {
        return Spot((onBoard.x() - offset.x()) / scale, (offset.y() - onBoard.y()) / scale);
    };
    // Gives the distance to the nearest outline, in units of the copy. An outline runs half a
    // width from its centre line, round the ends too: at a width of 10, a point 5.1 from the line
    // is 0.1 off, and so is one at 4.9.
    const auto offOutline = [&](Spot onBoard) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const PenLine& line : copy.lines) {
            nearest = std::min(nearest, std::abs(bg::distance(inCopy(onBoard), line.centre) - line.width / 2));
        }
        return nearest;
    };

    // Each corner and the middle of each edge lie on the outline of a line of the copy, within three units of the
    // saved file and the chords of its half circles; and together they cover what the copy's lines cover.
    const double tolerance = 3.0 / scale + 0.1;
    double area = 0.0;
    for (const auto& region : regions) {
        const Ring contour = PointsOf(region->MainContour());
        bg::model::ring<Spot> ring;
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const TCoordPoint a = contour[i];
            const TCoordPoint b = contour[(i + 1) % contour.size()];
            const Spot corner(CoordToMils(a.X), CoordToMils(a.Y));
            ring.push_back(corner);
            ASSERT_LE(offOutline(corner), tolerance) << bg::wkt(inCopy(corner));
            // Corners alone would miss an edge that cuts across a line from one side of its
            // outline to the other; its middle would lie well inside.
            const Spot middle(CoordToMils(a.X + b.X) / 2, CoordToMils(a.Y + b.Y) / 2);
            ASSERT_LE(offOutline(middle), tolerance) << bg::wkt(inCopy(middle));
        }
        // Boost's ring is closed by default and needs its first point again at the end. The sign
        // of its area follows the direction of the ring, hence the absolute value.
        ring.push_back(ring.front());
        area += std::abs(bg::area(ring));
    }
    double covered = 0.0;
    for (const PenLine& line : copy.lines) {
        covered += bg::length(line.centre) * line.width + std::numbers::pi * line.width * line.width / 4;
    }
    // Areas grow with the square of the scale. Half a percent leaves room for the chords that
    // replace the half circles.
    EXPECT_NEAR(area / (scale * scale), covered, 0.005 * covered);
}

/// Where the size of the first record after the header lies, in either format.
std::size_t FirstRecordSize(ByteView file) {
    constexpr std::size_t kWmfHeader = 18;
    constexpr std::size_t kPlaceableHeader = 22;
    if (file[0] == 1 && file[1] == 0 && file[2] == 0 && file[3] == 0) {  // the type of an enhanced header record
        // The enhanced header gives its own length in its second field, low byte first. The next
        // record starts there with its type, and its size follows four bytes on: a header of 108
        // bytes gives 112.
        return (file[4] | file[5] << 8) + 4;
    }
    // A WMF record starts with its size, so the end of the headers is already the place: 40 with
    // the placeable header, 18 without.
    return file[0] == 0xD7 ? kPlaceableHeader + kWmfHeader : kWmfHeader;
}

TEST_F(Paste, EveryDamagedSampleEndsInAnErrorTheInformationOrObjects) {
    // The fixed seed repeats the same numbers on each run, so a failing mutation can be found
    // again by its number.
    std::mt19937 random(21);
    const std::vector<std::string> names{"shapes.emf",   "shapes.wmf",      "inkscape.emf",
                                         "inkscape.wmf", "libreoffice.emf", "blinker-tracks-libreoffice.emf"};
    std::map<std::string, int> endings;
    for (int mutation = 0; mutation < 400; ++mutation) {
        Bytes file = SampleMetafile(names[mutation % names.size()]);
        const auto anywhere = [&] { return std::uniform_int_distribution<std::size_t>(0, file.size() - 1)(random); };
        // The sample changes with each mutation and the kind of damage after each six, so 30
        // mutations pair each sample with each kind: 0 to 5 change a byte, 6 to 11 write zeros,
        // and 30 starts again.
        switch (mutation / names.size() % 5) {
        case 0: file[anywhere()] = static_cast<std::uint8_t>(random()); break;
        case 1:
            file[anywhere()] = 0;
            file[anywhere()] = 0;
            break;
        // The new length is at most one less than the old, so the file does get shorter, down to
        // nothing at times.
        case 2: file.resize(anywhere()); break;
        // The remainder is taken before the shift, so this flips exactly one of the eight bits.
        case 3: file[anywhere()] ^= static_cast<std::uint8_t>(1u << random() % 8); break;
        default: file[FirstRecordSize(file)] = static_cast<std::uint8_t>(random() % 64); break;
        }
        WriteFileBytes(home / "mutated", file);
        desktop.boxes.Clear();
        // The board keeps what earlier mutations placed, so only growth counts. The drawing state
        // is reset instead, or a pen left by one damaged file would change how the next is drawn.
        const int before = CountOf(board);
        drawingState = {};
        PlaceMetafileFile(board, home / "mutated", kCoordsPerMil, drawingState);
        const bool placed = CountOf(board) > before;
        if (!placed) {
            ASSERT_THAT(desktop.boxes, SizeIs(1)) << "mutation " << mutation << " of " << names[mutation % 5];
            EXPECT_NE(desktop.boxes[0].kind, BoxKind::kPlain);
        }
        // The first 20 characters of a message are enough to tell the endings apart.
        ++endings[placed ? "placed" : desktop.boxes[0].text.substr(0, 20)];
    }
    // Guards the test itself: if nearly all mutations ended alike, it would no longer reach the
    // different paths.
    EXPECT_GT(endings.size(), 2u) << testing::PrintToString(endings);
}

TEST_F(Paste, GoesOnWhenTheEditorMakesNoObjectAndClosesItsBracketWhenItThrows) {
    clipboard = {{kEnhancedMetafile, SampleMetafile("shapes.emf")}};
    {
        // The first object is made, the next 20 come back empty and the last is made again, which
        // leaves 2 of the 22. The inner scope ends this fault before the next one is set.
        const Fault fault = Fault::YieldNothing("PCBObjectFactory", {.after = 1, .times = kSampleObjects - 2});
        PasteInto();
        EXPECT_EQ(CountOf(board), 2);
    }
    const Fault fault = Fault::Throw("AddPCBObject");
    EXPECT_THROW(PasteInto(), standin::EditorError);
    // The exception reaches the caller, and yet the bracket opened before it has been closed.
    EXPECT_EQ(server.BracketDepth(), 0);
}

TEST_F(Paste, OtherContentsOfTheClipboardOnlyGiveAMessage) {
    PasteInto();
    // 255 characters but 256 bytes in UTF-8. It brings up no box, as the three boxes expected for
    // four pastes show, so the limit counts characters and not bytes.
    desktop.clipboard.SetText(std::string(254, 'x') + "µ");
    PasteInto();
    desktop.clipboard.SetText(std::string(256, 'x'));
    PasteInto();
    clipboard[kBitmap] = {};
    PasteInto();

    EXPECT_THAT(desktop.boxes,
                ElementsAre(MessageBox{BoxKind::kError, "Quorvel does not recognise the data on the Clipboard"},
                            MessageBox{BoxKind::kInformation,
                                       "You can only place < 256 character text strings from the clipboard"},
                            MessageBox{BoxKind::kPlain, "Place Bitmap"}));
    EXPECT_EQ(CountOf(board), 0);
}

/// Copies all of the board and pastes it into an empty one with the same origin; the parameter is "HiRes".
class RoundTrip : public TransferTest, public testing::WithParamInterface<bool> {
protected:
    // Takes the filled board through copy and paste and returns the target. The resolution must be
    // set before the copy. Removing one format leaves the paste no choice but the other; by
    // default the enhanced metafile stays. The target gets the same origin because the expected
    // values are cut relative to it.
    std::shared_ptr<PcbBoard> Pasted(ClipboardFormat lost = kMetafilePicture) {
        settings.SetBooleanInRegistry(setting::kHiRes, GetParam());
        editor.OpenBoard(board)->SelectAll();
        Engine().GetSelectedObjects(CopyTarget::kClipboard);
        clipboard.erase(lost);

        const auto target = editor.OpenBoard(server.NewBoard(home / "Target.PcbDoc"));
        target->Edit().origin = kOrigin;
        Engine().PlaceObjectsFromClipboard(PasteTarget::kBoard);
        EXPECT_THAT(desktop.boxes, IsEmpty());
        return target;
    }

    // Integer division drops the part of a mil towards zero: 1.9 mils become 1 and -1.9 become -1.
    static TCoord Cut(TCoord length) { return length / kCoordsPerMil * kCoordsPerMil; }
    // The origin is taken off first, so points are cut towards the origin of the board and not
    // towards its coordinate zero.
    static TCoordPoint Cut(TCoord x, TCoord y) {
        return {Cut(x - kOrigin.X) + kOrigin.X, Cut(y - kOrigin.Y) + kOrigin.Y};
    }

    static void ExpectCut(const IPCB_Track& before, const IPCB_Track& after) {
        EXPECT_EQ((TCoordPoint{after.GetState_X1(), after.GetState_Y1()}),
                  Cut(before.GetState_X1(), before.GetState_Y1()));
        EXPECT_EQ((TCoordPoint{after.GetState_X2(), after.GetState_Y2()}),
                  Cut(before.GetState_X2(), before.GetState_Y2()));
        EXPECT_EQ(after.GetState_Width(), Cut(before.GetState_Width()));
    }

    // Centre, radius and width must match exactly, but the ends only within 3 mils, as they too
    // come back rounded. The last check keeps a full circle a circle and an open arc open.
    static void ExpectCut(const IPCB_Arc& before, const IPCB_Arc& after) {
        EXPECT_EQ((TCoordPoint{after.GetState_CenterX(), after.GetState_CenterY()}),
                  Cut(before.GetState_CenterX(), before.GetState_CenterY()));
        EXPECT_EQ(after.GetState_Radius(), Cut(before.GetState_Radius()));
        EXPECT_EQ(after.GetState_LineWidth(), Cut(before.GetState_LineWidth()));
        const CoordEnds was = ArcEndPoints(before);
        const CoordEnds is = ArcEndPoints(after);
        EXPECT_LE(IntegerDistance(was.start, is.start), Mils(3));
        EXPECT_LE(IntegerDistance(was.end, is.end), Mils(3));
        EXPECT_EQ(after.GetState_EndAngle() == kFullTurn, before.GetState_EndAngle() == kFullTurn);
    }

    static void ExpectCut(const IPCB_Pad& before, const IPCB_Pad& after) {
        EXPECT_EQ(ToCoordPoint(LocationOf(after)), Cut(before.GetState_XLocation(), before.GetState_YLocation()));
        // The radius is what comes back in whole mils, so the size is an even number of them: 59.9
        // mils give a radius of 29.95, cut to 29, and a size of 58.
        EXPECT_EQ(after.GetState_TopXSize(), 2 * Cut(before.GetState_TopXSize() / 2));
        EXPECT_EQ(after.GetState_TopYSize(), after.GetState_TopXSize());
    }

    // Pairs the objects by position, so a copy and paste must keep the order within each kind. The
    // overload of ExpectCut follows from the interface.
    template <typename Interface>
    void ExpectAllCut(const std::shared_ptr<PcbBoard>& target) {
        const auto before = ObjectsOf<Interface>(board);
        const auto after = ObjectsOf<Interface>(target);
        ASSERT_EQ(after.size(), before.size());
        // Stops at the first pair that differs, as hundreds more would say the same.
        for (std::size_t i = 0; i < before.size() && !HasFailure(); ++i) {
            ExpectCut(*before[i], *after[i]);
        }
    }
};

TEST_P(RoundTrip, TracksArcsCirclesAndRoundPadsComeBackInWholeMilsThroughEitherFormat) {
    std::mt19937 random(5);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const auto anywhere = [&] { return At(between(-900, 900), between(-900, 900)); };
    for (int i = 0; i < 300; ++i) {
        const TCoord width = Mils(between(0, 30));
        const TCoord diameter = Mils(between(0, 60));
        const double start = between(0, 360);
        AddTrack(board, eV6_TopLayer, anywhere(), anywhere(), width);
        AddPad(board, eV6_TopLayer, anywhere(), diameter, diameter);
        AddArc(board, eV6_TopLayer, anywhere(), diameter, 0, 360, width);
        // The remainder brings the end back below 360, so it may be smaller than the start: 300
        // and a sweep of 100 give 40. Sweeps near 0 or a full turn are left to a test of their
        // own.
        AddArc(board, eV6_BottomLayer, anywhere(), Mils(between(4, 200)), start,
               std::fmod(start + between(40, 320), 360));
    }
    for (const ClipboardFormat lost : {kMetafilePicture, kEnhancedMetafile}) {
        const auto target = Pasted(lost);
        ExpectAllCut<IPCB_Track>(target);
        ExpectAllCut<IPCB_Arc>(target);
        ExpectAllCut<IPCB_Pad>(target);
    }
}

TEST_P(RoundTrip, ATrackBeyond16BitCoordinatesComesBack) {
    // 40,000 lies beyond the 32,767 that a signed 16-bit coordinate can hold. Pasted leaves the
    // enhanced metafile here, whose coordinates have 32 bits.
    AddTrack(board, eV6_TopLayer, At(40'000, 0), At(40'100, 50));
    ExpectAllCut<IPCB_Track>(Pasted());
}

TEST_P(RoundTrip, EndsThatNearlyMeetNeverTurnAShortArcIntoALongOneOrBack) {
    // Each start gives a pair: an arc of 0.7 degrees and the 359.3 degrees that complete it. At a
    // radius of 30 mils their ends are less than 0.4 mils apart, so they may fall on the same
    // whole mil, where the ends alone no longer tell short from long.
    for (int start = 0; start < 359; ++start) {
        AddArc(board, eV6_TopLayer, At(0.6, -0.3), Mils(30), start, start + 0.7);
        AddArc(board, eV6_TopLayer, At(0.6, -0.3), Mils(30), start + 0.7, start);
    }
    const auto target = Pasted();

    const auto objects = ObjectsOf(target);
    ASSERT_THAT(objects, SizeIs(CountOf(board)));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const TCoordRect bounds = objects[i]->BoundingRectangle();
        // Only the long arcs, at the odd places, span more than the diameter of 60 mils.
        EXPECT_EQ(bounds.Right - bounds.Left > Mils(60), i % 2 == 1) << i;
    }
    // Some of the short arcs come back as tracks, which is why the loop looks at bounds and not at
    // arcs.
    EXPECT_GT(CountOf<IPCB_Track>(target), 0);
}

TEST_P(RoundTrip, AHoleComesBackAsASecondPad) {
    AddVia(board, At(5, 5), Mils(40), Mils(8));
    const auto pads = ObjectsOf<IPCB_Pad>(Pasted());
    ASSERT_THAT(pads, SizeIs(2));
    EXPECT_EQ(pads[0]->GetState_TopXSize(), Mils(40));
    EXPECT_EQ(pads[1]->GetState_TopXSize(), Mils(8));
}

// In square board units. The coordinates become doubles first, as their products would not fit in
// 32 bits. The contour must not be empty, since its first point is repeated to close the ring.
double AreaOf(const Ring& contour) {
    boost::geometry::model::ring<boost::geometry::model::d2::point_xy<double>> ring;
    for (const TCoordPoint point : contour) {
        ring.push_back({static_cast<double>(point.X), static_cast<double>(point.Y)});
    }
    ring.push_back(ring.front());
    return std::abs(boost::geometry::area(ring));
}

TEST_P(RoundTrip, APourTooLongForOneWmfRecordComesBackThroughItCoveringTheSameArea) {
    // The edge of a pour round many pads, as a real board has it: 100,000 points, three times what a record holds.
    constexpr int kPoints = 100'000;
    Ring edge;
    for (int i = 0; i < kPoints; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / kPoints;
        // Seven broad lobes and 997 small ripples. The radius stays between 6,570 and 11,430 mils,
        // so around a centre at 12,000 the coordinates run from about 570 to 23,430 and fit in 16
        // bits.
        const double radius = 9'000.0 * (1.0 + 0.25 * std::sin(7.0 * angle) + 0.02 * std::sin(997.0 * angle));
        edge.push_back(At(12'000.0 + radius * std::cos(angle), 12'000.0 + radius * std::sin(angle)));
    }
    // As a free region, and as the pour of a polygon, which the copy draws apart.
    for (const bool poured : {false, true}) {
        SCOPED_TRACE(poured ? "poured" : "free");
        board->RemoveAll();
        AddRegion(poured ? Container(AddPolygon(board, eV6_TopLayer, edge)) : Container(board), eV6_TopLayer, edge);

        const auto target = Pasted(kEnhancedMetafile);
        double area = 0.0;
        for (const auto& region : ObjectsOf<IPCB_Region>(target)) {
            area += AreaOf(PointsOf(region->MainContour()));
        }
        // One record cannot hold the edge, so the pour must come back in several pieces. Their
        // summed area would be off if pieces overlapped or left gaps.
        EXPECT_GT(CountOf<IPCB_Region>(target), 3);
        EXPECT_NEAR(area, AreaOf(edge), 0.001 * AreaOf(edge));
    }
}

// Runs each round trip with "HiRes" off and on.
INSTANTIATE_TEST_SUITE_P(Resolutions, RoundTrip, testing::Bool());

}  // namespace
}  // namespace quorvel::test
