/*
 * Checks the texts made from a stack: summaries, tables, lists of layers and the result of
 * comparing two stacks. Most reports append lines to a list passed in, so several can share one;
 * the structured report is also read from the messages panel. Numbers are printed either in the
 * stack's own unit or in the board's display unit, which is looked up when the report runs. The
 * tests therefore set the unit on the board, convert the stack, or both.
 */
#include "layerstack/model/stack_measures.h"
#include "layerstack/model/stack_shaping.h"
#include "layerstack/report/board_reports.h"
#include "layerstack/report/slot_reports.h"
#include "layerstack/report/stack_reports.h"
#include "tests/layerstack/stack_support.h"
#include "tests/support/outlines.h"

namespace quorvel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

using StackReports = StackTest;

// Fits the reports that take a stack and a list to append to. The list is new for each call, so
// two results can be compared line by line.
TStringList LinesOf(void (&report)(const TMultiLayerObjectList&, TStringList&), const TMultiLayerObjectList& stack) {
    TStringList lines;
    report(stack, lines);
    return lines;
}

// The single slot gives two rows, one for each conductor with its own copper. The mask that was
// removed has no line, and the total is 10 + 1 + 2 + 0.4 = 13.4 mil.
TEST_F(StackReports, TheSummaryAndTheTableOfSlots) {
    board->Edit().stack.topMask.reset();
    const TMultiLayerObjectList stack = Read("c");
    EXPECT_THAT(
        LinesOf(CreateLayerReport, stack),
        ElementsAre("", "Layer Stack Summary :Layer Stack Manager", "Stackup : Layer Pairs",
                    "Stack : ", testing::StartsWith("Name | Type | "),
                    "Bottom_Core | Core | 10.00 mil | Top | 1.00 mil | 0.00 mil | 0.00 mil | Core |  | 0.00 mil",
                    "Bottom_Core | Core | 10.00 mil | Bottom | 2.00 mil | 0.00 mil | 0.00 mil | Core |  | 0.00 mil",
                    "Bottom Solder Mask : Solder Resist | 3.5 | 0.40 mil", "Board Thickness : 13.40 mil",
                    "Conductor Thickness : 1.00 mil", ""));
    EXPECT_TRUE(LinesOf(CreateLayerReport, {}).empty());

    // Set after the stack was read, and still the next report is in mm: 10 mil becomes 0.254, and
    // 13.4 mil becomes 0.340.
    board->Edit().displayUnit = eMetric;
    EXPECT_THAT(LinesOf(ReportObjectList, stack),
                ElementsAre("Layer Stack Manager Report", "", testing::StartsWith("Layer | Dielectric | "),
                            "BottomLayer | Core | FR-4 | 0.254 mm | 4.5 | 0.025 mm | -1",
                            "Bottom Solder Mask | Solder Resist | 0.010 mm | 3.5", "Board Thickness : 0.340 mm",
                            "Current PCB Units : mm", "Internal units : ", "Stackup : Layer Pairs", ""));
}

TEST_F(StackReports, TheStructuredReport) {
    TMultiLayerObjectList stack = Read("c");
    // A part name is made of the prefix "b", the slot's "Bottom_Core", "SubPart" and the
    // extension: "bBottom_CoreSubPart.prt". The reports print it next to the layer name.
    SetupMlObjectListFileNames(stack, "b", "/boards/b.asm", ".prt");
    stack[0].fMatchingFlexStackLayerIndex = 2;
    stack[0].fIsFlexElement = true;
    stack[0].Lower.DiffRules.Add({"DP1", 5, 4, 0.5, 50, 100});
    stack.fViaData = {"Via^1"};
    // The report prints a stack in the unit it holds, so this conversion turns the board's 100000
    // into 10.00.
    ConvertToUnits(stack, suMil);
    ReportToMessagesPanel(stack);
    EXPECT_EQ(LinesToText(panel.Texts()),
              "Layer Stack Manager Report : Board Layer Stack\n\n"
              "Units : mil | Stackup : Layer Pairs | Stack thickness : 13.80 | Stack : \n"
              "Common copper thickness : 1.00\n\n"
              "Top Solder Mask : 0.40 | Solder Resist | 3.5\n"
              "Layer Pair Name : BottomLayer | Layer Part Name : bBottom_CoreSubPart.prt\n"
              "Upper : Top | Thickness : 1.00 | Type : Signal\n"
              "Substrate : Core | Material : FR-4 | Thickness : 10.00 | Di-electric constant : 4.5 | "
              "di-electric : Top_Di-Elec | Offset : 0.00 | Flex index : 2\n"
              "Lower : Bottom | Thickness: 2.00 | Type : Signal\n"
              "Is Flex Element\n\n"
              "Bottom Solder Mask : 0.40 | Solder Resist | 3.5\n\n"
              "DP1,5,4,0.5,50,100 > False\n"
              "3D PCB Document Name : /boards/b.asm\nLayer Part Names : \nBottomLayer | bBottom_CoreSubPart.prt\n\n"
              "Via data : \nVia^1\n\n");
}

// ReportObjectListWithStructure follows the stack's unit and the other three the display unit. The
// same 70.8 mil reads 708000.00 in the board's units, 1.798 in mm, 1798.32 in um and 0.001798 in
// m.
TEST_F(StackReports, ShowTrueValuesWhateverTheStacksUnitAndChangeNothing) {
    board->Edit().displayUnit = eMetric;
    TMultiLayerObjectList inCoords = Read("cpc");
    // Gives the stack outlines too, so that the comparison with the copy covers more than numbers
    // and names.
    inCoords[0].fLayerConductors = inCoords[0].fTopKeepOuts = {RectangleOf({0, 0, 1, 1})};
    const auto heading = [](const std::string& unit, const std::string& thickness) {
        return "Units : " + unit + " | Stackup : Layer Pairs | Stack thickness : " + thickness + " | Stack : ";
    };
    const std::pair<TSpUnits, std::string> cases[] = {
        {suVudedoPcbUnits, heading("pcb", "708000.00")},
        {suMil, heading("mil", "70.80")},
        {suMM, heading("mm", "1.798")},
        {suUM, heading("um", "1798.32")},
        {suSolidWorksUnits, heading("m", "0.001798")},
    };
    for (const auto& [units, ownHeading] : cases) {
        TMultiLayerObjectList stack = inCoords;
        ConvertToUnits(stack, units);
        // Copied after the conversion, so a difference at the end can come only from the reports.
        const TMultiLayerObjectList before = stack;
        EXPECT_THAT(LinesOf(ReportObjectListWithStructure, stack), Contains(ownHeading));
        EXPECT_THAT(LinesOf(ReportObjectListWithScaling, stack), Contains(heading("mm", "1.798")));
        EXPECT_EQ(LinesOf(CreateLayerReport, stack), LinesOf(CreateLayerReport, inCoords));
        EXPECT_EQ(LinesOf(ReportObjectList, stack), LinesOf(ReportObjectList, inCoords));
        EXPECT_TRUE(stack == before);
    }
}

TEST_F(StackReports, ListsOfLayers) {
    const TMultiLayerObjectList stack = Read("cPc");
    EXPECT_THAT(LinesOf(GetLayerListforPanel, stack), ElementsAre("Top=-1", "L2=0", "BottomLayer=0"));
    // Two lines for each slot, upper side first, with a blank for a side without a conductor. The
    // prepreg gives the two blanks in the middle.
    EXPECT_THAT(LinesOf(ReportLayerNames, stack), ElementsAre("Top", "L2", "", "", "L3", "Bottom"));

    // Both reports add to the same list: three lines and a blank for the slot, then a line for
    // each layer of the board. Bottom has no dielectric below it, so its line says so.
    TStringList lines;
    ReportLayerObject(stack[0], board, lines);
    ReportRawLsmData(board, lines);
    EXPECT_THAT(lines, ElementsAre("Top | 1.00 mil", "Core | FR-4 | 10.00 mil | 4.5 | Top_Di-Elec", "L2 | 2.00 mil", "",
                                   "Top | Dielectric 1 | Core | FR-4", "L2 | Dielectric 2 | Prepreg | FR-4",
                                   "L3 | Dielectric 3 | Core | FR-4", "Bottom |  | No Dielectric | "));

    // Shows the values as the board stores them, 10000 to the mil, so 10 mil of core is 100000.
    ShowVudedoLayerObjectData(*Conductors().First());
    EXPECT_EQ(desktop.BoxTexts().Last(),
              "Name : Top\nDi-Electric Data : Dielectric 1 | 100000 | FR-4\nCopper Thickness : 10000\nUsed: 0\n");
}

TEST_F(StackReports, ComparisonNamesTheFirstSlotThatDiffers) {
    const TMultiLayerObjectList stack = Read("cpC");
    // An empty text marks a change that still counts as equal: the case of a name, one unit of
    // thickness, or the clearance of a plane. Two units, or the clearance of a signal layer, make
    // a difference. The text holds the name and the index of the slot.
    const std::pair<const char*, void (*)(TMultiLayerObjectList&)> cases[] = {
        {"", [](auto& other) { other[0].Upper.Name = "TOP"; }},
        {"", [](auto& other) { other[1].fLayerObjectThickness += 1; }},
        {"", [](auto& other) { other[2].Upper.Clearance = 9; }},  // Of a plane.
        {"Top_Core | 0", [](auto& other) { other[0].Upper.Clearance = 9; }},
        {"Top_Core | 0", [](auto& other) { other[0].fIsTopLayer = false; }},
        {"L2_Prepreg | 1", [](auto& other) { other[1].fLayerObjectThickness += 2; }},
        {"L2_Prepreg | 1", [](auto& other) { other[1].fLayerObjectDielectricConstant += 0.01; }},
        {"Bottom_Core | 2", [](auto& other) { other[2].Upper.Thickness += 2; }},
        {"Bottom_Core | 2", [](auto& other) { other[2].Lower.Name = "Other"; }},
    };
    for (const auto& [difference, change] : cases) {
        TMultiLayerObjectList other = stack;
        change(other);
        const bool same = *difference == '\0';
        // Holds a line already, to show where the result goes: a difference is put in front of it,
        // the success message behind it.
        TStringList lines = {"earlier"};
        EXPECT_EQ(CompareWithList(stack, other, lines), same);
        EXPECT_EQ(lines, (same ? TStringList{"earlier", "Compare Csv with PCB succeeded"}
                               : TStringList{difference, "earlier"}));
    }
    // Three slots against one: the comparison fails on the count and names no slot.
    TStringList lines;
    EXPECT_FALSE(CompareWithList(stack, Read("c"), lines));
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace quorvel::test
