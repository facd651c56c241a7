/*
 * Turns board primitives (tracks, arcs, fills, vias, pads, texts, regions) into outline elements
 * and checks what was written. A test puts a primitive on the fixture's board, passes it on with a
 * list or a set of lists, and reads back the elements, the returned index or flag and the list's
 * own attributes. The functions append, so one list often goes through several calls and its
 * indices run on. A parameterised fixture repeats three pad tests over six shapes.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "board/capture/contours.h"
#include "board/capture/pads.h"
#include "board/capture/primitives.h"
#include "geometry/arcs/stroking.h"
#include "geometry/list/list_measures.h"
#include "tests/support/boards.h"
#include "tests/support/editor.h"
#include "tests/support/near.h"

namespace quorvel::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

constexpr TColor kLayerColour = 0x123456;
constexpr double kPi = std::numbers::pi;

auto IsAt(double x, double y) {
    return NearPoint({x, y}, 1e-3);
}

// The top layer gets a known colour and name, so values read from the board can be told from the
// defaults, colour 0 and an empty layer name.
struct BoardCapture : EditorTest {
    BoardCapture() {
        board->Edit().EditLayer(eV6_TopLayer).colour = kLayerColour;
        board->Edit().EditLayer(eV6_TopLayer).name = "Signals";
    }

    TBoardOutlineObjectList list;
    TShapeList shapes;
};

TEST_F(BoardCapture, TracksArcsAndCircles) {
    // A sweep from 0 to 360 becomes a circle whose start and end are the corners of its bounding
    // square: centre (10, 20) and radius 100 give (-90, -80) and (110, 120). The quarter arc keeps
    // its real end points, (10, 120) and (-90, 20).
    const auto circle = AddArc(board, eV6_TopLayer, {10, 20}, 100, 0, 360, 6);
    const auto arc = AddArc(board, eV6_TopLayer, {10, 20}, 100, 90, 180, 7);
    circle->EditCommon().teardrop = arc->EditCommon().teardrop = true;

    EXPECT_EQ(AddArcToOutlineList(*circle, list), 0);
    // Both primitives are marked as teardrops, yet the circle leaves the list's flag clear and the
    // arc sets it. The plain track added next does not clear it again.
    EXPECT_FALSE(list.fIsVudedoTearDropElement);
    EXPECT_EQ(AddArcToOutlineList(*arc, list), 1);
    EXPECT_EQ(AddTrackToOutlineList(*AddTrack(board, eV6_TopLayer, {1, 2}, {3, 4}, 5), list), 2);
    EXPECT_TRUE(list.fIsVudedoTearDropElement);

    const auto summary = [&](int i) {
        const TOutlineObject& e = list[i];
        return std::tuple(e.Element, e.Start(), e.End(), e.WidthOrHeight, e.Comment, e.LayerName);
    };
    EXPECT_THAT(summary(0), FieldsAre(etCircle, IsAt(-90, -80), IsAt(110, 120), 6, "Circle", ""));
    EXPECT_THAT(summary(1), FieldsAre(etArc, IsAt(10, 120), IsAt(-90, 20), 7, "Arc", "Signals"));
    EXPECT_THAT(summary(2), FieldsAre(etLine, IsAt(1, 2), IsAt(3, 4), 5, "Track", ""));
    EXPECT_THAT(list, Each(Field(&TOutlineObject::Colour, kLayerColour)));
}

TEST_F(BoardCapture, AFillColoursOnlyTheLastElement) {
    const auto fill = AddFill(board, eV6_TopLayer, {0, 0, 40, 20}, 0);
    GetFillLayerColour(*fill, list);
    EXPECT_THAT(list, IsEmpty());

    list.AddLine({}, {1, 1});
    list.AddLine({1, 1}, {2, 2});
    GetFillLayerColour(*fill, list);
    EXPECT_EQ(list.First().Colour, 0);
    EXPECT_EQ(list.Last().Colour, kLayerColour);

    // The colour is copied when the call is made: the line coloured earlier keeps the old value
    // after the layer changes.
    board->Edit().EditLayer(eV6_TopLayer).colour = 0x654321;
    AddFillToOutlineList(*fill, true, list);
    EXPECT_EQ(list[1].Colour, kLayerColour);
    EXPECT_EQ(list.Last().Colour, 0x654321);
}

TEST_F(BoardCapture, AViaOnlyWhereItHasCopper) {
    // The via spans the top layer to the first middle layer, so the bottom layer yields kNotFound
    // and an untouched list. Half of the odd diameter stays a fraction: 10 - 2500.5 = -2490.5.
    const auto via = AddVia(board, {10, 20}, 5001, 2000, eV6_TopLayer, eV6_MidLayer1);

    EXPECT_EQ(AddViaToOutlineList(*via, eV6_BottomLayer, list), kNotFound);
    EXPECT_EQ(list, TBoardOutlineObjectList());
    EXPECT_EQ(AddViaToOutlineList(*via, eV6_TopLayer, list), 0);
    EXPECT_THAT(list[0].Start(), IsAt(-2490.5, -2480.5));
    EXPECT_EQ(list[0].Colour, board->GetState_LayerColor(eV6_MultiLayer));
    EXPECT_EQ(list.fAttributeName, "via");
}

TEST_F(BoardCapture, AFillAsTurnedLinesOrAsARectangle) {
    const auto fill = AddFill(board, eV6_TopLayer, {0, 0, 40, 20}, 90);

    EXPECT_EQ(AddFillToOutlineList(*fill, false, list), 3);
    EXPECT_EQ(list.fAttributeName, "Fill as Lines");
    // The corner (0, 0) lies at (-20, -10) from the centre (20, 10). A quarter turn makes that
    // (10, -20), hence (30, -10). The rectangle form below keeps the unturned corners and puts the
    // angle in StartAngle.
    EXPECT_THAT(list[0].Start(), IsAt(30, -10));
    EXPECT_NEAR(SignedArea(list), 800, 1e-6);

    EXPECT_EQ(AddFillToOutlineList(*fill, true, list), 4);
    EXPECT_EQ(list.fAttributeName, "Fill as Rectangle");
    EXPECT_THAT(std::tuple(list[4].Element, list[4].End(), list[4].Centre(), list[4].StartAngle),
                FieldsAre(etRectangle, IsAt(40, 20), IsAt(20, 10), 90));
    EXPECT_THAT(list, Each(Field(&TOutlineObject::Colour, kLayerColour)));
}

TEST_F(BoardCapture, StrokesAreAddedWithoutRecolouringTheList) {
    const auto text = AddText(board, eV6_TopLayer, {}, "H");
    list.AddLine({}, {1, 1});

    AddStrokeTextToOutlineList(*text, list);

    ASSERT_EQ(list.Count(), 1 + text->ConvertToStrokeArray()->GetState_Count());
    EXPECT_EQ(list.First().Colour, 0);
    EXPECT_EQ(list.Last().Colour, kLayerColour);
    EXPECT_EQ(list.Last().WidthOrHeight, text->GetState_Width());
    EXPECT_EQ(list.fAttributeName, "VudedoStrokeFontShapeId");
}

TEST_F(BoardCapture, TextsAsOneElementOrAsGlyphEdges) {
    const auto text = AddText(board, eV6_TopLayer, {10, 20}, "L", Mils(60));
    text->Edit().fontName = "DejaVu Sans";
    AddTrueTypeTextContoursToOutlineList(*text, list);
    EXPECT_THAT(list, IsEmpty());

    const auto asElement = [&] {
        TBoardOutlineObjectList one;
        const TOutlineObject& e = one[AddTextToOutlineList(*text, one)];
        // The tuple copies the fields, so they outlive the local list. A stroke text reports Arial
        // even though another font name is set on it; the name counts once trueType is on.
        return std::tuple(e.Comment, e.Centre(), e.LayerName, e.IsTtFont, e.FontName, e.WidthOrHeight, e.TextHeight);
    };
    EXPECT_THAT(asElement(), FieldsAre("L", IsAt(10, 20), "Signals", false, "Arial", text->GetState_Width(), Mils(60)));
    text->Edit().trueType = true;
    EXPECT_THAT(asElement(), FieldsAre("L", IsAt(10, 20), "Signals", true, "DejaVu Sans", text->GetState_TTFTextWidth(),
                                       text->GetState_TTFTextHeight()));

    AddTrueTypeTextContoursToOutlineList(*text, list);
    EXPECT_GE(list.Count(), 6);
    EXPECT_TRUE(IsClosedChain(list));
    EXPECT_THAT(list, Each(Field(&TOutlineObject::WidthOrHeight, 20000)));
}

TEST_F(BoardCapture, ARegionWithAHoleInItsThreeForms) {
    const auto region =
        AddRegion(board, eV6_TopLayer, RectangleRing(0, 0, 90000, 90000), {RectangleRing(10000, 10000, 20000, 20000)});

    // This form takes the outer contour alone: the area is the full 90000 squared, with nothing
    // taken off for the hole.
    EXPECT_TRUE(AddRegionToOutlineList(*region, list));
    EXPECT_EQ(SignedArea(list), 81e8);
    EXPECT_THAT(list, Each(Field(&TOutlineObject::Colour, kLayerColour)));

    RegionToShapeLists(*region, shapes);
    AddRegionWithHolesToOutlineList(*region, shapes);
    const auto summary = [&](int i) {
        return std::tuple(SignedArea(shapes[i]), shapes[i].fIsVudedoPolygonHole, shapes[i].fListName,
                          shapes[i].fAttributeName);
    };
    // Both calls append an outline followed by its hole, which makes four lists. Just the first
    // call marks the hole with fIsVudedoPolygonHole; the second names its lists instead and puts
    // the attribute name on the outline.
    ASSERT_EQ(shapes.Count(), 4);
    EXPECT_THAT(summary(0), FieldsAre(81e8, false, "", ""));
    EXPECT_THAT(summary(1), FieldsAre(1e8, true, "", ""));
    EXPECT_THAT(summary(2), FieldsAre(81e8, false, "Region", "RegionWithHoleId"));
    EXPECT_THAT(summary(3), FieldsAre(1e8, false, "Region", ""));
    EXPECT_EQ(shapes[3].FLineCount, 4);

    GeometricPolygonToShapeLists(*region->GeometricPolygon(), shapes);
    EXPECT_EQ(shapes.Count(), 6);
}

TEST_F(BoardCapture, ARegionWithoutMaskOpeningIsMarkedUnlessItLiesOnAMask) {
    const auto expansion = [&](TV6_Layer layer, TMaskExpansionMode mode) {
        const auto region = AddRegion(board, layer, RectangleRing(0, 0, 9, 9));
        region->EditCommon().maskExpansion = 40;
        region->EditCommon().maskExpansionMode = mode;
        AddRegionWithHolesToOutlineList(*region, shapes);
        return shapes.Last().fSolderMaskExpansion;
    };
    EXPECT_EQ(expansion(eV6_TopLayer, eMaskExpansionMode_Rule), 40);
    // Without a mask opening the expansion of 40 is replaced by -1, but a region that lies on a
    // solder mask layer itself keeps its 40.
    EXPECT_EQ(expansion(eV6_TopLayer, eMaskExpansionMode_NoMask), -1);
    EXPECT_EQ(expansion(eV6_TopSolder, eMaskExpansionMode_NoMask), 40);
    EXPECT_EQ(expansion(eV6_BottomSolder, eMaskExpansionMode_NoMask), 40);
}

TEST_F(BoardCapture, AContourLosesItsClosingPointsButNothingElse) {
    // Points are dropped from the end while they lie close to the first one. In the third case (0,
    // 0) and then (0, 900) go, leaving a triangle. The fourth keeps points just 300 apart because
    // they are not at the end, and the fifth keeps a return to the start in mid-contour. Fewer
    // than two points give no edges and a false result.
    const struct {
        Ring contour;
        int edges;
    } cases[] = {{{}, 0},
                 {{{5, 5}}, 0},
                 {{{0, 0}, {9000, 0}, {0, 9000}, {0, 900}, {0, 0}}, 3},
                 {{{0, 0}, {300, 0}, {600, 0}, {9000, 0}, {0, 9000}}, 5},
                 {{{0, 0}, {9000, 0}, {0, 9000}, {0, 0}, {-9000, 0}, {0, -9000}}, 6}};
    for (const auto& [contour, edges] : cases) {
        list.Clear();
        EXPECT_EQ(ContourToRegionShape(*AddRegion(board, eV6_TopLayer, contour)->MainContour(), list), edges > 0);
        EXPECT_EQ(list.Count(), edges);
        EXPECT_TRUE(list.empty() || IsClosedChain(list));
    }
}

TEST_F(BoardCapture, ARegionThatDoesNotCloseGivesNoShapes) {
    // A hole that is valid by itself is dropped too when the outer contour has a single point.
    RegionToShapeLists(*AddRegion(board, eV6_TopLayer, {{5, 5}}, {RectangleRing(0, 0, 9000, 9000)}), shapes);
    AddRegionWithHolesToOutlineList(*AddRegion(board, eV6_TopLayer, {}), shapes);
    EXPECT_THAT(shapes, IsEmpty());
    EXPECT_FALSE(AddRegionToOutlineList(*AddRegion(board, eV6_TopLayer, {{5, 5}}), list));
    // False does not mean an unchanged list: one element has been added.
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(BoardCapture, AContourIsReportedInMils) {
    RecordingSink sink;
    const auto region = AddRegion(board, eV6_TopLayer, RectangleRing(0, 0, Mils(120), Mils(50)));
    ReportContourAsOutlineList(*region->MainContour(), {Mils(3), 0}, sink);
    // The offset is added before the report, 120 + 3 = 123 mil. The pattern refuses a following
    // zero, so 1230000 would not pass.
    EXPECT_THAT(LinesToText(sink.reports.First()), ::testing::ContainsRegex("123[^0]"));
}

// Sizes are those before the pad is turned. The second area belongs to a mask opening 2 mil larger
// on every side.
struct PadCase {
    const char* name;
    TShape shape;
    double width, height;  // mil
    int elements;
    double area;  // square mil
    double grownArea;
};

class PadShapes : public BoardCapture, public ::testing::WithParamInterface<PadCase> {
protected:
    PadShapes() {
        pad->Edit().rotation = 90;
        pad->Edit().top.cornerRadius = Mils(5);
        list.AddLine({1, 2}, {3, 4});
    }

    /// What was added to `list`, whose first element must be as it was.
    TBoardOutlineObjectList TakeNewShape() {
        // Extract removes the leading line, so this can be called once per test.
        EXPECT_EQ(list.Extract(0), TOutlineObject(etLine, {1, 2}, {3, 4}));
        return list;
    }

    void AddOpening(TCoord expansion) {
        // The shape functions take a flag and no amount, so the expansion has to be on the pad
        // before they run.
        pad->EditCommon().maskExpansion = expansion;
        const PadSize size = PadSizeOnLayer(*pad, eV6_TopLayer);
        switch (GetParam().shape) {
        case eRounded: return PadShapeToOutlineList(*pad, size, {.expandBySolderMask = true}, list);
        case eRectangular: return RectangularPadToOutlineList(*pad, size, {.expandBySolderMask = true}, list);
        case eOctagonal: return OctagonalPadToOutlineList(*pad, size, true, list);
        default: return RoundedRectPadToOutlineList(pad, eV6_TopLayer, true, list);
        }
    }

    /// Checks a shape that is `margin` mil larger than the turned pad on every side.
    static void ExpectShape(TBoardOutlineObjectList shape, Point centreInMils, double margin, double area) {
        ASSERT_EQ(shape.Count(), GetParam().elements);
        EXPECT_TRUE(shape.Count() == 1 || IsClosedChain(shape, 1e-3));
        EXPECT_NEAR(std::abs(SignedArea(shape)) / kCoordsPerMil / kCoordsPerMil, area, 1e-3);
        // The area is measured before the arcs are stroked, which alters this function's own copy
        // of the list.
        StrokeArcs(shape, 1);
        const Box box = GetBoundingRectangle(shape);
        // Width and height change places because the pad is turned by 90 degrees. The wide oval
        // with margin 2 reaches 100 + 10 + 2 = 112 and 200 + 30 + 2 = 232.
        const Point high = (centreInMils + Point{GetParam().height / 2 + margin, GetParam().width / 2 + margin});
        EXPECT_THAT((Point{box.xh, box.yh}), IsAt(Mils(high.x), Mils(high.y)));
    }

    // GetParam can be used here because gtest sets the parameter before it builds the fixture, and
    // the base class with the board is built before this member.
    std::shared_ptr<standin::PcbPad> pad = AddPad(board, eV6_TopLayer, {Mils(100), Mils(200)}, Mils(GetParam().width),
                                                  Mils(GetParam().height), GetParam().shape);
};

TEST_P(PadShapes, CopperIsTurnedAndOffsetOnItsOwn) {
    // The offset turns with the pad, so 7 mil along x moves the copper to y = 207. The hole
    // rotation of 30 must not affect it.
    pad->Edit().top.offset = {Mils(7), 0};
    pad->Edit().holeRotation = 30;

    EXPECT_FALSE(PadToOutlineList(pad, false, eV6_BottomLayer, list));
    EXPECT_TRUE(PadToOutlineList(pad, true, eV6_TopLayer, list));

    EXPECT_EQ(list.fAttributeName, "Pad");
    ExpectShape(TakeNewShape(), {100, 207}, 0, GetParam().area);
}

TEST_P(PadShapes, TheMaskOpeningGrowsOnItsOwn) {
    AddOpening(Mils(2));
    ExpectShape(TakeNewShape(), {100, 200}, 2, GetParam().grownArea);
}

TEST_P(PadShapes, AnOpeningThatShrinksToNothingIsLeftOut) {
    // The expansion counts on both sides: 20 - 2 * 10 leaves no height, so nothing is added. With
    // -4 the height is 12 and the 5 mil corner radius becomes 1, so the element count stays the
    // same.
    AddOpening(Mils(-10));
    EXPECT_EQ(list.Count(), 1);
    AddOpening(Mils(-4));
    EXPECT_EQ(list.Count(), 1 + GetParam().elements);
}

// The ovals are a 40 by 20 middle plus a circle of radius 10, and 40 by 24 with radius 12 when
// grown. The octagon loses four corners cut by a quarter of the short side: 1200 - 2 * 5 * 5 =
// 1150. The rounded rectangle's radius grows from 5 to 7, hence the 25 and 49.
INSTANTIATE_TEST_SUITE_P(, PadShapes,
                         ::testing::Values(PadCase{"Circle", eRounded, 20, 20, 1, kPi * 100, kPi * 144},
                                           PadCase{"WideOval", eRounded, 60, 20, 4, 800 + kPi * 100, 960 + kPi * 144},
                                           PadCase{"TallOval", eRounded, 20, 60, 4, 800 + kPi * 100, 960 + kPi * 144},
                                           PadCase{"Rectangle", eRectangular, 60, 20, 4, 1200, 64 * 24},
                                           PadCase{"Octagon", eOctagonal, 60, 20, 8, 1150,
                                                   64 * 24 - 12 * (7 - std::numbers::sqrt2)},
                                           PadCase{"RoundedRectangle", eRoundedRectangular, 60, 20, 8,
                                                   1200 - (4 - kPi) * 25, 64 * 24 - (4 - kPi) * 49}),
                         [](const auto& test) { return test.param.name; });

TEST_F(BoardCapture, AHoleIsTurnedByItsOwnRotationToo) {
    const auto pad = AddPad(board, eV6_MultiLayer, {}, Mils(90), Mils(90));
    pad->Edit().rotation = 30;
    pad->Edit().holeRotation = 60;

    // The rotations add up to 90, and the size passed in replaces the pad's own 90 by 90. The
    // oval's first point (-20, 10) turns to (-10, -20). Its four elements put the rectangle at
    // index 4, where (30, 10) turns to (-10, 30).
    PadShapeToOutlineList(*pad, {Mils(60), Mils(20)}, {.addHoleRotation = true}, list);
    RectangularPadToOutlineList(*pad, {Mils(60), Mils(20)}, {.addHoleRotation = true}, list);

    EXPECT_THAT(list[0].Start(), IsAt(Mils(-10), Mils(-20)));
    EXPECT_THAT(list[4].Start(), IsAt(Mils(-10), Mils(30)));
}

TEST_F(BoardCapture, PadListsSkipWhatHasNoCopper) {
    // A hole as wide as the pad leaves no copper. The other pad is sharp on the top layer, so it
    // gives four plain lines and its bottom radius plays no part.
    const auto drilledAway = AddPad(board, eV6_MultiLayer, {}, Mils(40), Mils(40), eRounded, Mils(40), "gone");
    const auto sharpBelow = AddPad(board, eV6_MultiLayer, {}, Mils(40), Mils(40), eRoundedRectangular, 0, "sharp");
    sharpBelow->Edit().apart[eV6_BottomLayer].cornerRadius = 10;
    const PrimitiveList objects = {drilledAway, AddVia(board, {}), sharpBelow,
                                   AddPad(board, eV6_BottomLayer, {}, Mils(40), Mils(40))};
    journal.Start();

    PadsToOutlineLists(objects, false, eV6_TopLayer, shapes);

    ASSERT_EQ(shapes.Count(), 1);
    EXPECT_EQ(shapes[0].fListName, "sharp");
    EXPECT_EQ(shapes[0].Count(), 4);
    // Three steps for four objects: the pads are counted, skipped or not, and the via is not.
    EXPECT_EQ(journal.Count("ProgressStep"), 3);
    EXPECT_TRUE(PadToOutlineList(drilledAway, true, eV6_TopLayer, list));
    EXPECT_EQ(list.fLogstr, "Pad is drilled away : " + drilledAway->GetState_DescriptorString() + " | Multi-Layer");
}

TEST_F(BoardCapture, TheOctagonForDrawingIsRelativeToTheOrigin) {
    board->Edit().origin = {1000, 2000};
    const auto pad = AddPad(board, eV6_TopLayer, {1000, 2000}, 1, 1, eOctagonal);

    // The corner cut is a quarter of the shorter side, 60 / 4 = 15, which gives 50 - 15 = 35 and
    // 30 - 15 = 15. The pad sits on the origin, so the points lie around zero.
    EXPECT_THAT(OctagonPointsOfPad(board, *pad, false, {100, 60}),
                ElementsAre(IsAt(-35, 30), IsAt(35, 30), IsAt(50, 15), IsAt(50, -15), IsAt(35, -30), IsAt(-35, -30),
                            IsAt(-50, -15), IsAt(-50, 15)));
    EXPECT_THAT(OctagonPointsOfPad(board, *pad, false, {60, 100})[0], IsAt(30, 35));

    pad->Edit().rotation = 90;
    OctagonalPadToOutlineObjects(board, *pad, true, {60, 100}, list);
    EXPECT_THAT(list[0].Start(), IsAt(-50, -15));
    EXPECT_TRUE(IsClosedChain(list, 0));
}

}  // namespace
}  // namespace quorvel::test
