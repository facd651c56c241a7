/*
 * Tests the copying of board objects as metafiles to the clipboard or to a file. The tests put
 * objects on the fixture's board, set their selection and the settings, run an engine command, and
 * read the resulting bytes back. SplitEmf gives the bare records where frames and mappings matter,
 * while Picture rebuilds the painted areas so that a test can ask for the colour at a point.
 * Messages, dialogs and the old clipboard contents are checked through the scripted desktop.
 */
#include <fmt/format.h>

#include "board/coordinates.h"
#include "geometry/vector_math.h"
#include "platform/metafile/reader.h"
#include "tests/transfer/transfer_fixture.h"
#include "transfer/copy/slot_outline.h"

namespace quorvel::test {
namespace {

using enum ClipboardFormat;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Key;
using testing::SizeIs;

// Stands for a point that no area covers, and for areas drawn before any brush was created.
constexpr TColor kUnpainted = -1;

/// By the alternate fill rule.
bool Encloses(const std::vector<CanvasPoint>& polygon, double x, double y) {
    bool inside = false;
    // Starting from the last point includes the closing edge; the polygon must have at least one
    // point.
    CanvasPoint a = polygon.back();
    for (const CanvasPoint b : polygon) {
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
        a = b;
    }
    return inside;
}

/// The lines, filled polygons and filled circles of a high-resolution copy.
class Picture {
public:
    // Replays the records in order and keeps the brush colour that is current when each area
    // comes. Selecting a tool is not followed, so the colours are right only while each brush is
    // used directly after it is created.
    explicit Picture(ByteView emf) {
        TColor colour = kUnpainted;
        ReadEmfRecords(emf, [&](const MetafileRecord& record) {
            if (const auto* created = std::get_if<CreateToolRecord>(&record)) {
                const auto* brush = std::get_if<Brush>(&created->tool);
                // Creating another tool, such as a pen, leaves the colour as it is.
                colour = brush != nullptr ? brush->colour : colour;
            } else if (const auto* polygon = std::get_if<PolygonRecord>(&record)) {
                polygons.push_back(polygon->points);
                // The function gets its own copy of the points, so it does not depend on the
                // record after this call.
                areas_.emplace_back(colour, std::bind_front(Encloses, polygon->points));
            } else if (const auto* ellipse = std::get_if<EllipseRecord>(&record)) {
                // Takes the ellipse as a circle as wide as its box. The right edge is inclusive,
                // so a box from -10 to 9 has radius 10 and its centre at 0. The centre lies below
                // the top, as y grows upward in a high-resolution copy.
                areas_.emplace_back(colour, [box = ellipse->box](double x, double y) {
                    const double radius = (box.right + 1 - box.left) / 2.0;
                    return std::hypot(x - box.left - radius, y - box.top + radius) < radius;
                });
            } else if (const auto* line = std::get_if<PolylineRecord>(&record)) {
                lines.push_back(line->points);
            }
        });
    }

    /// In mils from the origin.
    TColor ColourAt(double x, double y) const {
        TColor seen = kUnpainted;
        for (const auto& [colour, covers] : areas_) {
            // Later areas lie over earlier ones, so the last one that covers the point decides;
            // this is how a hole painted over copper is seen.
            seen = covers(x, y) ? colour : seen;
        }
        return seen;
    }

    std::vector<std::vector<CanvasPoint>> polygons;
    std::vector<std::vector<CanvasPoint>> lines;

private:
    std::vector<std::pair<TColor, std::function<bool(double, double)>>> areas_;
};

class Copy : public TransferTest {
protected:
    // Gives a reference into the clipboard, which the next copy writes again; a test that compares
    // two copies must keep the first by value.
    const Bytes& CopySelected() {
        Engine().GetSelectedObjects(CopyTarget::kClipboard);
        return clipboard.at(kEnhancedMetafile);
    }

    // Leaves everything selected, so a later CopySelected takes in these objects too.
    const Bytes& CopyAll() {
        board->SelectAll();
        return CopySelected();
    }

    TColor ColourOf(TV6_Layer layer) const { return board->GetState_LayerColor(layer); }
};

TEST_F(Copy, EachResolutionHasItsOwnFrameAndMapping) {
    // The ends are 2001 mil apart, but with the half mils cut off the expected width is 2000 in
    // both resolutions.
    AddTrack(board, eV6_TopLayer, At(-1.5, 30), At(1999.5, 1030), 0);

    const EmfHeader high = ReadEmfHeader(CopyAll());
    EXPECT_EQ(high.frame, (CanvasRect{0, 0, 53400, 26900}));
    EXPECT_EQ(high.creator, "Brenmoor");
    EXPECT_EQ(high.description, "Quorvel");
    // The window starts 10 mil outside the drawing: the top is at 1030 and the window's at 1040.
    // The height is negative because y grows upward on the board and downward in the picture.
    EXPECT_THAT(SplitEmf(CopyAll()), IsSupersetOf<Emr>({{kEmrMapMode, {8}},
                                                        {kEmrViewportExtent, {2000, 1000}},
                                                        {kEmrWindowOrigin, {-11, 1040}},
                                                        {kEmrWindowExtent, {2000, -1000}}}));

    settings.SetBooleanInRegistry(setting::kHiRes, false);
    const EmfHeader normal = ReadEmfHeader(CopyAll());
    EXPECT_EQ(normal.frame, (CanvasRect{0, 0, 5207, 2667}))
        << "205 by 105 pixels of 10 mil: 2050 by 1050 mil, true size";
    EXPECT_EQ(normal.description, "PCB Quorvel");
    // At ten mils a pixel the viewport is a tenth of the window, and the margin is 25 mil: 1030 +
    // 25 = 1055.
    EXPECT_THAT(SplitEmf(CopyAll()), IsSupersetOf<Emr>({{kEmrViewportExtent, {200, 100}},
                                                        {kEmrWindowOrigin, {-26, 1055}},
                                                        {kEmrWindowExtent, {2000, -1000}}}));
}

TEST_F(Copy, AnExtentMayTouchCoordinateZeroAndHaveNoHeight) {
    // With the origin at zero the tracks have true coordinates of 0, which must count as a
    // position and not as an extent that was never set.
    board->Edit().origin = {};
    AddTrack(board, eV6_TopLayer, {0, 0}, {Mils(100), 0}, 0);
    AddTrack(board, eV6_TopLayer, {Mils(200), 0}, {Mils(300), 0}, 0);
    // The tracks have no width and lie on one level, so the height would be 0; it is raised to one
    // pixel, which is 1 mil here and 10 mil in the normal resolution below.
    EXPECT_THAT(SplitEmf(CopyAll()), Contains(Emr{kEmrViewportExtent, {300, 1}}));

    settings.SetBooleanInRegistry(setting::kHiRes, false);
    EXPECT_THAT(SplitEmf(CopyAll()),
                IsSupersetOf<Emr>({{kEmrViewportExtent, {30, 1}}, {kEmrWindowExtent, {300, -10}}}));
}

// Each track has a height of its own, so the lines that come out tell which tracks were drawn.
// Those at 1 and 5 remain: 2 is not selected, 3 is a keepout, 4 belongs to a polygon, and 900 is
// on a hidden layer.
TEST_F(Copy, DrawsOnlyWhatIsSelectedAndShown) {
    const auto track = [&](const Container& owner, TV6_Layer layer, int y, bool selected) {
        const auto added = AddTrack(owner, layer, At(0, y), At(10, y), 0);
        added->SetState_Selected(selected);
        return added;
    };
    track(board, eV6_TopLayer, 1, true);
    track(board, eV6_TopLayer, 2, false);
    track(board, eV6_TopLayer, 3, true)->SetState_IsKeepout(true);
    track(AddPolygon(board, eV6_TopLayer, Square(0, 0, 9)), eV6_TopLayer, 4, true);
    track(board, eV6_BottomLayer, 900, true);
    board->SetState_LayerIsDisplayed(eV6_BottomLayer, false);
    const auto component = AddComponent(board, "R1", At(0, 5));
    // Not selected itself; it is drawn because its component is.
    track(component, eV6_TopLayer, 5, false);
    component->SetState_NameOn(false);
    component->SetState_Selected(true);

    const Bytes emf = CopySelected();
    EXPECT_THAT(Picture(emf).lines, ElementsAre(ElementsAre(CanvasPoint{0, 1}, CanvasPoint{10, 1}),
                                                ElementsAre(CanvasPoint{0, 5}, CanvasPoint{10, 5})));
    // The height reaches from the track at 1 to the hidden one at 900, which makes 899.
    EXPECT_THAT(SplitEmf(emf), Contains(Emr{kEmrViewportExtent, {10, 899}})) << "the hidden track counts";

    component->SetState_NameOn(true);
    // The strokes of the name come on top of the two tracks.
    EXPECT_GT(Picture(CopySelected()).lines.size(), 2U);
}

TEST_F(Copy, ATextThatPassesTheCoordinateRangeIsNamedAndTheOthersAreCopiedAsWithoutIt) {
    AddTrack(board, eV6_TopLayer, At(0, 0), At(200, 100), Mils(10));
    AddText(board, eV6_TopOverlay, At(5, 5), "Rev B");
    // Kept by value, since the copy below replaces the clipboard's bytes.
    const Bytes without = CopyAll();
    // At 60 mil, 3500 W reach about 240,000 mil, beyond the 214,748 mil that a coordinate holds.
    AddText(board, eV6_TopOverlay, At(10, 20), std::string(3500, 'W'));
    // Equal bytes show that the long text changes neither the drawing nor the frame.
    EXPECT_EQ(CopyAll(), without);
    Engine().GetSelectedObjectsExt(CopyTarget::kClipboard);

    std::vector<std::string> lines;
    for (const MessageItem& item : panel.Items()) {
        lines.push_back(fmt::format("{} | {} | {}", item.Class, item.Source, item.MessageText));
    }
    const std::string named =
        "Status | Copy | Not copied: the text \"WWWWWWWWWWWWWWWWWWWW…\" at 10, 20 mil from the "
        "origin on Top Overlay reaches beyond the board's coordinate range";
    // Once for the copy after the text was added and once for the second command; the first copy
    // reported nothing.
    EXPECT_THAT(lines, ElementsAre(named, named));
    EXPECT_THAT(desktop.boxes, IsEmpty());
}

TEST_F(Copy, PadsHaveTheirShapesAndHoles) {
    // Pads are 100 by 60 mil and stand 200 mil apart, so no probe can meet a neighbour. The
    // reference lets each line change what sets its pad apart.
    const auto pad = [&](int x, TShape shape, int hole = 0) -> standin::PadData& {
        return AddPad(board, eV6_TopLayer, At(x, 0), Mils(100), Mils(60), shape, Mils(hole))->Edit();
    };
    pad(0, eRounded, 20);
    pad(200, eRectangular).rotation = 90;
    pad(400, eOctagonal);
    pad(600, eRoundedRectangular).top.cornerRadius = Mils(20);
    pad(800, eRoundedRectangular).top.cornerRadius = Mils(30);
    pad(1000, eRoundedRectangular).top.cornerRadius = 0;
    // A radius below one mil must still give a filled pad with square corners, which the last two
    // probes check.
    pad(-200, eRoundedRectangular).top.cornerRadius = Mils(0.3);
    standin::PadData& slot = pad(1200, eRectangular, 20);
    slot.holeType = eSlotHole;
    slot.holeWidth = Mils(50);
    slot.holeRotation = 90;
    standin::PadData& square = pad(1400, eRectangular, 40);
    square.holeType = eSquareHole;
    square.holeRotation = 45;

    const TColor copper = ColourOf(eV6_TopLayer);
    const TColor hole = ColourOf(eV6_PadHoleLayer);
    // Were the two colours the same, the probes could not tell a hole from the copper around it.
    ASSERT_NE(copper, hole);
    // The points lie just inside or outside an edge that tells the shapes apart. At (642, 22) the
    // corner's centre (630, 10) is 17 mil away, within the radius of 20, but at (647, 27) it is 24
    // mil away. The square hole of 40 mil, turned by 45 degrees, reaches 28 mil along the axis:
    // 1425 is in it, while (1418, 18), which an unturned hole would cover, is copper.
    const std::vector<std::tuple<double, double, TColor>> probes{
        {0, 8, hole},      {48, 0, copper},       {45, 25, kUnpainted}, {228, 48, copper},     {240, 0, kUnpainted},
        {448, 10, copper}, {448, 28, kUnpainted}, {642, 22, copper},    {647, 27, kUnpainted}, {848, 0, copper},
        {815, 28, copper}, {845, 25, kUnpainted}, {1049, 29, copper},   {1200, 23, hole},      {1215, 0, copper},
        {1425, 0, hole},   {1418, 18, copper},    {-151, 29, copper},   {-249, -29, copper}};
    const Picture picture(CopyAll());
    for (const auto& [x, y, colour] : probes) {
        EXPECT_EQ(picture.ColourAt(x, y), colour) << x << ", " << y;
    }
}

TEST_F(Copy, ASlotHasItsCapsAtItsEndsAndTurnsWithThePadAndPerhapsItsHole) {
    using Points = std::array<Point, 6>;
    // A slot of 80 by 40 mil has caps of radius 20 about centres 20 mil from the middle. The third
    // and sixth points are those centres, the others the ends of the straight sides.
    const Points alongX{Point{-20, 20}, {20, 20}, {20, 0}, {20, -20}, {-20, -20}, {-20, 0}};
    const Points alongY{Point{20, 20}, {20, -20}, {0, -20}, {-20, -20}, {-20, 20}, {0, 20}};
    // The points of alongX, each turned by 90 degrees counter-clockwise and in the same order.
    const Points turned{Point{-20, -20}, {-20, 20}, {0, 20}, {20, 20}, {20, -20}, {0, -20}};
    struct Case {
        double width, size, rotation, holeRotation;
        bool addHoleRotation;
        Points expected;
    };
    // The hole's own rotation counts only with the flag: 90 without it leaves the slot along x,
    // while 30 for the pad and 60 for the hole add up to 90.
    const Case cases[] = {
        {80, 40, 0, 0, false, alongX},  {40, 80, 0, 0, false, alongY}, {80, 40, 90, 0, false, turned},
        {80, 40, 0, 90, false, alongX}, {80, 40, 0, 90, true, turned}, {80, 40, 30, 60, true, turned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " by " << c.size << " turned " << c.rotation << " and "
                                        << c.holeRotation << (c.addHoleRotation ? " added" : ""));
        const auto pad = AddPad(board, eV6_MultiLayer, At(300, 100), Mils(120), Mils(120), eRounded, Mils(c.size));
        pad->Edit().rotation = c.rotation;
        pad->Edit().holeRotation = c.holeRotation;
        const Point location = ToPoint(At(300, 100));
        const SlotPoints points = ComputeSlotPoints(*pad, c.addHoleRotation, Mils(c.width), Mils(c.size));
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The expected points are in mils about the pad, so they are scaled to coordinates and
            // moved to its place.
            EXPECT_LT(PointDistance(points[i], location + c.expected[i] * kCoordsPerMil), 1e-6) << "P" << i + 1;
        }

        TBoardOutlineObjectList outline;
        BuildSlotOutline(*pad, c.addHoleRotation, Mils(c.width), Mils(c.size), outline);
        ASSERT_EQ(outline.Count(), 4);
        for (int i = 0; i < 4; ++i) {
            const TOutlineObject& element = outline[i];
            EXPECT_EQ(element.Element, i % 2 == 0 ? etArc : etLine);
            // The remainder joins the last element to the first, so the outline must be closed.
            EXPECT_LT(PointDistance(element.End(), outline[(i + 1) % 4].Start()), 1e-6) << "element " << i;
            if (element.Element == etArc) {
                EXPECT_DOUBLE_EQ(element.Rad, Mils(20));
                // A quarter turn from its start is the middle of a half-circle cap. Bulging
                // outward it lies 20 + 20 = 40 mil from the pad's centre; bulging inward it would
                // lie on that centre.
                const Point middle = PolarPoint(element.Centre(), element.Rad, element.StartAngle + kQuarterTurn);
                EXPECT_NEAR(PointDistance(middle, location), Mils(40), 1e-6) << "a cap bulges outward";
            }
        }
    }
}

TEST_F(Copy, HolesAreDrawnOnlyWhileTheirLayerIsShown) {
    AddVia(board, At(0, 0));
    AddPad(board, eV6_MultiLayer, At(100, 0), Mils(40), Mils(40), eRounded, Mils(20));
    EXPECT_EQ(Picture(CopyAll()).ColourAt(0, 0), ColourOf(eV6_ViaHoleLayer));

    // Hiding the hole layers must uncover the copper that was painted beneath the holes, not leave
    // gaps.
    board->SetState_LayerIsDisplayed(eV6_ViaHoleLayer, false);
    board->SetState_LayerIsDisplayed(eV6_PadHoleLayer, false);
    const Picture picture(CopyAll());
    EXPECT_EQ(picture.ColourAt(0, 0), ColourOf(eV6_MultiLayer));
    EXPECT_EQ(picture.ColourAt(100, 0), ColourOf(eV6_MultiLayer));
}

TEST_F(Copy, RegionsAndTheBoardShapeAreFilledEverywhereButInTheirHoles) {
    const std::vector<Ring> holes{Square(20, 20, 20), Square(60, 20, 20), Square(60, 60, 20)};
    const auto expectShape = [&](const Picture& picture, TColor colour) {
        // One polygon for the shape and its holes together: the holes are left out of the filling
        // and not painted over.
        EXPECT_THAT(picture.polygons, SizeIs(1));
        // The odd starting values keep every probe off the edges, which lie at multiples of 20,
        // where the side would be a matter of rounding.
        for (double x = -4.7; x < 110; x += 5) {
            for (double y = -4.4; y < 110; y += 5) {
                const auto within = [&](double left, double bottom, double side) {
                    return x > left && x < left + side && y > bottom && y < bottom + side;
                };
                const bool filled =
                    within(0, 0, 100) && !within(20, 20, 20) && !within(60, 20, 20) && !within(60, 60, 20);
                ASSERT_EQ(picture.ColourAt(x, y), filled ? colour : kUnpainted) << x << ", " << y;
            }
        }
    };

    const auto region = AddRegion(board, eV6_TopLayer, Square(0, 0, 100), holes);
    expectShape(Picture(CopyAll()), ColourOf(eV6_TopLayer));

    // Without the region, the colour can come only from the board shape.
    board->Remove(region);
    SetOutline(board, Square(0, 0, 100));
    for (const Ring& hole : holes) {
        AddBoardCutout(board, hole);
    }
    // Something must be selected for a copy to be made. Picture keeps a track among the lines, so
    // it does not disturb the colours.
    AddTrack(board, eV6_TopLayer, At(0, 0), At(100, 100))->SetState_Selected(true);
    settings.SetBooleanInRegistry(setting::kIncludeBoardShape, true);
    expectShape(Picture(CopySelected()), server.Options().boardAreaColour);
}

TEST_F(Copy, TheBoardShapeBehindTheSelectionLiesWhollyInTheFrame) {
    // The outline is 400 mil square and reaches beyond the track on all sides, so a window that
    // fits only the selection would cut it off.
    SetOutline(board, {At(-50, -30), At(350, -30), At(350, 370), At(-50, 370)});
    AddTrack(board, eV6_TopLayer, At(0, 0), At(100, 100))->SetState_Selected(true);
    const struct {
        bool hiRes;
        bool boardShape;
        std::vector<std::int32_t> windowOrigin;
        std::vector<std::int32_t> windowExtent;
    } cases[] = {
        {true, true, {-60, 380}, {400, -400}},
        {false, true, {-75, 395}, {400, -400}},
        {true, false, {-15, 115}, {110, -110}},  // the track and its width
    };
    for (const auto& [hiRes, boardShape, windowOrigin, windowExtent] : cases) {
        SCOPED_TRACE(fmt::format("HiRes {}, board shape {}", hiRes, boardShape));
        settings.SetBooleanInRegistry(setting::kHiRes, hiRes);
        settings.SetBooleanInRegistry(setting::kIncludeBoardShape, boardShape);
        const std::vector<Emr> records = SplitEmf(CopySelected());
        EXPECT_THAT(records, IsSupersetOf<Emr>({{kEmrWindowOrigin, windowOrigin}, {kEmrWindowExtent, windowExtent}}));

        // The bounds are in pixels of the reference device, the frame in hundredths of a millimetre.
        const std::vector<std::int32_t>& header = records.front().fields;
        const auto inFrame = [&](int bound, int frame, int axis) {
            // Multiplied out, so that no division rounds, and in 64 bits, as the products may pass
            // 32. Fields 16 and 17 are the device's size in pixels, 18 and 19 in millimetres. For
            // the header that MakeEmf writes, 99 * 100 * 100 = 990,000 is within 2500 * 400 =
            // 1,000,000.
            return std::int64_t{bound} * header[18 + axis] * 100 <= std::int64_t{frame} * header[16 + axis];
        };
        EXPECT_GE(header[0], header[4]);
        EXPECT_GE(header[1], header[5]);
        EXPECT_TRUE(inFrame(header[2], header[6], 0)) << header[2] << " pixels, frame " << header[6];
        EXPECT_TRUE(inFrame(header[3], header[7], 1)) << header[3] << " pixels, frame " << header[7];
    }
}

TEST_F(Copy, AnOutlineMayHaveAnyLengthAndBothFormatsHoldIt) {
    // The outline has 40,003 points, more than a signed 16-bit count can hold. The teeth keep
    // neighbouring points off a straight line, so none could be dropped without changing the
    // shape.
    Ring saw{At(40'000, -50), At(0, -50)};
    for (int x = 0; x <= 40'000; ++x) {
        saw.push_back(At(x, x % 2));
    }
    AddRegion(board, eV6_TopLayer, saw);

    EXPECT_THAT(Picture(CopyAll()).polygons, ElementsAre(SizeIs(saw.size())));
    EXPECT_THAT(desktop.boxes, IsEmpty());
    EXPECT_TRUE(clipboard.contains(kMetafilePicture));
}

TEST_F(Copy, ThePourOfASelectedPolygonHasItsHolesInTheBackgroundColour) {
    const auto polygon = AddPolygon(board, eV6_TopLayer, Square(0, 0, 100));
    AddRegion(polygon, eV6_TopLayer, Square(0, 0, 100), {Square(40, 40, 20)});
    // A poured polygon that is not selected, to show that its region stays out of the copy.
    AddRegion(AddPolygon(board, eV6_TopLayer, Square(200, 0, 100)), eV6_TopLayer, Square(200, 0, 100));
    polygon->SetState_Selected(true);

    const Picture picture(CopySelected());
    EXPECT_EQ(picture.ColourAt(10, 10), ColourOf(eV6_TopLayer));
    // The hole is painted over the pour, so it has a colour of its own instead of staying
    // unpainted.
    EXPECT_EQ(picture.ColourAt(50, 50), server.Options().sheetAreaColour);
    EXPECT_EQ(picture.ColourAt(250, 50), kUnpainted);

    settings.SetBooleanInRegistry(setting::kIncludeBoardShape, true);
    // With the board shape behind it, the hole takes the board's colour in place of the sheet's.
    EXPECT_EQ(Picture(CopySelected()).ColourAt(50, 50), server.Options().boardAreaColour);

    Engine().GetSelectedObjectsFromPcbLibrary(CopyTarget::kClipboard);
    // The command for libraries copies no pour, though the polygon is still selected.
    EXPECT_THAT(Picture(clipboard.at(kEnhancedMetafile)).polygons, IsEmpty());
}

TEST_F(Copy, WithNothingSelectedOnlyTheBoardCommandsSaySo) {
    // Present but not selected, so the board is not empty and only the selection is.
    AddTrack(board, eV6_TopLayer, At(0, 0), At(10, 10));
    desktop.clipboard.SetText("kept");

    // Run first and checked at once, as the boxes of the later commands would hide one from here.
    Engine().GetSelectedObjectsFromPcbLibrary(CopyTarget::kClipboard);
    EXPECT_THAT(desktop.boxes, IsEmpty());
    Engine().GetSelectedObjects(CopyTarget::kEmfFile);
    Engine().GetSelectedObjectsExt(CopyTarget::kClipboard);
    // No current board gives the same message as an empty selection.
    server.SetCurrentBoard(nullptr);
    Engine().GetSelectedObjects(CopyTarget::kClipboard);

    const MessageBox box{BoxKind::kInformation, "No Objects Selected"};
    // One box each for the file, the extended command and the copy without a board.
    EXPECT_THAT(desktop.boxes, ElementsAre(box, box, box));
    // The selection is checked before a file is asked for.
    EXPECT_THAT(desktop.fileDialogs, IsEmpty());
    EXPECT_EQ(desktop.clipboard.GetText(), "kept");
}

TEST_F(Copy, ReplacesTheClipboardWithBothFormatsOrKeepsItWithTheReason) {
    AddTrack(board, eV6_TopLayer, At(0, 0), At(10, 10))->SetState_Selected(true);
    desktop.clipboard.SetText("old");
    Engine().GetSelectedObjectsExt(CopyTarget::kClipboard);
    // The extended command put no picture on the clipboard, so the old text is still its one
    // format.
    EXPECT_THAT(clipboard, ElementsAre(Key(kText)));

    // Without a registry the engine reports an error, the first of the two expected below, but
    // makes the copy all the same.
    TGetQuorvelData(nullptr, drawingState).GetSelectedObjects(CopyTarget::kClipboard);
    EXPECT_THAT(clipboard, ElementsAre(Key(kMetafilePicture), Key(kEnhancedMetafile)));

    desktop.clipboard.SetText("old");
    // Replace asks for a fault before it assigns anything, so the old text must survive whole,
    // with neither picture format beside it.
    const Fault fault = Fault::Throw("Replace", {.after = 1});
    Engine().GetSelectedObjects(CopyTarget::kClipboard);
    EXPECT_THAT(desktop.Errors(), ElementsAre("Reg not assigned in GetDataForQuorvel",
                                              HasSubstr("The picture was not put on the clipboard, which holds what "
                                                        "it held: ")));
    EXPECT_EQ(desktop.clipboard.GetText(), "old");
}

TEST_F(Copy, AFileIsWrittenOnlyWhenOneIsChosenAndAFailureIsShown) {
    AddTrack(board, eV6_TopLayer, At(0, 0), At(10, 10))->SetState_Selected(true);

    // No file is scripted yet, so the dialog counts as cancelled; it must have proposed a name but
    // nothing may be written.
    Engine().GetSelectedObjects(CopyTarget::kEmfFile);
    EXPECT_EQ(desktop.fileDialogs.Last().fileName, home / "Test.emf");
    EXPECT_FALSE(FileExists(home / "Test.emf"));

    // Given without an extension, to show that the file is written under the completed name.
    desktop.files = {home / "picture"};
    Engine().GetSelectedObjects(CopyTarget::kEmfFile);
    EXPECT_THAT(Picture(ReadFileBytes(home / "picture.emf")).lines, SizeIs(1));
    EXPECT_THAT(desktop.boxes, IsEmpty());
    // A copy to a file leaves the clipboard alone.
    EXPECT_THAT(clipboard, IsEmpty());

    // The folder does not exist, so the file cannot be opened, and the message must name the path.
    desktop.files = {home / "missing/picture.emf"};
    Engine().GetSelectedObjects(CopyTarget::kEmfFile);
    EXPECT_THAT(desktop.Errors(), ElementsAre(HasSubstr("missing/picture.emf")));
}

}  // namespace
}  // namespace quorvel::test
