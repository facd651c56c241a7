/*
 * Pins the exact text that single elements produce in the debug dump, the readable report, the
 * delimited report and the generated script statements. The expected strings fix field order,
 * separators and number of decimals, so a change to a format shows up here. Most cases share one
 * element whose text fields are all filled, and a bare hole shows what empty fields look like.
 */
#include "geometry/report/element_reports.h"

#include <gmock/gmock.h>

#include "base/list.h"

namespace quorvel {
namespace {

// Gives each text field a different value, so that two swapped columns can't go unnoticed.
TOutlineObject Named(TOutlineObject element) {
    element.LoopLabel = 2;
    element.WidthOrHeight = 0.5;
    element.KeepoutType = "Route";
    element.Comment = "note";
    element.FontName = "Arial";
    element.LayerName = "Top";
    element.NetName = "GND";
    element.PadDes = "A1";
    element.ComponentDes = "U1";
    element.IdxId = "id";
    return element;
}

const TOutlineObject kArc = Named({etArc, {0, 10}, {10, 0}, {}, 10, 90, 0, true});
const TOutlineObject kHole(etHole, {}, {}, {1, 2}, 0.25);

TEST(ElementReports, ShowAll) {
    EXPECT_EQ(ShowAll({etLine, {0, 0}, {1, 2}}),
              "Line 0.000 0.000 1.000 2.000 0.000 0.000 | 0.000 0.000 0.000 |  |  | ");
    // The argument replaces the decimal point only; the comma between the last two numbers is a
    // fixed separator.
    EXPECT_EQ(ShowAll(Named({etText, {}, {}, {3, 4}, 0, 45}), {','}),
              "Text 0,000 0,000 0,000 0,000 3,000 4,000 | 0,000 45,000 0,000 | Route | Top | GND note id | Arial : "
              "1,000, 1,000");
}

TEST(ElementReports, InfoByKind) {
    const std::string ends = "1.000000000 , 2.000000000 ; 4.000000000 , 6.000000000";
    const std::string circle = " | 7.000000000 , 8.000000000 | 9.000000000";
    const std::pair<TElementType, std::string> cases[] = {
        {etLine, ends + " | Top | GND |  l=5.000000000"},
        {etArc, ends + circle + " | 30.00 , 90.00 |  l=9.000000000 | id"},
        {etHole, circle},
        {etSphere, ends},
        {etSlot, ends + circle},
        {etText, "7.000000000 , 8.000000000 | 30.00 | note | Arial | 0.000000000 | 1.000000000 | Italic"},
        {etRoundedRectangle, ""}};
    // The ends are 3 and 4 apart, hence l=5 for the line. The arc's l=9 agrees with the chord from
    // its radius and angles, 2 * 9 * sin(30), not with its end points. A kind without details
    // still gets the common tail.
    for (const auto& [kind, details] : cases) {
        TOutlineObject element = Named({kind, {1, 2}, {4, 6}, {7, 8}, 9, 30, 90});
        element.TextIsItalic = true;
        EXPECT_EQ(InfoByElement(element), details + " | Top ; w=0.500000000 | id");
    }
}

TEST(ElementReports, LinesOfTheListReports) {
    // The text starts with " : " because the list reports put the element's index in front of it.
    EXPECT_EQ(GetInfo(kArc), " : 2 | Arc > " + InfoByElement(kArc) + " ; Non-Plated | A1 | Cw | note | U1 | GND | id");
    EXPECT_EQ(GetInfo(kHole), " : 0 | Hole > " + InfoByElement(kHole) + " ; Non-Plated |  |  |  | ");
    EXPECT_EQ(FormattedOutput(kArc),
              " : "
              "2|Arc|0.0000|10.0000|10.0000|0.0000|0.0000|0.0000|10.0000|90.0000|0.0000|0.5000|0.0000|0.0000|note|"
              "Route|Other|Cw");
    // The last column holds the direction for an arc and the plating for a hole.
    EXPECT_THAT(FormattedOutput(kHole), testing::EndsWith("0|||Other||Non-Plated"));
}

TEST(ElementReports, ScriptStatements) {
    EXPECT_EQ(GetTestDataLine(kArc, false, 0), "List_0.AddArcExt(0, 10, 10, 0, 0, 0, 10, 90, 0, True);");
    // With the flag set the arc is written as a line between its ends, and kNotFound selects the
    // name tmpList instead of a numbered list.
    EXPECT_EQ(GetTestDataLine(kArc, true, kNotFound), "tmpList.AddLine(0, 10, 10, 0);");
    EXPECT_EQ(GetTestDataLine(kHole, false, 3), "List_3.AddCircle(1, 2, 0.25);");
    EXPECT_EQ(GetTestDataLine({etText, {}, {}}, false, 3), "");
}

}  // namespace
}  // namespace quorvel
