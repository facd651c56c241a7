// Board objects: derived geometry, contours, text, components and models.
#include <gmock/gmock.h>

#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "standin/file/board_file.h"
#include "tests/support/boards.h"
#include "tests/support/files.h"

namespace quorvel::standin {
namespace {

using namespace test;

class StandinObjects : public testing::Test {
protected:
    PcbServer server;
    std::shared_ptr<PcbBoard> board = server.NewBoard();
    static constexpr TV7_Layer kTop = eV6_TopLayer;
};

TEST_F(StandinObjects, BoundsAllowForWidthBulgeAndRotation) {
    // At 45 degrees the rectangular pad reaches (1000 + 500) * 0.7071 = 1061. The others reach
    // less: the octagon's corner (1000, 250) gives 884, a rounded rectangle with radius 250 gives
    // 957, and the round pad gives 500 * 0.7071 + 500 = 854.
    const auto turnedPad = [&](TShape shape) {
        const auto pad = AddPad(board, kTop, {0, 0}, 2000, 1000, shape);
        pad->SetState_Rotation(45);
        return pad;
    };
    // Rotation turns the offset as well as the shape: (100, 0) becomes (0, 100) and 40 by 20
    // becomes 20 by 40, hence -10 to 10 and 80 to 120.
    const auto offsetPad = Add<PcbPad>(board, kTop, {.rotation = 90, .top = {eRectangular, 40, 20, {}, {100, 0}}});
    const auto polygon = AddPolygon(board, kTop, RectangleRing(0, 0, 50, 50));
    // This pour is 20 wide and would reach -10, but the polygon's bounds are those of its outline.
    AddTrack(polygon, kTop, {0, 0}, {50, 0}, 20);

    // The arc from 300 to 60 degrees passes through 0: its ends lie at x = 500 and y = 866 either
    // way, and half the width adds 10. From 180 to 540 is a full circle, while 90 to 90 is a
    // single point. The fill has swapped corners and turns about its centre (100, 50).
    const std::vector<std::pair<PrimitivePtr, TCoordRect>> cases = {
        {AddTrack(board, kTop, {100, 0}, {0, 50}, 20), {-10, -10, 110, 60}},
        {AddArc(board, kTop, {0, 0}, 1000, 300, 60, 20), {490, -876, 1010, 876}},
        {AddArc(board, kTop, {0, 0}, 1000, 180, 540, 0), {-1000, -1000, 1000, 1000}},
        {AddArc(board, kTop, {0, 0}, 1000, 90, 90, 0), {0, 1000, 0, 1000}},
        {AddFill(board, kTop, {200, 100, 0, 0}, 90), {50, -50, 150, 150}},
        {turnedPad(eRounded), {-854, -854, 854, 854}},
        {turnedPad(eRectangular), {-1061, -1061, 1061, 1061}},
        {turnedPad(eOctagonal), {-884, -884, 884, 884}},
        {turnedPad(eRoundedRectangular), {-957, -957, 957, 957}},
        {offsetPad, {-10, 80, 10, 120}},
        {AddVia(board, {5, 5}, 40, 20), {-15, -15, 25, 25}},
        {polygon, {0, 0, 50, 50}},
    };
    for (const auto& [object, expected] : cases) {
        EXPECT_EQ(object->BoundingRectangle(), expected) << object->GetState_DescriptorString();
    }
}

TEST_F(StandinObjects, AnAngleOfVeryManyTurnsIsReducedExactly) {
    // A double holds 1e20 exactly, and dividing it by 360 leaves 280. The negative value then
    // gives 360 - 280 = 80.
    EXPECT_EQ(NormalAngle(1e20), 280);
    EXPECT_EQ(NormalAngle(-1e20), 80);
    // Adding 360 to so small a negative number rounds to 360 itself, which still has to come out
    // as 0.
    EXPECT_EQ(NormalAngle(-1e-20), 0);
}

TEST_F(StandinObjects, ASquareHoleOrSlotIsAsWideAsItIsDrawn) {
    for (const THoleType type : {eSquareHole, eSlotHole}) {
        // The copper is 0 by 0, so the bounds come from the hole alone. Its width equals the hole
        // size of 40 until one is set, and a new width changes x only.
        const auto pad = AddPad(board, eV6_MultiLayer, {}, 0, 0, eRounded, 40);
        pad->SetState_HoleType(type);
        EXPECT_EQ(pad->GetState_HoleWidth(), 40);
        EXPECT_EQ(pad->BoundingRectangle(), (TCoordRect{-20, -20, 20, 20}));
        pad->SetState_HoleWidth(100);
        EXPECT_EQ(pad->BoundingRectangle(), (TCoordRect{-50, -20, 50, 20}));
    }
}

TEST_F(StandinObjects, APadsTopSizeIsThatOnTheTopLayerAlsoAfterChangingSides) {
    const auto component = AddComponent(board, "J1");
    const auto pad = AddPad(component, eV6_MultiLayer, {}, 60, 60);
    // The bottom gets a size of its own against 60 by 60 elsewhere. Changing sides swaps the two,
    // so the top size must come from this entry and the bottom keeps the 60.
    pad->Edit().apart[eV6_BottomLayer] = {eRectangular, 80, 90};
    component->SetState_V7Layer(eV6_BottomLayer);
    EXPECT_EQ(std::tuple(pad->GetState_TopShape(), pad->GetState_TopXSize()), std::tuple(eRectangular, 80));

    pad->SetState_TopYSize(70);
    EXPECT_EQ(pad->GetState_YSizeOnLayer(eV6_TopLayer), 70);
    EXPECT_EQ(pad->GetState_YSizeOnLayer(eV6_BottomLayer), 60);
}

TEST_F(StandinObjects, ContoursAreLiveAndTakeAClosingPoint) {
    const auto region = AddRegion(board, kTop, {});
    const ContourPtr main = region->MainContour();
    main->SetState_Count(3);
    // Index 3 of three points stands for point 0 again. The last round therefore writes 10 + 3 % 3
    // = 10 onto the first point, the value it already has.
    for (int i = 0; i <= 3; ++i) {
        main->SetState_PointX(i, 10 + i % 3);
    }
    region->GeometricPolygon()->AddContourIsHole(main, true);
    // The hole is a copy of the main contour's points, so this edit reaches the region's hole and
    // leaves the main contour as it was.
    region->HoleContour(0)->SetState_PointY(1, 7);

    EXPECT_EQ(region->Data().contour, (Ring{{10, 0}, {11, 0}, {12, 0}}));
    EXPECT_EQ(PointsOf(region->GeometricPolygon()->Contour(1)), (Ring{{10, 0}, {11, 7}, {12, 0}}));
    EXPECT_EQ(main->GetState_PointX(3), 10);
    EXPECT_THROW(main->SetState_PointX(4, 0), std::out_of_range);
    EXPECT_THROW(region->HoleContour(1), std::out_of_range);

    const auto polygon = AddPolygon(board, kTop, RectangleRing(1, 2, 3, 4));
    // Index 4 closes the four corners and refers to segment 0, so the count stays 4.
    polygon->SetState_Segments(4, {.vx = 1, .vy = 2});
    EXPECT_EQ(polygon->GetState_PointCount(), 4);
    EXPECT_EQ(polygon->GetState_Segments(4), polygon->GetState_Segments(0));
    EXPECT_THROW(polygon->GetState_Segments(5), std::out_of_range);
}

TEST_F(StandinObjects, StrokeTextFollowsSizeRotationAndMirror) {
    const auto text = AddText(board, kTop, {1000, 0}, "L", 210);
    // Strokes count from 1, and the second one of this L is its foot. Each call converts the text
    // anew and so follows later settings.
    const auto foot = [&] {
        const TStrokeRecord stroke = text->ConvertToStrokeArray()->GetState_StrokeRecord(2);
        return Ring{{stroke.X1, stroke.Y1}, {stroke.X2, stroke.Y2}};
    };
    text->SetState_Width(20);
    EXPECT_EQ(text->ConvertToStrokeArray()->GetState_Count(), 2);
    EXPECT_THROW(text->ConvertToStrokeArray()->GetState_StrokeRecord(0), std::out_of_range);
    EXPECT_EQ(text->TTTextOutlineGeometricPolygon(), nullptr);
    EXPECT_EQ(text->BoundingRectangle(), (TCoordRect{1030, -10, 1170, 220}));
    EXPECT_EQ(foot(), (Ring{{1040, 0}, {1160, 0}}));
    text->SetState_Mirror(true);
    text->SetState_Rotation(90);
    // Mirroring makes the foot's distances of 40 and 160 from the text's place negative, and the
    // quarter turn then puts them on y.
    EXPECT_EQ(foot(), (Ring{{1000, -40}, {1000, -160}}));

    text->SetState_FontID(3);
    text->SetState_Text("~\n\u4e2d");
    EXPECT_GT(text->ConvertToStrokeArray()->GetState_Count(), 10);
}

// The bounds of a stroke text, measured as the board does, are those of the strokes that it gives, each end grown by
// half the text's width: texts of random characters, sizes, widths, turns and places, in both fonts, mirrored or not.
TEST_F(StandinObjects, AStrokeTextReachesAsFarAsItsStrokesAndHalfItsWidth) {
    const std::vector<std::string> characters = {"A", "b", "g", "M",  "W",      "0",      "~",
                                                 "?", "R", " ", "\n", "\u00b5", "\u2126", "\u4e2d"};
    std::mt19937 random(40);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int i = 1 + static_cast<int>(random() % 12); i > 0; --i) {
            text += characters[random() % characters.size()];
        }
        const TCoordPoint place{static_cast<TCoord>(uniform(-1e9, 1e9)), static_cast<TCoord>(uniform(-1e9, 1e9))};
        const auto added = AddText(board, kTop, place, text, static_cast<TCoord>(uniform(10, Mils(300))));
        added->SetState_Width(static_cast<TCoord>(uniform(0, Mils(20))));
        added->SetState_Rotation(random() % 2 == 0 ? 90.0 * (random() % 4) : uniform(0, 360));
        added->SetState_Mirror(random() % 2 == 0);
        added->SetState_FontID(random() % 2 == 0 ? 1 : 3);

        // Kept as a double, since an odd width has a half unit: 5 gives 2.5, and rounding waits
        // until the bounds are complete.
        const double half = added->GetState_Width() / 2.0;
        const auto strokes = added->ConvertToStrokeArray();
        double low[2] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        double high[2] = {-low[0], -low[1]};
        for (int i = 1; i <= strokes->GetState_Count(); ++i) {
            const TStrokeRecord stroke = strokes->GetState_StrokeRecord(i);
            for (const auto& [x, y] : {std::pair{stroke.X1, stroke.Y1}, {stroke.X2, stroke.Y2}}) {
                low[0] = std::min(low[0], x - half);
                low[1] = std::min(low[1], y - half);
                high[0] = std::max(high[0], x + half);
                high[1] = std::max(high[1], y + half);
            }
        }
        // A text of blanks and line breaks may give no strokes; its bounds then shrink to its own
        // place and take no width.
        const TCoordRect expected =
            strokes->GetState_Count() == 0
                ? TCoordRect{place.X, place.Y, place.X, place.Y}
                : TCoordRect{RoundToCoord(low[0]), RoundToCoord(low[1]), RoundToCoord(high[0]), RoundToCoord(high[1])};
        EXPECT_EQ(added->BoundingRectangle(), expected) << round;
        board->Remove(added);
    }
}

TEST_F(StandinObjects, TrueTypeTextHasGlyphsInsideItsCell) {
    const auto text = Add<PcbText>(board, kTop, {.x = 500, .size = Mils(100), .text = "Og", .trueType = true});
    const GeometricPolygonPtr glyphs = text->TTTextOutlineGeometricPolygon();
    // O and g have an outer and an inner contour each. The checks by index below rely on this
    // count, so a wrong one ends the test.
    ASSERT_EQ(glyphs->GetState_Count(), 4);
    EXPECT_FALSE(glyphs->IsHole(0));
    EXPECT_TRUE(glyphs->IsHole(1));
    EXPECT_EQ(text->GetState_TTFTextHeight(), Mils(100));
    EXPECT_NEAR(text->GetState_TTFTextWidth(), Mils(120), Mils(10));
    EXPECT_EQ(text->BoundingRectangle(), (TCoordRect{500, 0, 500 + text->GetState_TTFTextWidth(), Mils(100)}));
}

TEST_F(StandinObjects, AComponentCarriesItsMembers) {
    const auto component = AddComponent(board, "U1", {1000, 1000});
    const auto arc = AddArc(component, eV6_TopOverlay, {1100, 1020}, 50, 0, 90);
    const auto body = AddBody(component, eV6_Mechanical1, {{1100, 1020}}, {.origin = {1010, 1020}});

    component->SetState_XLocation(2000);
    component->SetState_Rotation(90);
    // The move puts the arc's centre at (2100, 1020), which is (100, 20) from the component. A
    // quarter turn makes that (-20, 100), so the centre is (1980, 1100) and the start, now at 90
    // degrees, lies 50 above it.
    EXPECT_EQ(StartOf(arc->Data()), (TCoordPoint{1980, 1150}));
    EXPECT_EQ(body->Model()->GetOrigin(), (TCoordPoint{1980, 1010}));

    component->SetState_Layer(eV6_BottomLayer);
    EXPECT_EQ(component->GetState_Rotation(), 90);
    EXPECT_EQ(arc->GetState_Layer(), eV6_BottomOverlay);
    // The flip mirrors x about 2000 and puts the centre at (2020, 1100). The mirrored arc would
    // run clockwise, so its ends are exchanged: the start is the image of the old end (1930,
    // 1100).
    EXPECT_EQ(StartOf(arc->Data()), (TCoordPoint{2070, 1100}));
    EXPECT_EQ(EndOf(arc->Data()), (TCoordPoint{2020, 1150}));
    EXPECT_EQ(body->Data().contour, (Ring{{2020, 1100}}));
    EXPECT_TRUE(component->Name()->GetState_Mirror());
}

TEST_F(StandinObjects, TakingAComponentToItsOwnFrameAndBackChangesNothing) {
    const auto component = AddComponent(board, "U1", {12345, 67891}, eV6_BottomLayer, 33.3);
    std::uint32_t seed = 1;
    const auto point = [&] {
        seed = seed * 1664525 + 1013904223;
        return TCoordPoint{static_cast<TCoord>(seed >> 12), static_cast<TCoord>(seed % 99991)};
    };
    for (int i = 0; i < 20; ++i) {
        AddTrack(component, eV6_BottomLayer, point(), point());
        AddArc(component, eV6_BottomOverlay, point(), 500, 270.1, 360);
        AddFill(component, eV6_BottomPaste, {point().X, 3, point().X, 8}, 10.7);
        AddBody(component, eV6_Mechanical1, {point(), point()}, {.origin = point()});
        Add<PcbPad>(component, eV6_MultiLayer,
                    {.x = point().X, .apart = {{eV6_BottomLayer, {.offset = {3, 4}}}}, .holeRotation = 20});
    }
    const std::string before = BoardToText(*board);

    component->SetState_V7Layer(eV6_TopLayer);
    component->SetState_Rotation(0);
    // Without this check the comparisons below would also pass if neither setter did anything.
    EXPECT_NE(BoardToText(*board), before);
    component->SetState_V7Layer(eV6_BottomLayer);
    component->SetState_Rotation(33.3);
    EXPECT_EQ(BoardToText(*board), before);

    // The component's own place would still fit, but members more than 1000 units to its right
    // would not. The exception must leave everything where it was.
    EXPECT_THROW(component->SetState_XLocation(std::numeric_limits<TCoord>::max() - 1000), std::range_error);
    EXPECT_EQ(BoardToText(*board), before);
}

TEST_F(StandinObjects, AMoveThatTakesAFillsCornerOutOfRangeMovesNothing) {
    const auto component = AddComponent(board, "U1");
    AddFill(component, eV6_TopLayer, {0, 0, Mils(200000), 100});
    // The fill's right edge would go to 250000 mils, past the range, although its centre at 150000
    // would fit. Checking the centre alone is therefore not enough.
    EXPECT_THROW(component->SetState_XLocation(Mils(50000)), std::range_error);
    EXPECT_EQ(component->GetState_XLocation(), 0);
}

TEST_F(StandinObjects, ACylinderGivesItsBodyAContourAndHeights) {
    // The cylinder has radius 10 and height 100. Upright it covers 20 by 20 and, raised by 5, ends
    // at 105. Turned by 90 degrees about either axis it lies along y or x and is only 20 high.
    const std::vector<std::tuple<ModelPlacement, TCoordPoint, TCoord>> cases = {
        {{0, 0, 0, 5}, {20, 20}, 105}, {{90, 0, 0, 0}, {20, 100}, 20}, {{0, 90, 0, 0}, {100, 20}, 20}};
    for (const auto& [placement, corner, height] : cases) {
        const auto body = Add<PcbBody>(board, eV6_Mechanical1);
        const ModelPtr model = body->ModelFactory_CreateCylinder(10, 100, 0);
        model->SetState(placement);
        body->SetModel(model);
        EXPECT_EQ(body->BoundingRectangle(), (TCoordRect{0, 0, corner.X, corner.Y}));
        EXPECT_EQ(body->GetOverallHeight(), height);
    }
}

TEST_F(StandinObjects, AModelFileComesBackAsTheSameBytes) {
    const TempFolder folder;
    // A zero, 255 and a line break in the middle show up any handling of the bytes as plain text.
    const Bytes bytes = {0, 255, '\r', '\n', 7};
    const auto body = Add<PcbBody>(board, eV6_Mechanical1);
    WriteFileBytes(folder / "in.step", bytes);
    WriteFileBytes(folder / "empty.step", {});
    body->SetModel(body->ModelFactory_FromFilename(folder / "in.step", false));

    // The exported model comes from a board written to text and parsed again, so its bytes have
    // made that trip too.
    const ModelPtr model = ObjectsOf<PcbBody>(ParseBoard(server, BoardToText(*board))).at(0)->Model();
    ASSERT_TRUE(model->ExportToStep(folder / "out.step"));
    EXPECT_EQ(ReadFileBytes(folder / "out.step"), bytes);
    EXPECT_FALSE(model->ExportToStep(folder / "missing/out.step"));
    EXPECT_ANY_THROW(body->ModelFactory_FromFilename(folder / "empty.step", false));
    EXPECT_ANY_THROW(body->ModelFactory_FromFilename(folder / "missing.step", false));
}

}  // namespace
}  // namespace quorvel::standin
