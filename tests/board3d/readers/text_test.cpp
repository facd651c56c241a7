/*
 * Compares the shapes that the text readers make of board texts with areas worked out separately
 * through Boost.Geometry, from the text's strokes or from the editor's glyph polygon. The fixture
 * puts texts on the board and sends one at a time through the reader, while the later tests call
 * the readers of a whole layer. Settings are changed on the fixture after the reader has been
 * built, so the tests rely on the reader seeing such changes. Hole marks, sketch elements, font
 * data and scale factors are checked with small hand-made inputs, and a sample board runs both
 * kinds of text together.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/access/gather.h"
#include "board/layers/layer_texts.h"
#include "board3d/readers/text/glyph_shapes.h"
#include "board3d/readers/text/layer_text.h"
#include "board3d/readers/text/sketch_text.h"
#include "board3d/readers/text/text_shapes.h"
#include "geometry/list/extents.h"
#include "geometry/list/list_measures.h"
#include "shell/settings/font_factors.h"
#include "tests/board3d/features/area_measures.h"
#include "tests/board3d/readers/reader_fixture.h"
#include "tests/support/boost_geometry.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<double>;
using BgPolygon = bg::model::polygon<BgPoint>;
using BgArea = bg::model::multi_polygon<BgPolygon>;

using testing::IsEmpty;
using testing::SizeIs;

/// The net area of shapes whose holes run against their outer contours; a mirrored text's turn the other way.
double NetArea(const TShapeList& shapes) {
    // Holes carry the opposite sign, so they take themselves away in the sum: an outer contour of
    // 100 with a hole of -20 gives 80.
    double area = 0.0;
    for (const TBoardOutlineObjectList& shape : shapes) {
        area += SignedArea(shape);
    }
    // The sign goes only after the sum. Mirrored, the same shapes give -100 + 20 = -80, which is
    // 80 again; taking the absolute value of each shape would add the hole and give 120.
    return std::abs(area);
}

/// Enough that a circle's polygon lacks 0.02% of its area.
constexpr int kCirclePoints = 180;

/// The union of the strokes, each a capsule as wide as the text's strokes.
double StrokeUnionArea(const IPCB_Text& text) {
    // Strokes of a letter overlap where they meet. Uniting the capsules counts such a joint once,
    // where adding up their areas would count it for each stroke.
    const StrokeArrayPtr strokes = text.ConvertToStrokeArray();
    BgArea united;
    const double radius = text.GetState_Width() / 2.0;
    // Strokes are numbered from 1 up to and including the count, unlike the contours and points of
    // the glyph polygon below, which start at 0.
    for (int index = 1; index <= strokes->GetState_Count(); ++index) {
        const TStrokeRecord stroke = strokes->GetState_StrokeRecord(index);
        const bg::model::linestring<BgPoint> line{{double(stroke.X1), double(stroke.Y1)},
                                                  {double(stroke.X2), double(stroke.Y2)}};
        BgArea capsule;
        // A stroke whose ends coincide is a dot. It has no direction to put sides and end caps on,
        // so it is buffered as a point and becomes a full circle of the same radius.
        if (stroke.X1 == stroke.X2 && stroke.Y1 == stroke.Y2) {
            bg::buffer(BgPoint(stroke.X1, stroke.Y1), capsule, bg::strategy::buffer::distance_symmetric<double>(radius),
                       bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_round(kCirclePoints),
                       bg::strategy::buffer::end_round(kCirclePoints),
                       bg::strategy::buffer::point_circle(kCirclePoints));
        } else {
            bg::buffer(line, capsule, bg::strategy::buffer::distance_symmetric<double>(radius),
                       bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_round(kCirclePoints),
                       bg::strategy::buffer::end_round(kCirclePoints),
                       bg::strategy::buffer::point_circle(kCirclePoints));
        }
        // The union is written to an area of its own, because `united` is still being read as an
        // input; the result then replaces it for the next stroke.
        BgArea next;
        bg::union_(united, capsule, next);
        united = std::move(next);
    }
    return bg::area(united);
}

/// The area of the editor's glyph polygon, holes taken away.
double GlyphPolygonArea(const IPCB_Text& text) {
    const GeometricPolygonPtr polygon = text.TTTextOutlineGeometricPolygon();
    double area = 0.0;
    for (int index = 0; index < polygon->GetState_Count(); ++index) {
        const ContourPtr contour = polygon->Contour(index);
        BgPolygon ring;
        for (int point = 0; point < contour->GetState_Count(); ++point) {
            ring.outer().push_back({double(contour->GetState_PointX(point)), double(contour->GetState_PointY(point))});
        }
        // Closes the ring and gives it the direction Boost expects, so that its area comes out
        // positive however the editor ordered the points. The sign below then depends on IsHole
        // alone.
        bg::correct(ring);
        // An outer contour of 100 with a hole of 30 gives 70. An island inside a hole is added
        // again, provided that it is not itself flagged as a hole.
        area += polygon->IsHole(index) ? -bg::area(ring) : bg::area(ring);
    }
    return area;
}

// Counts the contours that the editor itself flags as holes, each true adding one. This gives the
// hole test a figure that does not depend on contour direction or on the reader's own marks.
int GlyphPolygonHoles(const IPCB_Text& text) {
    const GeometricPolygonPtr polygon = text.TTTextOutlineGeometricPolygon();
    int holes = 0;
    for (int index = 0; index < polygon->GetState_Count(); ++index) {
        holes += polygon->IsHole(index);
    }
    return holes;
}

// Fixture for the text tests. It keeps the board's origin away from zero, so that coordinates on
// the board and coordinates relative to the origin cannot be mistaken for each other.
class TextReaders : public ReaderTest {
protected:
    // With this origin a text at (1300, 2400) mils lies at (300, 400) relative to it, while the
    // shapes of a text are expected at its board location.
    TextReaders() { board->Edit().origin = {Mils(1000), Mils(2000)}; }

    // Adds the same "Rev g8" on the top overlay at each call, so results differ only by place,
    // rotation and mirroring. The board keeps the text, so a caller may drop the returned pointer
    // or use it for further edits, such as moving the text to another layer.
    std::shared_ptr<standin::PcbText> TrueType(TCoordPoint at, double rotation = 0.0, bool mirror = false) {
        const auto text = AddText(board, eV6_TopOverlay, at, "Rev g8", Mils(80));
        text->Edit().trueType = true;
        text->Edit().rotation = rotation;
        text->Edit().mirror = mirror;
        return text;
    }

    // Reads one text alone, whatever else is on the board, so a test can add several texts and
    // still measure each by itself.
    TShapeList Shapes(const IPCB_Text& text) {
        TShapeList lists;
        PrimitiveList texts;
        // The list wants a shared pointer to a mutable primitive. The empty deleter makes this one
        // a mere view: it must not free the text, which belongs to the caller and has to outlive
        // the call.
        texts.Add(std::shared_ptr<IPCB_Primitive>(const_cast<IPCB_Text*>(&text), [](IPCB_Primitive*) {}));
        TextElementsToObjectList(reader, texts, lists, fonts);
        return lists;
    }

    // Counts the message panel entries about shapes that could not be closed. Entries add up over
    // a test, so a zero at its end covers every text read before it.
    int OpenShapeEntries() const {
        int count = 0;
        for (const auto& entry : reports.fMessagePanelMgr) {
            count += entry.MessageText.find("Failed to close shape") != std::string::npos;
        }
        return count;
    }

    // One set of fonts serves all the reader calls of a test.
    InstalledFonts fonts;
};

TEST_F(TextReaders, StrokeTextShapesCoverTheStrokesAsCapsules) {
    const auto text = AddText(board, eV6_TopOverlay, {Mils(1200), Mils(2200)}, "AB8 Rev", Mils(60));
    text->Edit().width = Mils(8);
    const TShapeList shapes = Shapes(*text);
    // Stops here when nothing was read, since the loop below would pass over an empty list without
    // checking anything.
    ASSERT_THAT(shapes, testing::Not(IsEmpty()));
    for (const TBoardOutlineObjectList& shape : shapes) {
        EXPECT_EQ(shape.fAttributeName, kStrokeFontShapeId);
        EXPECT_TRUE(IsClosedChain(shape, kShapeTolerance));
    }
    EXPECT_EQ(OpenShapeEntries(), 0);
    // The half percent leaves room for the arcs, which are polygons on the expected side.
    EXPECT_NEAR(NetArea(shapes), StrokeUnionArea(*text), 0.005 * StrokeUnionArea(*text));
    // The counters, one of A, R and e and two of B and 8, run clockwise and are marked as holes.
    EXPECT_EQ(std::ranges::count_if(shapes, [](const auto& shape) { return shape.fIsVudedoPolygonHole; }), 7);
    EXPECT_NEAR(MarkedArea(shapes), StrokeUnionArea(*text), 0.005 * StrokeUnionArea(*text));
}

TEST_F(TextReaders, TrueTypeShapesOfTheEditorHaveTheAreaOfItsGlyphPolygon) {
    const auto text = TrueType({Mils(1200), Mils(2200)});
    const TShapeList shapes = Shapes(*text);
    ASSERT_THAT(shapes, testing::Not(IsEmpty()));
    for (const TBoardOutlineObjectList& shape : shapes) {
        EXPECT_EQ(shape.fAttributeName, kTrueTypeFontShapeId);
        EXPECT_TRUE(IsClosedChain(shape, kShapeTolerance));
    }
    EXPECT_EQ(OpenShapeEntries(), 0);
    const double expected = GlyphPolygonArea(*text);
    // With an expected area of zero the tolerance below would be zero too, and a result without
    // any area would pass.
    EXPECT_GT(expected, 0.0);
    EXPECT_NEAR(NetArea(shapes), expected, 0.001 * expected);
}

TEST_F(TextReaders, FontShapesAreTurnedAndMirroredAboutTheTextsLocation) {
    // Takes the outlines from the installed fonts instead of the editor's glyph polygon.
    settings.fOptimiseTTFonts = true;
    const TCoordPoint at{Mils(1200), Mils(2200)};
    const TShapeList plain = Shapes(*TrueType(at));
    ASSERT_THAT(plain, testing::Not(IsEmpty()));
    // A list without extents would make value() throw, hence the check for shapes before it.
    const Box box = GetBoundingRect(plain).value();
    // The first letter need not start exactly at the location, so the left edge may be 10 mils
    // off. The height is only bounded, to between 50 and 110 mils, as it depends on the font.
    EXPECT_NEAR(box.xl, at.X, Mils(10));
    EXPECT_NEAR(box.Height(), Mils(80), Mils(30));

    const TShapeList turned = Shapes(*TrueType(at, 90.0, true));
    // The loops below pair shapes and elements by index, so both readings must have the same
    // counts and also the same order.
    ASSERT_EQ(turned.Count(), plain.Count());
    for (int shape = 0; shape < plain.Count(); ++shape) {
        ASSERT_EQ(turned[shape].Count(), plain[shape].Count());
        for (int index = 0; index < plain[shape].Count(); ++index) {
            // Mirrored in x about the location, then turned by 90 degrees: (x, y) becomes (-y, -x).
            const Point p = plain[shape][index].Start() - ToPoint(at);
            // A point 10 right of and 4 above the location is mirrored to (-10, 4), and the turn
            // by 90 degrees takes that to (-4, -10). Turning first and mirroring afterwards would
            // give (4, 10) instead.
            const Point expected = ToPoint(at) + Point{-p.y, -p.x};
            // One board unit allows for rounding of the turned coordinates.
            EXPECT_NEAR(turned[shape][index].X1, expected.x, 1.0);
            EXPECT_NEAR(turned[shape][index].Y1, expected.y, 1.0);
        }
    }
}

TEST_F(TextReaders, TheCountersOfAPlainOrAMirroredTextAreMarkedHolesOnBothFontRoads) {
    const TCoordPoint at{Mils(1200), Mils(2200)};
    // Counts contours with a negative signed area. This finds the counters of a plain text only,
    // since mirroring reverses every contour.
    const auto clockwise = [](const TShapeList& shapes) {
        return std::ranges::count_if(shapes, [](const auto& shape) { return SignedArea(shape) < 0.0; });
    };
    const auto marked = [](const TShapeList& shapes) {
        return std::ranges::count_if(shapes, [](const auto& shape) { return shape.fIsVudedoPolygonHole; });
    };
    for (const bool installedFonts : {false, true}) {
        // Has to be set before the plain text is read, because the reading decides between the two
        // font roads.
        settings.fOptimiseTTFonts = installedFonts;
        const auto text = TrueType(at);
        const TShapeList plain = Shapes(*text);
        // The editor says which of its contours are holes; a plain text's counters from the fonts run clockwise.
        const int holes = installedFonts ? static_cast<int>(clockwise(plain)) : GlyphPolygonHoles(*text);
        EXPECT_EQ(holes, 5) << "R, e, g and the two of 8";
        const double area = installedFonts ? NetArea(plain) : GlyphPolygonArea(*text);
        ASSERT_GT(area, 0.0);
        for (const bool mirror : {false, true}) {
            // The expected count and area stay those of the plain text. Mirroring changes neither,
            // so a marking that went by direction alone would fail here.
            const TShapeList shapes = mirror ? Shapes(*TrueType(at, 0.0, true)) : plain;
            EXPECT_EQ(marked(shapes), holes) << installedFonts << mirror;
            EXPECT_NEAR(MarkedArea(shapes), area, 0.001 * area) << installedFonts << mirror;
        }
    }
}

TEST(GlyphHoles, AShapeIsAHoleInsideAnOddNumberOfOthersAndCrossingShapesAreNone) {
    // The first four rectangles are nested, so they lie inside 0, 1, 2 and 3 others, and the odd
    // counts at indices 1 and 3 make holes. The last two overlap only between x 250 and 300 and y
    // 50 and 100; neither contains the other, so neither is a hole.
    TShapeList shapes{RectangleOf({0, 0, 100, 100}), RectangleOf({10, 10, 90, 90}),   RectangleOf({20, 20, 80, 80}),
                      RectangleOf({30, 30, 70, 70}), RectangleOf({200, 0, 300, 100}), RectangleOf({250, 50, 350, 150})};
    shapes[1].fIsVudedoPolygonHole = true;  // A mark that the rule does not bear out is cleared.
    shapes[4].fIsVudedoPolygonHole = true;
    MarkGlyphHoles(shapes);
    std::vector<bool> holes;
    for (const TBoardOutlineObjectList& shape : shapes) {
        holes.push_back(shape.fIsVudedoPolygonHole);
    }
    EXPECT_THAT(holes, testing::ElementsAre(false, true, false, true, false, false));
}

TEST_F(TextReaders, TheGlyphCellLosesTheDescentOnlyForATextWithADescender) {
    RecordingSink sink;
    // The two strings differ only in the final y, so a difference between their boxes comes from
    // that letter.
    const TShapeList plain = TextToShape("Rev 8", "Arial", 100.0, false, false, fonts, sink);
    const TShapeList low = TextToShape("Rev 8y", "Arial", 100.0, false, false, fonts, sink);
    EXPECT_THAT(sink.errors, IsEmpty());
    const Box plainBox = GetBoundingRect(plain).value();
    const Box lowBox = GetBoundingRect(low).value();
    EXPECT_NEAR(plainBox.yl, 0.0, Mils(2)) << "the baseline lies on y = 0, below which round letters overshoot";
    // The bound is well beyond the 2 mils allowed for overshoot, so a round letter alone cannot
    // satisfy it.
    EXPECT_LT(lowBox.yl, -Mils(5)) << "the y reaches below it";
    // The smaller cell makes the capitals shorter.
    EXPECT_LT(lowBox.yh, plainBox.yh);
}

TEST_F(TextReaders, NoTextsGiveNothingAndNoErrorLine) {
    TShapeList lists;
    // Covers both entries: first an empty list of texts, then a layer to which the test has added
    // none.
    TextElementsToObjectList(reader, {}, lists, fonts);
    TextElementsToLists(reader, eV6_BottomOverlay, lists, fonts);
    EXPECT_THAT(lists, IsEmpty());
    EXPECT_THAT(reports.FErrorReportList, IsEmpty());
}

TEST_F(TextReaders, SketchTextGivesOneElementPerTextAndATurnedTextMeasuresAsTheUnturnedOne) {
    settings.fUseSketchText = true;
    // The order matters: the checks below take the sketches in the order in which the texts are
    // added here.
    const auto stroke = AddText(board, eV6_TopOverlay, {Mils(1200), Mils(2600)}, "R12", Mils(60));
    TrueType({Mils(1200), Mils(2200)});
    TrueType({Mils(1600), Mils(2200)}, 90.0);
    TShapeList sketches;
    GetSketchTextElements(reader, eV6_TopOverlay, sketches, fonts);
    ASSERT_THAT(sketches, SizeIs(3));
    for (const TBoardOutlineObjectList& list : sketches) {
        ASSERT_THAT(list, SizeIs(1));
        EXPECT_EQ(list.fAttributeName, kSketchTextId);
        EXPECT_EQ(list[0].Element, etText);
    }
    EXPECT_EQ(sketches[0][0].Comment, "R12");
    const TOutlineObject& plain = sketches[1][0];
    const TOutlineObject& turned = sketches[2][0];
    // "Rev g8" is wider than it is high, so the comparison below would notice width and height
    // changing places.
    EXPECT_GT(plain.WidthOrHeight, plain.TextHeight);
    // The extents are those before the turn. Measured from the box of the turned text, width and
    // height would be swapped.
    EXPECT_NEAR(turned.WidthOrHeight, plain.WidthOrHeight, 2.0);
    EXPECT_NEAR(turned.TextHeight, plain.TextHeight, 2.0);

    TShapeList routed;
    // With sketch text switched on, the layer's common entry gives one list per text too, not one
    // per glyph contour.
    TextElementsToLists(reader, eV6_TopOverlay, routed, fonts);
    EXPECT_THAT(routed, SizeIs(3));
    (void)stroke;
}

TEST_F(TextReaders, CopperTextOfAnIdfRunIsShapedEvenWithSketchText) {
    // Sketch text alone would ask for an element per text; the Idf switch together with a copper
    // layer overrides it.
    settings.fUseSketchText = true;
    settings.FIdf = true;
    const auto copper = AddText(board, eV6_TopLayer, {Mils(1200), Mils(2600)}, "R12", Mils(60));
    EXPECT_TRUE(IdfCopperTextTest(settings, *copper));
    const TShapeList shapes = Shapes(*copper);
    ASSERT_THAT(shapes, testing::Not(IsEmpty()));
    // The attribute name tells the two results apart: a sketch element would carry kSketchTextId.
    EXPECT_EQ(shapes[0].fAttributeName, kStrokeFontShapeId);
    // Only the switch changes here, so the test shows that a copper layer is not enough by itself.
    settings.FIdf = false;
    EXPECT_FALSE(IdfCopperTextTest(settings, *copper));
}

TEST_F(TextReaders, TrueTypeTextDataIsRelativeToTheOrigin) {
    AddText(board, eV6_TopOverlay, {Mils(1200), Mils(2600)}, "R12", Mils(60));
    // So far the layer holds a stroke text only; the TrueType text added next turns the answer.
    EXPECT_FALSE(TrueTypeFontTest(reader, eV6_TopOverlay));
    TrueType({Mils(1300), Mils(2400)}, 45.0);
    EXPECT_TRUE(TrueTypeFontTest(reader, eV6_TopOverlay));
    TBoardOutlineObjectList data;
    GetTrueTypeFontTextData(reader, eV6_TopOverlay, data);
    // One entry for two texts: the stroke text "R12" is left out.
    ASSERT_THAT(data, SizeIs(1));
    EXPECT_EQ(data[0].Element, etText);
    // The text lies at (1300, 2400) mils and the origin at (1000, 2000), which leaves (300, 400).
    EXPECT_EQ(data[0].Centre(), (Point{Mils(300), Mils(400)}));
    EXPECT_EQ(data[0].StartAngle, 45.0);
    EXPECT_EQ(data[0].Comment, "Rev g8");
    EXPECT_EQ(data[0].FontName, "Arial");
    // The text's height travels in the Rad field.
    EXPECT_EQ(data[0].Rad, Mils(80));
}

TEST_F(TextReaders, FontScaleFactorsComeFromTheSetting) {
    TDataHolderList table;
    // The store has no such setting yet. This call writes the default there but leaves the table
    // empty, so the factors take effect only from a later load.
    GetSketchTextScaleFactorData(context, table);
    EXPECT_THAT(table, IsEmpty()) << "a first load only writes the default";
    EXPECT_EQ(store.GetStringFromRegistry("FontScaleFactorData"), kDefaultFontScaleFactors);

    // Each entry is font=height,width. "wide" is no number, so Courier keeps height 2 and gets
    // width 1. The quotes keep "Liberation Mono" in one piece, whereas the unquoted DejaVu entry
    // breaks at its blank and no longer answers to the full name.
    store.SetStringInRegistry("FontScaleFactorData",
                              "Arial=2,3|Courier=2,wide|\"Liberation Mono=4,5\"|DejaVu Sans=6,7");
    GetSketchTextScaleFactorData(context, table);
    const struct {
        const char* font;
        double height, width;
    } cases[] = {{"", 1, 1},        {"Verdana", 1, 1},         {"arial", 2, 3},      {"ARIAL", 2, 3},
                 {"Courier", 2, 1}, {"Liberation Mono", 4, 5}, {"DejaVu Sans", 1, 1}};  // Blanks split an entry that is
                                                                                        // not quoted.
    for (const auto& row : cases) {
        // Fonts are found without regard to case, and a font that is not in the table gets 1 for
        // both factors.
        const FontScaleFactors factors = GetSketchTextScaleFactors(table, row.font);
        EXPECT_EQ(factors.height, row.height) << row.font;
        EXPECT_EQ(factors.width, row.width) << row.font;
    }
}

// Runs the text readers on a real board, with the fixture's own TrueType texts added to it.
class SampleText : public TextReaders {
protected:
    /// usb-hub with every designator shown, and on each overlay "Rev g8" plain and turned by 90 and mirrored.
    void OpenFixture() {
        // Opening replaces the current board, so it must come before the texts are added and
        // before Origin() is read.
        OpenSample("usb-hub.json");
        for (const auto& component : ObjectsOf<IPCB_Component>(board)) {
            component->SetState_NameOn(true);
        }
        const TCoordPoint at = ToCoordPoint(Origin() + Point{Mils(100), Mils(100)});
        for (const TV7_Layer overlay : {eV6_TopOverlay, eV6_BottomOverlay}) {
            // On each overlay the plain text is added before the turned one, and both after the
            // sample's own texts. The sketch check finds them by that order.
            for (const bool turned : {false, true}) {
                const auto text = TrueType(at, turned ? 90.0 : 0.0, turned);
                text->EditCommon().layer = overlay;
            }
        }
    }
};

TEST_F(SampleText, EveryTextOfTheOverlaysBecomesClosedShapesOfItsOwnArea) {
    QUORVEL_SKIP_WITHOUT_SAMPLES();
    OpenFixture();
    for (const TV7_Layer overlay : {eV6_TopOverlay, eV6_BottomOverlay}) {
        PrimitiveList texts;
        GetTextsOfLayer(board, overlay, texts);
        int trueType = 0;
        for (const TextPtr& text : ObjectsAs<IPCB_Text>(texts)) {
            const TShapeList shapes = Shapes(*text);
            ASSERT_THAT(shapes, testing::Not(IsEmpty())) << text->GetState_Text();
            for (const TBoardOutlineObjectList& shape : shapes) {
                EXPECT_TRUE(IsClosedChain(shape, kShapeTolerance)) << text->GetState_Text();
            }
            // Each text is measured against its own kind of outline; strokes get the wider
            // tolerance because of their polygonal arcs.
            const double expected = text->GetState_UseTTFonts() ? GlyphPolygonArea(*text) : StrokeUnionArea(*text);
            const double tolerance = text->GetState_UseTTFonts() ? 0.001 : 0.005;
            EXPECT_NEAR(NetArea(shapes), expected, tolerance * expected) << text->GetState_Text();
            trueType += text->GetState_UseTTFonts();
        }
        // These are the two added by the fixture, so the sample's own overlay texts are stroke
        // texts, and the next check makes sure that there are some.
        EXPECT_EQ(trueType, 2);
        EXPECT_GT(texts.Count(), 2);
        TShapeList all;
        TextElementsToLists(reader, overlay, all, fonts);
        // Each text gives at least one shape, and letters made of several contours give more.
        EXPECT_GE(all.Count(), texts.Count());
    }
    EXPECT_EQ(OpenShapeEntries(), 0);

    // Switched on only now, since the first half needs real shapes.
    settings.fUseSketchText = true;
    for (const TV7_Layer overlay : {eV6_TopOverlay, eV6_BottomOverlay}) {
        PrimitiveList texts;
        GetTextsOfLayer(board, overlay, texts);
        TShapeList sketches;
        GetSketchTextElements(reader, overlay, sketches, fonts);
        ASSERT_EQ(sketches.Count(), texts.Count());
        // The last two sketches are the fixture's texts, plain and then turned. The turned one is
        // mirrored as well, which must not change its measures either.
        const TOutlineObject& plain = sketches[sketches.Count() - 2][0];
        const TOutlineObject& turned = sketches[sketches.Count() - 1][0];
        EXPECT_NEAR(turned.WidthOrHeight, plain.WidthOrHeight, 2.0);
        EXPECT_NEAR(turned.TextHeight, plain.TextHeight, 2.0);
    }
}

}  // namespace
}  // namespace quorvel::test
