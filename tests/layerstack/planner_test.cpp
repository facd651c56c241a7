/*
 * Checks that a layer stack survives the way into a stackup planner table and back. A board built
 * from letters is read into a stack, put in the table's units and written as comma-separated
 * lines; the way back splits such lines into a table and appends the slots it finds to a stack.
 * The fixture's board holds the display unit and the mask switches, so tests set them before they
 * read the board. The importer takes the pairing of conductors and dielectrics as an argument, and
 * one table gives different slots for different pairings.
 */
#include "layerstack/model/stack_measures.h"
#include "layerstack/planner/planner_export.h"
#include "layerstack/planner/planner_import.h"
#include "tests/layerstack/stack_support.h"

namespace quorvel::test {
namespace {

using testing::ElementsAre;

// Fields of a row, counted from 0: 1 is the kind, 2 the name, 3 the material, 4 the dielectric
// constant, 5 the dielectric thickness, 6 the copper thickness, 7 the clearance and 8 the trace
// width. Field 0 stays empty, hence the leading comma. The lengths get their unit from the units
// line below the rows.
const std::string kMask = ",SolderMask,,Resist,3.5,0.5";
const std::string kTop = ",Signal,Top,,,,1.4,5,6";
const std::string kBottom = ",Signal,Bottom,,,,1.4,7,8";
const std::string kCore = ",Core,,FR-4,4.5,40";

class PlannerTable : public StackTest {
protected:
    void ShowMasks(bool shown) { board->Edit().stack.showTopMask = board->Edit().stack.showBottomMask = shown; }

    // Takes the stack by value, so that the change of units before writing stays in the copy and
    // ExpectReadBack can still compare with the caller's stack.
    static TStringList Exported(TMultiLayerObjectList stack) {
        TDataHolderList table;
        SetUnitsForExportToCsv(stack);
        PopulateStackupPlannerCsv(stack, table);
        TStringList lines;
        DataToCsv(table, lines);
        return lines;
    }

    // Starts from an empty list because the importer appends to what a stack already holds.
    static TMultiLayerObjectList Imported(const TStringList& lines, TMlStackUp arrangement) {
        TMultiLayerObjectList stack;
        PopulateFromStackUpPlanner(stack, TableOf(lines), arrangement);
        return stack;
    }

    /// Within the table's two decimals of a mil or um.
    void ExpectReadBack(const TMultiLayerObjectList& stack, bool masks) {
        // Half of the last written decimal, in the stack's unit. With 10000 units to the mil it is
        // 50: a height of 123457 is written as 12.35, comes back as 123500 and is off by 43.
        const double tolerance =
            0.005 * UnitFactor(board->Data().displayUnit == eMetric ? suUM : suMil, stack.fUnitsFlag);
        const TMultiLayerObjectList back = Imported(Exported(stack), stack.fStackUp);
        // Ends the check on a different count, as the loop indexes both lists with the same i.
        ASSERT_EQ(back.Count(), stack.Count());
        for (int i = 0; i < stack.Count(); ++i) {
            EXPECT_EQ(back[i].fLayerObjectType, stack[i].fLayerObjectType);
            EXPECT_NEAR(back[i].fLayerObjectThickness, stack[i].fLayerObjectThickness, tolerance);
            EXPECT_EQ(back[i].fLayerObjectDielectricConstant, stack[i].fLayerObjectDielectricConstant);
        }
        EXPECT_TRUE(back.First().fIsTopLayer && back.Last().fIsBottomLayer);
        // Names and copper are compared just on the two outer faces. An inner conductor may come
        // back on the neighbouring slot, as AnInnerPrepregHoldsTheConductorAboveIt shows.
        for (const bool top : {true, false}) {
            const SlotSide& outer = top ? back.First().Upper : back.Last().Lower;
            const SlotSide& expected = top ? stack.First().Upper : stack.Last().Lower;
            EXPECT_EQ(outer.Name, expected.Name);
            EXPECT_NEAR(outer.Thickness, expected.Thickness, tolerance);
            EXPECT_TRUE(outer.HasConductor && !outer.IsInternalPlane);
            EXPECT_NEAR(back.Mask(top).DielectricThickness, masks ? stack.Mask(top).DielectricThickness : 0, tolerance);
            EXPECT_EQ(back.Mask(top).DielectricMaterial, masks ? "Solder Resist" : "");
        }
        EXPECT_NEAR(CalcBoardThickness(back).substrate, stack.fBoardThickessForExtrusion, tolerance);
    }
};

// Commas and line breaks inside names would split a row, so they become spaces: "a=b,c\r\nd" is
// written as "a=b c d". The Top row, with an impedance of 50, fills its current and impedance
// columns; the signal rows without one leave them blank.
TEST_F(PlannerTable, IsWrittenRowByRowFromTheTop) {
    ShowMasks(true);
    TMultiLayerObjectList stack = Read("pCp", eLayerStacks_InsidePairs);
    stack[0].Upper.CharacteristicImpedance = 50;
    stack[1].Lower.Name = "a=b,c\r\nd";
    stack[1].Lower.DiffRules.Add({"USB D,1|L3", 5, 4, 0.5, 50, 100});
    EXPECT_THAT(
        Exported(stack),
        ElementsAre("Layer Number,Layer Name,Material Type,Dielectric Constant,Dielectric Thickness,Copper "
                    "Thickness,Trace Clearance,Trace Width,Current (Amps),Impedance Characteristic(Zo),Edge "
                    "Coupled Differential(Zdiff),Broadside Coupled Differential(Zdbs),Description",
                    ",SolderMask,,Solder Resist,3.50,0.40,,,,,,,,",
                    ",Signal,Top,Conductive,,,1.00,0.00,0.00,0.00,50.00,0.00,0.00,",
                    ",Prepreg,,FR-4,4.50,10.00,,,,,,,,", ",Plane,L2,Conductive,,,2.00,,,,,,,",
                    ",Core,,FR-4,4.50,20.00,,,,,,,,", ",Signal,a=b c d,Conductive,,,3.00,0.00,0.00,,,,,",
                    ",Prepreg,,FR-4,4.50,30.00,,,,,,,,", ",Signal,Bottom,Conductive,,,4.00,0.00,0.00,,,,,",
                    ",SolderMask,,Solder Resist,3.50,0.40,,,,,,,,", "USB D 1|L3,5,4,0.5,50,100,>,False", "mil", "*"));

    EXPECT_TRUE(StackupPlannerExportCheck(stack));
    EXPECT_FALSE(StackupPlannerExportCheck(Read("cpc")));
    EXPECT_THAT(desktop.Errors(), ElementsAre("Stackup Planner must have at least one plane"));
    // Three dielectrics and four conductors would need seven rows besides the header, masks, units
    // and end line. Five lines in total show that the layers of a build-up are not written.
    EXPECT_EQ(Exported(Read("ppp", eLayerStackBuildup)).Count(), 5);
}

TEST_F(PlannerTable, ReadsBackWhatWasWritten) {
    board->Edit().stack.bottomMask->height = 7123;
    for (const char* dielectrics : {"c", "p", "cPc", "pcP", "cPcpCpc", "pCpcpcP", "pPcpp"}) {
        for (const TLayerStackStyle style : {eLayerStack_Pairs, eLayerStacks_InsidePairs}) {
            for (const TUnit unit : {eImperial, eMetric}) {
                for (const bool masks : {true, false}) {
                    SCOPED_TRACE(testing::PrintToString(std::tuple(dielectrics, style, unit, masks)));
                    Build(dielectrics, style);
                    // Has to follow Build, which sets this height to 10 mil. The value has more
                    // decimals than the table keeps, so the tolerance is put to use.
                    Layer(eV6_TopLayer).dielectric.height = 123457;
                    board->Edit().displayUnit = unit;
                    ShowMasks(masks);
                    ExpectReadBack(CreateFromLsm(board), masks);
                }
            }
        }
    }
}

// Read from the board, L2 of "cPc" lies on the core above the prepreg. Read from the table it
// moves to the prepreg: to its lower side in layer pairs, while in internal layer pairs L3 goes to
// the upper side.
TEST_F(PlannerTable, AnInnerPrepregHoldsTheConductorAboveIt) {
    ShowMasks(true);
    EXPECT_EQ(Sketch(Imported(Exported(Read("cPc")), suLayerPairs)), "Top/Core/ /Prepreg/#L2 L3/Core/Bottom");
    EXPECT_EQ(Sketch(Imported(Exported(Read("pcP", eLayerStacks_InsidePairs)), suInternalLayerPairs)),
              "Top/Prepreg/ L2/Core/ #L3/Prepreg/Bottom");
}

// Dielectrics without a conductor between them merge into the first prepreg, which keeps its own
// constant and note. The kinds and the units line are matched whatever their case, as "prepreg"
// and "MIL" show.
TEST_F(PlannerTable, PaddingBecomesOnePrepregInInternalLayerPairs) {
    const TStringList lines = {"",
                               kMask,
                               kTop,
                               ",Prepreg,,,4.1,2.8,,,,,,,,Thin",
                               kCore,
                               ",prepreg,,,9,3",
                               ",Plane,GND,,,,1",
                               kCore,
                               ",Prepreg,,,4.2,1",
                               ",Prepreg,,,9,2",
                               kBottom,
                               kMask,
                               "MIL"};
    const TMultiLayerObjectList stack = Imported(lines, suInternalLayerPairs);
    ASSERT_EQ(Sketch(stack), "Top/Prepreg/ #GND/Core/ /Prepreg/Bottom");
    // 2.8 + 40 + 3 mil: the prepreg, the core and the second prepreg above GND. Below the second
    // core, 1 + 2 gives the 3 mil of the last slot.
    EXPECT_DOUBLE_EQ(stack[0].fLayerObjectThickness, Mils(45.8));
    EXPECT_EQ(stack[0].fLayerObjectDielectricConstant, 4.1);
    EXPECT_EQ(stack[0].fNote, "Thin");
    EXPECT_EQ(stack[2].fLayerObjectThickness, Mils(3));
    EXPECT_EQ(stack[2].Lower.TraceWidth, Mils(8));
    EXPECT_THAT(panel.Texts(),
                ElementsAre("Padding Core combined with Prepreg Top", "Padding Prepreg combined with Prepreg Top",
                            "Padding Prepreg combined with Prepreg "));

    // As layer pairs nothing merges, and the six dielectric rows make six slots. A build-up takes
    // nothing from the table.
    EXPECT_EQ(Imported(lines, suLayerPairs).Count(), 6);
    EXPECT_TRUE(Imported(lines, suBuildUp).empty());
}

// The first rule goes to Top and the second to Bottom, passing over the plane GND. Via rows are
// kept as text with "^" for the comma, up to the "*" line.
TEST_F(PlannerTable, RulesGoToSignalLayersAndViaRowsAreKept) {
    const TMultiLayerObjectList stack =
        Imported({"", kTop, kCore, ",Plane,GND,,,,1", ",Prepreg,,,4,5", kBottom, "mil", "A,5,4,0.5,50,100",
                  "B,6,4,0.5,50,100", "Blind vias,1", "2,3", "*", "ignored"},
                 suLayerPairs);
    // The first two numbers of a rule are lengths and follow the units line; the other three are
    // taken as they are.
    EXPECT_THAT(stack[0].Upper.DiffRules, ElementsAre(TDiffPairRuleData{"A", Mils(5), Mils(4), 0.5, 50, 100}));
    EXPECT_THAT(Project(stack[1].Lower.DiffRules, &TDiffPairRuleData::fPairName), ElementsAre("B"));
    EXPECT_THAT(stack.fViaData, ElementsAre("Blind vias^1", "2^3"));
}

TEST_F(PlannerTable, ABadTableLeavesTheStackAsItWasAndAGoodOneAppends) {
    const TMultiLayerObjectList before = Read("cpc");
    TMultiLayerObjectList stack = before;
    const auto import = [&](const std::string& row, const TStringList& end) {
        TStringList lines = {"", kMask, kTop, kCore, row, kMask};
        lines.Append(end);
        PopulateFromStackUpPlanner(stack, TableOf(lines), suInternalLayerPairs);
    };
    // Missing columns, down to an empty row, give out_of_range; text in place of a number gives
    // invalid_argument.
    EXPECT_THROW(import(",Signal,Bottom", {"mil"}), std::out_of_range);
    EXPECT_THROW(import("", {"mil"}), std::out_of_range);
    EXPECT_THROW(import(",Signal,Bottom,,,,thick,0,0", {"mil"}), std::invalid_argument);
    // The layer rows are good and the rule after them is not, so no slot may enter the stack
    // before the rules have been read as well.
    EXPECT_THROW(import(kBottom, {"mil", "A,5,4,x,50,100"}), std::invalid_argument);
    import(kBottom, {"mm", "", "*"});
    // Covers the import just above too: a units line of "mm" throws nothing and adds nothing.
    EXPECT_TRUE(stack == before);

    import(kBottom, {"mil"});
    EXPECT_THAT(Project(stack, &SlotProperties::fLayerObjectThickness),
                ElementsAre(Mils(10), Mils(20), Mils(30), Mils(40)));
}

// Here the kind stands in field 0 instead of 1, and the other fields keep their places. The
// lengths are in um: 25.4 is 1 mil, 254 is 10 mil.
TEST_F(PlannerTable, KindsMayStandInADescriptionColumn) {
    const TStringList lines = {"description",
                               "SolderMask,,,Resist,3.5,25.4",
                               "Signal,,Top,,,,25.4,0,0",
                               "Core,,,,4,254",
                               "Plane,,GND,,,,25.4",
                               "Prepreg,,,,4,508",
                               "SIGNAL,,L3,,,,25.4,0,0",
                               "Core,,,,4,762",
                               "Signal,,Bottom,,,,25.4,0,0",
                               "SolderMask,,,Resist,3.5,50.8",
                               "um",
                               "Via",
                               "*"};
    const TDataHolderList table = TableOf(lines);
    EXPECT_TRUE(StackupPlannerCsvDataCheck(table));
    EXPECT_FALSE(StackupPlannerCsvDataCheck(TableOf({"Description", "Core", "*"})));
    EXPECT_EQ(CountCoresFromCsvData(table), 1);
    EXPECT_EQ(GetStackupTypeFromSpCsv(table), suInternalLayerPairs);

    TMultiLayerObjectList pairs;
    PopulateFromStackUpPlannerAsVudedoLayerPairs(pairs, table);
    EXPECT_EQ(Sketch(pairs), "Top/Core/ /Prepreg/#GND /Core/Bottom");
    // 10 + 20 + 30 mil of dielectric, 3 mil of copper for the three conductors in the sketch, and
    // masks of 1 and 2 mil.
    EXPECT_NEAR(CalcBoardThickness(pairs).total, Mils(66), 1e-6);

    // However many rows follow the units line.
    for (const TStringList& end : {TStringList{"*"}, {"Via", "1", "2", "*"}}) {
        TStringList other = lines;
        // Takes off "*" and "Via", so that "um" is last before the new ending is added. One or
        // four rows then follow it instead of two.
        other.Delete(other.Count() - 1);
        other.Delete(other.Count() - 1);
        other.Append(end);
        TMultiLayerObjectList same;
        PopulateFromStackUpPlannerAsVudedoLayerPairs(same, TableOf(other));
        EXPECT_TRUE(same == pairs) << Sketch(same);
    }

    // Without a units line, the end line lies five rows below the last dielectric and the lengths are mil.
    TDataHolderList inMils = table;
    // With "thou" the units line is no longer recognised. The last core is row 7 and "*" is row
    // 12, which is the distance of five, so 762 is read as mil.
    inMils[GetSupStackDataCountAndUnits(table)->row].First().fVal = "thou";
    TMultiLayerObjectList guessed;
    PopulateFromStackUpPlannerAsVudedoLayerPairs(guessed, inMils);
    EXPECT_EQ(guessed.Last().fLayerObjectThickness, Mils(762));

    // As internal layer pairs, only prepregs look for the masks.
    const TMultiLayerObjectList internal = CreateFromStackUpPlanner(table);
    // The outer slots are cores, so neither mask counts: 60 mil of dielectric plus 1 mil each for
    // Top and GND.
    EXPECT_EQ(Sketch(internal), "Top/Core/ /Prepreg/#GND /Core/");
    EXPECT_NEAR(CalcBoardThickness(internal).total, Mils(62), 1e-6);

    // The exporter puts the kinds in field 1, and from such a table both readers add nothing.
    const TDataHolderList exported = TableOf(Exported(Read("c")));
    TMultiLayerObjectList none = CreateFromStackUpPlanner(exported);
    PopulateFromStackUpPlannerAsVudedoLayerPairs(none, exported);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace quorvel::test
