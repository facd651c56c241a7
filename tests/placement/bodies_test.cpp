/*
 * Tests how a part's bodies are merged into groups and how its assembly drawing is placed and
 * given a designator text. Small builders make bodies that differ in kind, height, opacity or
 * turn, and GroupBodies then changes the part in place. The drawing tests append to an output list
 * and compare it with positions worked out separately, or with text heights chosen from line
 * lengths. Those lengths come from the same font that the measure passed to the drawing functions
 * uses.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "geometry/list/list_measures.h"
#include "geometry/text/text_sizes.h"
#include "geometry/vector_math.h"
#include "placement/bodies/assembly_drawing.h"
#include "tests/geometry/text/scaled_font.h"
#include "tests/support/near.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using Record = TIdfPartPlacementObject;

struct QuietSink final : ReportSink {
    void ShowMessage(std::string_view) override {}
    void ShowError(std::string_view) override {}
    void ShowReport(const TStringList&) override {}
};

// The square spans 10 units from x, so after a merge its bounding box still tells which body its
// elements came from.
TBoardOutlineObjectList Extrusion(double x, double height, double opacity = 1.0) {
    TBoardOutlineObjectList body = RectangleOf({x, 0, x + 10, 10});
    body.fBodyHeight = height;
    body.fColour = 0x112233;
    body.fOpacity = opacity;
    return body;
}

TBoardOutlineObjectList Round(TElementType kind, double rz) {
    TBoardOutlineObjectList body;
    body.Add(TOutlineObject(kind, {0, 0}, {0, 0}));
    body.First().Rad = 5;
    body.fBodyHeight = 100;
    body.fCylRz = rz;
    return body;
}

// Summed before and after grouping, the total shows that no element is lost or doubled, which a
// count of bodies cannot show.
int ElementCount(const TShapeList& bodies) {
    int count = 0;
    for (const TBoardOutlineObjectList& body : bodies) {
        count += body.Count();
    }
    return count;
}

TEST(BodyGrouping, LikeBodiesMergeAndEveryElementStays) {
    Record part;
    // The eleven bodies become eight: the extrusions of height 1000, 1050 and 980 join, and so do
    // the cylinders turned by 0 and 50. A group stands where its first body stood, so the indices
    // below follow first appearance.
    part.Bodies = {Extrusion(0, 1000),          Round(etCylinder, 0),      Extrusion(20, 1050),
                   Round(etSphere, 0),          Extrusion(40, 1150),  // 150 above the first.
                   Round(etSphere, 0),          Round(etCylinder, 200),    Round(etCylinder, 50),
                   Extrusion(60, 1000, 0.9999), TBoardOutlineObjectList(), Extrusion(80, 980)};
    const int elements = ElementCount(part.Bodies);
    GroupBodies(part);
    ASSERT_EQ(part.Bodies.Count(), 8);
    EXPECT_EQ(ElementCount(part.Bodies), elements);
    // Three rectangles, in their order, each a loop of its own that shape assembly may turn round.
    ASSERT_EQ(part.Bodies[0].Count(), 12);
    for (int loop = 0; loop < 3; ++loop) {
        // The merged body holds elements 0 to 3 from x = 0, 4 to 7 from x = 20 and 8 to 11 from x
        // = 80. The last comes from the final body of the input, so joining does not need
        // neighbours.
        const double x = std::array{0, 20, 80}[loop];
        TBoardOutlineObjectList rectangle;
        for (int i = 4 * loop; i < 4 * loop + 4; ++i) {
            EXPECT_EQ(part.Bodies[0][i].LoopLabel, loop);
            rectangle.Add(part.Bodies[0][i]);
        }
        EXPECT_EQ(GetBoundingRectangle(rectangle), (Box{x, 0, x + 10, 10}));
    }
    EXPECT_EQ(part.Bodies[1].Count(), 2);  // The cylinder turned by 50 joins.
    EXPECT_EQ(part.Bodies[2].Count(), 1);  // A sphere stays alone, however like another.
    EXPECT_EQ(part.Bodies[3].Count(), 4);  // 150 taller.
    EXPECT_EQ(part.Bodies[4].Count(), 1);
    EXPECT_EQ(part.Bodies[5].fCylRz, 200);
    EXPECT_EQ(part.Bodies[6].fOpacity, 0.9999);
    EXPECT_TRUE(part.Bodies[7].empty());  // A body without elements is read by nothing and stays.

    Record single;
    single.Bodies = {Extrusion(0, 1000)};
    single.Bodies[0].Delete(0);  // An open chain that assembly would change.
    GroupBodies(single);
    EXPECT_EQ(single.Bodies[0].Count(), 3);
}

class AssemblyDrawing : public testing::Test {
protected:
    // Gives the expected heights a basis that follows the font, so the tests need no fixed text
    // widths.
    double LineLength(const std::string& des, double height) const {
        TOutlineObject text(etText, {}, {});
        text.Comment = des;
        return CalcTextLineLength(text, height, font, sink);
    }

    ScaledFont font;
    // Mutable because LineLength is const but has to hand over a sink whose methods are not.
    mutable QuietSink sink;
    // Initialised from font and sink, so it has to be declared after both.
    TextMeasure measure{font, sink};
};

/// The drawing as the part puts it: x negated on the bottom, turned by the rotation (negated on the bottom) and
/// moved by the position over the scale factor.
Point Placed(Point p, const Record& record, double scale) {
    const double degrees = record.Top ? record.Rotation : -record.Rotation;
    if (!record.Top) {
        p.x = -p.x;
    }
    const double c = std::cos(DegToRad(degrees));
    const double s = std::sin(DegToRad(degrees));
    // The turn is about the origin and comes before the move. For the top part below, the corner
    // (-200, -50) turned by 30 degrees gives about (-148.2, -143.3), and adding (1000, 2000) / 10
    // puts it at (-48.2, 56.7).
    return {p.x * c - p.y * s + record.X / scale, p.x * s + p.y * c + record.Y / scale};
}

TEST_F(AssemblyDrawing, PadsFormPlacesTheDrawingAsAMatrixDoes) {
    TBoardOutlineObjectList drawing = RectangleOf({-200, -50, 200, 50});
    drawing.AddLine({-200, -50}, {150, 40});
    for (const bool top : {true, false}) {
        Record part("R1", "0603", "", {1000, 2000}, 30, top);
        TBoardOutlineObjectList list;
        AddPadsAssemblyDrawingElements(part, drawing, {1200, 800, 300}, list, 10, measure);
        // The extra element is the designator text, which comes after the drawing's own elements.
        ASSERT_EQ(list.Count(), drawing.Count() + 1);
        for (int i = 0; i < drawing.Count(); ++i) {
            EXPECT_THAT(list[i].Start(), NearPoint(Placed(drawing[i].Start(), part, 10), 1e-9)) << top << i;
            EXPECT_THAT(list[i].End(), NearPoint(Placed(drawing[i].End(), part, 10), 1e-9)) << top << i;
        }
        const TOutlineObject& text = list.Last();
        EXPECT_EQ(text.Comment.str(), "R1");
        // The drawing is centred on the origin, so its centre lands on the scaled position. The
        // text stays level although the part is turned by 30 degrees.
        EXPECT_THAT(text.Centre(), NearPoint({100, 200}, 1e-9));
        EXPECT_EQ(text.StartAngle, 0);
    }
    TBoardOutlineObjectList unchanged;
    // An empty drawing adds nothing in this form, not even the text, whereas the Cadence form
    // below still adds a text.
    AddPadsAssemblyDrawingElements(Record(), TBoardOutlineObjectList(), {1, 1, 1}, unchanged, 1, measure);
    EXPECT_TRUE(unchanged.empty());
    // The position is divided by the scale factor, so zero, NaN and infinity are refused with an
    // exception.
    for (const double bad : {0.0, std::nan(""), HUGE_VAL}) {
        EXPECT_THROW(AddPadsAssemblyDrawingElements(Record(), drawing, {1, 1, 1}, unchanged, bad, measure),
                     std::invalid_argument);
    }
}

TEST_F(AssemblyDrawing, TheTextFitsTheOutline) {
    const DesignatorTextSizes sizes{1200, 800, 300};
    // These two checks make sure that the names below reach both outcomes: at height 800 the short
    // one fits the width of 4000 and the long one does not.
    ASSERT_LT(LineLength("R1", 800), 4000);
    ASSERT_GT(LineLength("R123456789012345678901234567890", 800), 4000);
    // 4000 wide and 1000 high: level, the large size is too high, so the small one unless its line is too long.
    for (const std::string des : {"R1", "R123456789012345678901234567890"}) {
        TBoardOutlineObjectList list;
        Record part(des, "", "", {}, 0, true);
        AddCadenceAssemblyDrawingElements(part, RectangleOf({0, 0, 4000, 1000}), sizes, list, measure);
        const TOutlineObject& text = list.Last();
        EXPECT_EQ(text.StartAngle, 0);
        EXPECT_EQ(text.TextHeight, LineLength(des, 800) > 4000 ? 300 : 800) << des;
        EXPECT_EQ(text.FontName.str(), "Arial");
        EXPECT_EQ(text.TextWidthFactor, 1.0);
        EXPECT_EQ(text.Centre(), Point(2000, 500));
        EXPECT_EQ(list[0].Start(), RectangleOf({0, 0, 4000, 1000})[0].Start());  // Where the footprint has it.
    }
    TBoardOutlineObjectList tall;
    AddCadenceAssemblyDrawingElements(Record("R1", "", "", {}, 0, true), RectangleOf({0, 0, 1000, 4000}), sizes, tall,
                                      measure);
    // The text turns to run along the longer side, here the height of 4000.
    EXPECT_EQ(tall.Last().StartAngle, 90);
    TBoardOutlineObjectList square;
    AddCadenceAssemblyDrawingElements(Record("R1", "", "", {}, 0, true), RectangleOf({0, 0, 2000, 2000}), sizes, square,
                                      measure);
    EXPECT_EQ(square.Last().StartAngle, 0);
    // Equal sides keep the text level. The large size of 1200 fits the height of 2000, so only the
    // line length can bring it down to 800.
    EXPECT_EQ(square.Last().TextHeight, LineLength("R1", 1200) > 2000 ? 800 : 1200);
    TBoardOutlineObjectList alone;
    AddCadenceAssemblyDrawingElements(Record("R1", "", "", {}, 0, true), TBoardOutlineObjectList(), sizes, alone,
                                      measure);
    ASSERT_EQ(alone.Count(), 1);
    // With no outline to fit, the smallest size is used.
    EXPECT_EQ(alone.First().TextHeight, 300);
    EXPECT_EQ(alone.First().Centre(), Point(0, 0));
}

}  // namespace
}  // namespace quorvel::test
